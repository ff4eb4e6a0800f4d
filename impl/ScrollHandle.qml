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

    Tapestra.Theme.inherit: false
    Tapestra.Theme.colorSet: Tapestra.Theme.Button

    color: handle.pressed ? Tapestra.Theme.focusColor : Impl.Theme.separatorColor()

    // Into the highlight only; the gate as impl/README.md explains.
    Behavior on color {
        enabled: targetValue !== undefined && handle.pressed
        ColorAnimation {
            duration: Tapestra.Units.shortDuration
            easing.type: Easing.OutCubic
        }
    }

    // Shown at once while in use; afterwards it stays for the very long duration,
    // then fades over the long duration. A handle that is not "as needed" always
    // shows in full.
    readonly property bool __shown: handle.policy === T.ScrollBar.AlwaysOn
                                    || (handle.__active && handle.__size < 1.0)
    opacity: handle.policy !== T.ScrollBar.AsNeeded ? 1 : handle.__shown ? 0.75 : 0
    Behavior on opacity {
        enabled: targetValue === 0
        SequentialAnimation {
            PauseAnimation {
                duration: Tapestra.Units.veryLongDuration
            }
            // Not an animator: on Qt 6.11 an opacity animator cut short in the
            // pause leaves the next fade stuck at full strength.
            NumberAnimation {
                duration: Tapestra.Units.longDuration
            }
        }
    }
}
