pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Templates as T
import org.orvik.tapestra as Tapestra
import org.orvik.tamsel.impl as Impl

T.Dial {
    id: control

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             implicitContentHeight + topPadding + bottomPadding)

    // Fingers turn it round; the mouse drags it up and down.
    inputMode: Tapestra.Settings.tabletMode ? T.Dial.Circular : T.Dial.Vertical

    Tapestra.Theme.colorSet: Tapestra.Theme.Button
    Tapestra.Theme.inherit: false

    background: Impl.TamselDial {
        implicitWidth: 100
        implicitHeight: 100
        // The parts share the dial's colour set; read through the dial, none
        // attaches a theme of its own.
        backgroundBorderColor: Impl.Theme.separatorColor()
        backgroundColor: control.Tapestra.Theme.backgroundColor
        fillBorderColor: control.Tapestra.Theme.focusColor
        fillColor: control.Tapestra.Theme.alternateBackgroundColor
        angle: control.angle
        grooveThickness: Impl.Units.grooveHeight

        // Fingers jump; the mouse and keys glide, and the knob's dot turns with it.
        Behavior on angle {
            enabled: !Tapestra.Settings.hasTransientTouchInput
            SmoothedAnimation {
                duration: Tapestra.Units.longDuration
                velocity: 800
            }
        }
    }

    handle: DefaultHandle {}

    // The default part, with its ids: see README.md (deferred parts).
    component DefaultHandle: Tapestra.ShadowedRectangle {
        id: handle

        // The room kept between the knob and the dial's rim.
        property real grooveOffset: 4 * Impl.Units.grooveHeight
        readonly property real __extent: Math.min(control.background?.width ?? 0, control.background?.height ?? 0)

        x: (control.background?.x ?? 0) + ((control.background?.width ?? 0) - handle.width) / 2
        y: (control.background?.y ?? 0) + ((control.background?.height ?? 0) - handle.height) / 2
        implicitHeight: 100 - handle.grooveOffset + 2
        implicitWidth: handle.implicitHeight
        // A small dial gives the knob nearly all the room inside the groove.
        height: handle.__extent - handle.grooveOffset <= 2 * handle.grooveOffset
                ? handle.__extent - (handle.grooveOffset / 2 - 2)
                : handle.__extent - (handle.grooveOffset - 2)
        width: handle.height
        radius: handle.height / 2
        color: control.Tapestra.Theme.backgroundColor
        border.width: Impl.Units.smallBorder
        border.color: control.hovered || control.pressed || control.visualFocus
                      ? control.Tapestra.Theme.focusColor : Impl.Theme.separatorColor()
        shadow.color: control.pressed ? "transparent" : "#33000000"
        shadow.size: control.enabled ? Math.round(handle.height / 10 + 1) : 0
        shadow.yOffset: Math.round(Math.round(handle.height / 10 + 1) / 4)

        // Into the highlight only; back at once (the gate: impl/README.md).
        Behavior on border.color {
            enabled: targetValue !== undefined && (control.hovered || control.pressed || control.visualFocus)
            ColorAnimation {
                duration: Tapestra.Units.shortDuration
                easing.type: Easing.OutCubic
            }
        }
        Behavior on shadow.color {
            enabled: targetValue !== undefined && control.pressed
            ColorAnimation {
                duration: Tapestra.Units.shortDuration
                easing.type: Easing.OutCubic
            }
        }

        // The disc that turns with the value, carrying the dot: a plain rectangle in
        // the knob's colour, as it shows no border or shadow. It turns with the style's
        // groove, whose angle glides; under another background it follows the angle.
        Rectangle {
            id: disc

            x: handle.border.width
            y: handle.border.width
            width: handle.width - 2 * handle.border.width
            height: handle.height - 2 * handle.border.width
            color: handle.color
            radius: disc.height / 2
            rotation: (control.background as Impl.TamselDial)?.angle ?? control.angle

            Impl.StandardRectangle {
                id: handleDot

                // Centred across the disc, its centre one dot height below the top.
                x: (disc.width - handleDot.width) / 2
                y: handleDot.height / 2
                width: 4
                height: 4
                radius: 2
                color: control.enabled ? control.Tapestra.Theme.focusColor : Impl.Theme.separatorColor()
            }
        }

        Impl.FocusRect {
            z: -1
            baseRadius: handle.radius
            visible: control.visualFocus
        }

        // A faint sheen from top to bottom, gone while the knob is touched.
        Impl.StandardRectangle {
            x: handle.border.width
            y: handle.border.width
            width: handle.width - 2 * handle.border.width
            height: handle.height - 2 * handle.border.width
            radius: handle.radius
            visible: control.enabled
            opacity: control.pressed || control.hovered ? 0 : 1
            // White at 1/32 and black at 1/16 opacity, as constants rather than bindings.
            gradient: Gradient {
                GradientStop { position: 0; color: "#08ffffff" }
                GradientStop { position: 1; color: "#10000000" }
            }

            // Without animations the sheen takes its opacity at once (impl/README.md).
            Behavior on opacity {
                enabled: Tapestra.Units.shortDuration > 0
                OpacityAnimator {
                    duration: Tapestra.Units.shortDuration
                    easing.type: Easing.OutCubic
                }
            }
        }
    }
}
