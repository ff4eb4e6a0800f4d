import QtQuick
import QtQuick.Controls
import QtQuick.Templates as T
import QtTest
import org.orvik.tapestra as Tapestra
import org.orvik.tamsel as Style
import org.orvik.tamsel.impl as Impl

TextTestCase {
    id: testCase
    name: "ComboBox"

    Component {
        id: comboComponent
        ComboBox {
            x: 100
            y: 40
            model: ["First", "Second", "Third"]
        }
    }
    // Counts the wheel events that reach what lies behind the box.
    Component {
        id: wheelCatcher
        MouseArea {
            property int wheels: 0
            anchors.fill: parent
            onWheel: wheel => ++wheels
        }
    }

    function create(properties, parentItem) {
        const control = createTemporaryObject(comboComponent, parentItem ?? testCase, properties ?? {})
        verify(control)
        return control
    }

    // The editable box's parts: the separator, loaded only while the box is
    // editable, holds the pressed arrow zone.
    function separatorOf(control) {
        const loader = control.background.children.find(c => c instanceof Loader && !!c.item
                                                             && c.item.width === Impl.Units.smallBorder)
        return loader ? loader.item : null
    }
    function pressedBgOf(control) {
        const separator = separatorOf(control)
        return separator ? separator.children.find(c => "leftRadius" in c) : null
    }
    function listOf(control) {
        return control.popup.contentItem as ListView
    }
    function openPopup(control) {
        control.popup.enter = null
        control.popup.exit = null
        control.popup.open()
        tryCompare(control.popup, "opened", true)
        waitForItemPolished(listOf(control))
    }

    function test_modes_data() {
        return [
            { tag: "not editable", editable: false },
            { tag: "editable", editable: true },
        ]
    }
    function test_modes(data) {
        checkMetrics()
        const box = create({ editable: data.editable, currentIndex: 1 })
        const field = box.contentItem
        verify(field instanceof Style.TextField)
        compare(box.Tapestra.Theme.colorSet, data.editable ? Tapestra.Theme.View : Tapestra.Theme.Button)
        compare(box.Tapestra.Theme.inherit, false)
        compare(box.spacing, mediumSpacing)
        compare(field.enabled, data.editable)
        compare(field.readOnly, !data.editable)
        compare(field.autoScroll, data.editable)
        compare(field.background, null)
        compare(field.text, "Second")
        compare(field.leftPadding, mediumHorizontalPadding)
        compare(field.rightPadding, 0)
        // The field's own theme would give the disabled colour.
        compareColor(field.color, box.Tapestra.Theme.textColor, "text")
        // Shown only on an editable box; a box that is not editable builds neither part.
        if (data.editable)
            verify(separatorOf(box).visible)
        else
            compare(separatorOf(box), null)
        const zone = 2 * mediumSpacing + Tapestra.Units.iconSizes.sizeForLabels
        compare(box.__indicatorMargin, zone)
        compare(box.rightPadding, box.horizontalPadding + zone)
        compare(box.leftPadding, box.horizontalPadding)
        compare(box.indicator.source, "arrow-down")
        compare(box.indicator.width, Tapestra.Units.iconSizes.sizeForLabels)
        compare(box.indicator.x, box.leftPadding + box.availableWidth + mediumSpacing)
        compare(field.x + field.width, box.width - box.rightPadding)
        // A short text leaves the background's width.
        compare(box.implicitWidth, 200)

        // Pressing shows the arrow zone's highlight only on an editable box.
        const pressed = pressedBgOf(box)
        compare(!!pressed, data.editable)
        mousePress(box, box.width - 5, box.height / 2)
        verify(box.down)
        compare(field.readOnly, true, "no edits while pressed")
        if (data.editable) {
            verify(pressed.visible)
            compare(pressed.opacity, 1)
        }
        mouseRelease(box, box.width - 5, box.height / 2)
        // Down, and highlighted, as long as the popup is open.
        verify(box.popup.visible)
        if (data.editable)
            verify(pressed.visible)
        box.popup.close()
        if (data.editable)
            tryVerify(() => !pressed.visible)
        compare(separatorOf(box) !== null, data.editable, "no parts appear on a box that is not editable")
    }

    // Full strength at once on press; a fade of the short duration, then hidden.
    function test_pressedFade() {
        stretchDurations(400, 800)
        const box = create({ editable: true })
        const pressed = pressedBgOf(box)
        const zone = pressed.mapToItem(box.background, 0, 0)
        compare(zone.x, separatorOf(box).x)
        compare(zone.x + pressed.width, box.width)
        compare(zone.y, 0)
        compare(pressed.height, box.background.height)
        compare(pressed.topRightRadius, cornerRadius)
        compare(pressed.topLeftRadius, 0)
        mousePress(box, box.width - 5, box.height / 2)
        compare(pressed.opacity, 1)
        mouseRelease(box, box.width - 5, box.height / 2)
        const popup = box.popup
        popup.exit = null
        const fade = sample(pressed, "visible", () => popup.close(), () => !pressed.visible)
        if (!animationsOff)
            verify(fade.elapsed >= 400 * 0.8, "hidden after " + fade.elapsed + " ms")
    }

    // The arrow zone lights the separator with a short motion; the text part does not.
    function test_separatorHover() {
        stretchDurations(400, 800)
        const box = create({ editable: true, hoverEnabled: true })
        verify(box.contentItem.hoverEnabled, "the field follows the box")
        const separator = separatorOf(box)
        const plain = Impl.Theme.separatorColor()
        const focus = box.Tapestra.Theme.focusColor
        compareColor(separator.color, plain, "at rest")
        mouseMove(box, box.contentItem.x + 10, box.height / 2)
        verify(box.hovered && box.contentItem.hovered)
        wait(50)
        compareColor(separator.color, plain, "over the text")
        const samples = []
        const record = () => samples.push(Qt.color(separator.color))
        separator.colorChanged.connect(record)
        mouseMove(box, box.width - 5, box.height / 2)
        verify(box.hovered && !box.contentItem.hovered)
        if (animationsOff)
            compareColor(separator.color, focus, "lit at once with animations off")
        tryVerify(() => sameColor(separator.color, focus), 2000, "lit over the arrow")
        separator.colorChanged.disconnect(record)
        if (!animationsOff) {
            verify(samples.some(c => !sameColor(c, plain) && !sameColor(c, focus)),
                   "in-between colours: " + samples)
        }
        mouseMove(testCase, 5, 5)
        compareColor(separator.color, plain, "back at once on leaving")
    }

    // Keyboard focus alone lights the separator at once.
    function test_separatorFocus() {
        stretchDurations(400, 800)
        const box = create({ editable: true })
        box.forceActiveFocus(Qt.TabFocusReason)
        verify(box.visualFocus)
        compareColor(separatorOf(box).color, box.Tapestra.Theme.focusColor, "lit at once")
        box.focus = false
        compareColor(separatorOf(box).color, Impl.Theme.separatorColor(), "plain at once")
    }

    function test_mirrored_data() {
        return [
            { tag: "inherited", inherited: true },
            { tag: "on the box alone", inherited: false },
        ]
    }
    function test_mirrored(data) {
        const parentItem = data.inherited ? mirroredParent(testCase) : testCase
        const box = create({ editable: true }, parentItem)
        if (!data.inherited)
            box.LayoutMirroring.enabled = true
        verify(box.mirrored)
        const zone = box.__indicatorMargin
        compare(box.leftPadding, box.horizontalPadding + zone)
        compare(box.rightPadding, box.horizontalPadding)
        compare(box.indicator.x, box.leftPadding - mediumSpacing - box.indicator.width)
        compare(box.contentItem.x, box.leftPadding)
        compare(box.contentItem.leftPadding, 0)
        compare(box.contentItem.rightPadding, mediumHorizontalPadding)
        compare(box.contentItem.effectiveHorizontalAlignment, Qt.AlignRight, "the text away from the arrow")
        const separator = separatorOf(box)
        compare(separator.x + separator.width, box.leftPadding)
        const pressed = pressedBgOf(box)
        compare(pressed.mapToItem(box.background, 0, 0).x, 0)
        compare(pressed.width, box.leftPadding)
        compare(pressed.topLeftRadius, cornerRadius)
        compare(pressed.bottomLeftRadius, cornerRadius)
        compare(pressed.topRightRadius, 0)
        mousePress(box, 5, box.height / 2)
        verify(pressed.visible)
        mouseRelease(box, 5, box.height / 2)
        box.popup.close()
    }

    function test_noIndicator() {
        const box = create()
        box.indicator.visible = false
        compare(box.__indicatorMargin, 0)
        compare(box.leftPadding, box.horizontalPadding)
        compare(box.rightPadding, box.horizontalPadding)
        box.indicator.visible = true
        box.indicator.width = 0
        compare(box.__indicatorMargin, 0)
    }

    // The separator spans the field's text area, not the whole box.
    function test_separatorSpan() {
        const box = create({ editable: true })
        const separator = separatorOf(box)
        compare(separator.y, box.topPadding + box.contentItem.topPadding)
        compare(separator.height, box.background.height - box.topPadding - box.bottomPadding
                                  - box.contentItem.topPadding - box.contentItem.bottomPadding)
    }

    function test_wheel_data() {
        return [
            { tag: "one notch down", start: 0, steps: [-15], index: 1 },
            { tag: "one notch up", start: 2, steps: [15], index: 1 },
            { tag: "fast scrolling moves one", start: 0, steps: [-45], index: 1 },
            { tag: "14 degrees move nothing", start: 1, steps: [-14], index: 1 },
            { tag: "14 then 1", start: 1, steps: [-14, -1], index: 2 },
            { tag: "accumulates both ways", start: 1, steps: [-10, 4, -9], index: 2 },
            { tag: "up at the first entry resets", start: 0, steps: [10, -10, -5], index: 1 },
            { tag: "down at the last entry resets", start: 2, steps: [-10, 10, 5], index: 1 },
        ]
    }
    function test_wheel(data) {
        const box = create({ currentIndex: data.start })
        for (const degrees of data.steps)
            mouseWheel(box, box.width / 2, box.height / 2, 0, degrees * 8)
        compare(box.currentIndex, data.index)
    }

    function test_wheelPassesThrough_data() {
        return [
            { tag: "no entry", model: [], open: false, passes: true },
            { tag: "one entry", model: ["Only"], open: false, passes: true },
            { tag: "two entries", model: ["One", "Two"], open: false, passes: false },
            { tag: "popup open", model: ["One", "Two"], open: true, passes: true },
        ]
    }
    function test_wheelPassesThrough(data) {
        const catcher = createTemporaryObject(wheelCatcher, testCase)
        const box = create({ model: data.model }, catcher)
        if (data.open)
            openPopup(box)
        // Over the box, clear of the open popup below it.
        mouseWheel(box, box.width / 2, 2, 0, -120)
        compare(catcher.wheels, data.passes ? 1 : 0)
        compare(box.currentIndex, data.passes ? (data.model.length > 0 ? 0 : -1) : 1)
    }

    // Never narrower than the box; a wider one overhangs both sides evenly.
    function test_popupWidth_data() {
        return [
            { tag: "short entries", model: ["A", "B"], wider: false },
            { tag: "a long entry", model: ["A", "An entry far, far longer than the box is wide, so that it needs room"],
              wider: true },
        ]
    }
    function test_popupWidth(data) {
        const box = create({ model: data.model, x: 200 })
        openPopup(box)
        const popup = box.popup
        compare(popup.padding, smallSpacing)
        compare(popup.y, box.height)
        const list = listOf(box)
        const items = list.contentItem.children.filter(c => c instanceof Style.MenuItem)
        compare(items.length, data.model.length)
        const widest = Math.max(...items.map(i => i.implicitWidth))
        compare(popup.implicitWidth, widest + 2 * smallSpacing)
        if (data.wider) {
            verify(popup.implicitWidth > box.width)
            compare(popup.width, popup.implicitWidth)
            compare(popup.x, (box.width - popup.width) / 2)
            // Nothing cut off: the entry's text is whole.
            const long = items.find(i => i.text.length > 10)
            compare(long.width, list.width)
            verify(!long.contentItem.children.some(c => c.truncated === true), "the long entry is not elided")
        } else {
            compare(popup.width, box.width)
            compare(popup.x, 0)
        }
    }

    // Entries keep no room for indicators, icons or arrows; the highlight is round everywhere.
    function test_entries() {
        const box = create({ currentIndex: 1 })
        openPopup(box)
        const list = listOf(box)
        const items = list.contentItem.children.filter(c => c instanceof Style.MenuItem)
        for (const item of items) {
            verify(!item.__reserveSpaceForIndicator && !item.__reserveSpaceForIcon && !item.__reserveSpaceForArrow)
            compare(item.implicitWidth, item.leftPadding + item.implicitContentWidth + item.rightPadding)
            compare(item.width, list.width)
            compare(item.hoverEnabled, box.hoverEnabled)
        }
        compare(items.map(i => i.text).join(","), "First,Second,Third")
        compare(items.filter(i => i.highlighted).length, 1)
        verify(items[1].highlighted)
        const highlight = list.highlightItem as Impl.ListViewHighlight
        verify(highlight)
        verify(highlight.alwaysCurveCorners)
        compare(highlight.topLeftRadius, Impl.Units.smallRadius)
        compare(highlight.bottomRightRadius, Impl.Units.smallRadius)
        compare(list.highlightMoveDuration, Tapestra.Units.shortDuration)
        compare(list.highlightMoveVelocity, Tapestra.Units.gridUnit * 20)
        verify(list.keyNavigationWraps)
        verify(list.T.ScrollBar.vertical instanceof Style.ScrollBar)
        verify(!list.interactive)
        verify(!list.clip)
    }

    // Choosing from the keyboard and with the mouse.
    function test_choose() {
        const box = create()
        box.forceActiveFocus()
        openPopup(box)
        keyClick(Qt.Key_Down)
        compare(box.highlightedIndex, 1)
        keyClick(Qt.Key_Return)
        tryCompare(box.popup, "visible", false)
        compare(box.currentIndex, 1)
        openPopup(box)
        const items = listOf(box).contentItem.children.filter(c => c instanceof Style.MenuItem)
        mouseClick(items[2])
        tryCompare(box.popup, "visible", false)
        compare(box.currentIndex, 2)
    }

    // A list taller than the window flicks and clips.
    function test_longList() {
        const entries = []
        for (let i = 0; i < 60; ++i)
            entries.push("Entry " + i)
        const box = create({ model: entries })
        openPopup(box)
        const list = listOf(box)
        verify(list.contentHeight + box.topPadding + box.bottomPadding > testCase.Window.height)
        verify(list.interactive)
        verify(list.clip)
    }

    // Outside a window the popup has no margins; inside, it keeps the safe area's.
    function test_safeArea() {
        const orphan = createTemporaryObject(comboComponent, null)
        compare(orphan.popup.topMargin, 0)
        compare(orphan.popup.leftMargin, 0)

        const box = create()
        const overlay = box.T.Overlay.overlay
        compare(box.popup.topMargin, 0)
        overlay.SafeArea.additionalMargins.top = 20
        overlay.SafeArea.additionalMargins.left = 7
        compare(overlay.SafeArea.margins.top, 20)
        compare(box.popup.topMargin, 20)
        compare(box.popup.leftMargin, 7)
        compare(box.popup.rightMargin, 0)
        compare(box.popup.bottomMargin, 0)
        overlay.SafeArea.additionalMargins.top = 0
        overlay.SafeArea.additionalMargins.left = 0
    }

    // The field takes the box's palette from its parent item, as every child does.
    function test_palette() {
        const box = create({ editable: true })
        box.palette.text = "#123456"
        compareColor(box.contentItem.palette.text, "#123456", "the field's palette")
    }

    // The editable parts come and go with the mode.
    function test_editableToggle() {
        const box = create()
        compare(separatorOf(box), null)
        box.editable = true
        const separator = separatorOf(box)
        verify(separator)
        compare(separator.x, box.width - box.rightPadding)
        compare(pressedBgOf(box).x + separator.x + pressedBgOf(box).width, box.width)
        box.editable = false
        compare(separatorOf(box), null)
    }
}
