import QtQuick
import QtQuick.Templates as T
import org.orvik.tapestra as Tapestra
import org.orvik.tamsel.impl as Impl

// The bar of scroll bars and scroll indicators. The templates place and size
// it; it shows while its control is active and fades out after a pause.
Impl.StandardRectangle {
    id: handle

    property T.Control control: handle.parent as T.Control
    // Scroll indicators have neither and keep the defaults.
    property int policy: T.ScrollBar.AsNeeded
    property bool pressed: false

    readonly property T.ScrollBar __scrollBar: handle.control as T.ScrollBar
    readonly property T.ScrollIndicator __scrollIndicator: handle.control as T.ScrollIndicator
    readonly property real __size: handle.__scrollBar?.size ?? handle.__scrollIndicator?.size ?? 1
    readonly property bool __active: handle.__scrollBar?.active ?? handle.__scrollIndicator?.active ?? false

    visible: handle.__size < 1 && handle.policy !== T.ScrollBar.AlwaysOff
    implicitWidth: Impl.Units.grooveHeight
    implicitHeight: handle.implicitWidth
    // A horizontal bar's radius is clamped to half its height: round ends either way.
    radius: handle.width / 2
    opacity: handle.policy === T.ScrollBar.AsNeeded ? 0 : 1

    Tapestra.Theme.inherit: false
    Tapestra.Theme.colorSet: Tapestra.Theme.Button

    color: handle.pressed ? Tapestra.Theme.focusColor : Impl.Theme.separatorColor()

    // Into the highlight only. Reading targetValue re-evaluates the gate at the
    // write itself, in the new state, whatever order the bindings run in.
    Behavior on color {
        enabled: targetValue !== undefined && handle.pressed
        ColorAnimation {
            duration: Tapestra.Units.shortDuration
            easing.type: Easing.OutCubic
        }
    }

    states: State {
        name: "active"
        when: handle.policy === T.ScrollBar.AlwaysOn || (handle.__active && handle.__size < 1.0)
        PropertyChanges {
            handle.opacity: handle.policy === T.ScrollBar.AsNeeded ? 0.75 : 1
        }
    }

    // Shows at once; lingers a while before it fades.
    transitions: Transition {
        from: "active"
        SequentialAnimation {
            PauseAnimation {
                duration: Tapestra.Units.veryLongDuration
            }
            // Not an animator: on Qt 6.11 an opacity animator whose transition was
            // cut short in the pause leaves the next fade stuck at full strength.
            NumberAnimation {
                property: "opacity"
                duration: Tapestra.Units.longDuration
                to: 0.0
            }
        }
    }
}
