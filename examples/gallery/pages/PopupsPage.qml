import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

GalleryPage {
    sample: Component {
        Item {
            id: sample
            implicitWidth: bars.implicitWidth
            implicitHeight: bars.implicitHeight

            ColumnLayout {
                id: bars
                width: sample.width
                spacing: 12

                MenuBar {
                    Layout.fillWidth: true
                    Menu {
                        title: qsTr("&File")
                        Action { text: qsTr("&New") }
                        Action { text: qsTr("&Open…") }
                        MenuSeparator {}
                        Action { text: qsTr("&Quit") }
                    }
                    Menu {
                        title: qsTr("&Edit")
                        Action { text: qsTr("Cu&t") }
                        Action { text: qsTr("&Copy") }
                        Action { text: qsTr("&Paste") }
                    }
                    Menu {
                        title: qsTr("&Help")
                        Action { text: qsTr("&About") }
                    }
                }

                ToolBar {
                    Layout.fillWidth: true
                    RowLayout {
                        anchors.fill: parent
                        ToolButton { text: qsTr("&Back") }
                        ToolButton { text: qsTr("&Forward") }
                        ToolSeparator {}
                        ToolButton {
                            text: qsTr("&Favourite")
                            icon.source: "qrc:/qt/qml/TamselGallery/icons/starred.svg"
                            display: AbstractButton.IconOnly
                            checkable: true
                        }
                        Item { Layout.fillWidth: true }
                    }
                }

                TabBar {
                    Layout.fillWidth: true
                    TabButton { text: qsTr("&Home") }
                    TabButton { text: qsTr("&Discover") }
                    TabButton { text: qsTr("&Activity") }
                }

                Flow {
                    id: openers
                    spacing: 8
                    Layout.fillWidth: true
                    Button {
                        id: menuButton
                        text: qsTr("Open &menu")
                        onClicked: menu.open()
                    }
                    Button { text: qsTr("Open d&ialog"); onClicked: dialog.open() }
                    Button { text: qsTr("Open d&rawer"); onClicked: drawer.open() }
                    Button { text: qsTr("Open &popup"); onClicked: popup.open() }
                }
            }

            // Below all the buttons, even when they wrap, so that it covers none of them.
            Menu {
                id: menu
                parent: openers
                x: menuButton.x
                y: openers.height + 4
                MenuItem {
                    text: qsTr("Cu&t")
                    icon.source: "qrc:/qt/qml/TamselGallery/icons/edit-delete.svg"
                }
                MenuItem { text: qsTr("&Copy") }
                MenuItem { text: qsTr("&Wrap lines"); checkable: true; checked: true }
                MenuSeparator {}
                Menu {
                    title: qsTr("&More")
                    MenuItem { text: qsTr("&Sort") }
                    MenuItem { text: qsTr("&Reverse") }
                }
                MenuItem { text: qsTr("&Disabled"); enabled: false }
            }

            Dialog {
                id: dialog
                title: qsTr("Save changes?")
                standardButtons: Dialog.Save | Dialog.Discard | Dialog.Cancel
                // Not modal in screenshots, so the menu beside it is not dimmed.
                modal: !Gallery.screenshotMode
                // Below the open menu in screenshots, so that neither covers the other;
                // centred under the buttons otherwise.
                x: (sample.width - implicitWidth) / 2
                y: bars.y + openers.y + openers.height + 4 + (Gallery.screenshotMode ? menu.height + 8 : 0)
                Label { text: qsTr("The document has unsaved changes.") }
            }

            Drawer {
                id: drawer
                edge: Qt.RightEdge
                width: 240
                ColumnLayout {
                    anchors.fill: parent
                    ItemDelegate { text: qsTr("&Inbox"); Layout.fillWidth: true }
                    ItemDelegate { text: qsTr("&Starred"); Layout.fillWidth: true }
                    Item { Layout.fillHeight: true }
                }
            }

            Popup {
                id: popup
                x: (sample.width - implicitWidth) / 2
                y: bars.y + openers.y + openers.height + 8
                Label { text: qsTr("A plain popup.\nClick outside to close it.") }
            }

            Component.onCompleted: {
                if (Gallery.screenshotMode && enabled) {
                    menu.open()
                    dialog.open()
                }
            }
        }
    }
}
