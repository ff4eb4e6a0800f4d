pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Templates as T
import org.orvik.tamsel.impl as Impl

T.SplitView {
    id: control

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             implicitContentHeight + topPadding + bottomPadding)

    // A plain bar across the view; its colour changes at once.
    handle: Impl.StandardRectangle {
        implicitWidth: control.orientation === Qt.Horizontal ? 6 : control.width
        implicitHeight: control.orientation === Qt.Horizontal ? control.height : 6
        color: T.SplitHandle.pressed ? control.palette.mid
             : T.SplitHandle.hovered ? control.palette.midlight : control.palette.button
    }
}
