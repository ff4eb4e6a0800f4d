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
    // The background draws nothing of its own: it loads the line while that policy
    // holds, so that other bars carry none.
    background: DefaultBackground {}

    // The default part, with its ids: see README.md (deferred parts).
    component DefaultBackground: Item {
        id: background

        // The separator's room, read by the bar's left padding.
        final readonly property int separatorThickness: background.visible ? Math.min(line.width, line.height) : 0

        visible: control.policy === T.ScrollBar.AlwaysOn

        // On the right of a mirrored vertical bar, next to its content.
        Loader {
            id: line

            x: control.orientation === Qt.Vertical && control.mirrored ? background.width - line.width : 0
            active: control.policy === T.ScrollBar.AlwaysOn
            sourceComponent: Impl.Theme.scrollBarSeparatorComponent
        }
    }
}
