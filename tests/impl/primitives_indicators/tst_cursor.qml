import QtQuick
import QtQuick.Templates as T
import QtTest
import "../primitives_base"
import org.orvik.tamsel.impl as Impl

// The text cursor of text fields and areas.
PrimitiveTestCase {
    id: testCase

    name: "CursorDelegate"
    width: 400
    height: 200
    visible: true

    // Stands in for a text item: the cursor reads only these.
    Component {
        id: textItem
        Item {
            property rect cursorRectangle: Qt.rect(10.7, 3.2, 2, 17)
            property color color: "#123456"
            property int selectionStart: 4
            property int selectionEnd: 4
            property int cursorPosition: 4
        }
    }
    Component {
        id: cursorDelegate
        Impl.CursorDelegate {}
    }

    function init() {
        failOnWarning(/./)
    }

    function blinkOf(cursor) {
        for (const object of cursor.item.resources) {
            if (object instanceof SequentialAnimation)
                return object
        }
        return null
    }

    function test_geometry() {
        const target = createTemporaryObject(textItem, testCase)
        const cursor = createTemporaryObject(cursorDelegate, testCase, { target: target })
        verify(cursor)
        verify(cursor.item)
        // The rectangle's corner, rounded down; the line takes the rectangle's size.
        compare(cursor.x, 10)
        compare(cursor.y, 3)
        compare(cursor.width, 2)
        compare(cursor.height, 17)
        verify(sameColor(cursor.item.color, "#123456"))
        compare(cursor.item.opacity, 1)
        target.cursorRectangle = Qt.rect(30.2, 20.9, 1, 12)
        compare(Qt.rect(cursor.x, cursor.y, cursor.width, cursor.height), Qt.rect(30, 20, 1, 12))
        target.color = "red"
        verify(sameColor(cursor.item.color, "red"))
    }

    // The line exists only while shown, and blinks only without a selection.
    function test_blinkConditions() {
        const target = createTemporaryObject(textItem, testCase)
        const cursor = createTemporaryObject(cursorDelegate, testCase, { target: target })
        const blinks = Qt.styleHints.cursorFlashTime !== 0
        compare(blinkOf(cursor).running, blinks)
        target.selectionEnd = 6
        verify(!blinkOf(cursor).running)
        // A cursor move with a selection does not start it.
        target.cursorPosition = 6
        verify(!blinkOf(cursor).running)
        target.selectionEnd = 4
        compare(blinkOf(cursor).running, blinks)
        cursor.visible = false
        verify(!cursor.active)
        compare(cursor.item, null)
        cursor.visible = true
        verify(cursor.item)
        compare(cursor.item.opacity, 1)
        compare(blinkOf(cursor).running, blinks)
    }

    // Solid for half the flash time after each move, then it fades. The fade is
    // an animator, so only the rendered pixels show it.
    function test_blinkRestartsOnMove() {
        const flashTime = Qt.styleHints.cursorFlashTime
        if (flashTime === 0)
            skip("the platform does not blink the cursor")
        const target = createTemporaryObject(textItem, testCase, { color: "#ff0000",
                                                                  cursorRectangle: Qt.rect(20, 20, 6, 20) })
        const cursor = createTemporaryObject(cursorDelegate, testCase, { target: target })
        const redness = () => {
            const pixel = grabImage(testCase).pixel(23, 30)
            return pixel.r - (pixel.g + pixel.b) / 2
        }
        compare(redness(), 1)
        // Well inside the fade out (half the flash time solid, then half fading).
        wait(flashTime * 0.8)
        const faded = redness()
        verify(faded < 0.9, "fading: " + faded)
        target.cursorPosition = 5
        compare(redness(), 1)
        wait(flashTime / 2 - 150)
        compare(redness(), 1)
        tryVerify(() => redness() < 0.9, flashTime, "fades again")
    }

    function test_requiresTarget() {
        ignoreWarning(/Required property target was not initialized/)
        compare(createTemporaryObject(cursorDelegate, testCase), null)
    }
}
