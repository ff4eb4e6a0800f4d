pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Templates as T
import org.orvik.tapestra as Tapestra

T.BusyIndicator {
    id: control

    // No background: a control that holds it can pad instead.
    padding: 0
    hoverEnabled: false

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             implicitContentHeight + topPadding + bottomPadding)

    contentItem: DefaultContent {}

    // The default part, with its ids: see README.md (deferred parts).
    component DefaultContent: Item {
        // Not while hidden, in a hidden window, or with the desktop's animations off.
        readonly property bool animationShouldBeRunning: visible && Window.visibility !== Window.Hidden
                                                         && Tapestra.Units.longDuration > 1

        implicitWidth: Tapestra.Units.gridUnit * 2
        implicitHeight: Tapestra.Units.gridUnit * 2
        // An animator writes the opacity only when it ends: shown for the fade-out too.
        visible: control.running || opacity > 0
        opacity: control.running ? 1 : 0

        Behavior on opacity {
            enabled: Tapestra.Units.shortDuration > 0
            OpacityAnimator {
                duration: Tapestra.Units.shortDuration
                easing.type: Easing.OutCubic
            }
        }

        // Also at creation: the first evaluation of the flag notifies too.
        onAnimationShouldBeRunningChanged: startOrStopAnimation()

        // Every spinner of the process shows the same angle: each turn starts at
        // the phase the wall clock gives. A running animator takes no new end points.
        function startOrStopAnimation() {
            if (rotationAnimator.running === animationShouldBeRunning)
                return
            if (animationShouldBeRunning) {
                const startAngle = (Date.now() % rotationAnimator.duration) / rotationAnimator.duration * 360
                rotationAnimator.from = startAngle
                rotationAnimator.to = startAngle + 360
            }
            rotationAnimator.running = animationShouldBeRunning
        }

        Tapestra.Icon {
            id: icon

            // Square, of the smaller side, centred.
            x: (icon.parent.width - icon.width) / 2
            y: (icon.parent.height - icon.height) / 2
            width: Math.min(icon.parent.width, icon.parent.height)
            height: icon.width
            source: "process-working-symbolic"
            smooth: true

            RotationAnimator on rotation {
                id: rotationAnimator
                from: 0
                to: 360
                duration: 2000
                loops: Animation.Infinite
                running: false
            }
        }
    }
}
