import QtQuick
import QtQuick.Templates as T
import org.orvik.tapestra as Tapestra
import org.orvik.tamsel.impl as Impl

T.Pane {
    id: control

    padding: Impl.Units.veryLargeSpacing

    // After the paddings and spacing they read: bindings are first worked out in the
    // order written, and a size made from final values is not worked out again.
    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            contentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             contentHeight + topPadding + bottomPadding)

    background: Impl.StandardRectangle {
        color: Tapestra.Theme.backgroundColor
    }
}
