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
        id: sliderComponent
        Slider {}
    }
    Component {
        id: rangeSliderComponent
        RangeSlider {}
    }

    ButtonTestCase {
        id: testCase
        name: "Sliders"

        property int savedLongDuration
        property int savedShortDuration

        function initTestCase() {
            checkMetrics()
            compare(Impl.Units.grooveHeight, 6)
            savedLongDuration = Tapestra.Units.longDuration
            savedShortDuration = Tapestra.Units.shortDuration
        }
        function cleanup() {
            Tapestra.Settings.tabletMode = false
            Tapestra.Settings.hasTransientTouchInput = false
            verify(FrameworkLayer.setUnit("longDuration", savedLongDuration))
            verify(FrameworkLayer.setUnit("shortDuration", savedShortDuration))
        }

        function create(kind, properties, parentItem) {
            const control = createTemporaryObject(kind === "Slider" ? sliderComponent : rangeSliderComponent,
                                                  parentItem ?? root, properties ?? {})
            verify(control, kind)
            return control
        }
        function handles(control) {
            return control instanceof RangeSlider ? [control.first.handle, control.second.handle] : [control.handle]
        }
        function childOf(item, type) {
            for (let i = 0; i < item.children.length; ++i) {
                if (item.children[i] instanceof type)
                    return item.children[i]
            }
            return null
        }
        function fillSpan(control) {
            const fill = control.background.children[0]
            const origin = fill.mapToItem(control, 0, 0)
            return control.horizontal ? [origin.x, origin.x + fill.width] : [origin.y, origin.y + fill.height]
        }
        function compareSpan(actual, expected, what) {
            fuzzyCompare(actual[0], expected[0], 1e-6, what + " start: " + actual)
            fuzzyCompare(actual[1], expected[1], 1e-6, what + " end: " + actual)
        }
        // Waits for the motion to switch on, once the event loop has run after creation.
        function settle(control) {
            wait(20)
            for (const handle of handles(control))
                tryVerify(() => handle.loaded)
        }

        function test_geometry_data() {
            const rows = []
            for (const kind of ["Slider", "RangeSlider"]) {
                for (const orientation of [Qt.Horizontal, Qt.Vertical]) {
                    for (const tablet of [false, true]) {
                        rows.push({ tag: kind + (orientation === Qt.Horizontal ? " horizontal" : " vertical")
                                         + (tablet ? " tablet" : " desktop"),
                                    kind: kind, orientation: orientation, tablet: tablet })
                    }
                }
            }
            return rows
        }
        function test_geometry(data) {
            Tapestra.Settings.tabletMode = data.tablet
            const horizontal = data.orientation === Qt.Horizontal
            const control = create(data.kind, { orientation: data.orientation })
            const p = data.tablet ? mediumSpacing : 0
            compare(control.padding, p)
            compare(control.leftPadding, p)
            compare(control.topPadding, p)
            compare(control.Tapestra.Theme.colorSet, Tapestra.Theme.Button)
            compare(control.Tapestra.Theme.inherit, false)
            verify(control.background instanceof Impl.SliderGroove)
            for (const handle of handles(control))
                verify(handle instanceof Impl.SliderHandle)
            // The content item is left to applications.
            compare(control.contentItem, null)

            // The groove asks for 200 along the axis, the knob for its size plus the paddings.
            compare(control.implicitWidth, horizontal ? 200 : fontHeight + 2 * p)
            compare(control.implicitHeight, horizontal ? fontHeight + 2 * p : 200)

            if (horizontal)
                control.width = 300
            else
                control.height = 300
            if (control instanceof Slider) {
                control.value = 0.25
            } else {
                control.first.value = 0.25
                control.second.value = 0.75
            }
            const travel = 300 - 2 * p - fontHeight
            const positions = control instanceof Slider ? [0.25] : [0.25, 0.75]
            const hs = handles(control)
            for (let i = 0; i < hs.length; ++i) {
                const along = p + (horizontal ? positions[i] : 1 - positions[i]) * travel
                tryCompare(hs[i], horizontal ? "x" : "y", along)
                compare(horizontal ? hs[i].y : hs[i].x, p, "centred across")
                compare(hs[i].width, fontHeight)
                compare(hs[i].radius, fontHeight / 2)
            }
            // The groove reaches a groove radius past the knob centres at both ends of the travel.
            const groove = control.background
            if (horizontal)
                compare(Qt.rect(groove.x, groove.y, groove.width, groove.height),
                        Qt.rect(p + 6, p + 6, 300 - 2 * p - fontHeight + 6, 6))
            else
                compare(Qt.rect(groove.x, groove.y, groove.width, groove.height),
                        Qt.rect(p + 6, p + 6, 6, 300 - 2 * p - fontHeight + 6))
            // The fill runs from the start (or the first knob) a groove radius past the knob.
            const first = control instanceof Slider ? 0 : 0.25
            const last = control instanceof Slider ? 0.25 : 0.75
            if (horizontal)
                tryVerify(() => Math.abs(fillSpan(control)[0] - (p + 9 + first * travel - 3)) < 1e-6
                                && Math.abs(fillSpan(control)[1] - (p + 9 + last * travel + 3)) < 1e-6,
                          2000, "fill " + fillSpan(control))
            else
                tryVerify(() => Math.abs(fillSpan(control)[0] - (p + 9 + (1 - last) * travel - 3)) < 1e-6
                                && Math.abs(fillSpan(control)[1] - (p + 9 + (1 - first) * travel + 3)) < 1e-6,
                          2000, "fill " + fillSpan(control))
        }

        // Switching tablet mode on moves the knobs and groove inward; off, back.
        function test_tabletModeSwitch_data() {
            return [{ tag: "Slider", kind: "Slider" }, { tag: "RangeSlider", kind: "RangeSlider" }]
        }
        function test_tabletModeSwitch(data) {
            const control = create(data.kind, { width: 300 })
            const m = mediumSpacing
            const handle = handles(control)[0]
            compare(handle.y, 0)
            compare(control.background.x, 6)
            Tapestra.Settings.tabletMode = true
            compare(control.padding, m)
            compare(control.implicitHeight, fontHeight + 2 * m)
            compare(control.background.x, m + 6)
            compare(control.background.width, 300 - 2 * m - fontHeight + 6)
            tryCompare(handle, "y", m)
            Tapestra.Settings.tabletMode = false
            compare(control.padding, 0)
            compare(control.background.x, 6)
            tryCompare(handle, "y", 0)
        }

        // The knob and the fill glide to a new value, except under touch input, where they jump.
        function test_motion_data() {
            return [
                { tag: "Slider mouse", kind: "Slider", touch: false },
                { tag: "Slider touch", kind: "Slider", touch: true },
                { tag: "RangeSlider mouse", kind: "RangeSlider", touch: false },
                { tag: "RangeSlider touch", kind: "RangeSlider", touch: true },
            ]
        }
        function test_motion(data) {
            verify(FrameworkLayer.setUnit("longDuration", 1000))
            const control = create(data.kind, data.kind === "Slider" ? { width: 300, value: 0.9 } : { width: 300 })
            const handle = handles(control)[control instanceof Slider ? 0 : 1]
            settle(control)
            Tapestra.Settings.hasTransientTouchInput = data.touch
            const start = handle.x
            const fillEnd = fillSpan(control)[1]
            if (control instanceof Slider)
                control.value = 0.1
            else
                control.second.value = 0.1
            const target = 0.1 * (300 - fontHeight)
            if (data.touch) {
                compare(handle.x, target)
                fuzzyCompare(fillSpan(control)[1], target + 12, 1e-6)
                return
            }
            // Sampled part of the way: 800 px/s over a travel of about 250 px.
            wait(60)
            verify(handle.x < start && handle.x > target, "knob on its way: " + handle.x)
            const end = fillSpan(control)[1]
            verify(end < fillEnd && end > target + 12, "fill on its way: " + end)
            tryCompare(handle, "x", target)
            tryVerify(() => Math.abs(fillSpan(control)[1] - (target + 12)) < 1e-6)
        }

        // A slider created at a value does not slide there.
        function test_createdInPlace() {
            verify(FrameworkLayer.setUnit("longDuration", 1000))
            const control = create("Slider", { width: 300, value: 0.5 })
            compare(control.handle.x, 0.5 * (300 - fontHeight))
            wait(20)
            compare(control.handle.x, 0.5 * (300 - fontHeight))
            compareSpan(fillSpan(control), [6, 0.5 * (300 - fontHeight) + 12], "fill")
        }

        function test_fillEnds_data() {
            return [
                { tag: "slider at 0", kind: "Slider", first: 0, second: 0 },
                { tag: "slider at 1", kind: "Slider", first: 0, second: 1 },
                { tag: "range equal", kind: "RangeSlider", first: 0.4, second: 0.4 },
            ]
        }
        function test_fillEnds(data) {
            const control = create(data.kind, { width: 300 })
            Tapestra.Settings.hasTransientTouchInput = true
            if (control instanceof Slider) {
                control.value = data.second
            } else {
                control.setValues(data.first, data.second)
            }
            const travel = 300 - fontHeight
            // Never shorter than one groove thickness, centred under the knobs.
            compareSpan(fillSpan(control), [9 + data.first * travel - 3, 9 + data.second * travel + 3], "fill")
        }

        // Right to left, both ways an application mirrors: the knobs stand at the
        // mirrored positions and the fill runs between the trailing end and the knob.
        function test_mirrored_data() {
            const rows = []
            for (const kind of ["Slider", "RangeSlider"]) {
                rows.push({ tag: kind + " inherited", kind: kind, inherited: true })
                rows.push({ tag: kind + " own", kind: kind, inherited: false })
            }
            return rows
        }
        function test_mirrored(data) {
            const parentItem = data.inherited ? mirroredParent(root) : root
            const control = create(data.kind, data.inherited ? { width: 300 }
                                                             : { width: 300, "LayoutMirroring.enabled": true },
                                   parentItem)
            verify(control.mirrored)
            Tapestra.Settings.hasTransientTouchInput = true
            const travel = 300 - fontHeight
            if (control instanceof Slider) {
                control.value = 0.25
                compare(control.handle.x, 0.75 * travel)
                compareSpan(fillSpan(control), [9 + 0.75 * travel - 3, 294], "fill")
            } else {
                control.setValues(0.25, 0.5)
                compare(control.first.handle.x, 0.75 * travel)
                compare(control.second.handle.x, 0.5 * travel)
                compareSpan(fillSpan(control), [9 + 0.5 * travel - 3, 9 + 0.75 * travel + 3], "fill")
            }
        }

        function test_sliderFocusFrame() {
            const control = create("Slider", { width: 300 })
            const frame = childOf(control.handle, Impl.FocusRect)
            verify(frame)
            control.forceActiveFocus(Qt.TabFocusReason)
            verify(control.visualFocus)
            verify(frame.visible, "frame for keyboard focus")
            tryVerify(() => sameColor(control.handle.border.color, control.Tapestra.Theme.focusColor), 2000, "border")
            control.focus = false
            verify(!frame.visible)
            mouseClick(control, 5, control.height / 2)
            verify(control.activeFocus)
            verify(!frame.visible, "no frame for focus from the mouse")
        }

        // A range slider's knob shows its frame whenever it has active focus.
        function test_rangeSliderFocusFrame_data() {
            return [
                { tag: "tab", reason: Qt.TabFocusReason },
                { tag: "mouse", reason: Qt.MouseFocusReason },
                { tag: "other", reason: Qt.OtherFocusReason },
            ]
        }
        function test_rangeSliderFocusFrame(data) {
            const control = create("RangeSlider", { width: 300 })
            const firstFrame = childOf(control.first.handle, Impl.FocusRect)
            const secondFrame = childOf(control.second.handle, Impl.FocusRect)
            control.second.handle.forceActiveFocus(data.reason)
            verify(control.second.handle.activeFocus)
            verify(secondFrame.visible)
            verify(!firstFrame.visible)
            control.first.handle.forceActiveFocus(data.reason)
            verify(firstFrame.visible)
            verify(!secondFrame.visible)
        }

        function test_press() {
            verify(FrameworkLayer.setUnit("shortDuration", 1000))
            const control = create("Slider", { width: 300, value: 0.5 })
            const handle = control.handle
            const shadow = childOf(handle, Impl.SmallBoxShadow)
            verify(shadow.visible)
            compare(shadow.opacity, 1)
            const separator = Impl.Theme.separatorColor()
            const focus = control.Tapestra.Theme.focusColor
            compareColor(handle.border.color, separator, "at rest")
            mousePress(handle, handle.width / 2, handle.height / 2)
            verify(control.pressed)
            compare(shadow.opacity, 0, "shadow gone at once")
            wait(50)
            verify(isBetween(handle.border.color, separator, focus), "border on its way: " + handle.border.color)
            mouseRelease(handle, handle.width / 2, handle.height / 2)
            mouseMove(root, 590, 590)
            verify(!control.hovered && !control.visualFocus)
            compareColor(handle.border.color, separator, "back at once")
            compare(shadow.opacity, 1)
        }

        function test_disabled_data() {
            return [{ tag: "Slider", kind: "Slider" }, { tag: "RangeSlider", kind: "RangeSlider" }]
        }
        function test_disabled(data) {
            const control = create(data.kind, { width: 300, enabled: false })
            for (const handle of handles(control))
                verify(!childOf(handle, Impl.SmallBoxShadow).visible)
        }

        function isBetween(actual, from, to): bool {
            return !sameColor(actual, from) && !sameColor(actual, to)
        }
    }
}
