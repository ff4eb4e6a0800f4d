import QtQuick
import QtQuick.Templates as T
import org.orvik.tapestra as Tapestra
import org.orvik.tamsel.impl as Impl

T.GroupBox {
    id: control

    padding: Impl.Units.veryLargeSpacing
    spacing: Tapestra.Units.mediumSpacing
    // The title sits above the content; an empty title takes no room.
    topPadding: padding + (implicitLabelWidth > 0 ? implicitLabelHeight + spacing : 0)

    // After the paddings and spacing they read: bindings are first worked out in the
    // order written, and a size made from final values is not worked out again.
    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            contentWidth + leftPadding + rightPadding,
                            implicitLabelWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             contentHeight + topPadding + bottomPadding)

    label: Label {
        // Right to left whenever the group box is, also when only the group box is
        // mirrored and its children inherit nothing.
        LayoutMirroring.enabled: control.mirrored
        x: control.leftPadding
        width: control.availableWidth
        text: control.title
        font: control.font
        elide: Text.ElideRight
        horizontalAlignment: Text.AlignLeft
        verticalAlignment: Text.AlignVCenter
    }
}
