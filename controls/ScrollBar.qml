pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Templates as T
import org.orvik.tapestra as Tapestra
import org.orvik.tamsel.impl as Impl

T.ScrollBar {
    id: control

    // Above the content it scrolls, even content created after the bar.
    z: 9999

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             implicitContentHeight + topPadding + bottomPadding)

    // Thinner under touch, where the bar only shows the position.
    padding: interactive ? Tapestra.Units.mediumSpacing : Impl.Units.verySmallSpacing
    // The separator's room sits on the left of either kind of bar.
    leftPadding: horizontalPadding + ((control.background as DefaultBackground)?.separatorThickness ?? 0)

    visible: size < 1 && policy !== T.ScrollBar.AlwaysOff
    // The handle never gets shorter than the bar is thick.
    minimumSize: orientation === Qt.Horizontal ? height / width : width / height
    interactive: !Tapestra.Settings.hasTransientTouchInput

    contentItem: Impl.ScrollHandle {
        control: control
        policy: control.policy
        pressed: control.pressed
    }

    // Only a bar that is always on keeps a line between itself and the content.
    // The background draws nothing of its own: a plain item holds the line.
    background: DefaultBackground {}

    // The default part, with its ids: see README.md (deferred parts).
    component DefaultBackground: Item {
        // The separator's room, read by the bar's left padding.
        final readonly property int separatorThickness: separator.thickness

        visible: control.policy === T.ScrollBar.AlwaysOn

        // Along the edge that faces the content: the left of a vertical bar, or its
        // right in a mirrored layout, and the top of a horizontal one.
        Tapestra.Separator {
            id: separator

            property int thickness: separator.parent.visible ? Math.min(separator.width, separator.height) : 0

            weight: Tapestra.Separator.Weight.Light
            x: control.orientation === Qt.Vertical && control.mirrored ? separator.parent.width - separator.width : 0
            width: control.orientation === Qt.Vertical ? separator.implicitWidth : separator.parent.width
            height: control.orientation === Qt.Vertical ? separator.parent.height : separator.implicitHeight
        }
    }
}
