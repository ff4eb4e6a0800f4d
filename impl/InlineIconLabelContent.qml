import QtQuick
import org.orvik.tapestra as Tapestra
import org.orvik.tamsel.impl as Impl

// For check boxes, radio buttons and switches: a focus underline below the label.
Impl.IconLabelContent {
    id: content

    // It follows the label only while shown, so a control at rest pays for no
    // updates as its label is laid out. A plain rectangle: it has no border, and
    // a standard rectangle's border settings would make a pen object for it.
    Rectangle {
        id: underline

        z: -1
        x: underline.visible ? content.labelRect.x : 0
        y: underline.visible ? content.labelRect.y + content.labelRect.height - underline.height : 0
        width: underline.visible ? content.labelRect.width : 0
        height: Impl.Units.focusUnderlineThickness
        visible: content.control?.visualFocus ?? false
        // The same colours as the content: read through its control's theme.
        color: content.control ? content.control.Tapestra.Theme.focusColor : content.Tapestra.Theme.focusColor
    }
}
