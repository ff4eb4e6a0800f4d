import QtQuick
import QtQuick.Templates as T
import QtTest
import "../primitives_base"
import org.orvik.tapestra as Tapestra
import org.orvik.tamsel.impl as Impl
import PrimitivesTestSupport

PrimitiveTestCase {
    id: testCase

    name: "RadioIndicator"
    width: 400
    height: 200
    visible: true

    property int savedShortDuration

    Component {
        id: radioButton
        T.RadioButton {
            width: 200
            height: 40
            padding: 5
            hoverEnabled: true
            contentItem: Item {}
            indicator: Impl.RadioIndicator {}
        }
    }
    Component {
        id: radioDelegate
        T.RadioDelegate {
            width: 200
            height: 40
            padding: 5
            hoverEnabled: true
            contentItem: Item {}
            indicator: Impl.RadioIndicator {}
        }
    }
    Component {
        id: bareIndicator
        Impl.RadioIndicator {}
    }

    function initTestCase() {
        Impl.Units.inlineControlHeight = 18
        savedShortDuration = Tapestra.Units.shortDuration
    }
    function init() {
        verify(FrameworkLayer.setUnit("shortDuration", 0))
        mouseMove(testCase, testCase.width - 1, testCase.height - 1)
        failOnWarning(/./)
    }
    function cleanup() {
        verify(FrameworkLayer.setUnit("shortDuration", savedShortDuration))
    }

    // The shadow is the first child; the mark and the focus ring are made the first
    // time the button is checked or has keyboard focus, so they may not exist yet.
    function shadowOf(indicator) { return indicator.children[0] }
    function markOf(indicator) { return indicator.__mark }
    function focusRingOf(indicator) { return indicator.__focusRing }
    function markShown(indicator) { return !!markOf(indicator)?.visible }


    function test_look() {
        const control = createTemporaryObject(radioButton, testCase)
        const indicator = control.indicator
        compare(indicator.implicitWidth, 18)
        compare(indicator.implicitHeight, 18)
        compare(indicator.radius, 9)
        compare(indicator.border.width, Impl.Units.smallBorder)
        compare(indicator.Tapestra.Theme.colorSet, Tapestra.Theme.Button)
        compare(indicator.Tapestra.Theme.inherit, false)
        compare(shadowOf(indicator).radius, 9)
        // At rest: neither mark nor focus ring.
        compare(indicator.children.length, 1)
        control.forceActiveFocus(Qt.TabFocusReason)
        compare(focusRingOf(indicator).baseRadius, 9)
        verify(focusRingOf(indicator).visible)
        control.checked = true
        const mark = markOf(indicator)
        compareColor(mark.color, indicator.Tapestra.Theme.textColor, "mark")
        compare(mark.radius, mark.height / 2)
        // The radio button shows its circle also when it cannot be checked.
        control.checkable = false
        verify(indicator.visible)
    }

    // An odd mark, 2 * floor(height / 5) + 1, centred.
    function test_markSize_data() {
        return [
            { tag: "18", height: 18, mark: 7 },
            { tag: "20", height: 20, mark: 9 },
            { tag: "24", height: 24, mark: 9 },
            { tag: "25", height: 25, mark: 11 },
            { tag: "4", height: 4, mark: 1 },
            { tag: "0", height: 0, mark: 1 },
        ]
    }
    function test_markSize(data) {
        const control = createTemporaryObject(radioButton, testCase, { checked: true })
        const indicator = control.indicator
        indicator.width = data.height
        indicator.height = data.height
        const mark = markOf(indicator)
        compare(mark.width, data.mark)
        compare(mark.height, data.mark)
        // Centred, on whole pixels.
        verify(Math.abs(mark.x - (data.height - data.mark) / 2) <= 0.5, "x " + mark.x)
        verify(Math.abs(mark.y - (data.height - data.mark) / 2) <= 0.5, "y " + mark.y)
    }

    function test_colors_data() {
        return [
            { tag: "unchecked", component: radioButton, filled: false, focusBorder: false },
            { tag: "pressed", component: radioButton, down: true, filled: true, focusBorder: true },
            { tag: "checked", component: radioButton, checked: true, filled: true, focusBorder: true },
            { tag: "hovered", component: radioButton, hover: true, filled: false, focusBorder: true },
            { tag: "keyboard focus", component: radioButton, focus: true, filled: false, focusBorder: true },
            // Unlike the check box, a press fills the circle in a delegate too.
            { tag: "delegate pressed", component: radioDelegate, down: true, filled: true, focusBorder: true },
            { tag: "delegate highlighted", component: radioDelegate, highlighted: true,
              filled: false, focusBorder: false },
        ]
    }
    function test_colors(data) {
        const control = createTemporaryObject(data.component, testCase)
        const indicator = control.indicator
        const theme = indicator.Tapestra.Theme
        verify(!sameColor(theme.backgroundColor, theme.alternateBackgroundColor))
        verify(!sameColor(theme.focusColor, toggleRestBorder(theme)))
        if (data.checked)
            control.checked = true
        if (data.down)
            control.down = true
        if (data.highlighted)
            control.highlighted = true
        if (data.hover)
            mouseMove(control, 150, 20)
        if (data.focus)
            control.forceActiveFocus(Qt.TabFocusReason)
        compareColor(indicator.color, data.filled ? theme.alternateBackgroundColor : theme.backgroundColor, "fill")
        compareColor(indicator.border.color, data.focusBorder ? theme.focusColor : toggleRestBorder(theme),
                     "border")
        compare(!!focusRingOf(indicator)?.visible, !!data.focus)
        compare(shadowOf(indicator).opacity, data.down ? 0 : 1)
        compare(markShown(indicator), !!data.checked)
    }

    function test_shadow() {
        const control = createTemporaryObject(radioButton, testCase)
        verify(shadowOf(control.indicator).visible)
        control.enabled = false
        verify(!shadowOf(control.indicator).visible)
    }

    function test_withoutControl() {
        const indicator = createTemporaryObject(bareIndicator, testCase)
        verify(indicator)
        compare(indicator.control, null)
        compare(indicator.x, 0)
        compare(indicator.y, 0)
        verify(!markShown(indicator))
    }

    // Created checked: full size at once. Checked later: grows from 0.8; unchecked: gone at once.
    function test_markGrowth() {
        verify(FrameworkLayer.setUnit("shortDuration", 100))
        const first = createTemporaryObject(radioButton, testCase, { checked: true })
        // Siblings, and exclusive as radio buttons are.
        const second = createTemporaryObject(radioButton, testCase, { y: 50 })
        compare(markOf(first.indicator).scale, 1)
        verify(markShown(first.indicator))
        verify(!markShown(second.indicator))

        second.checked = true
        verify(!first.checked)
        verify(!markShown(first.indicator))
        compare(markOf(first.indicator).scale, 0.8)
        verify(markShown(second.indicator))
        // Growing: the scale animator writes the full size only when it ends.
        compare(markOf(second.indicator).scale, 0.8)
        tryCompare(markOf(second.indicator), "scale", 1)

        // No animation back: unchecking resets the scale at once.
        second.checked = false
        compare(markOf(second.indicator).scale, 0.8)
        wait(150)
        compare(markOf(second.indicator).scale, 0.8)
    }
    function test_animationDirection_data() {
        return [
            { tag: "press", property: "down", on: true, off: false, fill: true },
            { tag: "check", property: "checked", on: true, off: false, fill: true },
            { tag: "hover", hover: true, fill: false },
        ]
    }
    function test_animationDirection(data) {
        verify(FrameworkLayer.setUnit("shortDuration", 2000))
        const control = createTemporaryObject(radioButton, testCase)
        const indicator = control.indicator
        const theme = indicator.Tapestra.Theme
        const normalFill = theme.backgroundColor
        const normalBorder = toggleRestBorder(theme)
        if (data.hover)
            mouseMove(control, 150, 20)
        else
            control[data.property] = data.on
        wait(500)
        if (data.fill)
            verify(isBetween(indicator.color, normalFill, theme.alternateBackgroundColor),
                   "fill mid-way: " + indicator.color)
        verify(isBetween(indicator.border.color, normalBorder, theme.focusColor),
               "border mid-way: " + indicator.border.color)
        if (data.hover) {
            mouseMove(testCase, testCase.width - 1, testCase.height - 1)
            tryVerify(() => !control.hovered)
        } else {
            control[data.property] = data.off
        }
        compareColor(indicator.color, normalFill, "fill after")
        compareColor(indicator.border.color, normalBorder, "border after")
        wait(50)
        compareColor(indicator.color, normalFill, "fill later")
        compareColor(indicator.border.color, normalBorder, "border later")
    }
}
