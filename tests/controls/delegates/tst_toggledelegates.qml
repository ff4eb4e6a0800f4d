import QtQuick
import QtQuick.Controls
import QtTest
import org.orvik.tapestra as Tapestra
import org.orvik.tamsel.impl as Impl

TestCase {
    id: testCase
    name: "ToggleDelegates"
    width: 400
    height: 400
    visible: true
    when: windowShown

    Component {
        id: checkComponent
        CheckDelegate {}
    }
    Component {
        id: radioComponent
        RadioDelegate {}
    }
    Component {
        id: switchComponent
        SwitchDelegate {}
    }
    Component {
        id: swipeComponent
        SwipeDelegate {}
    }
    // A content item without the style's flags.
    Component {
        id: plainContent
        Item {}
    }

    readonly property var kinds: [
        { kind: "check", component: checkComponent, toggle: true },
        { kind: "radio", component: radioComponent, toggle: true },
        { kind: "switch", component: switchComponent, toggle: true },
        { kind: "swipe", component: swipeComponent, toggle: false },
    ]

    // Each case once per delegate kind.
    function perKind(cases) {
        const rows = []
        for (const k of kinds) {
            for (const c of cases)
                rows.push(Object.assign({}, k, c, { tag: k.kind + ": " + c.tag }))
        }
        return rows
    }

    // Every warning is a fault: binding loops, failed bindings, bad anchors.
    function init() {
        failOnWarning(/./)
    }

    // Equal left and right paddings: the indicator's side is known without the
    // delegate's final width, which comes from the paddings. At the implicit width and
    // at given widths, and while the user drags across the indicator.
    function test_equalPaddings_data() {
        const rows = []
        for (const k of kinds.filter(k => k.toggle)) {
            for (const padding of [16, 20, 100]) {
                for (const width of [0, 300, 500]) {
                    rows.push(Object.assign({}, k, { tag: `${k.kind}: ${padding}/${padding} width ${width || "implicit"}`,
                                                    padding: padding, width: width }))
                }
            }
        }
        return rows
    }
    function test_equalPaddings(data) {
        const properties = { text: "Option", leftPadding: data.padding, rightPadding: data.padding }
        if (data.width)
            properties.width = data.width
        const delegate = createTemporaryObject(data.component, testCase, properties)
        verify(delegate)
        const indicator = delegate.indicator
        const content = delegate.contentItem
        compare(indicator.x, delegate.width - indicator.width - data.padding)
        verify(content.oppositeSideIndicator)
        compare(content.rightPadding, indicator.width + delegate.spacing)
        verify(content.x + content.labelRect.x + content.labelRect.width <= indicator.x - delegate.spacing + 0.5,
               "the label ends before the indicator")
        if (!data.width)
            compare(delegate.implicitWidth, content.implicitWidth + 2 * data.padding)
        const y = indicator.y + indicator.height / 2
        mousePress(delegate, indicator.x + indicator.width / 2, y)
        for (const dx of [-10, -30, 10, 30])
            mouseMove(delegate, indicator.x + indicator.width / 2 + dx, y)
        mouseRelease(delegate, indicator.x + indicator.width / 2 + 30, y)
        compare(indicator.x, delegate.width - indicator.width - data.padding)
    }

    function create(data, properties) {
        const delegate = createTemporaryObject(data.component, testCase,
                                               Object.assign({ width: 300 }, properties))
        verify(delegate)
        return delegate
    }

    function test_geometry_data() {
        return perKind([{ tag: "text" }])
    }

    function test_geometry(data) {
        const delegate = create(data, { text: "Option" })
        compare(delegate.padding, Tapestra.Units.mediumSpacing)
        compare(delegate.topPadding, Tapestra.Units.mediumSpacing)
        compare(delegate.bottomPadding, Tapestra.Units.mediumSpacing)
        compare(delegate.spacing, Tapestra.Units.mediumSpacing)
        compare(delegate.icon.width, Tapestra.Units.iconSizes.sizeForLabels)
        compare(delegate.icon.height, Tapestra.Units.iconSizes.sizeForLabels)
        compare(delegate.leftInset, 0)
        compare(delegate.rightInset, 0)
        compare(delegate.topInset, 0)
        compare(delegate.bottomInset, 0)
        compare(delegate.background.x, 0)
        compare(delegate.background.width, delegate.width)
        compare(delegate.background.height, delegate.height)
        compare(delegate.clip, !data.toggle)
        verify(!delegate.hoverEnabled || Qt.styleHints.useHoverEffects)

        compare(delegate.implicitWidth, Math.max(delegate.implicitContentWidth + delegate.leftPadding + delegate.rightPadding,
                                                 delegate.implicitIndicatorWidth + delegate.leftPadding + delegate.rightPadding))
        verify(delegate.implicitHeight >= delegate.implicitContentHeight + 2 * Tapestra.Units.mediumSpacing)
        verify(delegate.implicitHeight >= delegate.implicitIndicatorHeight + 2 * Tapestra.Units.mediumSpacing)
    }

    // left/right: "unit" (the wider text-edge padding) or "plain" (horizontalPadding).
    function test_paddings_data() {
        const rows = perKind([
            { tag: "text only", display: AbstractButton.TextBesideIcon, icon: "", text: "Option",
              left: "unit", toggleRight: "plain", swipeRight: "unit" },
            { tag: "TextOnly with icon", display: AbstractButton.TextOnly, icon: "document-open", text: "Option",
              left: "unit", toggleRight: "plain", swipeRight: "unit" },
            { tag: "IconOnly", display: AbstractButton.IconOnly, icon: "document-open", text: "Option",
              left: "plain", toggleRight: "plain", swipeRight: "plain" },
            { tag: "icon beside text", display: AbstractButton.TextBesideIcon, icon: "document-open", text: "Option",
              left: "plain", toggleRight: "plain", swipeRight: "unit" },
            { tag: "icon beside no text", display: AbstractButton.TextBesideIcon, icon: "document-open", text: "",
              left: "plain", toggleRight: "plain", swipeRight: "plain" },
            { tag: "icon under text", display: AbstractButton.TextUnderIcon, icon: "document-open", text: "Option",
              left: "unit", toggleRight: "plain", swipeRight: "unit" },
            { tag: "hidden indicator", display: AbstractButton.TextBesideIcon, icon: "", text: "Option",
              hideIndicator: true, left: "unit", toggleRight: "unit", swipeRight: "unit" },
            { tag: "plain content, beside", display: AbstractButton.TextBesideIcon, icon: "", text: "Option",
              plain: true, hideIndicator: true, left: "plain", toggleRight: "plain", swipeRight: "plain" },
            { tag: "plain content, TextOnly", display: AbstractButton.TextOnly, icon: "", text: "Option",
              plain: true, hideIndicator: true, left: "unit", toggleRight: "plain", swipeRight: "plain" },
            { tag: "plain content, under", display: AbstractButton.TextUnderIcon, icon: "", text: "Option",
              plain: true, left: "unit", toggleRight: "plain", swipeRight: "plain" },
        ])
        // Mirroring keeps the paddings on their physical sides.
        const mirroredRows = rows.filter(r => !r.plain).map(r => Object.assign({}, r, { tag: r.tag + ", mirrored", mirrored: true }))
        return rows.concat(mirroredRows)
    }

    function test_paddings(data) {
        const properties = { text: data.text, display: data.display }
        if (data.plain)
            properties.contentItem = plainContent.createObject(testCase)
        const delegate = create(data, properties)
        delegate.icon.name = data.icon
        delegate.LayoutMirroring.enabled = !!data.mirrored
        if (data.hideIndicator && delegate.indicator) {
            // A check delegate hides its box when it is not checkable.
            if (data.kind === "check")
                delegate.checkable = false
            else
                delegate.indicator.visible = false
        }
        const unit = Impl.Units.mediumHorizontalPadding
        const plain = delegate.horizontalPadding
        compare(plain, Tapestra.Units.mediumSpacing)
        verify(unit !== plain, "the two paddings must differ for this test to show anything")
        const right = data.toggle ? data.toggleRight : data.swipeRight
        compare(delegate.leftPadding, data.left === "unit" ? unit : plain, "left")
        compare(delegate.rightPadding, right === "unit" ? unit : plain, "right")
    }

    function test_indicatorPlacement_data() {
        return perKind([
            { tag: "left-to-right", mirrored: false },
            { tag: "right-to-left", mirrored: true },
        ]).filter(r => r.toggle)
    }

    // The indicator stands at the trailing edge, and the label ends one spacing before it.
    function test_indicatorPlacement(data) {
        const delegate = create(data, { text: "Option" })
        delegate.LayoutMirroring.enabled = data.mirrored
        const indicator = delegate.indicator
        const content = delegate.contentItem
        verify(indicator.visible)
        if (data.mirrored) {
            compare(indicator.x, delegate.leftPadding)
            compare(delegate.leftPadding, Impl.Units.mediumHorizontalPadding)
            compare(delegate.rightPadding, Tapestra.Units.mediumSpacing)
            // The content's trailing padding is its left one when mirrored.
            verify(content.x + content.labelRect.x >= indicator.x + indicator.width + delegate.spacing)
        } else {
            compare(indicator.x + indicator.width, delegate.width - delegate.rightPadding)
            verify(content.x + content.labelRect.x + content.labelRect.width <= indicator.x - delegate.spacing)
        }
        compare(indicator.y + indicator.height / 2, delegate.topPadding + delegate.availableHeight / 2)
    }

    function test_implicitWidthCoversIndicator_data() {
        return perKind([{ tag: "indicator" }]).filter(r => r.toggle)
    }

    function test_implicitWidthCoversIndicator(data) {
        // The style's content keeps room for the indicator beside the text.
        const delegate = createTemporaryObject(data.component, testCase, { text: "Option" })
        const indicatorWidth = delegate.indicator.width
        verify(indicatorWidth > 0)
        verify(delegate.implicitContentWidth >= delegate.contentItem.labelRect.width + indicatorWidth + delegate.spacing)
        verify(delegate.implicitWidth >= delegate.leftPadding + delegate.contentItem.labelRect.width
               + delegate.spacing + indicatorWidth + delegate.rightPadding)

        // A content without width: the indicator term holds.
        const empty = createTemporaryObject(data.component, testCase,
                                            { text: "Option", contentItem: plainContent.createObject(testCase) })
        compare(empty.implicitContentWidth, 0)
        compare(empty.implicitWidth, empty.implicitIndicatorWidth + empty.leftPadding + empty.rightPadding)
    }

    function test_colors() {
        const delegate = createTemporaryObject(checkComponent, testCase, { text: "Option" })
        const reference = createTemporaryQmlObject("import QtQuick; Item {}", testCase)
        // No colour set of its own: the content follows the parent; the indicator is a button.
        compare(delegate.contentItem.color, reference.Tapestra.Theme.textColor)
        compare(delegate.indicator.Tapestra.Theme.colorSet, Tapestra.Theme.Button)
    }

    Component {
        id: swipeScene
        Rectangle {
            width: 300
            height: 60
            color: "magenta"
            property alias delegate: delegate
            SwipeDelegate {
                id: delegate
                x: 50
                width: 150
                height: 60
                text: "Swipe me"
                swipe.left: Rectangle {
                    width: 150
                    height: 60
                    color: "red"
                }
                swipe.right: Rectangle {
                    width: 150
                    height: 60
                    color: "blue"
                }
            }
        }
    }

    // The swipe finishes with a smoothed motion of 3 positions per second.
    function test_swipeTransition() {
        const scene = createTemporaryObject(swipeScene, testCase)
        const delegate = scene.delegate
        compare(delegate.swipe.position, 0)

        const positions = []
        const record = () => positions.push(delegate.swipe.position)
        delegate.swipe.positionChanged.connect(record)
        const started = Date.now()
        delegate.swipe.open(SwipeDelegate.Left)
        tryCompare(delegate.swipe, "position", 1, 2000)
        const elapsed = Date.now() - started
        delegate.swipe.positionChanged.disconnect(record)
        verify(positions.filter(p => p > 0 && p < 1).length > 1, "in-between positions: " + positions)
        verify(elapsed >= 250, "a whole swipe takes about a third of a second, took " + elapsed)

        // Moved aside, the row draws nothing beyond its own edges.
        const image = grabImage(scene)
        verify(Qt.colorEqual(image.pixel(125, 30), "red"), "the revealed item shows")
        verify(Qt.colorEqual(image.pixel(250, 30), "magenta"), "nothing drawn outside the row")

        delegate.swipe.close()
        tryCompare(delegate.swipe, "position", 0, 2000)

        // A drag released part-way finishes with the same smoothed motion.
        mousePress(delegate, 140, 30)
        for (let x = 130; x >= 40; x -= 10)
            mouseMove(delegate, x, 30)
        mouseRelease(delegate, 40, 30)
        const released = delegate.swipe.position
        verify(released > -1 && released < 0, "not at its end yet: " + released)
        tryCompare(delegate.swipe, "position", -1, 2000)
    }
}
