import QtQuick
import QtQuick.Templates as T
import QtTest
import "../primitives_base"
import org.orvik.tapestra as Tapestra
import org.orvik.tamsel.impl as Impl
import PrimitivesTestSupport

// The slider groove with its fill, and the slider handles, under bare templates.
PrimitiveTestCase {
    id: testCase

    name: "Slider"
    width: 400
    height: 400
    visible: true

    property int savedShortDuration
    property int savedLongDuration

    // 300 x 40 (or 40 x 300), no padding, handles of 18, groove 6.
    Component {
        id: slider
        T.Slider {
            id: control
            width: horizontal ? 300 : 40
            height: horizontal ? 40 : 300
            padding: 0
            hoverEnabled: true
            background: Impl.SliderGroove {
                control: control
            }
            handle: Impl.SliderHandle {
                control: control
            }
        }
    }
    Component {
        id: rangeSlider
        T.RangeSlider {
            id: control
            width: horizontal ? 300 : 40
            height: horizontal ? 40 : 300
            padding: 0
            hoverEnabled: true
            background: Impl.SliderGroove {
                control: control
            }
            first.handle: Impl.SliderHandle {
                control: control
                position: control.first.position
                visualPosition: control.first.visualPosition
                hovered: control.first.hovered
                pressed: control.first.pressed
                visualFocus: activeFocus
            }
            second.handle: Impl.SliderHandle {
                control: control
                position: control.second.position
                visualPosition: control.second.visualPosition
                hovered: control.second.hovered
                pressed: control.second.pressed
                visualFocus: activeFocus
            }
        }
    }
    Component {
        id: handlelessSlider
        T.Slider {
            id: control
            width: 300
            height: 40
            padding: 0
            background: Impl.SliderGroove {
                control: control
            }
        }
    }
    // A window content mirrored the usual way: inherited by every item inside.
    Component {
        id: mirroredWindowContent
        Item {
            width: 400
            height: 400
            LayoutMirroring.enabled: true
            LayoutMirroring.childrenInherit: true
        }
    }
    // rtl "alone" mirrors the control only, "inherited" the whole content around it.
    function createMirrored(component, rtl, properties) {
        const parentItem = rtl === "inherited" ? createTemporaryObject(mirroredWindowContent, testCase) : testCase
        const control = createTemporaryObject(component, parentItem, properties)
        // At once, before anything can move.
        if (rtl === true || rtl === "alone")
            control.LayoutMirroring.enabled = true
        compare(control.mirrored, !!rtl)
        return control
    }
    Component {
        id: bareGroove
        Impl.SliderGroove {}
    }
    Component {
        id: bareHandle
        Impl.SliderHandle {}
    }

    function initTestCase() {
        Impl.Units.inlineControlHeight = 18
        Impl.Units.grooveHeight = 6
        savedShortDuration = Tapestra.Units.shortDuration
        savedLongDuration = Tapestra.Units.longDuration
    }
    function init() {
        verify(FrameworkLayer.setUnit("shortDuration", 0))
        verify(FrameworkLayer.setUnit("longDuration", 0))
        Tapestra.Settings.hasTransientTouchInput = false
        mouseMove(testCase, testCase.width - 1, testCase.height - 1)
        failOnWarning(/./)
    }
    function cleanup() {
        verify(FrameworkLayer.setUnit("shortDuration", savedShortDuration))
        verify(FrameworkLayer.setUnit("longDuration", savedLongDuration))
        Tapestra.Settings.hasTransientTouchInput = false
    }

    function fillOf(groove) { return groove.children[0] }
    // The fill's extent along the slider's axis, in the slider's coordinates.
    function fillSpan(control) {
        const fill = fillOf(control.background)
        const origin = fill.mapToItem(control, 0, 0)
        return control.horizontal ? [origin.x, origin.x + fill.width] : [origin.y, origin.y + fill.height]
    }
    function compareSpan(actual, expected, what) {
        fuzzyCompare(actual[0], expected[0], 1e-6, what + " start")
        fuzzyCompare(actual[1], expected[1], 1e-6, what + " end")
    }

    function test_grooveGeometry() {
        const control = createTemporaryObject(slider, testCase, { value: 0.5 })
        const groove = control.background
        verify(!groove.isRangeSlider)
        verify(groove.horizontal)
        verify(!groove.vertical)
        compare(groove.handleWidth, 18)
        compare(groove.secondHandleWidth, 18)
        compare(Qt.rect(groove.x, groove.y, groove.width, groove.height), Qt.rect(6, 17, 288, 6))
        compare(groove.radius, 3)
        compare(groove.implicitWidth, 200)
        compare(groove.implicitHeight, 6)
        compareColor(groove.color, control.Tapestra.Theme.backgroundColor, "groove")
        compareColor(groove.border.color, Impl.Theme.separatorColor(), "groove border")
        const fill = fillOf(groove)
        compare(fill.radius, 3)
        compareColor(fill.color, control.Tapestra.Theme.alternateBackgroundColor, "fill")
        compareColor(fill.border.color, control.Tapestra.Theme.focusColor, "fill border")
        // The handle's centre at 150; the fill ends a groove radius beyond it.
        compare(control.handle.x, 141)
        compare(control.handle.y, 11)
        compareSpan(fillSpan(control), [6, 153], "fill")
    }

    // The fill meets the handle, a groove radius past its centre, in both
    // directions: right to left it runs from the groove's right end.
    function test_fill_data() {
        return [
            { tag: "0", position: 0, handle: 0, fill: [6, 12] },
            { tag: "0.3", position: 0.3, handle: 84.6, fill: [6, 96.6] },
            { tag: "1", position: 1, handle: 282, fill: [6, 294] },
            { tag: "rtl 0", rtl: true, position: 0, handle: 282, fill: [288, 294] },
            { tag: "rtl 0.3", rtl: true, position: 0.3, handle: 197.4, fill: [203.4, 294] },
            { tag: "rtl 1", rtl: true, position: 1, handle: 0, fill: [6, 294] },
            { tag: "inherited rtl 0", rtl: "inherited", position: 0, handle: 282, fill: [288, 294] },
            { tag: "inherited rtl 0.3", rtl: "inherited", position: 0.3, handle: 197.4, fill: [203.4, 294] },
            { tag: "inherited rtl 1", rtl: "inherited", position: 1, handle: 0, fill: [6, 294] },
            // Vertical: from the bottom up, whatever the direction.
            { tag: "vertical 0.25", vertical: true, position: 0.25, handle: 211.5, fill: [217.5, 294] },
            { tag: "vertical 1", vertical: true, position: 1, handle: 0, fill: [6, 294] },
            { tag: "vertical rtl 0.25", vertical: true, rtl: true, position: 0.25, handle: 211.5,
              fill: [217.5, 294] },
            { tag: "vertical inherited rtl 0.25", vertical: true, rtl: "inherited", position: 0.25,
              handle: 211.5, fill: [217.5, 294] },
        ]
    }
    function test_fill(data) {
        const control = createMirrored(slider, data.rtl, {
            value: data.position, orientation: data.vertical ? Qt.Vertical : Qt.Horizontal })
        const handle = control.handle
        const along = data.vertical ? handle.y : handle.x
        const across = data.vertical ? handle.x : handle.y
        fuzzyCompare(along, data.handle, 1e-6, "handle")
        compare(across, 11)
        compareSpan(fillSpan(control), data.fill, "fill")
        const centre = along + 9
        // The fill's end at the handle lies a groove radius beyond its centre.
        const span = fillSpan(control)
        verify(Math.abs(span[0] - (centre - 3)) < 1e-6 || Math.abs(span[1] - (centre + 3)) < 1e-6,
               "the fill meets the handle")
        // The groove is g thick across the axis and centred.
        const groove = control.background
        if (data.vertical)
            compare(Qt.rect(groove.x, groove.y, groove.width, groove.height), Qt.rect(17, 6, 6, 288))
        else
            compare(Qt.rect(groove.x, groove.y, groove.width, groove.height), Qt.rect(6, 17, 288, 6))
    }

    function test_rangeFill_data() {
        return [
            // Equal positions: a fill of g centred on the two handle centres.
            { tag: "equal", first: 0.5, second: 0.5, handles: [141, 141], fill: [147, 153] },
            { tag: "0.2 to 0.6", first: 0.2, second: 0.6, handles: [56.4, 169.2], fill: [62.4, 181.2] },
            { tag: "rtl 0.2 to 0.6", rtl: true, first: 0.2, second: 0.6, handles: [225.6, 112.8],
              fill: [118.8, 237.6] },
            { tag: "inherited rtl 0.2 to 0.6", rtl: "inherited", first: 0.2, second: 0.6,
              handles: [225.6, 112.8], fill: [118.8, 237.6] },
            { tag: "vertical 0.2 to 0.6", vertical: true, first: 0.2, second: 0.6, handles: [225.6, 112.8],
              fill: [118.8, 237.6] },
        ]
    }
    function test_rangeFill(data) {
        const control = createMirrored(rangeSlider, data.rtl, {
            "first.value": data.first, "second.value": data.second,
            orientation: data.vertical ? Qt.Vertical : Qt.Horizontal })
        const groove = control.background
        verify(groove.isRangeSlider)
        compare(groove.startPosition, data.first)
        compare(groove.endPosition, data.second)
        const along = item => data.vertical ? item.y : item.x
        fuzzyCompare(along(control.first.handle), data.handles[0], 1e-6, "first handle")
        fuzzyCompare(along(control.second.handle), data.handles[1], 1e-6, "second handle")
        compareSpan(fillSpan(control), data.fill, "fill")
    }

    // The groove keeps its ends under handles of their own sizes; mirrored, the
    // second handle stands at the left end.
    function test_unequalHandles_data() {
        return [
            { tag: "ltr", rtl: false, grooveX: 5 - 3, width: 300 - 5 - 10 + 6 },
            { tag: "rtl", rtl: true, grooveX: 10 - 3, width: 300 - 5 - 10 + 6 },
            { tag: "inherited rtl", rtl: "inherited", grooveX: 10 - 3, width: 300 - 5 - 10 + 6 },
        ]
    }
    function test_unequalHandles(data) {
        const control = createMirrored(rangeSlider, data.rtl, {})
        control.first.handle.width = 10
        control.second.handle.width = 20
        const groove = control.background
        compare(groove.handleWidth, 10)
        compare(groove.secondHandleWidth, 20)
        compare(groove.x, data.grooveX)
        compare(groove.width, data.width)
    }

    // Created at a position: no motion. Afterwards the handle and the fill glide
    // together, except under touch input, when they jump.
    function test_motion_data() {
        return [
            { tag: "programmatic", touch: false, glides: true },
            { tag: "mouse press", touch: false, mouse: true, glides: true },
            { tag: "touch", touch: true, glides: false },
        ]
    }
    function test_motion(data) {
        verify(FrameworkLayer.setUnit("longDuration", 5000))
        const control = createTemporaryObject(slider, testCase, { value: 0.2 })
        const handle = control.handle
        const fill = fillOf(control.background)
        fuzzyCompare(handle.x, 56.4, 1e-6, "no motion on creation")
        compareSpan(fillSpan(control), [6, 68.4], "fill on creation")
        tryVerify(() => handle.loaded && fill.loaded)
        Tapestra.Settings.hasTransientTouchInput = data.touch
        if (data.mouse)
            mousePress(control, 282 * 0.9 + 9, 20)
        else
            control.value = 0.9
        fuzzyCompare(control.position, 0.9, 0.01)
        if (!data.glides) {
            fuzzyCompare(handle.x, 0.9 * 282, 1e-6, "jumped")
            compareSpan(fillSpan(control), [6, 0.9 * 282 + 12], "fill jumped")
            return
        }
        verify(handle.x < 0.8 * 282, "still on its way: " + handle.x)
        tryVerify(() => handle.x > 60 && handle.x < 0.8 * 282, 1000, "mid-way: " + handle.x)
        // The fill's end moves with the handle.
        fuzzyCompare(fillSpan(control)[1], handle.x + 12, 1)
        const end = control.position * 282
        tryVerify(() => Math.abs(handle.x - end) < 1e-6)
        tryVerify(() => Math.abs(fillSpan(control)[1] - (end + 12)) < 1e-6)
        if (data.mouse)
            mouseRelease(control, 282 * 0.9 + 9, 20)
    }

    // On its way the fill's moving end stays a groove radius beyond the handle's
    // centre, in every direction and for either end of a range.
    function test_motionTogether_data() {
        return [
            { tag: "rtl", rtl: true },
            { tag: "inherited rtl", rtl: "inherited" },
            { tag: "vertical", vertical: true },
            { tag: "range first", range: true, end: "first" },
            { tag: "range second rtl", range: true, rtl: true, end: "second" },
            { tag: "range first vertical", range: true, vertical: true, end: "first" },
        ]
    }
    function test_motionTogether(data) {
        verify(FrameworkLayer.setUnit("longDuration", 5000))
        const control = createMirrored(data.range ? rangeSlider : slider, data.rtl, {
            orientation: data.vertical ? Qt.Vertical : Qt.Horizontal })
        if (data.range)
            control.setValues(0.4, 0.6)
        else
            control.value = 0.2
        const handle = data.range ? control[data.end].handle : control.handle
        tryVerify(() => handle.loaded && fillOf(control.background).loaded)
        if (data.range && data.end === "first")
            control.first.value = 0
        else if (data.range)
            control.second.value = 1
        else
            control.value = 0.9
        const along = () => (data.vertical ? handle.y : handle.x) + 9
        const start = along()
        tryVerify(() => Math.abs(along() - start) > 20, 1000, "on its way: " + along())
        const span = fillSpan(control)
        // The end that meets this handle: the one nearer its centre.
        const meets = Math.abs(span[0] - (along() - 3)) < Math.abs(span[1] - (along() + 3))
            ? span[0] - (along() - 3) : span[1] - (along() + 3)
        verify(Math.abs(meets) < 1, "the fill keeps up: " + span + " at " + along())
    }

    function test_loadedLate() {
        const control = createTemporaryObject(slider, testCase)
        verify(!control.handle.loaded)
        verify(!fillOf(control.background).loaded)
        // Within the first millisecond a change still lands at once.
        control.value = 0.5
        compare(control.handle.x, 141)
        tryVerify(() => control.handle.loaded && fillOf(control.background).loaded)
    }

    function test_handleStates_data() {
        return [
            { tag: "rest", focusBorder: false, shadowOpacity: 1, shadow: true },
            { tag: "pressed", pressed: true, focusBorder: true, shadowOpacity: 0, shadow: true },
            { tag: "hovered", hover: true, focusBorder: true, shadowOpacity: 1, shadow: true },
            { tag: "keyboard focus", focus: true, focusBorder: true, shadowOpacity: 1, shadow: true },
            { tag: "disabled", disabled: true, focusBorder: false, shadowOpacity: 1, shadow: false },
        ]
    }
    function test_handleStates(data) {
        const control = createTemporaryObject(slider, testCase, { value: 0.5 })
        const handle = control.handle
        const shadow = handle.children[0]
        const focusRing = handle.children[1]
        if (data.pressed)
            mousePress(control, 150, 20)
        if (data.hover)
            mouseMove(control, 150, 20)
        if (data.focus)
            control.forceActiveFocus(Qt.TabFocusReason)
        if (data.disabled)
            control.enabled = false
        compare(handle.pressed, !!data.pressed)
        compare(handle.radius, 9)
        compareColor(handle.color, control.Tapestra.Theme.backgroundColor, "handle")
        compareColor(handle.border.color,
                     data.focusBorder ? control.Tapestra.Theme.focusColor : Impl.Theme.separatorColor(), "border")
        compare(shadow.opacity, data.shadowOpacity)
        compare(shadow.visible, data.shadow)
        compare(focusRing.visible, !!data.focus)
        compare(focusRing.baseRadius, 9)
        if (data.pressed)
            mouseRelease(control, 150, 20)
    }

    // Only the handle under the pointer or in use shows it.
    function test_rangeHandleStates() {
        const control = createTemporaryObject(rangeSlider, testCase, { "first.value": 0.2, "second.value": 0.8 })
        const first = control.first.handle
        const second = control.second.handle
        const focus = control.Tapestra.Theme.focusColor
        const separator = Impl.Theme.separatorColor()
        mouseMove(first, 9, 9)
        verify(control.first.hovered)
        compareColor(first.border.color, focus, "hovered first")
        compareColor(second.border.color, separator, "other")
        mousePress(second, 9, 9)
        compare(second.children[0].opacity, 0)
        compare(first.children[0].opacity, 1)
        compareColor(second.border.color, focus, "pressed second")
        mouseRelease(second, 9, 9)
    }

    function test_borderAnimationDirection() {
        verify(FrameworkLayer.setUnit("shortDuration", 2000))
        const control = createTemporaryObject(slider, testCase, { value: 0.5 })
        const handle = control.handle
        const normal = Impl.Theme.separatorColor()
        const focus = control.Tapestra.Theme.focusColor
        mousePress(control, 150, 20)
        wait(500)
        verify(isBetween(handle.border.color, normal, focus), "mid-way: " + handle.border.color)
        mouseRelease(control, 150, 20)
        // After a release, Qt sees the pointer leave only after one more move over the control.
        mouseMove(control, 150, 30)
        mouseMove(testCase, testCase.width - 1, testCase.height - 1)
        tryVerify(() => !handle.pressed && !handle.hovered)
        compareColor(handle.border.color, normal, "after")
        wait(50)
        compareColor(handle.border.color, normal, "later")
    }

    function test_preciseHandle_data() {
        return [
            { tag: "horizontal", vertical: false, rotation: 0 },
            { tag: "vertical", vertical: true, rotation: -90 },
        ]
    }
    function test_preciseHandle(data) {
        const control = createTemporaryObject(slider, testCase,
                                              { orientation: data.vertical ? Qt.Vertical : Qt.Horizontal })
        compare(control.handle.rotation, 0)
        control.handle.usePreciseHandle = true
        compare(control.handle.rotation, data.rotation)
    }

    function test_missingParts() {
        // No handle: the groove runs from padding edge to padding edge, plus a groove height.
        const control = createTemporaryObject(handlelessSlider, testCase)
        const groove = control.background
        compare(groove.handleWidth, 0)
        compare(groove.handleHeight, 0)
        compare(groove.x, -3)
        compare(groove.width, 306)
        // Neither a groove nor a handle fails without a control.
        const looseGroove = createTemporaryObject(bareGroove, testCase)
        verify(looseGroove)
        compare(looseGroove.width, 6)
        compare(looseGroove.height, 6)
        compare(looseGroove.endPosition, 0)
        const looseHandle = createTemporaryObject(bareHandle, testCase)
        verify(looseHandle)
        compare(looseHandle.control, null)
        compare(Qt.point(looseHandle.x, looseHandle.y), Qt.point(-9, -9))
        verify(!looseHandle.children[0].visible)
    }
}
