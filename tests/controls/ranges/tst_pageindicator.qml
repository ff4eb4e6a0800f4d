import QtQuick
import QtQuick.Controls
import QtTest
import "../buttons"
import org.orvik.tapestra as Tapestra
import org.orvik.tamsel.impl as Impl

Item {
    id: root
    width: 600
    height: 600

    Component {
        id: indicatorComponent
        PageIndicator {}
    }
    Component {
        id: tumblerComponent
        Tumbler {
            model: 10
        }
    }
    Component {
        id: sizelessTumblerComponent
        Tumbler {
            contentItem: Item {}
        }
    }

    ButtonTestCase {
        id: testCase
        name: "PageIndicatorAndTumbler"

        function initTestCase() {
            checkMetrics()
        }
        function cleanup() {
            Impl.Units.fontMetrics.height = fontHeight
        }

        function dots(control) {
            const row = control.contentItem
            const result = []
            for (let i = 0; i < row.children.length; ++i) {
                if (!(row.children[i] instanceof Repeater))
                    result.push(row.children[i])
            }
            return result
        }
        function animationsOff(): bool {
            return Tapestra.Units.longDuration <= 1
        }

        function test_indicatorLook() {
            const control = createTemporaryObject(indicatorComponent, root, { count: 4, currentIndex: 1 })
            const m = mediumSpacing
            compare(control.padding, m)
            compare(control.spacing, m)
            compare(control.background, null)
            const ds = dots(control)
            compare(ds.length, 4)
            for (const dot of ds) {
                compare(dot.width, 8)
                compare(dot.height, 8)
                compare(dot.radius, 4)
                compareColor(dot.color, control.Tapestra.Theme.textColor, "dot")
            }
            compare(ds[1].x - ds[0].x, 8 + m)
            compare(control.implicitWidth, 4 * 8 + 3 * m + 2 * m)
            compare(control.implicitHeight, 8 + 2 * m)
            tryCompare(ds[1], "opacity", 1)
            tryCompare(ds[0], "opacity", 0.33)
        }

        // The largest even size not above half the inline control height.
        function test_dotSize_data() {
            return [
                { tag: "17", height: 17, size: 8 },
                { tag: "18", height: 18, size: 8 },
                { tag: "20", height: 20, size: 10 },
                { tag: "23", height: 23, size: 10 },
            ]
        }
        function test_dotSize(data) {
            Impl.Units.fontMetrics.height = data.height
            compare(Impl.Units.inlineControlHeight, data.height)
            const control = createTemporaryObject(indicatorComponent, root, { count: 2 })
            compare(dots(control)[0].implicitWidth, data.size)
            compare(dots(control)[0].implicitHeight, data.size)
        }

        function test_emptyIndicator() {
            const control = createTemporaryObject(indicatorComponent, root, { count: 0 })
            compare(dots(control).length, 0)
            compare(control.implicitWidth, 2 * mediumSpacing)
            compare(control.implicitHeight, 2 * mediumSpacing)
        }

        // The dots follow the current page; with animations off, at once.
        function test_currentFollows() {
            const control = createTemporaryObject(indicatorComponent, root, { count: 3, currentIndex: 0 })
            const ds = dots(control)
            waitForRendering(control)
            tryCompare(ds[0], "opacity", 1)
            control.currentIndex = 2
            if (animationsOff()) {
                compare(ds[2].opacity, 1)
                compare(ds[0].opacity, 0.33)
            }
            tryCompare(ds[2], "opacity", 1)
            tryCompare(ds[0], "opacity", 0.33)
            compare(ds[1].opacity, 0.33)
        }

        // Right to left the first page's dot stands at the right, in both ways of mirroring.
        function test_mirrored_data() {
            return [{ tag: "inherited", inherited: true }, { tag: "alone", inherited: false }]
        }
        function test_mirrored(data) {
            const control = createTemporaryObject(indicatorComponent,
                                                  data.inherited ? mirroredParent(root) : root,
                                                  data.inherited ? { count: 3 }
                                                                 : { count: 3, "LayoutMirroring.enabled": true })
            verify(control.mirrored)
            const ds = dots(control)
            const m = mediumSpacing
            compare(ds[0].mapToItem(control, 0, 0).x, control.width - m - 8)
            compare(ds[2].mapToItem(control, 0, 0).x, m)
        }

        // A pressed dot shows at 0.67; the current dot stays at 1.
        function test_pressedDot() {
            const control = createTemporaryObject(indicatorComponent, root,
                                                  { count: 3, currentIndex: 0, interactive: true })
            const ds = dots(control)
            mousePress(ds[2], 4, 4)
            tryCompare(ds[2], "opacity", 0.67)
            mouseRelease(ds[2], 4, 4)
            compare(control.currentIndex, 2)
            tryCompare(ds[2], "opacity", 1)
            mousePress(ds[2], 4, 4)
            wait(20)
            compare(ds[2].opacity, 1)
            mouseRelease(ds[2], 4, 4)
        }

        function tumblerItem(control, text) {
            const view = control.contentItem.children[0]
            for (let i = 0; i < view.children.length; ++i) {
                if (view.children[i].text === text)
                    return view.children[i]
            }
            return null
        }

        function test_tumbler() {
            const control = createTemporaryObject(tumblerComponent, root, { currentIndex: 4 })
            compare(control.implicitWidth, 60)
            compare(control.implicitHeight, 200)
            waitForRendering(control)
            const current = tumblerItem(control, "4")
            verify(current)
            // The current item sits in the middle of the visible area.
            fuzzyCompare(current.y + current.height / 2, 100, 0.5)
            fuzzyCompare(current.x + current.width / 2, 30, 0.5)
            compare(current.opacity, 1)
            compare(current.font, control.font)
            compare(current.horizontalAlignment, Text.AlignHCenter)
            compare(current.verticalAlignment, Text.AlignVCenter)
            compareColor(current.color, control.palette.text, "text")
            fuzzyCompare(tumblerItem(control, "5").opacity, 0.6, 1e-6)
            fuzzyCompare(tumblerItem(control, "2").opacity, 0.2, 1e-6)
            fuzzyCompare(tumblerItem(control, "5").y - current.y, 40, 0.5)
            control.forceActiveFocus(Qt.TabFocusReason)
            verify(control.visualFocus)
            compareColor(current.color, control.palette.highlight, "focused text")
        }

        function test_tumblerThreeVisible() {
            const control = createTemporaryObject(tumblerComponent, root, { currentIndex: 4, visibleItemCount: 3 })
            waitForRendering(control)
            fuzzyCompare(tumblerItem(control, "5").opacity, 1 - 1 / 1.5, 1e-6)
            fuzzyCompare(tumblerItem(control, "3").opacity, 1 - 1 / 1.5, 1e-6)
        }

        // A content item with no size of its own falls back to 60 x 200.
        function test_tumblerFallbackSize() {
            ignoreWarning(/.*/)
            const control = createTemporaryObject(sizelessTumblerComponent, root)
            compare(control.implicitWidth, 60)
            compare(control.implicitHeight, 200)
        }
    }
}
