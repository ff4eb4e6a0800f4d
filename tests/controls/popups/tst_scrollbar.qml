import QtQuick
import QtQuick.Controls
import QtQuick.Templates as T
import QtTest
import org.orvik.tapestra as Tapestra
import org.orvik.tamsel.impl as Impl
import PrimitivesTestSupport

PopupTestCase {
    id: testCase
    name: "ScrollBar"

    Component {
        id: barComponent
        ScrollBar {
            size: 0.5
        }
    }
    Component {
        id: indicatorComponent
        ScrollIndicator {
            size: 0.5
        }
    }

    function createBar(properties, parentItem) {
        const bar = createTemporaryObject(barComponent, parentItem ?? testCase, properties)
        verify(bar)
        return bar
    }

    // The line the background loads while the bar is always on.
    function separatorOf(bar) {
        return (bar.background.children[0] as Loader).item
    }

    // Thickness: the groove, the padding on both sides and, for a bar that is
    // always on, the separator's line on the left, also of a horizontal bar.
    function test_thickness_data() {
        const m = mediumSpacing
        const s = verySmallSpacing
        return [
            { tag: "vertical, as needed", orientation: Qt.Vertical, policy: ScrollBar.AsNeeded, padding: m, line: 0 },
            { tag: "vertical, always on", orientation: Qt.Vertical, policy: ScrollBar.AlwaysOn, padding: m, line: 1 },
            { tag: "horizontal, as needed", orientation: Qt.Horizontal, policy: ScrollBar.AsNeeded, padding: m, line: 0 },
            { tag: "horizontal, always on", orientation: Qt.Horizontal, policy: ScrollBar.AlwaysOn, padding: m, line: 1 },
            { tag: "vertical, always on, touch", orientation: Qt.Vertical, policy: ScrollBar.AlwaysOn, padding: s,
              line: 1, touch: true },
            { tag: "horizontal, as needed, touch", orientation: Qt.Horizontal, policy: ScrollBar.AsNeeded, padding: s,
              line: 0, touch: true },
        ]
    }
    function test_thickness(data) {
        checkMetrics()
        const groove = Impl.Units.grooveHeight
        compare(groove, 6, "a groove of a third of the font height, made even")
        Tapestra.Settings.hasTransientTouchInput = !!data.touch
        const bar = createBar({ orientation: data.orientation, policy: data.policy })
        const vertical = data.orientation === Qt.Vertical
        vertical ? bar.height = 200 : bar.width = 200
        compare(bar.z, 9999)
        compare(bar.interactive, !data.touch)
        compare(bar.topPadding, data.padding)
        compare(bar.rightPadding, data.padding)
        compare(bar.bottomPadding, data.padding)
        compare(bar.leftPadding, data.padding + data.line)
        if (vertical)
            compare(bar.implicitWidth, groove + 2 * data.padding + data.line)
        else
            compare(bar.implicitHeight, groove + 2 * data.padding)
        compare(bar.background.visible, data.line > 0)
        compare(bar.background.implicitWidth, 0)
        compare(bar.background.implicitHeight, 0)
        // One bar thickness as a fraction of its length.
        if (vertical)
            fuzzyCompare(bar.minimumSize, bar.width / 200, 1e-9)
        else
            fuzzyCompare(bar.minimumSize, bar.height / 200, 1e-9)
        // The handle fills the bar inside the paddings across its length.
        const handle = bar.contentItem
        verify(handle instanceof Impl.ScrollHandle)
        compare(handle.policy, data.policy)
        compare(vertical ? handle.width : handle.height, groove)
        compare(vertical ? handle.x : handle.y, vertical ? data.padding + data.line : data.padding)
        // The example figures: 6 groove and 6 spacing, 19 wide always on and 18 otherwise.
        if (!data.touch && vertical && mediumSpacing === 6)
            compare(bar.implicitWidth, data.line ? 19 : 18)
    }

    // The line runs down the left of a vertical bar and along the top of a
    // horizontal one, as long as the bar.
    function test_separator_data() {
        return [
            { tag: "vertical", orientation: Qt.Vertical },
            { tag: "horizontal", orientation: Qt.Horizontal },
        ]
    }
    function test_separator(data) {
        const vertical = data.orientation === Qt.Vertical
        const bar = createBar({ orientation: data.orientation, policy: ScrollBar.AlwaysOn,
                                width: vertical ? 19 : 200, height: vertical ? 200 : 19 })
        const line = separatorOf(bar)
        compare(line.weight, Tapestra.Separator.Weight.Light)
        compare(line.visible, true)
        compare(bar.background.separatorThickness, 1)
        compare(Qt.rect(line.x, line.y, line.width, line.height),
                vertical ? Qt.rect(0, 0, 1, 200) : Qt.rect(0, 0, 200, 1))
        // Only pixels show it drawn: the line's colour at the edge, nothing beside it.
        const image = grabImage(bar)
        if (vertical) {
            verify(sameColor(image.pixel(0, 100), line.color), "line at the left: " + image.pixel(0, 100))
            verify(!sameColor(image.pixel(2, 2), line.color), "nothing beside it")
        } else {
            verify(sameColor(image.pixel(100, 0), line.color), "line at the top: " + image.pixel(100, 0))
            verify(!sameColor(image.pixel(2, 2), line.color), "nothing below it")
        }
    }

    // Content that fits, or a policy of off, hides the bar with its line and
    // takes the line's room back.
    function test_visibility_data() {
        return [
            { tag: "as needed, scrolls", policy: ScrollBar.AsNeeded, size: 0.5, visible: true, line: false },
            { tag: "as needed, fits", policy: ScrollBar.AsNeeded, size: 1, visible: false, line: false },
            { tag: "always on, scrolls", policy: ScrollBar.AlwaysOn, size: 0.5, visible: true, line: true },
            { tag: "always on, fits", policy: ScrollBar.AlwaysOn, size: 1, visible: false, line: false },
            { tag: "always on, more than fits", policy: ScrollBar.AlwaysOn, size: 1.5, visible: false, line: false },
            { tag: "always off", policy: ScrollBar.AlwaysOff, size: 0.5, visible: false, line: false },
        ]
    }
    function test_visibility(data) {
        const bar = createBar({ policy: data.policy, height: 200 })
        bar.size = data.size
        compare(bar.visible, data.visible)
        compare(bar.contentItem.visible, data.visible)
        compare(bar.background.visible, data.line)
        compare(bar.background.separatorThickness, data.line ? 1 : 0)
        compare(!!separatorOf(bar), data.policy === ScrollBar.AlwaysOn, "the line exists while the bar is always on")
        compare(bar.leftPadding, mediumSpacing + (data.line ? 1 : 0))
        // And back: a bar whose content grows shows again.
        bar.size = 0.5
        compare(bar.visible, data.policy !== ScrollBar.AlwaysOff)
    }

    // Under touch input the bar only shows the position: a touch on it does
    // nothing, and the next mouse press makes it a full, draggable bar again.
    function test_touch() {
        const bar = createBar({ height: 200, policy: ScrollBar.AlwaysOn })
        const touch = touchEvent(bar)
        touch.press(0, bar, bar.width / 2, 150).commit()
        verify(Tapestra.Settings.hasTransientTouchInput)
        compare(bar.interactive, false)
        compare(bar.padding, verySmallSpacing, "thinner at once")
        compare(bar.pressed, false)
        touch.release(0, bar, bar.width / 2, 150).commit()
        compare(bar.position, 0)

        mousePress(bar, bar.width / 2, 150)
        compare(bar.interactive, true)
        compare(bar.padding, mediumSpacing)
        compare(bar.pressed, true)
        compare(bar.contentItem.pressed, true)
        tryCompareColor(bar.contentItem, bar.contentItem.Tapestra.Theme.focusColor, "pressed handle")
        mouseRelease(bar, bar.width / 2, 150)
        verify(bar.position > 0, "a press on the track moves the bar")
    }

    function tryCompareColor(object, expected, message) {
        tryVerify(() => sameColor(object.color, expected), 2000,
                  message + ": got " + object.color + ", expected " + expected)
    }

    // A mirrored layout flips the anchors: the line stays on the side of the
    // content, which then lies to the bar's right.
    function test_mirrored_data() {
        return [
            { tag: "inherited" },
            { tag: "on the bar alone", own: true },
        ]
    }
    function test_mirrored(data) {
        const bar = createBar({ policy: ScrollBar.AlwaysOn, width: 19, height: 200 },
                              data.own ? testCase : mirroredParent(testCase))
        if (data.own)
            bar.LayoutMirroring.enabled = true
        const line = separatorOf(bar)
        compare(line.mapToItem(bar, 0, 0).x, bar.width - 1)
        compare(line.height, 200)
        compare(bar.leftPadding, mediumSpacing + 1, "the padding rule does not mirror")
    }

    // The handle shows at once while the bar is active and fades after a pause.
    function test_handleFade() {
        if (!animationsOff) {
            verify(FrameworkLayer.setUnit("veryLongDuration", 100))
            verify(FrameworkLayer.setUnit("longDuration", 300))
        }
        const bar = createBar({ height: 200 })
        const handle = bar.contentItem
        compare(handle.opacity, 0)
        bar.active = true
        compare(handle.opacity, 0.75)
        const fade = sample(handle, "opacity", () => bar.active = false, () => handle.opacity === 0)
        if (!animationsOff) {
            verify(fade.between(0, 0.75), "in-between opacities: " + fade.values)
            verify(fade.elapsed >= 300, "pause and fade took " + fade.elapsed + " ms")
        }
    }

    function test_indicator_data() {
        return [
            { tag: "vertical", orientation: Qt.Vertical },
            { tag: "horizontal", orientation: Qt.Horizontal },
        ]
    }
    function test_indicator(data) {
        const vertical = data.orientation === Qt.Vertical
        const indicator = createTemporaryObject(indicatorComponent, testCase,
                                                { orientation: data.orientation, width: vertical ? 10 : 200,
                                                  height: vertical ? 200 : 10 })
        compare(indicator.z, 9999)
        compare(indicator.background, null)
        compare(indicator.padding, verySmallSpacing)
        compare(indicator.leftPadding, verySmallSpacing)
        compare(vertical ? indicator.implicitWidth : indicator.implicitHeight,
                Impl.Units.grooveHeight + 2 * verySmallSpacing)
        fuzzyCompare(indicator.minimumSize, 10 / 200, 1e-9)
        const handle = indicator.contentItem
        verify(handle instanceof Impl.ScrollHandle)
        compare(handle.control, indicator)
        compare(handle.policy, ScrollBar.AsNeeded)
        compare(handle.pressed, false)
        compare(handle.opacity, 0)
        indicator.active = true
        compare(handle.opacity, 0.75)
        // Touch input changes nothing on an indicator.
        Tapestra.Settings.hasTransientTouchInput = true
        compare(indicator.padding, verySmallSpacing)
        indicator.size = 1
        compare(indicator.visible, false)
        indicator.size = 0.99
        compare(indicator.visible, true)
    }
}
