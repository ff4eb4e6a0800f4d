import QtQuick
import QtQuick.Controls
import QtQuick.Templates as T
import QtTest
import org.orvik.tapestra as Tapestra
import org.orvik.tamsel as Style
import org.orvik.tamsel.impl as Impl

TextTestCase {
    id: testCase
    name: "TextActions"

    Component {
        id: fieldComponent
        TextField {
            x: 100
            y: 150
            width: 300
        }
    }
    Component {
        id: areaComponent
        TextArea {
            x: 100
            y: 150
            width: 300
        }
    }
    Component {
        id: plainInputComponent
        TextInput {
            width: 200
            height: 30
        }
    }
    Component {
        id: bareBarComponent
        Style.MobileTextActionsToolBar {}
    }

    function create(component, properties) {
        const control = createTemporaryObject(component, testCase, properties ?? {})
        verify(control)
        return control
    }

    // The bar's three buttons, Cut, Copy and Paste, in the row of the open popup.
    function buttons(bar) {
        const row = (bar.item as T.Popup).contentItem
        return { cut: row.children[0], copy: row.children[1], paste: row.children[2] }
    }
    function shown(bar) {
        const b = buttons(bar)
        return [b.cut.visible ? "Cut" : "", b.copy.visible ? "Copy" : "", b.paste.visible ? "Paste" : ""]
            .filter(s => s).join(",")
    }

    function pressAndHold(control, x, y) {
        mousePress(control, x, y)
        wait(Application.styleHints.mousePressAndHoldInterval + 100)
        mouseRelease(control, x, y)
    }

    // Puts text on the clipboard through a field of its own.
    function fillClipboard(text) {
        const source = create(plainInputComponent, { text: text })
        source.selectAll()
        source.copy()
        source.destroy()
    }

    function test_unfocused_data() {
        return [
            { tag: "field, desktop", component: fieldComponent, tablet: false },
            { tag: "field, tablet", component: fieldComponent, tablet: true },
            { tag: "area, desktop", component: areaComponent, tablet: false },
            { tag: "area, tablet", component: areaComponent, tablet: true },
        ]
    }
    // Only empty loaders: no bar, no knobs, no cursor line.
    function test_unfocused(data) {
        Tapestra.Settings.tabletMode = data.tablet
        const control = create(data.component, { text: "Some text" })
        const bar = textActionsBar(control)
        verify(bar)
        compare(bar.target, control)
        verify(!bar.visible)
        compare(bar.item, null)
        const handles = cursorHandles(control)
        compare(handles.length, 2)
        verify(handles.every(h => h.target === control && !h.item))
        compare(handles.filter(h => h.isSelectionEnd).length, 1)
        const cursor = cursorDelegate(control)
        verify(!cursor || !cursor.item)
    }

    function test_focusStates_data() {
        return [
            { tag: "field, desktop", component: fieldComponent, tablet: false },
            { tag: "field, tablet", component: fieldComponent, tablet: true },
            { tag: "area, desktop", component: areaComponent, tablet: false },
            { tag: "area, tablet", component: areaComponent, tablet: true },
        ]
    }
    function test_focusStates(data) {
        Tapestra.Settings.tabletMode = data.tablet
        const control = create(data.component, { text: "Some text" })
        const bar = textActionsBar(control)
        const [start, end] = cursorHandles(control).sort((a, b) => a.isSelectionEnd - b.isSelectionEnd)
        control.forceActiveFocus()
        compare(bar.visible, data.tablet, "loaded on focus only in tablet mode")
        if (data.tablet) {
            verify(bar.item instanceof T.Popup)
            verify(!bar.item.visible, "loaded closed")
            verify(start.item, "the start knob shows")
            verify(!end.item, "the end knob waits for a selection")
            control.select(0, 4)
            verify(end.item)
            tryCompare(bar.item, "opened", true)
        } else {
            compare(bar.item, null)
            control.select(0, 4)
            compare(bar.item, null, "no bar outside tablet mode")
            verify(!start.item && !end.item)
        }
        control.focus = false
        verify(!bar.visible)
        compare(bar.item, null, "losing focus unloads it")
        verify(!start.item && !end.item)
    }

    function test_buttons_data() {
        return [
            { tag: "field", component: fieldComponent, props: {}, selected: "Cut,Copy,Paste", empty: "Paste" },
            { tag: "password", component: fieldComponent, props: { echoMode: TextInput.Password },
              selected: "Paste", empty: "Paste" },
            { tag: "password on edit", component: fieldComponent, props: { echoMode: TextInput.PasswordEchoOnEdit },
              selected: "Paste", empty: "Paste" },
            { tag: "no echo", component: fieldComponent, props: { echoMode: TextInput.NoEcho },
              selected: "Paste", empty: "Paste" },
            { tag: "read-only field", component: fieldComponent, props: { readOnly: true },
              selected: "Copy", empty: "" },
            { tag: "area", component: areaComponent, props: {}, selected: "Cut,Copy,Paste", empty: "Paste" },
            { tag: "read-only area", component: areaComponent, props: { readOnly: true },
              selected: "Copy", empty: "" },
        ]
    }
    function test_buttons(data) {
        fillClipboard("clip")
        Tapestra.Settings.tabletMode = true
        const props = Object.assign({ text: "Some text" }, data.props)
        const control = create(data.component, props)
        control.forceActiveFocus()
        const bar = textActionsBar(control)
        control.select(0, 4)
        tryCompare(bar.item, "opened", true)
        compare(shown(bar), data.selected)
        const b = buttons(bar)
        for (const button of [b.cut, b.copy, b.paste]) {
            verify(button instanceof Style.ToolButton)
            compare(button.focusPolicy, Qt.NoFocus)
        }
        compare(b.cut.icon.name, "edit-cut")
        compare(b.copy.icon.name, "edit-copy")
        compare(b.paste.icon.name, "edit-paste")
        compare([b.cut.text, b.copy.text, b.paste.text].join(","), "Cut,Copy,Paste")
        control.deselect()
        compare(shown(bar), data.empty)
    }

    // The row holds only what it shows; with nothing to show, the padding alone.
    function test_size() {
        Tapestra.Settings.tabletMode = true
        const control = create(fieldComponent, { readOnly: true })
        control.forceActiveFocus()
        const bar = textActionsBar(control)
        const popup = bar.item as T.Popup
        popup.open()
        tryCompare(popup, "opened", true)
        compare(shown(bar), "")
        compare(popup.padding, smallSpacing)
        compare(popup.width, 2 * smallSpacing)
        compare(popup.height, 2 * smallSpacing)
        compare(popup.z, 999)
        compare(popup.modal, false)
        compare(popup.margins, verySmallSpacing)
        compare(popup.parent, control.T.Overlay.overlay)
    }

    // A click does its work and leaves the bar open over the target, which keeps focus.
    function test_actions() {
        Tapestra.Settings.tabletMode = true
        const control = create(fieldComponent, { text: "Some text" })
        control.forceActiveFocus()
        const bar = textActionsBar(control)
        control.select(0, 5)
        tryCompare(bar.item, "opened", true)
        const popup = bar.item

        mouseClick(buttons(bar).copy)
        verify(control.activeFocus)
        verify(popup.opened)
        verify(control.canPaste)
        compare(shown(bar), "Cut,Copy,Paste")

        // Paste has joined the row: let it lay out before the next click.
        waitForItemPolished(popup.contentItem)
        mouseClick(buttons(bar).cut)
        compare(control.text, "text")
        verify(control.activeFocus)
        verify(popup.opened)
        compare(bar.item, popup)
        compare(shown(bar), "Paste")

        control.cursorPosition = 4
        waitForItemPolished(popup.contentItem)
        mouseClick(buttons(bar).paste)
        compare(control.text, "textSome ")
        verify(popup.opened)
    }

    // Above the anchor by the font's descent, centred between the two ends; kept
    // inside the window near its edges.
    function test_placement_data() {
        return [
            { tag: "middle", x: 100, y: 150, edge: "" },
            { tag: "top", x: 100, y: 0, edge: "top" },
            { tag: "left", x: 0, y: 150, edge: "left" },
        ]
    }
    function test_placement(data) {
        Tapestra.Settings.tabletMode = true
        const control = create(fieldComponent, { text: "Some words here", x: data.x, y: data.y })
        control.forceActiveFocus()
        const bar = textActionsBar(control)
        const popup = bar.item as T.Popup
        popup.enter = null
        control.select(0, 4)
        tryCompare(popup, "opened", true)
        const anchor = Qt.inputMethod.anchorRectangle
        const cursor = Qt.inputMethod.cursorRectangle
        compare(popup.xAlignHCenter, Math.round(anchor.x + (cursor.x - anchor.x - popup.width) / 2))
        const metrics = Qt.createQmlObject("import QtQuick; FontMetrics {}", testCase)
        metrics.font = control.font
        compare(popup.yAlignOver, Math.round(anchor.y - popup.height - metrics.descent))
        metrics.destroy()
        const inWindow = popup.contentItem.parent.mapToItem(null, 0, 0)
        if (data.edge === "top") {
            verify(popup.yAlignOver < 0)
            compare(inWindow.y, verySmallSpacing)
        } else {
            compare(inWindow.y, popup.yAlignOver)
        }
        if (data.edge === "left") {
            verify(popup.xAlignHCenter < 0)
            compare(inWindow.x, verySmallSpacing)
        } else {
            compare(inWindow.x, popup.xAlignHCenter)
        }
    }

    function test_pressAndHold_data() {
        return [
            { tag: "field, tablet", component: fieldComponent, tablet: true, select: true, word: "words", opens: true },
            { tag: "field, desktop", component: fieldComponent, tablet: false, select: true, word: "", opens: false },
            { tag: "field, no mouse selection", component: fieldComponent, tablet: true, select: false, word: "words",
              opens: true },
            { tag: "area, tablet", component: areaComponent, tablet: true, select: true, word: "words", opens: true },
            { tag: "area, desktop", component: areaComponent, tablet: false, select: true, word: "", opens: false },
            { tag: "area, no mouse selection", component: areaComponent, tablet: true, select: false, word: "",
              opens: false },
        ]
    }
    function test_pressAndHold(data) {
        Tapestra.Settings.tabletMode = data.tablet
        const control = create(data.component, { text: "Some words here", selectByMouse: data.select })
        const bar = textActionsBar(control)
        const rect = control.positionToRectangle(7)
        pressAndHold(control, control.leftPadding + rect.x, rect.y + rect.height / 2)
        compare(control.selectedText, data.word)
        if (data.opens) {
            verify(control.activeFocus)
            tryCompare(bar.item, "opened", true)
        } else {
            verify(!bar.item || !bar.item.visible)
        }
    }

    // An empty field offers Paste alone, once there is something to paste.
    function test_pressAndHoldEmpty() {
        fillClipboard("clip")
        Tapestra.Settings.tabletMode = true
        const control = create(fieldComponent)
        const bar = textActionsBar(control)
        pressAndHold(control, 20, control.height / 2)
        compare(control.selectedText, "")
        tryCompare(bar.item, "opened", true)
        compare(shown(bar), "Paste")
    }

    // Requests to open a bar that is not loaded do nothing, and say nothing.
    function test_openWithoutBar_data() {
        return [
            { tag: "field", component: fieldComponent },
            { tag: "area", component: areaComponent },
        ]
    }
    function test_openWithoutBar(data) {
        const control = create(data.component, { text: "Some words here" })
        const bar = textActionsBar(control)
        // Focus once and lose it: the control now holds the bar hidden.
        control.forceActiveFocus()
        control.focus = false
        compare(bar.visible, false)

        // Focused on the desktop, then tablet mode switched on.
        control.forceActiveFocus()
        Tapestra.Settings.tabletMode = true
        control.select(0, 4)
        compare(control.selectedText, "Some")
        compare(bar.item, null)
        const rect = control.positionToRectangle(7)
        pressAndHold(control, control.leftPadding + rect.x, rect.y + rect.height / 2)
        compare(control.selectedText, "words")
        compare(bar.item, null)

        // An application selecting in an unfocused control.
        control.focus = false
        control.selectAll()
        compare(bar.item, null)
    }

    // Before the control first assigns the bar, the bar's own rule loads it for a
    // selection in tablet mode; whether that first selection opens it is the
    // engine's order, but nothing is printed either way.
    function test_firstSelectionInTabletMode() {
        const control = create(fieldComponent, { text: "Some words here" })
        const bar = textActionsBar(control)
        control.forceActiveFocus()
        compare(bar.item, null)
        Tapestra.Settings.tabletMode = true
        control.select(0, 4)
        verify(bar.visible)
        verify(bar.item)
        control.select(5, 10)
        tryCompare(bar.item, "opened", true)
        control.focus = false
        compare(bar.item, null)
    }

    // A bar of the application's own: unloaded without a target, or once its target goes.
    function test_bareBar() {
        Tapestra.Settings.tabletMode = true
        const orphan = createTemporaryObject(bareBarComponent, testCase)
        verify(orphan)
        verify(!orphan.visible)
        compare(orphan.item, null)

        const input = create(plainInputComponent, { text: "Plain text" })
        const bar = createTemporaryObject(bareBarComponent, testCase, { target: input })
        input.forceActiveFocus()
        input.select(0, 5)
        verify(bar.visible, "its own rule: tablet mode and a selection")
        verify(bar.item)
        bar.item.open()
        tryCompare(bar.item, "opened", true)
        compare(shown(bar), "Cut,Copy,Paste".split(",").filter(s => s !== "Paste" || input.canPaste).join(","))
        input.destroy()
        tryVerify(() => bar.target === null)
        verify(!bar.visible)
        compare(bar.item, null)
    }
}
