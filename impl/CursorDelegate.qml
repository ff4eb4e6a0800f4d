pragma ComponentBehavior: Bound

import QtQuick
import org.orvik.tamsel.impl as Impl

// The text cursor: solid for half the flash time after every move, then a
// slow fade out and in. The line exists only while the cursor is shown.
Loader {
    id: cursorDelegate

    required property Item target

    // Text fields and areas share these members without sharing a type.
    readonly property var __text: cursorDelegate.target
    // The target may go before its cursor does.
    readonly property rect __cursorRectangle: cursorDelegate.__text?.cursorRectangle ?? Qt.rect(0, 0, 0, 0)
    readonly property int __flashTime: Qt.styleHints.cursorFlashTime // qmllint disable missing-property

    x: Math.floor(cursorDelegate.__cursorRectangle.x)
    y: Math.floor(cursorDelegate.__cursorRectangle.y)
    active: cursorDelegate.visible

    sourceComponent: Impl.StandardRectangle {
        id: cursorLine

        implicitWidth: cursorDelegate.__cursorRectangle.width
        implicitHeight: cursorDelegate.__cursorRectangle.height
        color: cursorDelegate.__text?.color ?? "transparent"

        SequentialAnimation {
            id: blinkAnimation

            running: cursorDelegate.visible && cursorDelegate.__flashTime !== 0
                     && cursorDelegate.__text?.selectionStart === cursorDelegate.__text?.selectionEnd

            PropertyAction {
                target: cursorLine
                property: "opacity"
                value: 1
            }
            PauseAnimation {
                duration: cursorDelegate.__flashTime / 2
            }
            SequentialAnimation {
                loops: Animation.Infinite
                OpacityAnimator {
                    target: cursorLine
                    from: 1
                    to: 0
                    duration: cursorDelegate.__flashTime / 2
                    easing.type: Easing.OutCubic
                }
                OpacityAnimator {
                    target: cursorLine
                    from: 0
                    to: 1
                    duration: cursorDelegate.__flashTime / 2
                    easing.type: Easing.OutCubic
                }
            }
        }

        Connections {
            target: cursorDelegate.target

            // Solid again after every move. Only a blink that may run is
            // restarted: starting one would override its running condition.
            function onCursorPositionChanged() {
                if (blinkAnimation.running)
                    blinkAnimation.restart()
            }
        }
    }
}
