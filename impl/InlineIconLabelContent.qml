import QtQuick
import org.orvik.tapestra as Tapestra
import org.orvik.tamsel.impl as Impl

// For check boxes, radio buttons and switches: a focus underline below the label.
Impl.IconLabelContent {
    id: content

    Impl.StandardRectangle {
        z: -1
        x: content.labelRect.x
        y: content.labelRect.y + content.labelRect.height - height
        width: content.labelRect.width
        height: Impl.Units.focusUnderlineThickness
        visible: content.control?.visualFocus ?? false
        // The same colours as the content: read through its control's theme.
        color: content.control ? content.control.Tapestra.Theme.focusColor : content.Tapestra.Theme.focusColor
    }
}
