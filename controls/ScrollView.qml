import QtQuick
import QtQuick.Templates as T
import org.orvik.tapestra as Tapestra

T.ScrollView {
    id: control

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            contentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             contentHeight + topPadding + bottomPadding)

    Tapestra.Theme.colorSet: Tapestra.Theme.View
    Tapestra.Theme.inherit: !background || !background.visible

    // The room a bar that is always on keeps beside the content. It is taken
    // after the change that asks for it, not during it: the room resizes the
    // content, and the content's size decides whether the bar shows at all.
    property real __verticalBarRoom: 0
    property real __horizontalBarRoom: 0

    rightPadding: control.__verticalBarRoom > 0 ? control.__verticalBarRoom : horizontalPadding
    bottomPadding: control.__horizontalBarRoom > 0 ? control.__horizontalBarRoom : verticalPadding


    ScrollBar.vertical: ScrollBar {
        parent: control
        x: control.mirrored ? 0 : control.width - width
        y: control.topPadding
        height: control.availableHeight
        active: control.ScrollBar.horizontal.active
    }

    ScrollBar.horizontal: ScrollBar {
        parent: control
        x: control.leftPadding
        y: control.height - height
        width: control.availableWidth
        active: control.ScrollBar.vertical.active
    }

    // Among the resources, not the content: an object added to a scroll view's
    // data makes its flickable at once, before the bars are attached, and they
    // would never learn its size.
    resources: [
        Tapestra.WheelHandler {
            target: control.contentItem
        },
        Binding {
            target: control
            property: "__verticalBarRoom"
            value: (control.ScrollBar.vertical?.background?.visible ?? false)
                   ? control.ScrollBar.vertical.background.width : 0
            delayed: true
        },
        Binding {
            target: control
            property: "__horizontalBarRoom"
            value: (control.ScrollBar.horizontal?.background?.visible ?? false)
                   ? control.ScrollBar.horizontal.background.height : 0
            delayed: true
        }
    ]
}
