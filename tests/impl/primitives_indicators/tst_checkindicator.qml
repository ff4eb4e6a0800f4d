import QtQuick
import QtQuick.Templates as T
import QtTest
import "../primitives_base"
import org.orvik.tapestra as Tapestra
import org.orvik.tamsel.impl as Impl
import PrimitivesTestSupport

PrimitiveTestCase {
    id: testCase

    name: "CheckIndicator"
    width: 400
    height: 200
    visible: true

    property int savedShortDuration

    Component {
        id: checkBox
        T.CheckBox {
            width: 200
            height: 40
            padding: 5
            hoverEnabled: true
            contentItem: Item {}
            indicator: Impl.CheckIndicator {}
        }
    }
    Component {
        id: checkDelegate
        T.CheckDelegate {
            width: 200
            height: 40
            padding: 5
            hoverEnabled: true
            contentItem: Item {}
            indicator: Impl.CheckIndicator {}
        }
    }
    // A menu item has no check state and passes its checked state.
    Component {
        id: menuItem
        T.MenuItem {
            id: control
            width: 200
            height: 40
            padding: 5
            checkable: true
            contentItem: Item {}
            indicator: Impl.CheckIndicator {
                control: control
                checkState: control.checked ? Qt.Checked : Qt.Unchecked
            }
        }
    }
    Component {
        id: bareIndicator
        Impl.CheckIndicator {}
    }

    function initTestCase() {
        Impl.Units.inlineControlHeight = 18
        savedShortDuration = Tapestra.Units.shortDuration
    }
    function init() {
        verify(FrameworkLayer.setUnit("shortDuration", 0))
        Tapestra.Settings.isMobile = false
        mouseMove(testCase, testCase.width - 1, testCase.height - 1)
        // A failed binding would show as a warning.
        failOnWarning(/./)
    }
    function cleanup() {
        verify(FrameworkLayer.setUnit("shortDuration", savedShortDuration))
        Tapestra.Settings.isMobile = false
    }

    // Children in drawing order: shadow, check mark, partial mark, focus ring, reveal cover.
    function shadowOf(indicator) { return indicator.children[0] }
    function checkmarkOf(indicator) { return indicator.children[1] }
    // The partial mark is loaded only while shown: its squares' holder then, else the loader.
    function partialOf(indicator) { return indicator.children[2].item ?? indicator.children[2] }
    function focusRingOf(indicator) { return indicator.children[3] }
    // The cover is made at the first reveal: null until then.
    function revealOf(indicator) { return indicator.children[4].item }
    function revealAnimationOf(indicator) { return revealOf(indicator)?.animation ?? null }


    function test_look() {
        const control = createTemporaryObject(checkBox, testCase)
        const indicator = control.indicator
        compare(indicator.implicitWidth, 18)
        compare(indicator.implicitHeight, 18)
        compare(indicator.radius, Impl.Units.smallRadius)
        compare(indicator.border.width, Impl.Units.smallBorder)
        compare(indicator.Tapestra.Theme.colorSet, Tapestra.Theme.Button)
        compare(indicator.Tapestra.Theme.inherit, false)
        compare(shadowOf(indicator).radius, indicator.radius)
        compare(focusRingOf(indicator).baseRadius, indicator.radius)
        compare(checkmarkOf(indicator).symbolType, Impl.PaintedSymbol.Checkmark)
        compareColor(checkmarkOf(indicator).color, indicator.Tapestra.Theme.textColor, "check mark")
    }

    function test_colors_data() {
        return [
            { tag: "unchecked", component: checkBox, filled: false, focusBorder: false },
            { tag: "pressed", component: checkBox, down: true, filled: true, focusBorder: true },
            { tag: "checked", component: checkBox, checkState: Qt.Checked, filled: true, focusBorder: true },
            { tag: "partially checked", component: checkBox, checkState: Qt.PartiallyChecked,
              filled: true, focusBorder: true },
            { tag: "hovered", component: checkBox, hover: true, filled: false, focusBorder: true },
            { tag: "keyboard focus", component: checkBox, focus: true, filled: false, focusBorder: true },
            { tag: "mouse focus", component: checkBox, mouseFocus: true, filled: false, focusBorder: false },
            // A delegate's row shows the press itself.
            { tag: "delegate pressed", component: checkDelegate, down: true, filled: false, focusBorder: true },
            { tag: "delegate highlighted", component: checkDelegate, highlighted: true,
              filled: false, focusBorder: true },
            { tag: "delegate checked", component: checkDelegate, checkState: Qt.Checked,
              filled: true, focusBorder: true },
            { tag: "menu item highlighted", component: menuItem, highlighted: true, filled: false,
              focusBorder: true },
            { tag: "menu item checked", component: menuItem, checked: true, filled: true, focusBorder: true },
            // No state matches: counts as not unchecked, shows no mark.
            { tag: "check state out of range", component: checkBox, indicatorCheckState: 5,
              filled: true, focusBorder: true },
        ]
    }
    function test_colors(data) {
        const control = createTemporaryObject(data.component, testCase)
        const indicator = control.indicator
        const theme = indicator.Tapestra.Theme
        verify(!sameColor(theme.backgroundColor, theme.alternateBackgroundColor))
        verify(!sameColor(theme.focusColor, toggleRestBorder(theme)))
        if (data.checkState !== undefined)
            control.checkState = data.checkState
        if (data.checked)
            control.checked = true
        if (data.indicatorCheckState !== undefined)
            indicator.checkState = data.indicatorCheckState
        if (data.down)
            control.down = true
        if (data.highlighted)
            control.highlighted = true
        if (data.hover)
            mouseMove(control, 150, 20)
        if (data.focus)
            control.forceActiveFocus(Qt.TabFocusReason)
        if (data.mouseFocus)
            control.forceActiveFocus(Qt.MouseFocusReason)
        compare(indicator.highlightBackground, data.filled)
        compare(indicator.highlightBorder, data.focusBorder)
        compareColor(indicator.color, data.filled ? theme.alternateBackgroundColor : theme.backgroundColor, "fill")
        compareColor(indicator.border.color, data.focusBorder ? theme.focusColor : toggleRestBorder(theme), "border")
        // The ring shows with keyboard focus only; the shadow vanishes while down.
        compare(focusRingOf(indicator).visible, !!data.focus)
        compare(shadowOf(indicator).opacity, data.down ? 0 : 1)
        compare(checkmarkOf(indicator).visible, data.checkState === Qt.Checked || !!data.checked)
        compare(partialOf(indicator).visible, data.checkState === Qt.PartiallyChecked)
    }

    function test_visibility() {
        const control = createTemporaryObject(checkBox, testCase)
        const indicator = control.indicator
        verify(indicator.visible)
        verify(shadowOf(indicator).visible)
        control.enabled = false
        verify(!shadowOf(indicator).visible)
        control.checkable = false
        verify(!indicator.visible)
    }

    // Placed by hand under something that is not a button.
    function test_withoutControl() {
        const indicator = createTemporaryObject(bareIndicator, testCase)
        verify(indicator)
        compare(indicator.control, null)
        verify(!indicator.visible)
        compare(indicator.checkState, Qt.Unchecked)
        compare(indicator.x, 0)
        compare(indicator.y, 0)
        verify(!indicator.highlightBackground)
        verify(!indicator.highlightBorder)
        // It follows a control given later.
        const control = createTemporaryObject(checkBox, testCase, { checkState: Qt.Checked })
        indicator.control = control
        verify(indicator.visible)
        compare(indicator.checkState, Qt.Checked)
    }

    function test_symbolSize_data() {
        return [
            { tag: "18", width: 18, height: 18, symbolSize: 12 },
            { tag: "24", width: 24, height: 24, symbolSize: 16 },
            { tag: "17", width: 17, height: 17, symbolSize: 8 },
            { tag: "smaller side", width: 30, height: 20, symbolSize: 12 },
            { tag: "5", width: 5, height: 5, symbolSize: 0 },
            { tag: "0", width: 0, height: 0, symbolSize: 0 },
        ]
    }
    function test_symbolSize(data) {
        const control = createTemporaryObject(checkBox, testCase, { checkState: Qt.Checked })
        const indicator = control.indicator
        indicator.width = data.width
        indicator.height = data.height
        compare(indicator.symbolSize, data.symbolSize)
        const checkmark = checkmarkOf(indicator)
        tryCompare(checkmark, "penWidth", 2)
        compare(checkmark.height, data.symbolSize + 4)
        compare(checkmark.width, checkmark.height)
        // Centred, on whole pixels.
        verify(Math.abs(checkmark.x - (data.width - checkmark.width) / 2) <= 0.5, "x " + checkmark.x)
        verify(Math.abs(checkmark.y - (data.height - checkmark.height) / 2) <= 0.5, "y " + checkmark.y)
        compare(partialOf(indicator).width, data.symbolSize)
    }

    function test_partialMark() {
        const control = createTemporaryObject(checkBox, testCase, { tristate: true })
        const indicator = control.indicator
        control.checkState = Qt.PartiallyChecked
        const partial = partialOf(indicator)
        verify(partial.visible)
        verify(!checkmarkOf(indicator).visible)
        compare(partial.height, 2)
        // An 18 box with a symbol size of 12: squares at 3, 8 and 13, at a height of 8.
        const squares = partial.children
        compare(squares.length, 3)
        for (let i = 0; i < 3; ++i) {
            const square = squares[i]
            compare(square.width, 2)
            compare(square.height, 2)
            compare(square.radius, 0)
            compareColor(square.color, indicator.Tapestra.Theme.textColor, "square " + i)
            const topLeft = square.mapToItem(indicator, 0, 0)
            compare(topLeft.x, [3, 8, 13][i])
            compare(topLeft.y, 8)
        }
    }

    // A check box created checked shows its mark at once; later checks reveal it.
    function test_reveal_data() {
        return [
            { tag: "checked", from: Qt.Unchecked, to: Qt.Checked, reveals: true },
            { tag: "partially checked", from: Qt.Unchecked, to: Qt.PartiallyChecked, reveals: true },
            { tag: "partially to fully", from: Qt.PartiallyChecked, to: Qt.Checked, reveals: true },
            { tag: "fully to partially", from: Qt.Checked, to: Qt.PartiallyChecked, reveals: true },
            { tag: "unchecked", from: Qt.Checked, to: Qt.Unchecked, reveals: false },
            { tag: "mobile", from: Qt.Unchecked, to: Qt.Checked, mobile: true, reveals: false },
        ]
    }
    function test_reveal(data) {
        verify(FrameworkLayer.setUnit("shortDuration", 5000))
        Tapestra.Settings.isMobile = !!data.mobile
        const control = createTemporaryObject(checkBox, testCase, { tristate: true, checkState: data.from })
        const indicator = control.indicator
        verify(indicator.loaded)
        // Nothing for the state it was created with: not even a cover.
        compare(revealOf(indicator), null)
        compare(checkmarkOf(indicator).visible, data.from === Qt.Checked)

        control.checkState = data.to
        compare(checkmarkOf(indicator).visible, data.to === Qt.Checked)
        compare(partialOf(indicator).visible, data.to === Qt.PartiallyChecked)
        if (!data.reveals) {
            compare(revealOf(indicator), null)
            return
        }
        const cover = revealOf(indicator)
        const animation = revealAnimationOf(indicator)
        verify(animation.running)
        // The cover spans the symbol at once, right edge on the symbol's right edge.
        const checkmark = checkmarkOf(indicator)
        tryVerify(() => cover.width > checkmark.width * 0.9)
        verify(cover.visible)
        fuzzyCompare(cover.x + cover.width, checkmark.x + checkmark.width, 1e-6)
        fuzzyCompare(cover.y, checkmark.y, 1e-6)
        fuzzyCompare(cover.height, checkmark.height, 1e-6)
        tryVerify(() => cover.width < checkmark.width * 0.8)
        verify(cover.width > 0)
        // A new qualifying change covers the symbol again.
        control.checkState = data.to === Qt.Checked ? Qt.PartiallyChecked : Qt.Checked
        verify(animation.running)
        tryVerify(() => cover.width > checkmark.width * 0.9)
        // It ends hidden.
        verify(FrameworkLayer.setUnit("shortDuration", 50))
        animation.restart()
        tryCompare(cover, "width", 0)
        verify(!cover.visible)
    }

    // A freshly created indicator never reveals, even when its first state is set late.
    function test_noRevealOnCreation() {
        verify(FrameworkLayer.setUnit("shortDuration", 5000))
        const indicator = createTemporaryObject(bareIndicator, testCase, { checkState: Qt.Checked })
        verify(indicator.loaded)
        compare(revealOf(indicator), null)
        // Shown although it has no control, so its marks can be seen.
        indicator.visible = true
        verify(checkmarkOf(indicator).visible)
        // A value outside the three shows neither mark and reveals nothing.
        indicator.checkState = 7
        verify(!checkmarkOf(indicator).visible)
        verify(!partialOf(indicator).visible)
        compare(revealOf(indicator), null)
    }

    // Colours animate only into the highlight; the reveal cover follows the
    // animated fill, reading the colour while it changes.
    function test_animationDirection_data() {
        return [
            { tag: "press", component: checkBox, property: "down", on: true, off: false,
              fill: true, border: true },
            { tag: "check", component: checkBox, property: "checkState", on: Qt.Checked, off: Qt.Unchecked,
              fill: true, border: true },
            { tag: "hover border", component: checkBox, hover: true, fill: false, border: true },
            { tag: "delegate highlight", component: checkDelegate, property: "highlighted", on: true,
              off: false, fill: false, border: true },
        ]
    }
    function test_animationDirection(data) {
        const control = createTemporaryObject(data.component, testCase)
        const indicator = control.indicator
        const theme = indicator.Tapestra.Theme
        const normalFill = theme.backgroundColor
        const normalBorder = toggleRestBorder(theme)
        // A box checked once by hand has its cover; it then follows the fill.
        const checkState = control.checkState
        control.checkState = Qt.Checked
        control.checkState = checkState
        const cover = revealOf(indicator)
        verify(cover)
        verify(FrameworkLayer.setUnit("shortDuration", 2000))

        if (data.hover)
            mouseMove(control, 150, 20)
        else
            control[data.property] = data.on
        wait(500)
        if (data.fill)
            verify(isBetween(indicator.color, normalFill, theme.alternateBackgroundColor),
                   "fill mid-way: " + indicator.color)
        else
            compareColor(indicator.color, normalFill, "fill")
        if (data.border)
            verify(isBetween(indicator.border.color, normalBorder, theme.focusColor),
                   "border mid-way: " + indicator.border.color)
        compareColor(cover.color, indicator.color, "reveal cover")

        if (data.hover) {
            mouseMove(testCase, testCase.width - 1, testCase.height - 1)
            tryVerify(() => !control.hovered)
        } else {
            control[data.property] = data.off
        }
        compareColor(indicator.color, normalFill, "fill after")
        compareColor(indicator.border.color, normalBorder, "border after")
        compareColor(cover.color, normalFill, "reveal cover after")
        wait(50)
        compareColor(indicator.color, normalFill, "fill later")
        compareColor(indicator.border.color, normalBorder, "border later")
    }

    // Only pixels show that the mark is uncovered from its left edge: mid-way, ink
    // shows left of the cover and none under it.
    function test_revealPixels() {
        verify(FrameworkLayer.setUnit("shortDuration", 2000))
        const control = createTemporaryObject(checkBox, testCase)
        const indicator = control.indicator
        indicator.width = 40
        indicator.height = 40
        const checkmark = checkmarkOf(indicator)
        control.checkState = Qt.Checked
        const cover = revealOf(indicator)
        const animation = revealAnimationOf(indicator)
        tryVerify(() => cover.width > 0 && cover.width < checkmark.width * 0.55, 3000)
        animation.pause()
        waitForRendering(indicator)
        const image = grabImage(indicator)
        const ink = indicator.Tapestra.Theme.textColor
        const fill = indicator.color
        const distance = (a, b) => Math.abs(a.r - b.r) + Math.abs(a.g - b.g) + Math.abs(a.b - b.b)
        const isInk = pixel => distance(pixel, ink) < distance(pixel, fill)
        let inkLeft = 0
        let inkUnder = 0
        for (let y = Math.ceil(checkmark.y); y < checkmark.y + checkmark.height; ++y) {
            for (let x = Math.ceil(checkmark.x); x < checkmark.x + checkmark.width; ++x) {
                if (x < cover.x - 1 && isInk(image.pixel(x, y)))
                    ++inkLeft
                else if (x > cover.x + 1 && isInk(image.pixel(x, y)))
                    ++inkUnder
            }
        }
        verify(inkLeft > 0, "the uncovered part shows the mark")
        compare(inkUnder, 0)
        animation.stop()
    }
}
