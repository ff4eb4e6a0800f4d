import QtQuick
import QtQuick.Controls
import QtTest
import "../buttons"
import org.orvik.tapestra as Tapestra
import org.orvik.tamsel.impl as Impl
import PrimitivesTestSupport

Item {
    id: root
    width: 600
    height: 600

    Component {
        id: progressComponent
        ProgressBar {}
    }
    Component {
        id: barelessComponent
        ProgressBar {
            background: null
        }
    }
    Component {
        id: hiddenWindowComponent
        Window {
            width: 300
            height: 50
            visible: false
            property alias bar: bar
            ProgressBar {
                id: bar
                indeterminate: true
            }
        }
    }

    ButtonTestCase {
        id: testCase
        name: "ProgressBar"

        property int savedVeryLongDuration
        property int savedLongDuration
        property int frames: 0

        function initTestCase() {
            checkMetrics()
            savedVeryLongDuration = Tapestra.Units.veryLongDuration
            savedLongDuration = Tapestra.Units.longDuration
            root.Window.window.frameSwapped.connect(() => ++testCase.frames)
        }
        function cleanup() {
            verify(FrameworkLayer.setUnit("longDuration", savedLongDuration))
            verify(FrameworkLayer.setUnit("veryLongDuration", savedVeryLongDuration))
        }

        function create(properties, parentItem, component) {
            const control = createTemporaryObject(component ?? progressComponent, parentItem ?? root, properties ?? {})
            verify(control)
            return control
        }
        function progressFill(control) { return control.contentItem.children[0] }
        function indeterminateFill(control) { return control.contentItem.children[1] }
        function stripeRepeater(control) {
            const row = indeterminateFill(control).item
            if (!row)
                return null
            for (let i = 0; i < row.children.length; ++i) {
                if (row.children[i] instanceof Repeater)
                    return row.children[i]
            }
            return null
        }
        // Frames the window renders over a while, once what was pending has settled.
        function framesOver(ms) {
            wait(50)
            frames = 0
            wait(ms)
            return frames
        }
        function animationsOff(): bool {
            return Tapestra.Units.longDuration <= 1
        }

        function test_look() {
            const control = create({ width: 200 })
            compare(control.implicitWidth, 200)
            compare(control.implicitHeight, 6)
            compare(control.Tapestra.Theme.colorSet, Tapestra.Theme.Button)
            compare(control.Tapestra.Theme.inherit, false)
            const background = control.background
            compare(background.radius, 3)
            compareColor(background.color, control.Tapestra.Theme.backgroundColor, "groove")
            compare(background.border.width, 1)
            compareColor(background.border.color, Impl.Theme.separatorColor(), "groove border")
            compare(control.contentItem.clip, true)
            const fill = progressFill(control)
            compare(fill.radius, 3)
            compareColor(fill.color, control.Tapestra.Theme.alternateBackgroundColor, "fill")
            compareColor(fill.border.color, control.Tapestra.Theme.focusColor, "fill border")
        }

        function test_determinate_data() {
            return [
                { tag: "0", value: 0, width: 0, visible: false },
                { tag: "0.25", value: 0.25, width: 50, visible: true },
                { tag: "1", value: 1, width: 200, visible: true },
            ]
        }
        function test_determinate(data) {
            const control = create({ width: 200, value: data.value })
            const fill = progressFill(control)
            compare(fill.width, data.width)
            compare(fill.height, 6)
            compare(fill.x, 0)
            compare(fill.visible, data.visible)
            verify(!indeterminateFill(control).visible)
            compare(stripeRepeater(control), null, "no stripes made")
        }

        // 228 / 28 rounded: 8 stripes of 14 with gaps of 14, inside the groove's border.
        function test_indeterminate() {
            const control = create({ width: 200, value: 0.5, indeterminate: true })
            verify(!progressFill(control).visible)
            const stripes = indeterminateFill(control)
            verify(stripes.visible)
            compare(stripes.width, 228)
            compare(stripes.y, 1)
            compare(stripes.height, 4)
            compare(stripes.clip, true)
            const repeater = stripeRepeater(control)
            compare(repeater.count, 8)
            const stripe = repeater.itemAt(1)
            compare(stripe.x, 28)
            compare(stripe.width, 14)
            compare(stripe.height, 4)
            compare(stripe.radius, 3)
            compareColor(stripe.color, control.Tapestra.Theme.alternateBackgroundColor, "stripe")
            control.indeterminate = false
            verify(progressFill(control).visible)
            verify(!stripes.visible)
        }

        // Without a border the stripes span the full height.
        function test_noBackground() {
            const control = create({ width: 200, indeterminate: true }, root, barelessComponent)
            compare(indeterminateFill(control).y, 0)
            compare(indeterminateFill(control).height, 6)
        }

        // Nothing is drawn in a bar of no width.
        function test_zeroWidth() {
            const control = create({ width: 0, value: 0.5 })
            verify(!progressFill(control).visible)
            control.indeterminate = true
            compare(control.contentItem.width, 0)
            verify(control.contentItem.clip)
        }

        // The stripes slide while shown; with the desktop's animations off they stand still.
        function test_stripesMove() {
            const control = create({ width: 200, indeterminate: true })
            waitForRendering(control)
            const a = grabImage(control)
            wait(150)
            const b = grabImage(control)
            let moved = false
            for (let x = 0; x < 200 && !moved; ++x)
                moved = !sameColor(a.pixel(x, 3), b.pixel(x, 3))
            compare(moved, !animationsOff(), "stripes moved")
        }

        // The row of pixels across the middle of the stripes.
        function stripeRow(control) {
            const image = grabImage(control)
            const row = []
            for (let x = 0; x < control.width; ++x)
                row.push(Qt.color(image.pixel(x, 3)).r)
            return row
        }
        // The shift, in whole pixels, that best carries the first row onto the second.
        function shiftBetween(a, b): int {
            let best = 0, bestError = Infinity
            for (let d = -8; d <= 8; ++d) {
                let error = 0
                for (let x = 20; x < a.length - 20; ++x)
                    error += Math.abs(a[x] - b[x + d])
                if (error < bestError) {
                    bestError = error
                    best = d
                }
            }
            return best
        }

        // The stripes slide toward the trailing side: right, or left right to left.
        function test_stripeDirection_data() {
            return [
                { tag: "left to right", mirrored: false, inherited: false },
                { tag: "right to left inherited", mirrored: true, inherited: true },
                { tag: "right to left alone", mirrored: true, inherited: false },
            ]
        }
        function test_stripeDirection(data) {
            if (animationsOff())
                skip("the stripes stand still with animations off")
            const properties = { width: 200, indeterminate: true }
            if (data.mirrored && !data.inherited)
                properties["LayoutMirroring.enabled"] = true
            const control = create(properties, data.inherited ? mirroredParent(root) : root)
            compare(control.mirrored, data.mirrored)
            waitForRendering(control)
            const a = stripeRow(control)
            wait(150)
            const shift = shiftBetween(a, stripeRow(control))
            verify(data.mirrored ? shift < 0 : shift > 0, "moved by " + shift)
        }

        // Only an indeterminate bar that can be seen keeps the window rendering.
        function test_framesRendered() {
            const control = create({ width: 200 })
            compare(framesOver(300), 0, "an idle window with a determinate bar renders no frames")
            control.indeterminate = true
            if (animationsOff())
                compare(framesOver(300), 0, "standing stripes render no frames")
            else
                verify(framesOver(300) > 3, "sliding stripes render frames")
            control.visible = false
            compare(framesOver(300), 0, "a hidden bar renders no frames")
            control.visible = true
            control.indeterminate = false
            compare(framesOver(300), 0, "back to determinate, no frames")
        }

        // A bar in a hidden window does not animate; shown, it does.
        function test_hiddenWindow() {
            const window = createTemporaryObject(hiddenWindowComponent, root)
            let windowFrames = 0
            window.frameSwapped.connect(() => ++windowFrames)
            verify(window.bar.contentItem.children[1].visible, "its items count as visible")
            window.show()
            verify(waitForRendering(window.bar))
            wait(50)
            windowFrames = 0
            wait(300)
            if (animationsOff())
                compare(windowFrames, 0)
            else
                verify(windowFrames > 3, "frames once shown: " + windowFrames)
            window.hide()
        }

        // With animations off desktop-wide one period would last 6 ms; the stripes stand still instead.
        function test_veryShortDuration() {
            verify(FrameworkLayer.setUnit("longDuration", 1))
            verify(FrameworkLayer.setUnit("veryLongDuration", 2))
            const control = create({ width: 200, indeterminate: true })
            verify(indeterminateFill(control).visible)
            compare(indeterminateFill(control).x, -28)
            compare(framesOver(200), 0)
        }
    }
}
