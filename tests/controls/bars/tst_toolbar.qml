import QtQuick
import QtQuick.Controls
import QtQuick.Templates as T
import QtTest
import org.orvik.tapestra as Tapestra
import org.orvik.guikit as GuiKit
import org.orvik.tamsel.impl as Impl
import "../buttons"

Item {
    id: root
    width: 600
    height: 400

    Item {
        id: headerSet
        Tapestra.Theme.colorSet: Tapestra.Theme.Header
        Tapestra.Theme.inherit: false
    }
    Item {
        id: windowSet
        Tapestra.Theme.colorSet: Tapestra.Theme.Window
        Tapestra.Theme.inherit: false
    }
    Item {
        id: viewSet
        Tapestra.Theme.colorSet: Tapestra.Theme.View
        Tapestra.Theme.inherit: false
    }

    Component {
        id: toolBarComponent
        ToolBar {
            width: 300
        }
    }
    // The application's own background, given where it declares the bar.
    Component {
        id: ownBackgroundBar
        ToolBar {
            width: 300
            background: Rectangle {
                implicitHeight: 20
            }
        }
    }
    Component {
        id: toolSeparatorComponent
        ToolSeparator {}
    }
    Component {
        id: windowComponent
        ApplicationWindow {
            width: 300
            height: 200
            visible: true
        }
    }
    Component {
        id: viewFooter
        Pane {
            Tapestra.Theme.colorSet: Tapestra.Theme.View
            Tapestra.Theme.inherit: false
        }
    }

    ButtonTestCase {
        id: testCase
        name: "ToolBar"

        // A free-standing bar reports the Header position, as the template's default.
        function test_positions_data() {
            return [
                { tag: "header", position: T.ToolBar.Header, header: true },
                { tag: "footer", position: T.ToolBar.Footer, header: false },
                { tag: "free", position: -1, header: true },
            ]
        }

        function test_positions(data) {
            checkMetrics()
            const bar = createTemporaryObject(toolBarComponent, root,
                                              data.position >= 0 ? { position: data.position } : {})
            const background = bar.background
            const separator = background.separator as Tapestra.Separator
            verify(separator)
            compare(separator.parent, background)
            verify(separator.visible)
            compare(bar.__isHeader, data.header)
            compare(bar.__isFooter, !data.header)
            const line = separator.height
            compare(line, 1)
            compare(background.implicitHeight, mediumControlHeight + 2 * smallSpacing + line)
            compare(bar.implicitHeight, background.implicitHeight)
            compare(bar.leftPadding, smallSpacing)
            compare(bar.rightPadding, smallSpacing)
            compare(bar.spacing, smallSpacing)
            compare(bar.topPadding, data.header ? smallSpacing : smallSpacing + line)
            compare(bar.bottomPadding, data.header ? smallSpacing + line : smallSpacing)
            compare(separator.width, background.width)
            compare(separator.y, data.header ? background.height - line : 0)
            compare(bar.Tapestra.Theme.colorSet, data.header ? Tapestra.Theme.Header : Tapestra.Theme.Window)
            verify(!bar.Tapestra.Theme.inherit)
            compare(background.color, (data.header ? headerSet : windowSet).Tapestra.Theme.backgroundColor)

            // Moving the bar moves its colours, separator and paddings.
            bar.position = data.header ? T.ToolBar.Footer : T.ToolBar.Header
            compare(bar.topPadding, data.header ? smallSpacing + line : smallSpacing)
            compare(separator.y, data.header ? 0 : background.height - line)
            compare(bar.Tapestra.Theme.colorSet, data.header ? Tapestra.Theme.Window : Tapestra.Theme.Header)
        }

        // The worked figures: a small spacing of 4, a medium control height of 34, a separator 1 high.
        function test_workedNumbers() {
            if (smallSpacing !== 4)
                skip("the figures assume a small spacing of 4")
            const metrics = Impl.Units.fontMetrics
            const saved = metrics.height
            metrics.height = 34 - 2 * mediumSpacing
            try {
                compare(Impl.Units.mediumControlHeight, 34)
                const header = createTemporaryObject(toolBarComponent, root, { position: T.ToolBar.Header })
                compare(header.background.implicitHeight, 43)
                compare(header.implicitHeight, 43)
                compare(header.topPadding, 4)
                compare(header.bottomPadding, 5)
                const footer = createTemporaryObject(toolBarComponent, root, { position: T.ToolBar.Footer })
                compare(footer.topPadding, 5)
                compare(footer.bottomPadding, 4)
            } finally {
                metrics.height = saved
            }
        }

        function test_ownBackground_data() {
            return [
                { tag: "header", position: T.ToolBar.Header },
                { tag: "footer", position: T.ToolBar.Footer },
            ]
        }

        // Paddings follow the background in place, whether given at declaration or later.
        function test_ownBackground(data) {
            const bar = createTemporaryObject(ownBackgroundBar, root, { position: data.position })
            compare(bar.topPadding, smallSpacing)
            compare(bar.bottomPadding, smallSpacing)
            compare(bar.implicitHeight, Math.max(20, bar.contentHeight + 2 * smallSpacing))

            const styled = createTemporaryObject(toolBarComponent, root, { position: data.position })
            verify(styled.topPadding + styled.bottomPadding > 2 * smallSpacing)
            styled.background = createTemporaryQmlObject("import QtQuick; Rectangle {}", testCase)
            compare(styled.topPadding, smallSpacing)
            compare(styled.bottomPadding, smallSpacing)
        }

        function test_toolSeparator_data() {
            return [
                { tag: "vertical", orientation: Qt.Vertical },
                { tag: "horizontal", orientation: Qt.Horizontal },
            ]
        }

        function test_toolSeparator(data) {
            const separator = createTemporaryObject(toolSeparatorComponent, root, { orientation: data.orientation })
            const vertical = data.orientation === Qt.Vertical
            compare(separator.implicitWidth, vertical ? 1 : mediumControlHeight)
            compare(separator.implicitHeight, vertical ? mediumControlHeight : 1)
            compare(separator.focusPolicy, Qt.NoFocus)
            verify(!separator.hoverEnabled)
            compare(separator.background, null)
            verify(separator.contentItem instanceof Tapestra.Separator)
        }

        // The system bars' colours, as the controller records them.
        function test_applicationWindow() {
            const window = createTemporaryObject(windowComponent, testCase)
            verify(window)
            tryVerify(() => window.visible)
            compare(window.Tapestra.Theme.colorSet, Tapestra.Theme.Window)
            compare(window.color, windowSet.Tapestra.Theme.backgroundColor)
            const controller = GuiKit.WindowInsetsController
            compare(controller.statusBarBackgroundColor, headerSet.Tapestra.Theme.backgroundColor)
            compare(controller.navigationBarBackgroundColor, windowSet.Tapestra.Theme.backgroundColor)
            verify(!Qt.colorEqual(viewSet.Tapestra.Theme.backgroundColor, windowSet.Tapestra.Theme.backgroundColor))

            // A footer of another colour set gives the navigation bar its colour;
            // removing it gives back the window's.
            const pane = createTemporaryObject(viewFooter, null)
            window.footer = pane
            tryCompare(pane.Tapestra.Theme, "colorSet", Tapestra.Theme.View)
            compare(controller.navigationBarBackgroundColor, viewSet.Tapestra.Theme.backgroundColor)
            const bar = createTemporaryObject(toolBarComponent, null)
            window.footer = bar
            compare(bar.position, T.ToolBar.Footer)
            compare(controller.navigationBarBackgroundColor, windowSet.Tapestra.Theme.backgroundColor)
            window.footer = pane
            compare(controller.navigationBarBackgroundColor, viewSet.Tapestra.Theme.backgroundColor)
            window.footer = null
            compare(controller.navigationBarBackgroundColor, windowSet.Tapestra.Theme.backgroundColor)
            compare(controller.statusBarBackgroundColor, headerSet.Tapestra.Theme.backgroundColor)

            // A header tool bar of the window is a header.
            const header = createTemporaryObject(toolBarComponent, null)
            window.header = header
            verify(header.__isHeader)
            compare(header.background.color, headerSet.Tapestra.Theme.backgroundColor)
            window.close()
        }
    }
}
