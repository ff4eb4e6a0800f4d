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
            // States the template lets a page force, to show them without a pointer.
            ItemDelegate { text: qsTr("Item delegate, down"); down: true; Layout.fillWidth: true }
            CheckDelegate { text: qsTr("Check delegate, down"); down: true; Layout.fillWidth: true }
            RadioDelegate { text: qsTr("Radio delegate, down"); down: true; Layout.fillWidth: true }
            SwitchDelegate { text: qsTr("Switch delegate, down"); down: true; Layout.fillWidth: true }

            Label {
                text: qsTr("Swipe a row to the right to mark it read, to the left to delete it")
                wrapMode: Label.Wrap
                Layout.fillWidth: true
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
                    swipe.left: Label {
                        text: qsTr("Mark read")
                        color: "white"
                        verticalAlignment: Label.AlignVCenter
                        padding: 12
                        height: row.height
                        // Placed, not anchored: the actions stay on their physical sides
                        // right to left, where the swipe's sides do not mirror.
                        x: 0
                        background: Rectangle { color: "#27ae60" }
                        SwipeDelegate.onClicked: row.swipe.close()
                    }
                    swipe.right: Label {
                        text: qsTr("Delete")
                        color: "white"
                        verticalAlignment: Label.AlignVCenter
                        padding: 12
                        height: row.height
                        x: row.width - width
                        background: Rectangle { color: "#da4453" }
                        SwipeDelegate.onClicked: mailboxes.model.remove(row.index)
                    }
                    // One row starts swiped open, so that the page shows it: away from the
                    // text's leading edge, so that the text moves aside and stays in view.
                    Component.onCompleted: if (index === 1) swipe.open(row.mirrored ? SwipeDelegate.Right
                                                                                     : SwipeDelegate.Left)
                }
            }
        }
    }
}
