pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// Menus and bars: a menu bar with nested menus, tool bars and tab bars as headers
// and footers, a context menu and an open menu.
GalleryPage {
    sample: Component {
        Item {
            id: sample
            implicitWidth: column.implicitWidth
            implicitHeight: column.implicitHeight

            ColumnLayout {
                id: column
                width: sample.width
                spacing: 12

                MenuBar {
                    Layout.fillWidth: true
                    Menu {
                        title: qsTr("&Document")
                        MenuItem {
                            text: qsTr("&Open…")
                            icon.source: "qrc:/qt/qml/TamselGallery/icons/document-open.svg"
                        }
                        MenuItem {
                            text: qsTr("&Save")
                            icon.source: "qrc:/qt/qml/TamselGallery/icons/document-save.svg"
                        }
                        MenuSeparator {}
                        Menu {
                            title: qsTr("&Recent")
                            MenuItem { text: qsTr("Notes.txt") }
                            MenuItem { text: qsTr("Budget.ods") }
                        }
                    }
                    Menu {
                        title: qsTr("F&ormat")
                        MenuItem { text: qsTr("Show &grid"); checkable: true; checked: true }
                        MenuItem { text: qsTr("Show &rulers"); checkable: true }
                        MenuSeparator {}
                        ButtonGroup { id: zoomGroup }
                        MenuItem { text: qsTr("&Fit"); checkable: true; checked: true; ButtonGroup.group: zoomGroup }
                        MenuItem { text: qsTr("&Actual size"); checkable: true; ButtonGroup.group: zoomGroup }
                    }
                }

                // A page with a tool bar as its header and tabs as its footer.
                Page {
                    Layout.fillWidth: true
                    Layout.preferredHeight: 150
                    header: ToolBar {
                        RowLayout {
                            anchors.fill: parent
                            ToolButton {
                                text: qsTr("&New")
                                icon.source: "qrc:/qt/qml/TamselGallery/icons/list-add.svg"
                            }
                            ToolButton {
                                text: qsTr("De&lete")
                                icon.source: "qrc:/qt/qml/TamselGallery/icons/edit-delete.svg"
                            }
                            ToolSeparator {}
                            TextField {
                                placeholderText: qsTr("Search")
                                Layout.fillWidth: true
                            }
                        }
                    }
                    Label {
                        anchors.centerIn: parent
                        text: qsTr("Right-click for a context menu")
                    }
                    MouseArea {
                        anchors.fill: parent
                        acceptedButtons: Qt.RightButton
                        onClicked: mouse => contextMenu.popup()
                    }
                    footer: TabBar {
                        TabButton { text: qsTr("Inbox") }
                        TabButton { text: qsTr("Sent") }
                        TabButton { text: qsTr("Drafts") }
                    }
                }

                // Tabs as a header, a tool bar as a footer.
                Page {
                    Layout.fillWidth: true
                    Layout.preferredHeight: 150
                    header: TabBar {
                        currentIndex: 1
                        TabButton {
                            text: qsTr("Home")
                            icon.source: "qrc:/qt/qml/TamselGallery/icons/starred.svg"
                        }
                        TabButton { text: qsTr("Discover") }
                        TabButton { text: qsTr("Activity") }
                        TabButton { text: qsTr("More") }
                    }
                    Label {
                        anchors.centerIn: parent
                        text: qsTr("Page content")
                    }
                    footer: ToolBar {
                        RowLayout {
                            anchors.fill: parent
                            Label {
                                text: qsTr("3 items")
                                Layout.fillWidth: true
                            }
                            ToolButton { text: qsTr("&Settings") }
                        }
                    }
                }

                Button {
                    id: menuButton
                    text: qsTr("Open &menu")
                    onClicked: menu.open()
                }
            }

            Menu {
                id: contextMenu
                MenuItem { text: qsTr("Cu&t") }
                MenuItem { text: qsTr("&Copy") }
                MenuItem { text: qsTr("&Paste"); enabled: false }
            }

            Menu {
                id: menu
                parent: menuButton
                y: menuButton.height
                MenuItem {
                    text: qsTr("&Undo")
                    icon.source: "qrc:/qt/qml/TamselGallery/icons/edit-delete.svg"
                }
                MenuItem { text: qsTr("&Bold"); checkable: true; checked: true }
                MenuItem { text: qsTr("&Italic"); checkable: true }
                MenuSeparator {}
                Menu {
                    title: qsTr("&Align")
                    MenuItem { text: qsTr("&Left") }
                    MenuItem { text: qsTr("&Right") }
                }
                MenuItem { text: qsTr("&Disabled"); enabled: false }
            }

            Component.onCompleted: {
                if (Gallery.screenshotMode && enabled)
                    menu.open()
            }
        }
    }
}
