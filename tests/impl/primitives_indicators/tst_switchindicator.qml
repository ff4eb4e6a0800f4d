import QtQuick
import QtQuick.Templates as T
import QtTest
import "../primitives_base"
import org.orvik.tapestra as Tapestra
import org.orvik.tamsel.impl as Impl
import PrimitivesTestSupport

PrimitiveTestCase {
    id: testCase

    name: "SwitchIndicator"
    width: 400
    height: 200
    visible: true

    property int savedShortDuration

    Component {
        id: switchControl
        T.Switch {
            property bool rtl: false
            LayoutMirroring.enabled: rtl
            width: 200
            height: 40
            padding: 5
            hoverEnabled: true
            contentItem: Item {}
            indicator: Impl.SwitchIndicator {}
        }
    }
    Component {
        id: switchDelegate
        T.SwitchDelegate {
            id: control
            property bool rtl: false
            LayoutMirroring.enabled: rtl
            width: 200
            height: 40
            padding: 5
            contentItem: Item {}
            indicator: Impl.SwitchIndicator {
                control: control
                mirrored: !control.mirrored
            }
        }
    }
    Component {
        id: bareIndicator
        Impl.SwitchIndicator {}
    }

    function initTestCase() {
        Impl.Units.inlineControlHeight = 18
        savedShortDuration = Tapestra.Units.shortDuration
    }
    function init() {
        verify(FrameworkLayer.setUnit("shortDuration", 0))
        Tapestra.Settings.hasTransientTouchInput = false
        mouseMove(testCase, testCase.width - 1, testCase.height - 1)
        failOnWarning(/./)
    }
    function cleanup() {
        verify(FrameworkLayer.setUnit("shortDuration", savedShortDuration))
        Tapestra.Settings.hasTransientTouchInput = false
    }

    // Children: track, handle, and the fill once the switch has been turned on (it
    // lies under the handle); the handle holds its shadow and focus ring.
    function trackOf(indicator) { return indicator.children[0] }
    function fillOf(indicator) { return indicator.fill }
    function handleOf(indicator) { return indicator.children[1] }
    function fillShown(indicator) { return !!fillOf(indicator)?.visible }


    function test_geometry() {
        const control = createTemporaryObject(switchControl, testCase)
        const indicator = control.indicator
        compare(indicator.width, 36)
        compare(indicator.height, 18)
        compare(indicator.Tapestra.Theme.colorSet, Tapestra.Theme.Button)
        compare(indicator.Tapestra.Theme.inherit, false)
        const track = trackOf(indicator)
        compare(Qt.rect(track.x, track.y, track.width, track.height), Qt.rect(3, 3, 30, 12))
        compare(track.radius, 6)
        compareColor(track.color, indicator.Tapestra.Theme.backgroundColor, "track")
        compareColor(track.border.color, toggleRestBorder(indicator.Tapestra.Theme), "track border")
        const handle = handleOf(indicator)
        compare(Qt.size(handle.width, handle.height), Qt.size(18, 18))
        compare(handle.radius, 9)
        compare(fillOf(indicator), null, "made once the switch is turned on")
        control.checked = true
        const fill = fillOf(indicator)
        verify(fill.visible)
        verify(fill.z < handle.z, "under the handle")
        compare(fill.y, 3)
        compare(fill.height, 12)
        compare(fill.radius, 6)
        compareColor(fill.color, indicator.Tapestra.Theme.alternateBackgroundColor, "fill")
        compareColor(fill.border.color, indicator.Tapestra.Theme.focusColor, "fill border")

        // Another height keeps a round handle and insets the track by a sixth of it.
        indicator.width = 70
        indicator.height = 30
        compare(Qt.rect(track.x, track.y, track.width, track.height), Qt.rect(5, 5, 60, 20))
        compare(Qt.size(handle.width, handle.height), Qt.size(30, 30))
        compare(handle.radius, 15)
    }

    // Created at each position (no motion on creation). Left to right the fill runs
    // from the track's left end to the handle's centre; right to left the template
    // mirrors the visual position, and the fill runs from the right end.
    function test_travel_data() {
        return [
            { tag: "0", position: 0, handleX: 0, fill: null },
            { tag: "0.25", position: 0.25, handleX: 0, fill: null },
            { tag: "0.5", position: 0.5, handleX: 9, fill: [3, 18] },
            { tag: "0.75", position: 0.75, handleX: 18, fill: [3, 27] },
            { tag: "1", position: 1, handleX: 18, fill: [3, 27] },
            { tag: "rtl 0", rtl: true, position: 0, handleX: 18, fill: null },
            { tag: "rtl 0.3", rtl: true, position: 0.3, handleX: 16.2, fill: null },
            { tag: "rtl 0.5", rtl: true, position: 0.5, handleX: 9, fill: [18, 33] },
            { tag: "rtl 1", rtl: true, position: 1, handleX: 0, fill: [9, 33] },
            // The delegate's indicator stands on the trailing side; the fill follows the control.
            { tag: "delegate 1", component: switchDelegate, position: 1, handleX: 18, fill: [3, 27] },
            { tag: "delegate rtl 1", component: switchDelegate, rtl: true, position: 1, handleX: 0,
              fill: [9, 33] },
        ]
    }
    function test_travel(data) {
        const control = createTemporaryObject(data.component ?? switchControl, testCase,
                                              { rtl: !!data.rtl, position: data.position })
        const indicator = control.indicator
        const handle = handleOf(indicator)
        const fill = fillOf(indicator)
        fuzzyCompare(handle.x, data.handleX, 1e-9)
        compare(fillShown(indicator), data.fill !== null)
        if (data.fill) {
            fuzzyCompare(fill.x, data.fill[0], 1e-9)
            fuzzyCompare(fill.x + fill.width, data.fill[1], 1e-9)
        }
    }

    // The fill shows exactly once the handle leaves the track's end by more than the inset.
    function test_fillThreshold_data() {
        return [
            { tag: "at the inset", position: 12 / 36, handleX: 3, fill: false },
            { tag: "beyond it", position: 12.5 / 36, handleX: 3.5, fill: true },
        ]
    }
    function test_fillThreshold(data) {
        const control = createTemporaryObject(switchControl, testCase, { position: data.position })
        const indicator = control.indicator
        fuzzyCompare(handleOf(indicator).x, data.handleX, 1e-9)
        compare(fillShown(indicator), data.fill)
    }

    // After creation the handle glides, also under touch input, and the fill follows it.
    function test_motion_data() {
        return [
            { tag: "mouse", touch: false },
            { tag: "touch", touch: true },
        ]
    }
    function test_motion(data) {
        verify(FrameworkLayer.setUnit("shortDuration", 1000))
        const control = createTemporaryObject(switchControl, testCase, { checked: true })
        const indicator = control.indicator
        const handle = handleOf(indicator)
        const fill = fillOf(indicator)
        verify(handle.loaded)
        compare(handle.x, 18)
        // A long travel, so that the motion takes its whole duration.
        indicator.width = 400
        tryCompare(handle, "x", 382)
        Tapestra.Settings.hasTransientTouchInput = data.touch
        control.checked = false
        verify(handle.x > 300, "starts where it was: " + handle.x)
        wait(300)
        verify(handle.x > 0 && handle.x < 375, "mid-way: " + handle.x)
        fuzzyCompare(fill.x + fill.width, handle.x + 9, 1e-9)
        tryCompare(handle, "x", 0)
        verify(!fill.visible)
    }

    // With the desktop's animations off the handle jumps: the smoothed animation would
    // otherwise glide at its default velocity.
    function test_noMotionWithoutDuration() {
        compare(Tapestra.Units.shortDuration, 0)
        const control = createTemporaryObject(switchControl, testCase)
        const handle = handleOf(control.indicator)
        verify(handle.loaded)
        control.indicator.width = 400
        control.checked = true
        compare(handle.x, 400 - handle.width)
        control.checked = false
        compare(handle.x, 0)
    }

    function test_states_data() {
        return [
            { tag: "rest", focusBorder: false },
            { tag: "pressed", down: true, focusBorder: true },
            { tag: "hovered", hover: true, focusBorder: true },
            { tag: "keyboard focus", focus: true, focusBorder: true },
            { tag: "checked", checked: true, focusBorder: false },
            { tag: "disabled", disabled: true, focusBorder: false },
        ]
    }
    function test_states(data) {
        const control = createTemporaryObject(switchControl, testCase)
        const indicator = control.indicator
        const handle = handleOf(indicator)
        const shadow = handle.children[0]
        // Made the first time the switch has keyboard focus.
        compare(handle.focusRing, null)
        if (data.checked)
            control.checked = true
        if (data.down)
            control.down = true
        if (data.hover)
            mouseMove(control, 150, 20)
        if (data.focus)
            control.forceActiveFocus(Qt.TabFocusReason)
        if (data.disabled)
            control.enabled = false
        compareColor(handle.color, indicator.Tapestra.Theme.backgroundColor, "handle")
        compareColor(handle.border.color,
                     data.focusBorder ? indicator.Tapestra.Theme.focusColor : Impl.Theme.separatorColor(), "border")
        compare(shadow.opacity, data.down ? 0 : 1)
        compare(shadow.visible, !data.disabled)
        compare(shadow.radius, handle.radius)
        compare(!!handle.focusRing?.visible, !!data.focus)
        if (data.focus) {
            compare(handle.focusRing.baseRadius, handle.radius)
            control.focus = false
            verify(!handle.focusRing.visible)
        }
    }

    function test_borderAnimationDirection_data() {
        return [
            { tag: "press", press: true },
            { tag: "hover", press: false },
        ]
    }
    function test_borderAnimationDirection(data) {
        verify(FrameworkLayer.setUnit("shortDuration", 2000))
        const control = createTemporaryObject(switchControl, testCase)
        const handle = handleOf(control.indicator)
        const normal = Impl.Theme.separatorColor()
        if (data.press)
            control.down = true
        else
            mouseMove(control, 150, 20)
        wait(500)
        verify(isBetween(handle.border.color, normal, control.indicator.Tapestra.Theme.focusColor),
               "mid-way: " + handle.border.color)
        if (data.press) {
            control.down = false
        } else {
            mouseMove(testCase, testCase.width - 1, testCase.height - 1)
            tryVerify(() => !control.hovered)
        }
        compareColor(handle.border.color, normal, "after")
        wait(50)
        compareColor(handle.border.color, normal, "later")
    }

    function test_withoutControl() {
        const indicator = createTemporaryObject(bareIndicator, testCase)
        verify(indicator)
        compare(indicator.control, null)
        compare(indicator.x, 0)
        compare(handleOf(indicator).x, 0)
        verify(!fillShown(indicator))
        verify(!handleOf(indicator).children[0].visible)
    }

    function test_zeroSize() {
        const control = createTemporaryObject(switchControl, testCase, { checked: true })
        const indicator = control.indicator
        indicator.width = 0
        indicator.height = 0
        const handle = handleOf(indicator)
        compare(handle.width, 0)
        compare(handle.x, 0)
        verify(!fillShown(indicator))
    }
}
