import QtQuick
import QtQuick.Templates as T
import org.orvik.tapestra as Tapestra
import org.orvik.tamsel.impl as Impl

T.Frame {
    id: control

    // The content keeps the pane's distance from the inside of the border.
    padding: Impl.Units.veryLargeSpacing + Impl.Units.smallBorder

    // After the paddings and spacing they read: bindings are first worked out in the
    // order written, and a size made from final values is not worked out again.
    // Content sizes are rounded up so that a fractional width never wraps or
    // elides the content inside the border.
    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            Math.ceil(contentWidth) + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             Math.ceil(contentHeight) + topPadding + bottomPadding)

    background: Impl.StandardRectangle {
        color: Tapestra.Theme.backgroundColor
        radius: Impl.Units.smallRadius
        border.color: Impl.Theme.separatorColor()
        border.width: Impl.Units.smallBorder
    }
}
