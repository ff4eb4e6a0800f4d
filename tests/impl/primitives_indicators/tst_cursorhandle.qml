import QtQuick
import QtQuick.Templates as T
import QtTest
import "../primitives_base"
import org.orvik.tapestra as Tapestra
import org.orvik.tamsel.impl as Impl
import PrimitivesTestSupport

// The touch selection handles of text fields and areas.
PrimitiveTestCase {
    id: testCase

    name: "CursorHandle"
    width: 400
    height: 300
    visible: true

    property int savedGridUnit

    Component {
        id: textField
        T.TextField {
            id: field
            property alias startHandle: startHandle
            property alias endHandle: endHandle
            x: 20
            y: 40
            width: 300
            height: 30
            font.pixelSize: 16
            selectByMouse: true
            text: "hello wonderful world"
            selectionColor: "#3366cc"
            selectedTextColor: "#ffffff"
            Impl.CursorHandle {
                id: startHandle
                target: field
            }
            Impl.CursorHandle {
                id: endHandle
                target: field
                isSelectionEnd: true
            }
        }
    }
    Component {
        id: textArea
        T.TextArea {
            id: area
            property alias startHandle: startHandle
            property alias endHandle: endHandle
            x: 20
            y: 40
            width: 300
            height: 150
            font.pixelSize: 16
            selectByMouse: true
            text: "first line\nsecond line\nthird line"
            Impl.CursorHandle {
                id: startHandle
                target: area
            }
            Impl.CursorHandle {
                id: endHandle
                target: area
                isSelectionEnd: true
            }
        }
    }
    Component {
        id: looseHandle
        Impl.CursorHandle {}
    }

    function initTestCase() {
        savedGridUnit = Tapestra.Units.gridUnit
    }
    function init() {
        Tapestra.Settings.tabletMode = true
        verify(FrameworkLayer.setUnit("gridUnit", 18))
        failOnWarning(/./)
    }
    function cleanup() {
        Tapestra.Settings.tabletMode = false
        verify(FrameworkLayer.setUnit("gridUnit", savedGridUnit))
    }

    function focusedField(component) {
        const field = createTemporaryObject(component ?? textField, testCase)
        field.forceActiveFocus()
        tryVerify(() => field.activeFocus)
        return field
    }
    // Where a handle's knob should stand for a text position: centred below it.
    function expectedKnobPosition(field, position, knob) {
        const rect = field.positionToRectangle(position)
        const topLeft = field.mapToItem(null, rect.x, rect.y)
        const cursor = field.cursorRectangle
        return Qt.point(Math.floor(topLeft.x + (cursor.width - knob.width) / 2),
                        Math.floor(topLeft.y + cursor.height + knob.pointyBitVerticalOffset))
    }
    function compareKnobAt(field, handle, position, what) {
        const knob = handle.item
        verify(knob, what + ": no knob")
        const expected = expectedKnobPosition(field, position, knob)
        compare(Qt.point(knob.x, knob.y), expected, what)
    }
    // Drag a knob so that its tip points at a text position.
    function dragKnob(field, knob, position) {
        const from = knob.mapToItem(null, knob.width / 2, knob.height / 2)
        mousePress(testCase, from.x, from.y)
        const rect = field.positionToRectangle(position)
        const to = field.mapToItem(null, rect.x, rect.y + rect.height / 2 + knob.height
                                   + knob.pointyBitVerticalOffset)
        mouseMove(testCase, (from.x + to.x) / 2, (from.y + to.y) / 2)
        mouseMove(testCase, to.x, to.y)
        mouseRelease(testCase, to.x, to.y)
    }

    function test_visibility_data() {
        return [
            { tag: "tablet, cursor only", tablet: true, focus: true, byMouse: true, selection: false,
              start: true, end: false },
            { tag: "tablet, selection", tablet: true, focus: true, byMouse: true, selection: true,
              start: true, end: true },
            { tag: "desktop", tablet: false, focus: true, byMouse: true, selection: true,
              start: false, end: false },
            { tag: "no focus", tablet: true, focus: false, byMouse: true, selection: true,
              start: false, end: false },
            { tag: "no mouse selection", tablet: true, focus: true, byMouse: false, selection: true,
              start: false, end: false },
        ]
    }
    function test_visibility(data) {
        Tapestra.Settings.tabletMode = data.tablet
        const field = createTemporaryObject(textField, testCase, { selectByMouse: data.byMouse })
        if (data.focus) {
            field.forceActiveFocus()
            tryVerify(() => field.activeFocus)
        }
        if (data.selection)
            field.select(2, 8)
        compare(field.startHandle.visible, data.start)
        compare(field.endHandle.visible, data.end)
        // The knobs exist only while shown.
        compare(!!field.startHandle.item, data.start)
        compare(!!field.endHandle.item, data.end)
        // Losing focus, leaving tablet mode or clearing the selection removes them.
        if (data.end) {
            field.deselect()
            compare(field.endHandle.item, null)
            verify(field.startHandle.item)
            Tapestra.Settings.tabletMode = false
            compare(field.startHandle.item, null)
        }
    }

    function test_knob_data() {
        return [
            { tag: "grid unit 18", gridUnit: 18, size: 17 },
            { tag: "grid unit 17", gridUnit: 17, size: 17 },
            { tag: "grid unit 20", gridUnit: 20, size: 19 },
        ]
    }
    function test_knob(data) {
        verify(FrameworkLayer.setUnit("gridUnit", data.gridUnit))
        const field = focusedField()
        const knob = field.startHandle.item
        verify(knob.parent instanceof T.Overlay, "lives in the overlay")
        compare(knob.z, 999)
        compare(knob.width, data.size)
        compare(knob.height, data.size)
        compare(knob.radius, data.size / 2)
        verify(sameColor(knob.color, "#3366cc"))
        verify(sameColor(knob.shadow.color, Qt.rgba(0, 0, 0, 0.2)))
        compare(knob.shadow.size, 3)
        compare(knob.shadow.yOffset, 1)
        const tip = knob.children[0]
        compare(tip.width, data.size / 2)
        compare(tip.height, data.size / 2)
        compare(tip.rotation, 45)
        compare(tip.x, (data.size - data.size / 2) / 2)
        fuzzyCompare(tip.y, 0.2 - data.size / 8, 1e-9)
        fuzzyCompare(knob.pointyBitVerticalOffset, data.size / 4 - 0.4, 1e-9)
        const inner = knob.children[1]
        compare(inner.width, data.size - 2)
        compare(inner.height, data.size - 2)
        compare(inner.radius, (data.size - 2) / 2)
        verify(sameColor(inner.color, "#ffffff"))
        const innerTip = inner.children[0]
        compare(innerTip.width, data.size / 2)
        fuzzyCompare(innerTip.y, 0.8 - data.size / 8, 1e-9)
    }

    // Each knob stands below the end of the selection it edits, whichever way the
    // selection was made; without a selection the start knob stands at the cursor.
    function test_placement() {
        const field = focusedField()
        field.cursorPosition = 5
        compareKnobAt(field, field.startHandle, 5, "cursor")
        field.select(2, 8)
        compareKnobAt(field, field.startHandle, 2, "forward start")
        compareKnobAt(field, field.endHandle, 8, "forward end")
        // Made backwards: the anchor is the selection's end.
        field.cursorPosition = 12
        field.moveCursorSelection(3)
        compare(field.selectionStart, 3)
        compare(field.selectionEnd, 12)
        compare(field.cursorPosition, 3)
        compareKnobAt(field, field.startHandle, 3, "backward start")
        compareKnobAt(field, field.endHandle, 12, "backward end")
    }

    // The knob under the finger moves the end of the selection it stands on.
    function test_drag_data() {
        return [
            { tag: "forward, start", backward: false, knob: "start", to: 0, selection: [0, 12] },
            { tag: "forward, end", backward: false, knob: "end", to: 15, selection: [3, 15] },
            { tag: "backward, start", backward: true, knob: "start", to: 0, selection: [0, 12] },
            { tag: "backward, end", backward: true, knob: "end", to: 15, selection: [3, 15] },
            // A drag never empties or inverts the selection.
            { tag: "start past the end", backward: false, knob: "start", to: 15, selection: [11, 12] },
            { tag: "end before the start", backward: true, knob: "end", to: 0, selection: [3, 4] },
        ]
    }
    function test_drag(data) {
        const field = focusedField()
        if (data.backward) {
            field.cursorPosition = 12
            field.moveCursorSelection(3)
        } else {
            field.select(3, 12)
        }
        const handle = data.knob === "start" ? field.startHandle : field.endHandle
        compareKnobAt(field, handle, data.knob === "start" ? 3 : 12, "before the drag")
        dragKnob(field, handle.item, data.to)
        compare([field.selectionStart, field.selectionEnd], data.selection)
    }

    // Without a selection, dragging the one knob moves the cursor.
    function test_dragCursor() {
        const field = focusedField()
        field.cursorPosition = 3
        dragKnob(field, field.startHandle.item, 9)
        compare(field.cursorPosition, 9)
        compare(field.selectedText, "")
        compareKnobAt(field, field.startHandle, 9, "follows the cursor")
    }

    // Over several lines the higher knob shows as a ring; on one line neither does.
    function test_innerDisc() {
        const area = focusedField(textArea)
        area.select(2, 5)
        verify(!area.startHandle.item.children[1].visible)
        verify(!area.endHandle.item.children[1].visible)
        area.select(2, 25)
        verify(area.startHandle.item.y < area.endHandle.item.y)
        verify(area.startHandle.item.children[1].visible)
        verify(!area.endHandle.item.children[1].visible)
    }

    function test_withoutTarget() {
        const handle = createTemporaryObject(looseHandle, testCase)
        verify(handle)
        verify(!handle.visible)
        compare(handle.item, null)
    }
}
