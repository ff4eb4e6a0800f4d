import QtQuick
import QtQuick.Controls
import QtQuick.Templates as T
import QtTest
import org.orvik.tapestra as Tapestra
import org.orvik.tamsel as Style
import org.orvik.tamsel.impl as Impl

TextTestCase {
    id: testCase
    name: "SpinBox"

    Component {
        id: spinComponent
        SpinBox {
            x: 20
            y: 20
        }
    }
    Component {
        id: themedParent
        Item {
            width: 400
            height: 200
            Tapestra.Theme.colorSet: Tapestra.Theme.Selection
            Tapestra.Theme.inherit: false
        }
    }

    function create(properties, parentItem) {
        const control = createTemporaryObject(spinComponent, parentItem ?? testCase, properties ?? {})
        verify(control)
        return control
    }

    // The indicator's parts, in the order it declares them.
    function pressedBackground(indicator) {
        return indicator.children[1]
    }
    function arrow(indicator) {
        return indicator.children[2]
    }

    function test_defaults() {
        checkMetrics()
        const spin = create()
        verify(spin.contentItem instanceof Style.TextField)
        compare(spin.editable, true)
        compare(spin.wheelEnabled, true)
        compare(spin.inputMethodHints, Qt.ImhDigitsOnly)
        compare(spin.contentItem.inputMethodHints, Qt.ImhDigitsOnly)
        compare(spin.contentItem.horizontalAlignment, Qt.AlignHCenter)
        compare(spin.contentItem.verticalAlignment, Qt.AlignVCenter)
        compare(spin.contentItem.background, null)
        compare(spin.contentItem.leftPadding, mediumSpacing)
        compare(spin.contentItem.rightPadding, mediumSpacing)
        compare(spin.contentItem.topPadding, 0)
        compare(spin.topPadding, mediumSpacing)
        compare(spin.bottomPadding, mediumSpacing)
        compare(spin.spacing, mediumSpacing)
        compare(spin.Tapestra.Theme.colorSet, Tapestra.Theme.View)
        compare(spin.Tapestra.Theme.inherit, false)
        compare(spin.contentItem.Tapestra.Theme.inherit, true)
        compareColor(spin.contentItem.color, spin.Tapestra.Theme.textColor, "text in the box's colours")
        compare(spin.down.indicator.width, mediumControlHeight)
        compare(spin.down.indicator.height, spin.height)
        compare(spin.background.implicitWidth, 3 * mediumControlHeight - 2)
        compare(spin.background.implicitHeight, mediumControlHeight)
        // The short text fits between the buttons: the background decides.
        compare(spin.implicitWidth, 3 * mediumControlHeight - 2)
        compare(spin.implicitHeight, Math.max(mediumControlHeight,
                                              spin.contentItem.implicitHeight + 2 * mediumSpacing))
        compare(spin.contentItem.x, mediumControlHeight)
        compare(spin.contentItem.width, spin.width - 2 * mediumControlHeight)
    }

    // A text wider than the room between the buttons widens the box.
    function test_wideText() {
        const spin = create({ from: 0, to: 2000000000, value: 1999999999 })
        const content = spin.contentItem.implicitWidth
        compare(content, Math.ceil(spin.contentItem.contentWidth) + 2 * mediumSpacing)
        verify(content + 2 * mediumControlHeight > 3 * mediumControlHeight - 2)
        compare(spin.implicitWidth, content + 2 * mediumControlHeight)
    }

    function test_validator_data() {
        return [
            { tag: "rising", from: 0, to: 100 },
            { tag: "falling", from: 100, to: 0 },
            { tag: "negative", from: 5, to: -20 },
        ]
    }
    function test_validator(data) {
        const spin = create({ from: data.from, to: data.to })
        compare(spin.validator.bottom, Math.min(data.from, data.to))
        compare(spin.validator.top, Math.max(data.from, data.to))
        compare(spin.contentItem.validator, spin.validator)
        spin.contentItem.forceActiveFocus()
        spin.contentItem.selectAll()
        keyClick(Qt.Key_5)
        keyClick(Qt.Key_0)
        keyClick(Qt.Key_Return)
        compare(spin.value, Math.min(Math.max(50, Math.min(data.from, data.to)), Math.max(data.from, data.to)))
    }

    function test_mirrored_data() {
        return [
            { tag: "left to right", mirror: "", mirrored: false },
            { tag: "inherited", mirror: "window", mirrored: true },
            { tag: "on the box alone", mirror: "control", mirrored: true },
        ]
    }
    // The decrease button with its down arrow at the left; both swap once mirrored.
    function test_mirrored(data) {
        const parentItem = data.mirror === "window" ? mirroredParent(testCase) : testCase
        const spin = create({}, parentItem)
        if (data.mirror === "control")
            spin.LayoutMirroring.enabled = true
        compare(spin.mirrored, data.mirrored)
        const down = spin.down.indicator
        const up = spin.up.indicator
        compare(down.x, data.mirrored ? spin.width - down.width : 0)
        compare(up.x, data.mirrored ? 0 : spin.width - up.width)
        compare(arrow(down).source, "arrow-down")
        compare(arrow(up).source, "arrow-up")
        compare(spin.leftPadding, data.mirrored ? up.width : down.width)
        compare(spin.rightPadding, data.mirrored ? down.width : up.width)
        // Only the outer corners of the pressed look are round.
        const left = data.mirrored ? up : down
        compare(pressedBackground(left).topLeftRadius, cornerRadius)
        compare(pressedBackground(left).topRightRadius, 0)
        mouseClick(spin, up.x + up.width / 2, spin.height / 2)
        compare(spin.value, 1)
        mouseClick(spin, down.x + down.width / 2, spin.height / 2)
        compare(spin.value, 0)
    }

    // A read-only text in the Button colours; the buttons, keys and wheel still step.
    function test_notEditable() {
        const spin = create({ editable: false })
        compare(spin.contentItem.readOnly, true)
        compare(spin.Tapestra.Theme.colorSet, Tapestra.Theme.Button)
        compareColor(spin.contentItem.color, spin.Tapestra.Theme.textColor, "Button text")
        spin.forceActiveFocus()
        keyClick(Qt.Key_Up)
        compare(spin.value, 1)
        mouseWheel(spin, spin.width / 2, spin.height / 2, 0, 120)
        compare(spin.value, 2)
        mouseClick(spin, spin.down.indicator.x + 5, spin.height / 2)
        compare(spin.value, 1)
    }

    function test_wheel() {
        const spin = create({ value: 5 })
        mouseWheel(spin, spin.width / 2, spin.height / 2, 0, 120)
        compare(spin.value, 6)
        mouseWheel(spin, spin.width / 2, spin.height / 2, 0, -120)
        mouseWheel(spin, spin.width / 2, spin.height / 2, 0, -120)
        compare(spin.value, 4)
    }

    function test_focusFrame_data() {
        return [
            { tag: "tab", how: "tab", ring: true },
            { tag: "shortcut", how: "shortcut", ring: true },
            { tag: "click", how: "click", ring: false },
            { tag: "program", how: "program", ring: false },
        ]
    }
    function test_focusFrame(data) {
        const before = create({ y: 100 })
        const spin = create()
        const ring = focusRing(spin.background)
        if (data.how === "tab") {
            before.forceActiveFocus()
            keyClick(Qt.Key_Tab)
        } else if (data.how === "shortcut") {
            spin.forceActiveFocus(Qt.ShortcutFocusReason)
        } else if (data.how === "click") {
            mouseClick(spin.contentItem)
        } else {
            spin.forceActiveFocus()
        }
        verify(spin.activeFocus)
        verify(spin.contentItem.activeFocus)
        compare(spin.background.visualFocus, data.ring)
        compare(ring.visible, data.ring)
        tryVerify(() => sameColor(spin.background.border.color, spin.Tapestra.Theme.focusColor), 1000,
                  "a focused box has a focus-coloured border")
    }

    function test_removedParts() {
        const spin = create()
        spin.up.indicator = null
        compare(spin.rightPadding, 0)
        compare(spin.contentItem.width, spin.width - mediumControlHeight)
        spin.LayoutMirroring.enabled = true
        compare(spin.leftPadding, 0)
        compare(spin.rightPadding, mediumControlHeight)

        const parentItem = createTemporaryObject(themedParent, testCase)
        const bare = create({}, parentItem)
        bare.background = null
        compare(bare.Tapestra.Theme.inherit, true)
        compareColor(bare.contentItem.color, parentItem.Tapestra.Theme.textColor, "the parent's colours")
        compare(bare.implicitWidth, Math.max(bare.contentItem.implicitWidth + 2 * mediumControlHeight,
                                             2 * mediumControlHeight))
    }

    // Full strength at once on press, then a fade after release, then hidden.
    function test_pressFade() {
        stretchDurations(400, 800)
        const spin = create()
        const up = spin.up.indicator
        const pressed = pressedBackground(up)
        compare(pressed.opacity, 0)
        mousePress(spin, up.x + up.width / 2, spin.height / 2)
        verify(spin.up.pressed)
        compare(pressed.opacity, 1)
        verify(pressed.visible)
        const fade = sample(pressed, "opacity", () => mouseRelease(spin, up.x + up.width / 2, spin.height / 2),
                            () => !pressed.visible)
        compare(pressed.opacity, 0)
        // The animator runs on the render thread and writes only its end value:
        // the fade shows in how long the highlight stays.
        if (!animationsOff)
            verify(fade.elapsed >= 400 * 0.8, "hidden after " + fade.elapsed + " ms")
    }

    // The field takes the focus and is what assistive technology reads.
    function test_accessible() {
        const spin = create()
        spin.Accessible.name = "Copies"
        spin.Accessible.description = "How many to print"
        compare(spin.contentItem.Accessible.name, "Copies")
        compare(spin.contentItem.Accessible.description, "How many to print")
    }

    // The field takes the spin box's palette from its parent item, as every child does.
    function test_palette() {
        const spin = create()
        spin.palette.text = "#123456"
        compareColor(spin.contentItem.palette.text, "#123456", "the field's palette")
    }
}
