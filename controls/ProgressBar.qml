pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Templates as T
import org.orvik.tapestra as Tapestra
import org.orvik.tamsel.impl as Impl

T.ProgressBar {
    id: control

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             implicitContentHeight + topPadding + bottomPadding)

    Tapestra.Theme.colorSet: Tapestra.Theme.Button
    Tapestra.Theme.inherit: false

    // The parts share the bar's colour set; read through the bar, none attaches
    // a theme of its own.
    background: Impl.StandardRectangle {
        implicitWidth: 200
        implicitHeight: Impl.Units.grooveHeight
        radius: Impl.Units.grooveHeight / 2
        color: control.Tapestra.Theme.backgroundColor
        border.width: Impl.Units.smallBorder
        border.color: Impl.Theme.separatorColor()
    }

    contentItem: DefaultContent {}

    // The default part, with its ids: see README.md (deferred parts).
    component DefaultContent: Item {
        implicitWidth: 200
        implicitHeight: Impl.Units.grooveHeight
        clip: true

        Impl.StandardRectangle {
            id: progressFill

            // From the leading edge over the full height.
            x: control.mirrored ? progressFill.parent.width - progressFill.width : 0
            height: progressFill.parent.height
            width: control.position * progressFill.parent.width
            visible: !control.indeterminate && progressFill.width > 0
            radius: Impl.Units.grooveHeight / 2
            color: control.Tapestra.Theme.alternateBackgroundColor
            border.width: Impl.Units.smallBorder
            border.color: control.Tapestra.Theme.focusColor
        }

        // Stripes that slide toward the trailing side while the progress is
        // unknown, made only for a bar that shows them.
        Loader {
            id: indeterminateFill

            // Inside the groove's border, whatever rectangle the background is: its
            // border group is not final, so the lookup cannot be compiled.
            // qmllint disable compiler
            readonly property real __backgroundBorderWidth: (control.background as Rectangle)?.border.width ?? 0
            // qmllint enable compiler
            readonly property real __segmentLength: 14

            x: -2 * indeterminateFill.__segmentLength
            y: indeterminateFill.__backgroundBorderWidth
            width: indeterminateFill.parent.width + 2 * indeterminateFill.__segmentLength
            height: indeterminateFill.parent.height - 2 * indeterminateFill.__backgroundBorderWidth
            clip: true
            visible: control.indeterminate && indeterminateFill.width > 0
            active: control.indeterminate

            sourceComponent: Row {
                id: stripes

                spacing: indeterminateFill.__segmentLength

                Repeater {
                    model: Math.round(stripes.width / (2 * indeterminateFill.__segmentLength))

                    Impl.StandardRectangle {
                        height: stripes.height
                        implicitWidth: indeterminateFill.__segmentLength
                        radius: Impl.Units.grooveHeight / 2
                        color: control.Tapestra.Theme.alternateBackgroundColor
                    }
                }

                // One stripe-and-gap period toward the trailing side, so that each
                // loop continues the pattern. It runs only while the stripes can be
                // seen, so that a window with a hidden bar renders no frames for it;
                // with the desktop's animations off the stripes stand still. The row
                // moves inside the fill, which stays one period before the start.
                XAnimator on x {
                    from: control.mirrored ? 2 * indeterminateFill.__segmentLength : 0
                    to: control.mirrored ? 0 : 2 * indeterminateFill.__segmentLength
                    duration: Math.trunc(3 * Tapestra.Units.veryLongDuration)
                    loops: Animation.Infinite
                    running: indeterminateFill.visible && Tapestra.Units.longDuration > 1
                             && indeterminateFill.Window.visibility !== Window.Hidden
                }
            }
        }
    }
}
