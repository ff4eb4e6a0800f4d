pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

GalleryPage {
    sample: Component {
        ColumnLayout {
            spacing: 0

            ItemDelegate {
                text: qsTr("Item delegate")
                icon.source: "qrc:/qt/qml/TamselGallery/icons/document-open.svg"
                Layout.fillWidth: true
            }
            ItemDelegate {
                text: qsTr("Highlighted delegate")
                highlighted: true
                Layout.fillWidth: true
            }
            CheckDelegate { text: qsTr("Check delegate"); checked: true; Layout.fillWidth: true }
            RadioDelegate { text: qsTr("Radio delegate"); checked: true; Layout.fillWidth: true }
            RadioDelegate { text: qsTr("Another radio delegate"); Layout.fillWidth: true }
            SwitchDelegate { text: qsTr("Switch delegate"); checked: true; Layout.fillWidth: true }

            Label {
                text: qsTr("Swipe a row to the left to delete it")
                Layout.topMargin: 12
                Layout.bottomMargin: 4
            }
            ListView {
                id: mailboxes
                clip: true
                interactive: false
                implicitHeight: contentHeight
                Layout.fillWidth: true
                model: ListModel {
                    ListElement { name: qsTr("Inbox") }
                    ListElement { name: qsTr("Drafts") }
                    ListElement { name: qsTr("Sent") }
                    ListElement { name: qsTr("Archive") }
                }
                delegate: SwipeDelegate {
                    id: row
                    required property int index
                    required property string name
                    width: mailboxes.width
                    text: name
                    swipe.right: Label {
                        text: qsTr("Delete")
                        color: "white"
                        verticalAlignment: Label.AlignVCenter
                        padding: 12
                        height: row.height
                        anchors.right: parent.right
                        background: Rectangle { color: "#da4453" }
                        SwipeDelegate.onClicked: mailboxes.model.remove(row.index)
                    }
                    // One row starts swiped open, so that the page shows it.
                    Component.onCompleted: if (index === 1) swipe.open(SwipeDelegate.Right)
                }
            }
        }
    }
}
