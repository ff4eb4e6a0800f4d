pragma ComponentBehavior: Bound

import QtQuick
import org.orvik.tamsel.impl as Impl

// The text cursor: solid for half the flash time after every move, then a
// slow fade out and in. The line exists only while the cursor is shown.
// The loader reads the target's cursor and selection typed (an empty rectangle and
// no selection once the target has gone).
Impl.TextTargetLoader {
    id: cursorDelegate

    required target

    readonly property int __flashTime: Application.styleHints.cursorFlashTime

    x: Math.floor(cursorDelegate.cursorRectangle.x)
    y: Math.floor(cursorDelegate.cursorRectangle.y)
    active: cursorDelegate.visible

    sourceComponent: Impl.StandardRectangle {
        id: cursorLine

        implicitWidth: cursorDelegate.cursorRectangle.width
        implicitHeight: cursorDelegate.cursorRectangle.height
        color: cursorDelegate.textColor

        SequentialAnimation {
            id: blinkAnimation

            running: cursorDelegate.visible && cursorDelegate.__flashTime !== 0
                     && cursorDelegate.selectionStart === cursorDelegate.selectionEnd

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
