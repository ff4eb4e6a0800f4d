import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

GalleryPage {
    component DrawerContent: ColumnLayout {
        anchors.fill: parent
        ItemDelegate { text: qsTr("&Inbox"); Layout.fillWidth: true }
        ItemDelegate { text: qsTr("&Starred"); Layout.fillWidth: true }
        Item { Layout.fillHeight: true }
    }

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
                    TabButton { text: qsTr("Home") }
                    TabButton { text: qsTr("Discover") }
                    TabButton { text: qsTr("Activity") }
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
                    Button { text: qsTr("Open &popup"); onClicked: popup.open() }
                    Button { text: qsTr("Open modal pop&up"); onClicked: modalPopup.open() }
                    Button { text: qsTr("&Left drawer"); onClicked: leftDrawer.open() }
                    Button { text: qsTr("Ri&ght drawer"); onClicked: rightDrawer.open() }
                    Button { text: qsTr("T&op drawer"); onClicked: topDrawer.open() }
                    Button { text: qsTr("Bottom drawe&r"); onClicked: bottomDrawer.open() }
                }

                Label { text: qsTr("Scroll views") }
                // Both ways, with bars that keep their room beside the content.
                ScrollView {
                    implicitHeight: 130
                    Layout.fillWidth: true
                    ScrollBar.vertical.policy: ScrollBar.AlwaysOn
                    ScrollBar.horizontal.policy: ScrollBar.AlwaysOn
                    Grid {
                        columns: 12
                        spacing: 8
                        padding: 8
                        Repeater {
                            model: 96
                            Label {
                                required property int index
                                text: qsTr("Cell %1").arg(index + 1)
                            }
                        }
                    }
                }
                RowLayout {
                    spacing: 12
                    Layout.fillWidth: true

                    // Down only, with bars that show while it scrolls.
                    ScrollView {
                        id: notes
                        implicitHeight: 130
                        contentWidth: availableWidth
                        Layout.fillWidth: true
                        Label {
                            width: notes.availableWidth
                            padding: 8
                            wrapMode: Text.Wrap
                            text: qsTr("Scroll bars fade in while the content moves and fade out a while after it "
                                       + "stops. A wheel notch scrolls sixty pixels; with Shift held it scrolls "
                                       + "sideways. ").repeat(6)
                        }
                    }
                    // An indicator only shows where the list stands.
                    ListView {
                        implicitWidth: 120
                        implicitHeight: 130
                        clip: true
                        model: 30
                        ScrollIndicator.vertical: ScrollIndicator {}
                        delegate: ItemDelegate {
                            required property int index
                            width: ListView.view.width
                            text: qsTr("Item %1").arg(index + 1)
                        }
                    }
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
                width: 340
                // Below the open menu in screenshots, so that neither covers the other.
                height: Gallery.screenshotMode ? 200 : 280
                x: (sample.width - width) / 2
                y: bars.y + openers.y + openers.height + 8 + (Gallery.screenshotMode ? menu.height + 8 : 0)
                // A long body scrolls between the title and the buttons.
                contentItem: ScrollView {
                    id: changes
                    contentWidth: availableWidth
                    Label {
                        width: changes.availableWidth
                        padding: 12
                        wrapMode: Text.Wrap
                        text: qsTr("The document has unsaved changes:")
                              + Array.from({ length: 24 }, (_, i) => "\n• " + qsTr("Changed paragraph %1").arg(i + 1)).join("")
                    }
                }
            }

            // Modeless: clicking outside closes it and reaches what lies there.
            Popup {
                id: popup
                x: (sample.width - implicitWidth) / 2
                y: bars.y + openers.y + openers.height + 8
                Label { text: qsTr("A plain popup.\nClick outside to close it.") }
            }
            Popup {
                id: modalPopup
                modal: true
                x: (sample.width - implicitWidth) / 2
                y: bars.y + openers.y + openers.height + 8
                ColumnLayout {
                    Label { text: qsTr("A modal popup dims the window\nand takes every click.") }
                    Button {
                        text: qsTr("&Close")
                        onClicked: modalPopup.close()
                    }
                }
            }

            // One drawer for each edge; the overlay is the window's.
            Drawer {
                id: leftDrawer
                edge: Qt.LeftEdge
                width: 240
                height: (parent as Item)?.height ?? 0
                interactive: sample.enabled
                DrawerContent {}
            }
            Drawer {
                id: rightDrawer
                edge: Qt.RightEdge
                // Leaves the window undimmed: the separator line shows.
                modal: false
                dim: false
                width: 240
                height: (parent as Item)?.height ?? 0
                interactive: sample.enabled
                DrawerContent {}
            }
            Drawer {
                id: topDrawer
                edge: Qt.TopEdge
                modal: false
                dim: true
                width: (parent as Item)?.width ?? 0
                height: 160
                interactive: sample.enabled
                DrawerContent {}
            }
            Drawer {
                id: bottomDrawer
                edge: Qt.BottomEdge
                width: (parent as Item)?.width ?? 0
                height: 160
                interactive: sample.enabled
                DrawerContent {}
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
