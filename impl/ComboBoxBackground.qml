import QtQuick
import QtQuick.Templates as T
import org.orvik.tapestra as Tapestra
import org.orvik.tamsel.impl as Impl

// The combo box's highlighted is a signal, not a state, so this reads neither
// highlighted nor checked, and it knows the editable mode.
Impl.StandardRectangle {
    id: background

    property T.ComboBox control: background.parent as T.ComboBox

    // The background shows its combo box's colours, so it reads the box's theme
    // rather than attaching one of its own.
    property color flatColor: {
        const backgroundColor = background.control ? background.control.Tapestra.Theme.backgroundColor
                                                   : background.Tapestra.Theme.backgroundColor
        return Qt.rgba(backgroundColor.r, backgroundColor.g, backgroundColor.b, 0)
    }
    property bool highlightBackground: background.control?.down ?? false
    property bool highlightBorder: !!background.control
        && (background.control.down || background.control.visualFocus || background.control.hovered)

    implicitWidth: 200
    implicitHeight: Impl.Units.mediumControlHeight
    radius: Impl.Units.smallRadius

    visible: !background.control || !background.control.flat || background.control.editable
             || background.highlightBorder
    color: background.highlightBackground
           ? (background.control ? background.control.Tapestra.Theme.alternateBackgroundColor
                                 : background.Tapestra.Theme.alternateBackgroundColor)
         : background.control?.flat ? background.flatColor
         : background.control ? background.control.Tapestra.Theme.backgroundColor
         : background.Tapestra.Theme.backgroundColor
    border.color: !background.highlightBorder ? Impl.Theme.buttonSeparatorColor()
                : background.control ? background.control.Tapestra.Theme.focusColor
                : background.Tapestra.Theme.focusColor
    border.width: Impl.Units.smallBorder

    // The gate as impl/README.md explains.
    Behavior on color {
        enabled: targetValue !== undefined && background.highlightBackground
        ColorAnimation {
            duration: Tapestra.Units.shortDuration
            easing.type: Easing.OutCubic
        }
    }
    Behavior on border.color {
        enabled: targetValue !== undefined && background.highlightBorder
        ColorAnimation {
            duration: Tapestra.Units.shortDuration
            easing.type: Easing.OutCubic
        }
    }

    Impl.SmallBoxShadow {
        opacity: background.control?.down ? 0 : 1
        visible: !!background.control && !background.control.editable && !background.control.flat
                 && enabled
        radius: background.radius
    }

    Impl.FocusRect {
        baseRadius: background.radius
        visible: background.control?.visualFocus ?? false
    }
}
