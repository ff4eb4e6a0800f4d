pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

GalleryPage {
    sample: Component {
        ColumnLayout {
            spacing: 8

            Label { text: qsTr("Scroll view") }
            ScrollView {
                implicitHeight: 96
                Layout.fillWidth: true
                ScrollBar.vertical.policy: ScrollBar.AlwaysOn
                ListView {
                    model: 20
                    delegate: ItemDelegate {
                        required property int index
                        width: ListView.view.width
                        text: qsTr("Row %1").arg(index + 1)
                    }
                }
            }

            Label { text: qsTr("Split view") }
            SplitView {
                implicitHeight: 60
                Layout.fillWidth: true
                Pane {
                    SplitView.preferredWidth: 140
                    Label { text: qsTr("Left") }
                }
                Pane {
                    SplitView.fillWidth: true
                    Label { text: qsTr("Drag the handle") }
                }
            }

            SplitView {
                orientation: Qt.Vertical
                implicitHeight: 100
                Layout.fillWidth: true
                Pane {
                    SplitView.preferredHeight: 40
                    Label { text: qsTr("Top") }
                }
                Pane {
                    SplitView.fillHeight: true
                    Label { text: qsTr("Bottom") }
                }
            }

            Label { text: qsTr("Stack view") }
            StackView {
                id: stack
                implicitHeight: 56
                clip: true
                Layout.fillWidth: true
                initialItem: Pane {
                    Button {
                        text: qsTr("&Push a page")
                        onClicked: stack.push(pushed)
                    }
                }
                Component {
                    id: pushed
                    Pane {
                        Button {
                            text: qsTr("&Back")
                            onClicked: stack.pop()
                        }
                    }
                }
            }

            Label { text: qsTr("Swipe view") }
            SwipeView {
                id: swipe
                implicitHeight: 44
                clip: true
                Layout.fillWidth: true
                Repeater {
                    model: 3
                    Pane {
                        id: swipePage
                        required property int index
                        Label { text: qsTr("Page %1 of 3: swipe sideways").arg(swipePage.index + 1) }
                    }
                }
            }
            PageIndicator {
                count: swipe.count
                currentIndex: swipe.currentIndex
                interactive: true
                onCurrentIndexChanged: swipe.currentIndex = currentIndex
                Layout.alignment: Qt.AlignHCenter
            }

            Label { text: qsTr("Right to left: pages come in from the left") }
            ColumnLayout {
                LayoutMirroring.enabled: true
                LayoutMirroring.childrenInherit: true
                Layout.fillWidth: true

                StackView {
                    id: mirroredStack
                    implicitHeight: 56
                    clip: true
                    Layout.fillWidth: true
                    initialItem: Pane {
                        Button {
                            text: qsTr("P&ush a page")
                            onClicked: mirroredStack.push(mirroredPushed)
                        }
                    }
                    Component {
                        id: mirroredPushed
                        Pane {
                            Button {
                                text: qsTr("B&ack")
                                onClicked: mirroredStack.pop()
                            }
                        }
                    }
                }
                SwipeView {
                    id: mirroredSwipe
                    implicitHeight: 44
                    clip: true
                    Layout.fillWidth: true
                    Repeater {
                        model: 3
                        Pane {
                            id: mirroredPage
                            required property int index
                            Label { text: qsTr("Page %1 of 3").arg(mirroredPage.index + 1) }
                        }
                    }
                }
                PageIndicator {
                    count: mirroredSwipe.count
                    currentIndex: mirroredSwipe.currentIndex
                    interactive: true
                    onCurrentIndexChanged: mirroredSwipe.currentIndex = currentIndex
                    Layout.alignment: Qt.AlignHCenter
                }
            }

            Label { text: qsTr("Header views") }
            GridLayout {
                columns: 2
                rowSpacing: 0
                columnSpacing: 0
                Layout.fillWidth: true

                Item {
                    implicitWidth: rows.implicitWidth
                    implicitHeight: columnsHeader.implicitHeight
                }
                HorizontalHeaderView {
                    id: columnsHeader
                    syncView: table
                    clip: true
                    Layout.fillWidth: true
                }
                VerticalHeaderView {
                    id: rows
                    syncView: table
                    clip: true
                    Layout.fillHeight: true
                }
                TableView {
                    id: table
                    clip: true
                    implicitHeight: 120
                    Layout.fillWidth: true
                    columnSpacing: 1
                    rowSpacing: 1
                    model: FileTableModel {}
                    delegate: Label {
                        required property string display
                        text: display
                        padding: 6
                    }
                }
            }
        }
    }
}
