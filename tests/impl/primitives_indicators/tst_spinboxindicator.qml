import QtQuick
import QtQuick.Templates as T
import QtTest
import "../primitives_base"
import org.orvik.tapestra as Tapestra
import org.orvik.tamsel.impl as Impl
import PrimitivesTestSupport

PrimitiveTestCase {
    id: testCase

    name: "SpinBoxIndicator"
    width: 400
    height: 200
    visible: true

    property int savedShortDuration

    Component {
        id: spinBox
        T.SpinBox {
            id: control
            property bool rtl: false
            property int upAlignment: Qt.AlignRight
            LayoutMirroring.enabled: rtl
            width: 200
            height: 40
            value: 50
            down.indicator: Impl.SpinBoxIndicator {
                button: control.down
                alignment: Qt.AlignLeft
                mirrored: control.mirrored
            }
            up.indicator: Impl.SpinBoxIndicator {
                button: control.up
                alignment: control.upAlignment
                mirrored: control.mirrored
            }
        }
    }
    Component {
        id: looseIndicator
        Item {
            width: 200
            height: 40
            property alias indicator: indicator
            Impl.SpinBoxIndicator {
                id: indicator
            }
        }
    }

    function initTestCase() {
        Impl.Units.mediumControlHeight = 30
        Impl.Units.smallRadius = 5
        savedShortDuration = Tapestra.Units.shortDuration
    }
    function init() {
        verify(FrameworkLayer.setUnit("shortDuration", 0))
        failOnWarning(/./)
    }
    function cleanup() {
        verify(FrameworkLayer.setUnit("shortDuration", savedShortDuration))
    }

    // Children in drawing order: separator, pressed background, arrow.
    function separatorOf(indicator) { return indicator.children[0] }
    function pressedOf(indicator) { return indicator.children[1] }
    function arrowOf(indicator) { return indicator.children[2] }


    function test_placement_data() {
        return [
            { tag: "down", button: "down", rtl: false, x: 0, separatorX: 29, left: 5, right: 0,
              icon: "arrow-down" },
            { tag: "down, mirrored", button: "down", rtl: true, x: 170, separatorX: 0, left: 0, right: 5,
              icon: "arrow-down" },
            { tag: "up", button: "up", rtl: false, x: 170, separatorX: 0, left: 0, right: 5, icon: "arrow-up" },
            { tag: "up, mirrored", button: "up", rtl: true, x: 0, separatorX: 29, left: 5, right: 0,
              icon: "arrow-up" },
            // Anything but the two plain alignments behaves as the up button at the right end.
            { tag: "combined alignment", button: "up", upAlignment: Qt.AlignLeft | Qt.AlignVCenter, rtl: false,
              x: 170, separatorX: 0, left: 0, right: 0, icon: "arrow-up" },
            { tag: "combined alignment, mirrored", button: "up", upAlignment: Qt.AlignLeft | Qt.AlignVCenter,
              rtl: true, x: 170, separatorX: 0, left: 0, right: 0, icon: "arrow-up" },
        ]
    }
    function test_placement(data) {
        const control = createTemporaryObject(spinBox, testCase,
                                              { rtl: data.rtl, upAlignment: data.upAlignment ?? Qt.AlignRight })
        const indicator = control[data.button].indicator
        compare(indicator.parent, control)
        compare(indicator.x, data.x)
        compare(indicator.width, 30)
        compare(indicator.height, 40)
        const separator = separatorOf(indicator)
        compare(separator.x, data.separatorX)
        compare(separator.width, Impl.Units.smallBorder)
        compare(separator.y, Tapestra.Units.smallSpacing)
        compare(separator.height, 40 - 2 * Tapestra.Units.smallSpacing)
        compare(indicator.leftRadius, data.left)
        compare(indicator.rightRadius, data.right)
        const pressed = pressedOf(indicator)
        compare(Qt.rect(pressed.x, pressed.y, pressed.width, pressed.height), Qt.rect(0, 0, 30, 40))
        compare(pressed.topLeftRadius, data.left)
        compare(pressed.bottomLeftRadius, data.left)
        compare(pressed.topRightRadius, data.right)
        compare(pressed.bottomRightRadius, data.right)
        const arrow = arrowOf(indicator)
        compare(arrow.source, data.icon)
        compare(arrow.implicitWidth, Tapestra.Units.iconSizes.sizeForLabels)
        compare(arrow.implicitHeight, Tapestra.Units.iconSizes.sizeForLabels)
        compare(arrow.x, (30 - arrow.width) / 2)
        compare(arrow.y, (40 - arrow.height) / 2)
        // Always as tall as the spin box, as wide as a medium control.
        control.height = 60
        compare(indicator.height, 60)
        compare(indicator.width, 30)
    }

    // Full strength at once on press; fades after release and then hides.
    function test_pressedHighlight() {
        verify(FrameworkLayer.setUnit("shortDuration", 100))
        const control = createTemporaryObject(spinBox, testCase)
        const indicator = control.up.indicator
        const highlight = pressedOf(indicator)
        compare(highlight.Tapestra.Theme.colorSet, Tapestra.Theme.Button)
        compare(highlight.Tapestra.Theme.inherit, false)
        compareColor(highlight.color, highlight.Tapestra.Theme.alternateBackgroundColor, "highlight")
        compareColor(highlight.border.color, highlight.Tapestra.Theme.focusColor, "highlight border")
        compare(highlight.border.width, Impl.Units.smallBorder)
        compare(highlight.opacity, 0)
        // Nothing to draw before the first press: hidden, not merely transparent.
        verify(!highlight.visible)
        for (let round = 0; round < 2; ++round) {
            control.up.pressed = true
            compare(highlight.opacity, 1)
            verify(highlight.visible)
            control.up.pressed = false
            verify(highlight.visible)
            tryVerify(() => !highlight.visible)
        }
        // Pressed again while fading: full strength at once.
        control.up.pressed = true
        control.up.pressed = false
        control.up.pressed = true
        compare(highlight.opacity, 1)
        verify(highlight.visible)
        // The other button keeps still.
        compare(pressedOf(control.down.indicator).opacity, 0)
    }

    function test_separatorColor_data() {
        return [
            { tag: "hover", property: "hovered" },
            { tag: "press", property: "pressed" },
        ]
    }
    function test_separatorColor(data) {
        verify(FrameworkLayer.setUnit("shortDuration", 2000))
        const control = createTemporaryObject(spinBox, testCase)
        const separator = separatorOf(control.down.indicator)
        const normal = Impl.Theme.separatorColor()
        const focus = separator.Tapestra.Theme.focusColor
        verify(!sameColor(normal, focus))
        compareColor(separator.color, normal, "rest")
        control.down[data.property] = true
        wait(500)
        verify(isBetween(separator.color, normal, focus), "mid-way: " + separator.color)
        control.down[data.property] = false
        compareColor(separator.color, normal, "after")
        wait(50)
        compareColor(separator.color, normal, "later")
        // The other button's line keeps still.
        compareColor(separatorOf(control.up.indicator).color, normal, "other")
    }

    // Without a button nothing fails: the line keeps the separator colour and no highlight shows.
    function test_withoutButton() {
        const holder = createTemporaryObject(looseIndicator, testCase)
        const indicator = holder.indicator
        compare(indicator.button, null)
        verify(indicator.leftAligned)
        compare(indicator.x, 0)
        compare(indicator.height, 40)
        compareColor(separatorOf(indicator).color, Impl.Theme.separatorColor(), "separator")
        compare(pressedOf(indicator).opacity, 0)
        compare(arrowOf(indicator).source, "arrow-down")
    }
}
