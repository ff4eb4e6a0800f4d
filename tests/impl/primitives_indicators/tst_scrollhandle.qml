import QtQuick
import QtQuick.Templates as T
import QtTest
import "../primitives_base"
import org.orvik.tapestra as Tapestra
import org.orvik.tamsel.impl as Impl
import PrimitivesTestSupport

PrimitiveTestCase {
    id: testCase

    name: "ScrollHandle"
    width: 400
    height: 400
    visible: true

    property var savedDurations

    Component {
        id: scrollBar
        T.ScrollBar {
            id: control
            width: 10
            height: 200
            padding: 2
            size: 0.5
            contentItem: Impl.ScrollHandle {
                control: control
                policy: control.policy
                pressed: control.pressed
            }
        }
    }
    Component {
        id: scrollIndicator
        T.ScrollIndicator {
            width: 10
            height: 200
            size: 0.5
            contentItem: Impl.ScrollHandle {}
        }
    }

    function initTestCase() {
        Impl.Units.grooveHeight = 6
        savedDurations = [Tapestra.Units.shortDuration, Tapestra.Units.longDuration,
                          Tapestra.Units.veryLongDuration]
    }
    function init() {
        verify(FrameworkLayer.setUnit("shortDuration", 0))
        verify(FrameworkLayer.setUnit("longDuration", 0))
        verify(FrameworkLayer.setUnit("veryLongDuration", 0))
        failOnWarning(/./)
    }
    function cleanup() {
        verify(FrameworkLayer.setUnit("shortDuration", savedDurations[0]))
        verify(FrameworkLayer.setUnit("longDuration", savedDurations[1]))
        verify(FrameworkLayer.setUnit("veryLongDuration", savedDurations[2]))
    }


    function test_look() {
        const control = createTemporaryObject(scrollBar, testCase)
        const handle = control.contentItem
        compare(handle.control, control)
        compare(handle.implicitWidth, 6)
        compare(handle.implicitHeight, 6)
        // The template gives it the bar's padded thickness.
        compare(handle.width, 6)
        compare(handle.radius, 3)
        compare(handle.Tapestra.Theme.colorSet, Tapestra.Theme.Button)
        compare(handle.Tapestra.Theme.inherit, false)
        compareColor(handle.color, Impl.Theme.separatorColor(), "rest")
        // A scroll indicator finds its control as the handle's parent.
        const indicator = createTemporaryObject(scrollIndicator, testCase)
        compare(indicator.contentItem.control, indicator)
        compare(indicator.contentItem.policy, T.ScrollBar.AsNeeded)
        compare(indicator.contentItem.pressed, false)
    }

    function test_policy_data() {
        return [
            { tag: "as needed, at rest", policy: T.ScrollBar.AsNeeded, size: 0.5, active: false,
              visible: true, opacity: 0 },
            { tag: "as needed, active", policy: T.ScrollBar.AsNeeded, size: 0.5, active: true,
              visible: true, opacity: 0.75 },
            { tag: "as needed, content fits", policy: T.ScrollBar.AsNeeded, size: 1, active: true,
              visible: false, opacity: 0 },
            { tag: "always on, at rest", policy: T.ScrollBar.AlwaysOn, size: 0.5, active: false,
              visible: true, opacity: 1 },
            { tag: "always on, active", policy: T.ScrollBar.AlwaysOn, size: 0.5, active: true,
              visible: true, opacity: 1 },
            { tag: "always on, content fits", policy: T.ScrollBar.AlwaysOn, size: 1, active: false,
              visible: false, opacity: 1 },
            { tag: "always off", policy: T.ScrollBar.AlwaysOff, size: 0.5, active: true,
              visible: false, opacity: 1 },
            { tag: "indicator, at rest", indicator: true, size: 0.5, active: false, visible: true, opacity: 0 },
            { tag: "indicator, active", indicator: true, size: 0.5, active: true, visible: true,
              opacity: 0.75 },
            { tag: "indicator, content fits", indicator: true, size: 1, active: true, visible: false,
              opacity: 0 },
        ]
    }
    function test_policy(data) {
        const control = data.indicator ? createTemporaryObject(scrollIndicator, testCase)
                                       : createTemporaryObject(scrollBar, testCase, { policy: data.policy })
        control.size = data.size
        control.active = data.active
        const handle = control.contentItem
        compare(handle.visible, data.visible)
        tryCompare(handle, "opacity", data.opacity)
    }

    // Shown at once; it stays for the very long duration after activity ends,
    // then fades over the long duration. Activity again shows it at once, and
    // the next pause fades it again.
    function test_fade_data() {
        return [
            { tag: "undisturbed" },
            { tag: "back in the pause", interruptAt: 100 },
            { tag: "back in the fade", interruptAt: 500 },
        ]
    }
    function test_fade(data) {
        verify(FrameworkLayer.setUnit("veryLongDuration", 400))
        verify(FrameworkLayer.setUnit("longDuration", 400))
        const control = createTemporaryObject(scrollBar, testCase)
        const handle = control.contentItem
        control.active = true
        compare(handle.opacity, 0.75)
        control.active = false
        if (data.interruptAt !== undefined) {
            wait(data.interruptAt)
            control.active = true
            compare(handle.opacity, 0.75)
            wait(50)
            compare(handle.opacity, 0.75)
            control.active = false
        }
        wait(250)
        compare(handle.opacity, 0.75)
        tryVerify(() => handle.opacity > 0 && handle.opacity < 0.75, 1000, "fading: " + handle.opacity)
        tryCompare(handle, "opacity", 0)
        verify(handle.visible)
    }

    function test_alwaysOnNeverFades() {
        verify(FrameworkLayer.setUnit("veryLongDuration", 50))
        verify(FrameworkLayer.setUnit("longDuration", 50))
        const control = createTemporaryObject(scrollBar, testCase, { policy: T.ScrollBar.AlwaysOn })
        const handle = control.contentItem
        control.active = true
        control.active = false
        wait(200)
        compare(handle.opacity, 1)
        // Leaving always-on fades the as-needed handle out.
        control.policy = T.ScrollBar.AsNeeded
        tryCompare(handle, "opacity", 0)
    }

    // Pressing animates toward the focus colour; releasing restores at once.
    function test_pressColor() {
        verify(FrameworkLayer.setUnit("shortDuration", 2000))
        const control = createTemporaryObject(scrollBar, testCase)
        const handle = control.contentItem
        const normal = Impl.Theme.separatorColor()
        const focus = handle.Tapestra.Theme.focusColor
        verify(!sameColor(normal, focus))
        mousePress(control, 5, handle.y + 10)
        verify(handle.pressed)
        wait(500)
        verify(isBetween(handle.color, normal, focus), "mid-way: " + handle.color)
        mouseRelease(control, 5, handle.y + 10)
        compareColor(handle.color, normal, "after")
        wait(50)
        compareColor(handle.color, normal, "later")

        verify(FrameworkLayer.setUnit("shortDuration", 0))
        handle.pressed = true
        compareColor(handle.color, focus, "pressed")
        // An indicator is never pressed.
        const indicator = createTemporaryObject(scrollIndicator, testCase)
        compareColor(indicator.contentItem.color, Impl.Theme.separatorColor(), "indicator")
    }
}
