import QtQuick
import QtQuick.Controls
import QtQuick.Templates as T
import QtTest
import org.orvik.tapestra as Tapestra
import org.orvik.tamsel.impl as Impl

TextTestCase {
    id: testCase
    name: "TextFields"

    Component {
        id: fieldComponent
        TextField {}
    }
    Component {
        id: areaComponent
        TextArea {}
    }
    Component {
        id: measureComponent
        Text {}
    }
    // Colours unlike the View set's, for the controls that take their parent's.
    Component {
        id: selectionParent
        Item {
            width: 400
            height: 200
            Tapestra.Theme.colorSet: Tapestra.Theme.Selection
            Tapestra.Theme.inherit: false
        }
    }

    function create(component, properties, parentItem) {
        const control = createTemporaryObject(component, parentItem ?? testCase, properties ?? {})
        verify(control)
        return control
    }

    function naturalWidth(control, text) {
        return createTemporaryObject(measureComponent, testCase, { text: text, font: control.font }).contentWidth
    }

    function test_metrics_data() {
        return [
            { tag: "field", component: fieldComponent, vertical: largeSpacing },
            { tag: "area", component: areaComponent, vertical: mediumSpacing },
        ]
    }
    function test_metrics(data) {
        checkMetrics()
        const control = create(data.component)
        compare(control.leftPadding, mediumHorizontalPadding)
        compare(control.rightPadding, mediumHorizontalPadding)
        compare(control.topPadding, data.vertical)
        compare(control.bottomPadding, data.vertical)
        compare(control.implicitWidth, 200)
        compare(control.background.implicitHeight, mediumControlHeight)
        compare(control.background.radius, cornerRadius)
        compare(control.selectByMouse, true)
        compare(control.Tapestra.Theme.colorSet, Tapestra.Theme.View)
        compareColor(control.color, control.Tapestra.Theme.textColor, "text")
        compareColor(control.selectionColor, control.Tapestra.Theme.highlightColor, "selection")
        compareColor(control.selectedTextColor, control.Tapestra.Theme.highlightedTextColor, "selected text")
        compareColor(control.placeholderTextColor, control.Tapestra.Theme.disabledTextColor, "placeholder")
        // Inside the paddings, as wide as its text up to the room there, and cut
        // short with an ellipsis beyond.
        const placeholder = placeholderOf(control)
        control.placeholderText = "Name"
        compare(placeholder.x, control.leftPadding)
        compare(placeholder.y, control.topPadding)
        compare(placeholder.width, placeholder.implicitWidth)
        compare(placeholder.height, control.height - control.topPadding - control.bottomPadding)
        compare(placeholder.elide, Text.ElideRight)
        // A text area would grow with it otherwise.
        control.width = 200
        control.placeholderText = "A placeholder far longer than the two hundred pixels of the field"
        compare(placeholder.width, control.width - control.leftPadding - control.rightPadding)
        verify(placeholder.truncated)
    }

    // A text area's own side padding moves both sides; the vertical one both ends.
    function test_areaPaddings() {
        const area = create(areaComponent)
        area.horizontalPadding = 3
        compare(area.leftPadding, 3)
        compare(area.rightPadding, 3)
        area.padding = 11
        compare(area.topPadding, 11)
        compare(area.bottomPadding, 11)
        compare(area.leftPadding, 3)
    }

    function test_implicitWidth_data() {
        const long = "A text much longer than any field of two hundred pixels could show"
        return [
            { tag: "field, empty", component: fieldComponent, text: "", placeholder: "" },
            { tag: "field, long text", component: fieldComponent, text: long, placeholder: "" },
            { tag: "field, long placeholder", component: fieldComponent, text: "", placeholder: long },
            { tag: "bare field, text", component: fieldComponent, text: "Some text", placeholder: "x", bare: true },
            { tag: "bare field, placeholder", component: fieldComponent, text: "x", placeholder: long, bare: true },
            { tag: "area, empty", component: areaComponent, text: "", placeholder: "" },
            { tag: "area, long line", component: areaComponent, text: long + "\nshort", placeholder: "", grows: long },
            { tag: "area, long placeholder", component: areaComponent, text: "", placeholder: long, grows: long },
        ]
    }
    function test_implicitWidth(data) {
        const control = create(data.component, { text: data.text, placeholderText: data.placeholder })
        if (data.bare)
            control.background = null
        const sides = control.leftPadding + control.rightPadding
        if (data.bare) {
            const widest = Math.max(control.contentWidth, placeholderOf(control).implicitWidth)
            verify(widest % 1 !== 0 || widest > 0)
            compare(control.implicitWidth, Math.ceil(widest) + sides)
        } else if (data.grows) {
            verify(naturalWidth(control, data.grows) + sides > 200)
            fuzzyCompare(control.implicitWidth, naturalWidth(control, data.grows) + sides, 1)
        } else {
            compare(control.implicitWidth, 200)
        }
        compare(control.implicitHeight, Math.max(mediumControlHeight,
                                                 control.contentHeight + control.topPadding + control.bottomPadding))
    }

    function test_placeholder_data() {
        return [
            { tag: "field, left", component: fieldComponent, centred: false },
            { tag: "field, centred", component: fieldComponent, centred: true },
            { tag: "area, left", component: areaComponent, centred: false },
            { tag: "area, centred", component: areaComponent, centred: true },
        ]
    }
    function test_placeholder(data) {
        const control = create(data.component, { placeholderText: "Name" })
        if (data.centred)
            control.horizontalAlignment = Qt.AlignHCenter
        const placeholder = placeholderOf(control)
        compare(placeholder.text, "Name")
        compare(placeholder.horizontalAlignment, control.horizontalAlignment)
        compare(placeholder.verticalAlignment, control.verticalAlignment)
        compare(placeholder.x, data.centred
                ? control.leftPadding + Math.round((control.width - control.leftPadding - control.rightPadding
                                                    - placeholder.width) / 2)
                : control.leftPadding)
        verify(placeholder.visible)

        control.forceActiveFocus()
        compare(placeholder.visible, !data.centred, "focus hides only a centred placeholder")
        keyClick(Qt.Key_A)
        compare(control.text, "a")
        verify(!placeholder.visible, "typing hides it")
        keyClick(Qt.Key_Backspace)
        compare(placeholder.visible, !data.centred)
        control.focus = false
        verify(placeholder.visible, "shown again once focus goes")
    }

    function test_visualFocus_data() {
        return [
            { tag: "field, tab", component: fieldComponent, reason: Qt.TabFocusReason, ring: true },
            { tag: "field, backtab", component: fieldComponent, reason: Qt.BacktabFocusReason, ring: true },
            { tag: "field, shortcut", component: fieldComponent, reason: Qt.ShortcutFocusReason, ring: true },
            { tag: "field, mouse", component: fieldComponent, reason: Qt.MouseFocusReason, ring: false },
            { tag: "field, other", component: fieldComponent, reason: Qt.OtherFocusReason, ring: false },
            { tag: "field, popup", component: fieldComponent, reason: Qt.PopupFocusReason, ring: false },
            { tag: "area, tab", component: areaComponent, reason: Qt.TabFocusReason, ring: true },
            { tag: "area, mouse", component: areaComponent, reason: Qt.MouseFocusReason, ring: false },
        ]
    }
    function test_visualFocus(data) {
        const control = create(data.component)
        const ring = focusRing(control.background)
        verify(ring)
        compareColor(control.background.border.color, Impl.Theme.buttonSeparatorColor(), "plain border")
        control.forceActiveFocus(data.reason)
        if (animationsOff)
            compareColor(control.background.border.color, control.Tapestra.Theme.focusColor, "at once")
        compare(control.visualFocus, data.ring)
        compare(ring.visible, data.ring)
        tryVerify(() => sameColor(control.background.border.color, control.Tapestra.Theme.focusColor),
                  1000, "focused border")
        control.focus = false
        verify(!control.visualFocus)
        verify(!ring.visible)
    }

    // Real key presses: Tab to the second field, Shift+Tab back to the first.
    function test_tabChain() {
        const first = create(fieldComponent)
        const second = create(fieldComponent, { y: 50 })
        first.forceActiveFocus(Qt.MouseFocusReason)
        verify(!first.visualFocus)
        keyClick(Qt.Key_Tab)
        verify(second.activeFocus)
        verify(second.visualFocus)
        keyClick(Qt.Key_Backtab)
        verify(first.activeFocus)
        verify(first.visualFocus)
        mouseClick(second)
        verify(second.activeFocus)
        verify(!second.visualFocus, "a click only colours the border")
    }

    function test_cursor_data() {
        return [
            { tag: "field", component: fieldComponent },
            { tag: "area", component: areaComponent },
        ]
    }
    function test_cursor(data) {
        const control = create(data.component, { text: "Some words" })
        control.forceActiveFocus()
        const cursor = cursorDelegate(control)
        verify(cursor)
        verify(cursor.visible)
        verify(cursor.item, "the line exists while shown")
        compare(cursor.target, control)
        control.select(0, 4)
        verify(!cursor.visible, "hidden with a selection")
        verify(!cursor.item)
        control.deselect()
        verify(cursor.visible)
        control.readOnly = true
        verify(!cursor.visible, "hidden while read-only")
        control.readOnly = false
        control.focus = false
        verify(!cursor.visible, "hidden without focus")
        verify(!cursor.item)
    }

    // Every field's cursor is made from one component, yet follows its own field.
    function test_cursorPerControl_data() {
        return test_cursor_data()
    }
    function test_cursorPerControl(data) {
        const first = create(data.component, { text: "Some words" })
        const second = create(data.component, { text: "Other words, longer", y: 100 })
        first.forceActiveFocus()
        second.forceActiveFocus()
        const firstCursor = cursorDelegate(first)
        const secondCursor = cursorDelegate(second)
        verify(firstCursor && secondCursor)
        verify(firstCursor !== secondCursor)
        compare(firstCursor.target, first)
        compare(secondCursor.target, second)
        verify(!firstCursor.visible, "the field that lost focus hides its cursor")
        verify(secondCursor.visible)
        second.cursorPosition = second.length
        // Within a pixel: a text area places its cursor item itself as well.
        verify(Math.abs(secondCursor.x - second.cursorRectangle.x) < 1,
               secondCursor.x + " at " + second.cursorRectangle.x)
        verify(secondCursor.x > 0)
        first.forceActiveFocus()
        verify(firstCursor.visible)
        verify(!secondCursor.visible)
    }

    // Characters under a mouse drag on the desktop, whole words in tablet mode.
    function test_mouseSelection_data() {
        return [
            { tag: "field, desktop", component: fieldComponent, tablet: false, selected: "ll" },
            { tag: "field, tablet", component: fieldComponent, tablet: true, selected: "hello" },
            { tag: "area, desktop", component: areaComponent, tablet: false, selected: "ll" },
            { tag: "area, tablet", component: areaComponent, tablet: true, selected: "hello" },
        ]
    }
    // The first x, in the control's coordinates, that puts the cursor at position.
    function xAtPosition(control, position, y) {
        for (let x = 0; x < control.width; ++x) {
            if (control.positionAt(x, y) === position)
                return x
        }
        fail("no x for position " + position)
    }
    function test_mouseSelection(data) {
        Tapestra.Settings.tabletMode = data.tablet
        const control = create(data.component, { text: "hello world" })
        compare(control.mouseSelectionMode, data.tablet ? TextInput.SelectWords : TextInput.SelectCharacters)
        const y = control.height / 2
        const x2 = xAtPosition(control, 2, y)
        const x4 = xAtPosition(control, 4, y)
        mouseDrag(control, x2, y, x4 - x2, 0)
        compare(control.selectedText, data.selected)
    }

    function test_colourSet_data() {
        return [
            { tag: "field with background", component: fieldComponent, change: "none", inherits: false },
            { tag: "field without background", component: fieldComponent, change: "remove", inherits: true },
            { tag: "field with hidden background", component: fieldComponent, change: "hide", inherits: true },
            { tag: "area with background", component: areaComponent, change: "none", inherits: false },
            { tag: "area without background", component: areaComponent, change: "remove", inherits: true },
            { tag: "area with hidden background", component: areaComponent, change: "hide", inherits: false },
        ]
    }
    function test_colourSet(data) {
        const parentItem = createTemporaryObject(selectionParent, testCase)
        const control = create(data.component, {}, parentItem)
        if (data.change === "remove")
            control.background = null
        else if (data.change === "hide")
            control.background.visible = false
        compare(control.Tapestra.Theme.inherit, data.inherits)
        verify(!sameColor(parentItem.Tapestra.Theme.textColor, testCase.Tapestra.Theme.textColor),
               "the Selection set's text differs from the View set's")
        const expected = data.inherits ? parentItem.Tapestra.Theme : control.Tapestra.Theme
        compareColor(control.color, data.inherits ? parentItem.Tapestra.Theme.textColor
                                                  : Tapestra.Theme.textColor, "text")
        verify(sameColor(control.color, parentItem.Tapestra.Theme.textColor) === data.inherits,
               "follows its parent only while inheriting")
        compareColor(control.selectionColor, expected.highlightColor, "selection")
    }

    // What a user sees of the border and the text of a disabled control: the
    // theme's disabled colour group, and nothing of the style's own.
    function test_disabled() {
        const field = create(fieldComponent, { text: "Text" })
        const enabledText = Qt.color(field.color)
        field.enabled = false
        compareColor(field.color, field.Tapestra.Theme.textColor, "the theme's own text colour")
        verify(!sameColor(field.color, enabledText), "the disabled group's text differs")
        compare(field.opacity, 1)
    }

    function test_mirrored_data() {
        return [
            { tag: "field, inherited", component: fieldComponent, inherited: true },
            { tag: "field, alone", component: fieldComponent, inherited: false },
            { tag: "area, inherited", component: areaComponent, inherited: true },
            { tag: "area, alone", component: areaComponent, inherited: false },
        ]
    }
    // The placeholder stands where the control's text does: at the right edge
    // of a mirrored field. A text area aligns by its text's own direction.
    function test_mirrored(data) {
        const parentItem = data.inherited ? mirroredParent(testCase) : testCase
        const control = create(data.component, { placeholderText: "Name", width: 300 }, parentItem)
        if (!data.inherited)
            control.LayoutMirroring.enabled = true
        const placeholder = placeholderOf(control)
        const right = data.component === fieldComponent
        compare(control.effectiveHorizontalAlignment, right ? Qt.AlignRight : Qt.AlignLeft)
        verify(placeholder.width < (control.width - control.leftPadding - control.rightPadding) / 2)
        compare(placeholder.x, right ? control.width - control.rightPadding - placeholder.width : control.leftPadding)
        // What shows: ink inside the paddings only in the half where the text stands.
        const image = grabImage(control)
        const blank = image.pixel(Math.round(image.width / 2), Math.round(image.height / 2))
        const inkIn = (from, to) => {
            for (let y = control.topPadding; y < image.height - control.bottomPadding; ++y) {
                for (let x = from; x < to; ++x) {
                    if (!Qt.colorEqual(image.pixel(x, y), blank))
                        return true
                }
            }
            return false
        }
        const half = Math.floor(image.width / 2)
        compare(inkIn(half, image.width - control.rightPadding), right, "ink in the right half")
        compare(inkIn(control.leftPadding, half), !right, "ink in the left half")
    }
}
