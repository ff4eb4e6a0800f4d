import QtQuick
import QtQuick.Templates as T
import org.orvik.tapestra as Tapestra
import org.orvik.tamsel.impl as Impl

T.Popup {
    id: control

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            contentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             contentHeight + topPadding + bottomPadding)

    padding: Impl.Units.veryLargeSpacing

    // The transitions animate the popup item by name; an animator without a
    // target would finish at once.
    enter: Transition {
        NumberAnimation {
            property: "opacity"
            from: 0
            to: 1
            easing.type: Easing.InOutQuad
            duration: Tapestra.Units.shortDuration
        }
    }
    exit: Transition {
        NumberAnimation {
            property: "opacity"
            from: 1
            to: 0
            easing.type: Easing.InOutQuad
            duration: Tapestra.Units.shortDuration
        }
    }

    // No implicit size: the content and paddings alone size the popup. The
    // dimming layer behind a dimming popup takes the place of the border.
    background: Impl.StandardRectangle {
        radius: Impl.Units.smallRadius
        color: Tapestra.Theme.backgroundColor
        border.color: Impl.Theme.separatorColor()
        border.width: control.dim ? 0 : Impl.Units.smallBorder

        // Its default radius is the background's.
        Impl.MediumShadow {}
    }

    T.Overlay.modal: Component {
        Impl.OverlayModalBackground {}
    }
    T.Overlay.modeless: Component {
        Impl.OverlayDimBackground {}
    }
}
