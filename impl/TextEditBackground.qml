import QtQuick
import org.orvik.tapestra as Tapestra
import org.orvik.tamsel.impl as Impl

// Any item that offers activeFocus, focusReason and hovered can be the control:
// text fields, text areas and spin boxes.
Impl.StandardRectangle {
    id: background

    property Item control: background.parent
    // Text fields, text areas and spin boxes share no base type that declares
    // focusReason and hovered, so they are read by name.
    // qmllint disable missing-property
    readonly property int __focusReason: background.control?.focusReason ?? Qt.OtherFocusReason
    readonly property bool __hovered: background.control?.hovered ?? false
    // qmllint enable missing-property
    // Only focus reached from the keyboard shows the ring; a click only colours the border.
    property bool visualFocus: !!background.control && background.control.activeFocus
        && (background.__focusReason === Qt.TabFocusReason || background.__focusReason === Qt.BacktabFocusReason
            || background.__focusReason === Qt.ShortcutFocusReason)

    // The background shows its control's colours, so it reads the control's theme
    // rather than attaching one of its own.
    readonly property Tapestra.Theme __theme: background.control ? background.control.Tapestra.Theme
                                                                 : background.Tapestra.Theme

    readonly property bool __highlightBorder: !!background.control
        && (background.control.activeFocus || background.__hovered)

    implicitWidth: background.implicitHeight
    implicitHeight: Impl.Units.mediumControlHeight
    color: background.__theme.backgroundColor
    radius: Impl.Units.smallRadius
    border.width: Impl.Units.smallBorder
    border.color: background.__highlightBorder ? background.__theme.focusColor : Impl.Theme.buttonSeparatorColor()

    // Gated as in ButtonBackground: reading targetValue re-evaluates the gate at the write.
    Behavior on border.color {
        enabled: targetValue !== undefined && background.__highlightBorder
        ColorAnimation {
            duration: Tapestra.Units.shortDuration
            easing.type: Easing.OutCubic
        }
    }

    Impl.FocusRect {
        baseRadius: background.radius
        visible: background.visualFocus
    }
}
