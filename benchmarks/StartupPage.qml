// The start-up figure's page: a window like an application's first page, holding about
// 300 controls (five samplers of every control type, with a menu bar, tool bar and tab
// bar around them). Popups stay closed, as they do on a page that has just opened.
import QtQuick
import QtQuick.Controls

ApplicationWindow {
    width: 1280
    height: 960
    visible: true
    title: "Start-up page"

    menuBar: MenuBar {
        Menu {
            title: "&File"
            MenuItem { text: "&Open" }
            MenuItem { text: "&Save" }
            MenuSeparator {}
            MenuItem { text: "&Quit" }
        }
        Menu {
            title: "&Edit"
            MenuItem { text: "Cu&t" }
            MenuItem { text: "&Copy" }
            MenuItem { text: "&Paste" }
        }
    }

    header: ToolBar {
        Row {
            ToolButton { text: "New" }
            ToolButton { text: "Open" }
            ToolSeparator {}
            TabBar {
                TabButton { text: "Overview" }
                TabButton { text: "Details" }
            }
        }
    }

    ScrollView {
        anchors.fill: parent

        Column {
            spacing: 12

            Repeater {
                model: 4
                delegate: ControlSampler {}
            }
        }
    }
}
