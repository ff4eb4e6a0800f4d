import QtQuick
import QtQuick.Controls
import QtQuick.Templates as T
import QtTest
import org.orvik.tapestra as Tapestra
import org.orvik.tamsel.impl as Impl
import PrimitivesTestSupport

PopupTestCase {
    id: testCase
    name: "Drawer"

    Component {
        id: drawerComponent
        Drawer {
            width: edge === Qt.LeftEdge || edge === Qt.RightEdge ? 200 : testCase.width
            height: edge === Qt.TopEdge || edge === Qt.BottomEdge ? 150 : testCase.height
        }
    }
    // A drawer declared deep inside the window's items.
    Component {
        id: nestedComponent
        Item {
            property alias drawer: drawer
            Item {
                Drawer {
                    id: drawer
                    width: 100
                }
            }
        }
    }

    function createDrawer(properties) {
        const drawer = createTemporaryObject(drawerComponent, testCase, properties)
        verify(drawer)
        return drawer
    }

    function separatorOf(drawer) {
        return drawer.background.children[0]
    }

    function edges() {
        return [
            { tag: "left", edge: Qt.LeftEdge, paddings: [0, 0, 1, 0], line: (w, h) => Qt.rect(w - 1, 0, 1, h) },
            { tag: "right", edge: Qt.RightEdge, paddings: [0, 1, 0, 0], line: (w, h) => Qt.rect(0, 0, 1, h) },
            { tag: "top", edge: Qt.TopEdge, paddings: [0, 0, 0, 1], line: (w, h) => Qt.rect(0, h - 1, w, 1) },
            { tag: "bottom", edge: Qt.BottomEdge, paddings: [1, 0, 0, 0], line: (w, h) => Qt.rect(0, 0, w, 1) },
        ]
    }

    function checkEdge(drawer, data) {
        compare([drawer.topPadding, drawer.leftPadding, drawer.rightPadding, drawer.bottomPadding], data.paddings)
        const background = drawer.background
        const line = separatorOf(drawer)
        compare(line.horizontal, data.edge === Qt.LeftEdge || data.edge === Qt.RightEdge)
        compare(Qt.rect(line.x, line.y, line.width, line.height), data.line(background.width, background.height))
    }

    // One pixel of padding and the separator line on the side facing the
    // content; the line only while the window is not dimmed.
    function test_edges_data() {
        const rows = []
        for (const row of edges()) {
            rows.push(Object.assign({}, row, { tag: row.tag + ", not dimming", modal: false, dim: false }))
            rows.push(Object.assign({}, row, { tag: row.tag + ", modal", modal: true }))
        }
        rows.push(Object.assign({}, edges()[0], { tag: "left, dimming", modal: false, dim: true }))
        return rows
    }
    function test_edges(data) {
        const properties = { edge: data.edge, modal: data.modal }
        if (data.dim !== undefined)
            properties.dim = data.dim
        const drawer = createDrawer(properties)
        drawer.open()
        tryCompare(drawer, "position", 1)
        const horizontal = data.edge === Qt.LeftEdge || data.edge === Qt.RightEdge
        compare(drawer.background.width, horizontal ? 200 : testCase.width)
        compare(drawer.background.height, horizontal ? testCase.height : 150)
        checkEdge(drawer, data)
        compare(separatorOf(drawer).visible, !drawer.dim)
        compare(drawer.background.color, drawer.background.Tapestra.Theme.backgroundColor)
        compareColor(drawer.background.shadow.color, Qt.rgba(0, 0, 0, 0.2), "shadow")
        compare(drawer.background.shadow.size, 15)

        const layers = dimLayers(drawer)
        compare(layers.length, drawer.dim ? 1 : 0)
        if (drawer.dim)
            compare(isModalLayer(layers[0]), data.modal)
        closeAndWait(drawer)
    }

    // A new edge moves the padding and the line to the new inner side.
    function test_edgeChanged() {
        const drawer = createDrawer({ edge: Qt.LeftEdge, modal: false, dim: false, width: 200, height: 150 })
        drawer.open()
        tryCompare(drawer, "position", 1)
        for (const data of edges().reverse()) {
            drawer.edge = data.edge
            checkEdge(drawer, data)
        }
        // and the dimming switched on and off hides and shows the line at once
        drawer.dim = true
        compare(separatorOf(drawer).visible, false)
        drawer.dim = false
        compare(separatorOf(drawer).visible, true)
        closeAndWait(drawer)
    }

    function test_sizeRule() {
        const drawer = createDrawer({ edge: Qt.LeftEdge })
        drawer.width = undefined
        drawer.height = undefined
        compare(drawer.implicitWidth, 1)
        drawer.contentWidth = 80.5
        compare(drawer.implicitWidth, 81.5)
        drawer.contentHeight = 30
        compare(drawer.implicitHeight, 30)
    }

    function test_parent() {
        const holder = createTemporaryObject(nestedComponent, testCase)
        compare(holder.drawer.parent, testCase.T.Overlay.overlay)
        compare(holder.drawer.parent.Window.window, testCase.Window.window)
    }

    // The template moves the position, the smoothed animation slides it:
    // 5 per second, a fifth of a second each way.
    function test_slide() {
        const drawer = createDrawer({ edge: Qt.RightEdge })
        const slideIn = sample(drawer, "position", () => drawer.open(), () => drawer.position === 1 && drawer.opened)
        verify(slideIn.between(0, 1), "in-between positions: " + slideIn.values)
        verify(slideIn.elapsed >= 150, "slide-in took " + slideIn.elapsed + " ms")
        // The background follows: its x runs from the window's edge inward.
        compare(drawer.x, testCase.width - 200)
        const slideOut = sample(drawer, "position", () => drawer.close(), () => !drawer.visible)
        verify(slideOut.between(0, 1), "in-between positions: " + slideOut.values)
        verify(slideOut.elapsed >= 150, "slide-out took " + slideOut.elapsed + " ms")
    }
}
