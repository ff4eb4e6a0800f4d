pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Templates as T
import org.orvik.tapestra as Tapestra
import org.orvik.tamsel.impl as Impl

// A touch selection handle: a knob in the window's overlay that hangs below
// one end of the selection (or the cursor) with its tip pointing at the text.
// Dragging it moves that end. The knob exists only while it is shown. The loader
// reads and edits the target's selection typed.
Impl.TextTargetLoader {
    id: cursorHandle

    // false: the selection start (or the cursor when nothing is selected); true: the selection end.
    property bool isSelectionEnd: false

    // Only once in tablet mode, where handles show, does it read the target.
    readonly property bool __hasSelection: Tapestra.Settings.tabletMode
                                           && cursorHandle.selectionStart !== cursorHandle.selectionEnd

    visible: Tapestra.Settings.tabletMode && cursorHandle.selectByMouse && cursorHandle.targetActiveFocus
             && (!cursorHandle.isSelectionEnd || cursorHandle.__hasSelection) && !cursorHandle.platformSelectionHandles
    active: cursorHandle.visible

    sourceComponent: Tapestra.ShadowedRectangle {
        id: handle

        // Window coordinates, as the overlay's, of the focused text item's
        // selection anchor and cursor; which of the two is the selection's
        // start depends on the direction it was made in.
        readonly property rect __anchorRectangle: cursorHandle.inputAnchorRectangle
        readonly property rect __cursorRectangle: cursorHandle.inputCursorRectangle
        readonly property bool __backward: cursorHandle.__hasSelection
            && cursorHandle.cursorPosition === cursorHandle.selectionStart
        readonly property rect __startRectangle: handle.__backward ? handle.__cursorRectangle
                                                                   : handle.__anchorRectangle
        readonly property rect __endRectangle: handle.__backward ? handle.__anchorRectangle
                                                                 : handle.__cursorRectangle

        property real selectionStartX: Math.floor(handle.__startRectangle.x
                                                  + (handle.__cursorRectangle.width - handle.width) / 2)
        property real selectionStartY: Math.floor(handle.__startRectangle.y + handle.__cursorRectangle.height
                                                  + handle.pointyBitVerticalOffset)
        property real selectionEndX: Math.floor(handle.__endRectangle.x
                                                + (handle.__cursorRectangle.width - handle.width) / 2)
        property real selectionEndY: Math.floor(handle.__endRectangle.y + handle.__cursorRectangle.height
                                                + handle.pointyBitVerticalOffset)
        // How far the tip sticks out above the circle, twice over.
        property real pointyBitVerticalOffset: Math.abs(pointyBit.y * 2)

        // Above the text and most popups, which may hold text items themselves.
        parent: T.Overlay.overlay
        x: cursorHandle.isSelectionEnd ? handle.selectionEndX : handle.selectionStartX
        y: cursorHandle.isSelectionEnd ? handle.selectionEndY : handle.selectionStartY
        z: 999
        // Odd, so the knob and its tip have a centre pixel.
        implicitHeight: Tapestra.Units.gridUnit % 2 === 1 ? Tapestra.Units.gridUnit : Tapestra.Units.gridUnit - 1
        implicitWidth: handle.implicitHeight
        radius: handle.width / 2
        color: cursorHandle.selectionColor
        shadow.color: "#33000000" // black at 20%
        shadow.size: 3
        shadow.yOffset: 1

        Impl.StandardRectangle {
            id: pointyBit

            implicitHeight: handle.implicitHeight / 2
            implicitWidth: pointyBit.implicitHeight
            x: (handle.width - pointyBit.width) / 2
            y: 0.2 - pointyBit.height / 4
            rotation: 45
            antialiasing: true
            color: handle.color
        }

        // The higher knob of a selection over several lines shows as a ring.
        Tapestra.ShadowedRectangle {
            id: inner

            anchors.fill: parent
            anchors.margins: Impl.Units.smallBorder
            color: cursorHandle.selectedTextColor
            radius: inner.height / 2
            visible: cursorHandle.__hasSelection
                     && (handle.y < handle.selectionStartY || handle.y < handle.selectionEndY)

            Impl.StandardRectangle {
                id: innerPointyBit

                implicitHeight: pointyBit.implicitHeight
                implicitWidth: innerPointyBit.implicitHeight
                x: (inner.width - innerPointyBit.width) / 2
                y: 0.8 - innerPointyBit.height / 4
                rotation: 45
                antialiasing: true
                color: inner.color
            }
        }

        MouseArea {
            id: dragArea

            anchors.fill: parent
            enabled: handle.visible

            onPositionChanged: mouse => {
                const point = dragArea.mapToItem(cursorHandle.target, mouse.x, mouse.y)
                // The text the tip points at, not the text under the finger.
                const position = cursorHandle.positionAt(point.x,
                                                         point.y - handle.height - handle.pointyBitVerticalOffset)
                const start = cursorHandle.selectionStart
                const end = cursorHandle.selectionEnd
                // A drag never empties or inverts the selection.
                if (start === end)
                    cursorHandle.cursorPosition = position
                else if (cursorHandle.isSelectionEnd)
                    cursorHandle.select(start, Math.max(position, start + 1))
                else
                    cursorHandle.select(Math.min(position, end - 1), end)
            }
        }
    }
}
