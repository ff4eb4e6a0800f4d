import QtQuick
import QtQuick.Controls
import QtQuick.Templates as T
import QtQuick.Window
import QtTest
import org.orvik.tapestra as Tapestra
import org.orvik.tamsel.impl as Impl

TestCase {
    id: testCase
    name: "ToolTip"
    width: 600
    height: 400
    visible: true
    when: windowShown

    // Every warning is a fault here: binding loops, failed bindings, bad anchors.
    function init() {
        failOnWarning(/./)
    }

    Item {
        id: anchorItem
        x: 200
        y: 200
        width: 101
        height: 30
        Tapestra.Theme.colorSet: Tapestra.Theme.Selection
        Tapestra.Theme.inherit: false
    }

    Item {
        id: tooltipSet
        Tapestra.Theme.colorSet: Tapestra.Theme.Tooltip
        Tapestra.Theme.inherit: false
    }

    Component {
        id: tipComponent
        ToolTip {}
    }
    Component {
        id: dimmingTipComponent
        ToolTip {
            dim: true
        }
    }

    // Measures a text the way a plain, unwrapped label lays it out.
    Component {
        id: measureComponent
        Text {}
    }

    Component {
        id: replacedContentTip
        ToolTip {
            contentItem: Item {
                implicitWidth: 120.4
            }
        }
    }

    Component {
        id: emptyContentTip
        ToolTip {
            contentItem: Item {}
        }
    }

    Component {
        id: contentChild
        Item {
            implicitWidth: 40
            implicitHeight: 10
        }
    }

    function createTip(properties) {
        const tip = createTemporaryObject(tipComponent, anchorItem, properties)
        verify(tip)
        return tip
    }

    function naturalWidth(tip, text) {
        const text_ = createTemporaryObject(measureComponent, testCase, { text: text, font: tip.font })
        return text_.contentWidth
    }

    function test_geometry() {
        const tip = createTip({ text: "Tip" })
        compare(tip.topPadding, Tapestra.Units.mediumSpacing)
        compare(tip.bottomPadding, Tapestra.Units.mediumSpacing)
        compare(tip.leftPadding, Impl.Units.mediumHorizontalPadding)
        compare(tip.rightPadding, Impl.Units.mediumHorizontalPadding)
        compare(tip.delay, Tapestra.Units.toolTipDelay)
        compare(tip.z, 999)
        compare(tip.closePolicy, Popup.CloseOnEscape | Popup.CloseOnPressOutsideParent | Popup.CloseOnReleaseOutsideParent)
        compare(tip.background.implicitWidth, Impl.Units.mediumControlHeight)
        compare(tip.background.implicitHeight, Impl.Units.mediumControlHeight)
        compare(tip.background.radius, Impl.Units.smallRadius)
        compare(tip.background.border.width, Impl.Units.smallBorder)
        compare(tip.background.border.color, Impl.Theme.separatorColor())
        compare(tip.contentItem.wrapMode, Text.WordWrap)
        compare(tip.contentItem.font, tip.font)
    }

    function test_contentWidth_data() {
        return [
            { tag: "short", text: "Save the document", lines: 1 },
            { tag: "long", text: "Words that go on and on, far beyond what one line of a tool tip holds, "
                                 + "so that the label has to wrap them onto a second and a third line", lines: -1 },
            { tag: "one long word", text: "W".repeat(120), lines: 1 },
        ]
    }

    function test_contentWidth(data) {
        const tip = createTip({ text: data.text })
        const preferred = tip.__preferredWidth
        const natural = naturalWidth(tip, data.text)
        if (data.tag === "short") {
            verify(natural < preferred)
            compare(tip.contentWidth, Math.ceil(natural) + 1)
        } else if (data.tag === "long") {
            verify(natural > preferred)
            // The first line's width: no wider than the preferred width, and the
            // next word would not have fitted.
            verify(tip.contentWidth <= Math.ceil(preferred) + 1, tip.contentWidth)
            const words = data.text.split(" ")
            let line = ""
            for (const word of words) {
                const next = line ? line + " " + word : word
                if (naturalWidth(tip, next) > preferred)
                    break
                line = next
            }
            compare(tip.contentWidth, Math.ceil(naturalWidth(tip, line)) + 1)
        } else {
            // A word is never broken: the box follows it.
            verify(natural > preferred)
            compare(tip.contentWidth, Math.ceil(natural) + 1)
        }
        compare(tip.implicitWidth, Math.max(Impl.Units.mediumControlHeight,
                                            tip.contentWidth + 2 * Impl.Units.mediumHorizontalPadding))

        tip.open()
        tryCompare(tip, "opened", true)
        compare(tip.contentItem.width, tip.availableWidth)
        if (data.lines > 0)
            compare(tip.contentItem.lineCount, data.lines)
        else
            verify(tip.contentItem.lineCount > 1)
        verify(!tip.contentItem.truncated)
        compare(tip.implicitHeight, Math.max(Impl.Units.mediumControlHeight,
                                             tip.contentItem.implicitHeight + 2 * Tapestra.Units.mediumSpacing))
        tip.close()
    }

    function test_emptyText() {
        const tip = createTip({ text: "" })
        compare(tip.contentWidth, 1)
        compare(tip.implicitWidth, Math.max(Impl.Units.mediumControlHeight, 1 + 2 * Impl.Units.mediumHorizontalPadding))
    }

    // 63.5 mm on the screen, whatever the device pixel ratio; the second run of
    // this check, at a ratio of 2, lives in the scaled suite.
    function test_preferredWidth() {
        const tip = createTip({ text: "Tip" })
        fuzzyCompare(tip.__preferredWidth, Screen.pixelDensity * 63.5, 1e-9)
        // Offscreen screens have 100 physical dots per inch: 2.5 in is 250 device pixels.
        fuzzyCompare(tip.__preferredWidth * Screen.devicePixelRatio, 250, 0.01)
    }

    // A content item in place of the label: its implicit width, rounded up, or
    // that of its only child when it has none.
    function test_fallbackWidth() {
        const tip = createTemporaryObject(replacedContentTip, anchorItem)
        compare(tip.contentWidth, 121)

        const empty = createTemporaryObject(emptyContentTip, anchorItem)
        compare(empty.contentWidth, 0)
        contentChild.createObject(empty.contentItem)
        compare(empty.contentChildren.length, 1)
        compare(empty.contentWidth, 40)
        contentChild.createObject(empty.contentItem)
        compare(empty.contentWidth, 0)
    }

    // Popups place themselves only while open.
    function openAtOnce(tip) {
        tip.enter = null
        tip.exit = null
        tip.open()
        tryCompare(tip, "opened", true)
    }

    function test_position() {
        const orphan = createTemporaryObject(tipComponent, null, { text: "Tip" })
        compare(orphan.parent, null)
        compare(orphan.x, 0)

        const tip = createTip({ text: "Tip" })
        compare(tip.parent, anchorItem)
        openAtOnce(tip)
        // Centred over the parent, halves rounded up.
        tip.implicitWidth = 50
        compare(tip.x, 26)
        compare(tip.y, -(tip.implicitHeight + Tapestra.Units.smallSpacing))
        tip.implicitWidth = 51
        compare(tip.x, 25)
    }

    function test_colors() {
        const tip = createTip({ text: "Tip with a <a href=\"x\">link</a>" })
        tip.open()
        tryCompare(tip, "opened", true)
        compare(tip.Tapestra.Theme.colorSet, Tapestra.Theme.Tooltip)
        compare(tip.background.color, tooltipSet.Tapestra.Theme.backgroundColor)
        compare(tip.contentItem.color, tooltipSet.Tapestra.Theme.textColor)
        compare(tip.contentItem.linkColor, tooltipSet.Tapestra.Theme.linkColor)
        verify(!Qt.colorEqual(tip.background.color, anchorItem.Tapestra.Theme.backgroundColor),
               "the Tooltip set must differ from the parent's Selection set for this test to show anything")
        // The large shadow exists while the tip shows.
        const shadow = tip.background.children[0]
        verify(shadow.item, "shadow loaded")
        tip.close()
    }

    // Samples the tool tip's opacity from open (or close) until the fade ends.
    function fade(tip, start, done) {
        const samples = []
        const record = () => samples.push(tip.opacity)
        tip.opacityChanged.connect(record)
        const started = Date.now()
        start()
        tryVerify(done, 3000)
        const elapsed = Date.now() - started
        tip.opacityChanged.disconnect(record)
        return { samples: samples, elapsed: elapsed }
    }

    function test_fade() {
        const tip = createTip({ text: "Fading" })
        const duration = Tapestra.Units.shortDuration
        verify(duration >= 50, "a fade too short to observe: " + duration)

        const fadeIn = fade(tip, () => tip.open(), () => tip.opened && tip.opacity === 1)
        verify(fadeIn.elapsed >= duration * 0.8, "fade-in took " + fadeIn.elapsed + " ms")
        verify(fadeIn.samples.some(o => o > 0 && o < 1), "in-between opacities: " + fadeIn.samples)

        const fadeOut = fade(tip, () => tip.close(), () => !tip.visible)
        verify(fadeOut.elapsed >= duration * 0.8, "fade-out took " + fadeOut.elapsed + " ms")
        verify(fadeOut.samples.some(o => o > 0 && o < 1), "in-between opacities: " + fadeOut.samples)
    }

    function test_closePolicy() {
        const tip = createTip({ text: "Tip" })
        openAtOnce(tip)

        mouseClick(anchorItem, 10, 10)
        verify(tip.opened, "a press on the parent leaves it open")

        mouseClick(testCase, 20, 20)
        tryCompare(tip, "visible", false)

        // Popups take Escape through their key handling, so only a focused tip sees it.
        tip.focus = true
        tip.open()
        tryCompare(tip, "opened", true)
        keyClick(Qt.Key_Escape)
        tryCompare(tip, "visible", false)
    }

    // A tool tip that dims shows the style's layer behind it, whether it dims from
    // the start or later, the modal kind for a modal one; one that does not dims nothing.
    function test_dimLayers_data() {
        return [
            { tag: "dims from the start", component: dimmingTipComponent, change: {}, layer: "dim" },
            { tag: "made modal", component: tipComponent, change: { modal: true }, layer: "modal" },
            { tag: "made to dim", component: tipComponent, change: { dim: true }, layer: "dim" },
            { tag: "modal, not dimming", component: tipComponent, change: { modal: true, dim: false }, layer: "" },
            { tag: "plain", component: tipComponent, change: {}, layer: "" },
        ]
    }

    function test_dimLayers(data) {
        const tip = createTemporaryObject(data.component, anchorItem, { text: "Tip" })
        for (const name in data.change)
            tip[name] = data.change[name]
        openAtOnce(tip)
        const layers = tip.T.Overlay.overlay.children.filter(c => c instanceof Impl.OverlayDimBackground)
        compare(layers.length, data.layer ? 1 : 0)
        if (data.layer)
            compare(layers[0] instanceof Impl.OverlayModalBackground, data.layer === "modal")
        tip.close()
        tryCompare(tip, "visible", false)
    }
}
