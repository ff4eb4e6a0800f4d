import QtQuick
import QtQuick.Templates as T
import org.orvik.tapestra as Tapestra
import org.orvik.tamsel.impl as Impl

// Any item that offers activeFocus, focusReason and hovered can be the control:
// text fields, text areas and spin boxes.
Impl.StandardRectangle {
    id: background

    property Item control: background.parent
    // Text fields, text areas and spin boxes share no base type that declares
    // focusReason and hovered: each is read through its own.
    // Only focus reached from the keyboard shows the ring; a click only colours the border.
    // The reason is read in this default alone, so a control that sets its own
    // visual focus costs no binding for it.
    property bool visualFocus: {
        if (!background.control || !background.control.activeFocus)
            return false
        const reason = (background.control as T.TextField)?.focusReason
            ?? (background.control as T.TextArea)?.focusReason ?? (background.control as T.Control)?.focusReason
            ?? Qt.OtherFocusReason
        return reason === Qt.TabFocusReason || reason === Qt.BacktabFocusReason || reason === Qt.ShortcutFocusReason
    }

    readonly property bool __highlightBorder: !!background.control
        && (background.control.activeFocus || ((background.control as T.TextField)?.hovered
            ?? (background.control as T.TextArea)?.hovered ?? (background.control as T.Control)?.hovered ?? false))

    implicitWidth: background.implicitHeight
    implicitHeight: Impl.Units.mediumControlHeight
    // The background shows its control's colours, so it reads the control's theme
    // rather than attaching one of its own.
    color: background.control ? background.control.Tapestra.Theme.backgroundColor
                              : background.Tapestra.Theme.backgroundColor
    radius: Impl.Units.smallRadius
    border.width: Impl.Units.smallBorder
    border.color: !background.__highlightBorder ? Impl.Theme.buttonSeparatorColor()
                : background.control ? background.control.Tapestra.Theme.focusColor
                : background.Tapestra.Theme.focusColor

    // The gate as impl/README.md explains.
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
