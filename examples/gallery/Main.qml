pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

ApplicationWindow {
    id: window

    // One entry per page; the name is also the --page value and the screenshot's file name.
    // Pages load by file, so that one that fails (a control still missing its
    // dependencies, say) leaves the others working.
    component PageEntry: QtObject {
        required property string name
        required property string title
        required property string file
    }

    readonly property list<PageEntry> pages: [
        PageEntry { name: "buttons"; title: qsTr("Buttons"); file: "pages/ButtonsPage.qml" },
        PageEntry { name: "toggles"; title: qsTr("Toggles"); file: "pages/TogglesPage.qml" },
        PageEntry { name: "delegates"; title: qsTr("Delegates"); file: "pages/DelegatesPage.qml" },
        PageEntry { name: "panes"; title: qsTr("Panes"); file: "pages/PanesPage.qml" },
        PageEntry { name: "popups"; title: qsTr("Bars, menus and popups"); file: "pages/PopupsPage.qml" },
        PageEntry { name: "menus"; title: qsTr("Menus and bars"); file: "pages/MenusPage.qml" },
        PageEntry { name: "views"; title: qsTr("Views"); file: "pages/ViewsPage.qml" },
        PageEntry { name: "input"; title: qsTr("Text and input"); file: "pages/InputPage.qml" },
        PageEntry { name: "ranges"; title: qsTr("Ranges"); file: "pages/RangesPage.qml" }
    ]
    readonly property list<string> pageNames: pages.map(entry => entry.name)
    property string currentPage: Gallery.initialPage || "buttons"
    readonly property int currentIndex: Math.max(0, pageNames.indexOf(currentPage))
    readonly property bool pageReady: pageLoader.status === Loader.Ready
    // Off and on again makes the page anew: the screenshots take each page as it is created
    // in the scheme and mode of the moment.
    property bool pageActive: true
    // What the screenshots' names say besides page and scheme.
    readonly property bool tabletMode: (tabletSwitch.item as Switch)?.checked ?? false

    // Right to left the way applications do it: the whole window mirrored, inherited
    // by everything in it.
    LayoutMirroring.enabled: Gallery.rightToLeft
    LayoutMirroring.childrenInherit: true

    width: 1100
    height: 760
    visible: true
    title: qsTr("Tamsel Gallery")

    function showPage(index: int) {
        window.currentPage = window.pageNames[(index + window.pages.length) % window.pages.length]
    }

    // The window's own menus: nested, with check and radio items, icons and shortcuts.
    menuBar: MenuBar {
        Menu {
            title: qsTr("&Gallery")
            Action {
                text: qsTr("&First page")
                icon.source: "qrc:/qt/qml/TamselGallery/icons/starred.svg"
                onTriggered: window.showPage(0)
            }
            Action {
                text: qsTr("&Next page")
                shortcut: StandardKey.MoveToNextPage
                onTriggered: window.showPage(window.currentIndex + 1)
            }
            Action {
                text: qsTr("&Previous page")
                shortcut: StandardKey.MoveToPreviousPage
                onTriggered: window.showPage(window.currentIndex - 1)
            }
            Menu {
                id: goToMenu
                title: qsTr("&Go to")
                Instantiator {
                    model: window.pages
                    delegate: MenuItem {
                        required property PageEntry modelData
                        text: modelData.title
                        checkable: true
                        autoExclusive: true
                        checked: window.currentPage === modelData.name
                        onTriggered: window.currentPage = modelData.name
                    }
                    onObjectAdded: (index, object) => goToMenu.insertItem(index, object as MenuItem)
                    onObjectRemoved: (index, object) => goToMenu.removeItem(object as MenuItem)
                }
            }
            MenuSeparator {}
            Action {
                text: qsTr("&Quit")
                icon.source: "qrc:/qt/qml/TamselGallery/icons/edit-delete.svg"
                shortcut: StandardKey.Quit
                onTriggered: Qt.quit()
            }
        }
        Menu {
            title: qsTr("&Look")
            MenuItem {
                text: qsTr("&Light colours")
                checkable: true
                autoExclusive: true
                checked: Gallery.colorScheme !== "TamselDark"
                onTriggered: Gallery.colorScheme = "TamselLight"
            }
            MenuItem {
                text: qsTr("&Dark colours")
                checkable: true
                autoExclusive: true
                checked: Gallery.colorScheme === "TamselDark"
                onTriggered: Gallery.colorScheme = "TamselDark"
            }
            MenuSeparator {}
            MenuItem {
                text: qsTr("&Right to left")
                checkable: true
                checked: Gallery.rightToLeft
                onTriggered: Gallery.rightToLeft = checked
            }
        }
    }

    header: ToolBar {
        RowLayout {
            anchors.fill: parent
            anchors.leftMargin: 8
            anchors.rightMargin: 8
            spacing: 8

            Label {
                text: window.pages[window.currentIndex].title
                font.bold: true
                elide: Label.ElideRight
                Layout.fillWidth: true
            }
            Label {
                text: Gallery.styleName
                opacity: 0.7
            }
            Switch {
                text: qsTr("&Dark")
                checked: Gallery.colorScheme === "TamselDark"
                onToggled: Gallery.colorScheme = checked ? "TamselDark" : "TamselLight"
            }
            Switch {
                text: qsTr("&Right to left")
                checked: Gallery.rightToLeft
                onToggled: Gallery.rightToLeft = checked
            }
            Loader {
                id: tabletSwitch
                active: Gallery.frameworkAvailable
                source: "TabletModeSwitch.qml"
            }
        }
    }

    ListView {
        id: navigation
        width: 190
        // Anchored on all sides it has, so that it moves to the right when mirrored.
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        model: window.pages
        currentIndex: window.currentIndex
        ScrollIndicator.vertical: ScrollIndicator {}

        // A context menu for the pages.
        TapHandler {
            acceptedButtons: Qt.RightButton
            onTapped: navigationMenu.popup()
        }
        Menu {
            id: navigationMenu
            MenuItem {
                text: qsTr("&Next page")
                onTriggered: window.showPage(window.currentIndex + 1)
            }
            MenuItem {
                text: qsTr("&Previous page")
                onTriggered: window.showPage(window.currentIndex - 1)
            }
            MenuSeparator {}
            MenuItem {
                text: qsTr("&First page")
                icon.source: "qrc:/qt/qml/TamselGallery/icons/starred.svg"
                onTriggered: window.showPage(0)
            }
        }

        delegate: ItemDelegate {
            required property PageEntry modelData
            width: ListView.view.width
            text: modelData.title
            highlighted: ListView.isCurrentItem
            onClicked: window.currentPage = modelData.name
        }
    }

    ToolSeparator {
        id: divider
        orientation: Qt.Vertical
        anchors.left: navigation.right
        anchors.top: parent.top
        anchors.bottom: parent.bottom
    }

    Loader {
        id: pageLoader
        anchors.left: divider.right
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        active: window.pageActive
        source: Qt.resolvedUrl(window.pages[window.currentIndex].file)
    }

    footer: ToolBar {
        RowLayout {
            anchors.fill: parent
            spacing: 8

            ToolButton {
                text: qsTr("Previous")
                onClicked: window.showPage(window.currentIndex - 1)
            }
            Label {
                text: qsTr("Page %1 of %2").arg(window.currentIndex + 1).arg(window.pages.length)
                horizontalAlignment: Text.AlignHCenter
                Layout.fillWidth: true
            }
            ToolButton {
                text: qsTr("Next")
                onClicked: window.showPage(window.currentIndex + 1)
            }
        }
    }

    Label {
        anchors.centerIn: pageLoader
        visible: pageLoader.status === Loader.Error
        text: qsTr("This page could not be loaded; the messages say why.")
    }
}
