import QtQuick
import QtQuick.Templates as T
import org.orvik.tapestra as Tapestra
import org.orvik.tamsel.impl as Impl

T.Page {
    id: control

    // After the paddings and spacing they read: bindings are first worked out in the
    // order written, and a size made from final values is not worked out again.
    // The template signals a header's or footer's implicit size when it changes, not
    // when one is assigned; reading header and footer catches the assignment too.
    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            contentWidth + leftPadding + rightPadding,
                            header ? implicitHeaderWidth : 0,
                            footer ? implicitFooterWidth : 0)
    // A header or footer takes room, with one spacing, only when it has a height.
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             contentHeight + topPadding + bottomPadding
                             + (header && implicitHeaderHeight > 0 ? implicitHeaderHeight + spacing : 0)
                             + (footer && implicitFooterHeight > 0 ? implicitFooterHeight + spacing : 0))

    background: Impl.StandardRectangle {
        color: Tapestra.Theme.backgroundColor
    }
}
