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

    background: Impl.StandardRectangle {
        implicitWidth: 200
        implicitHeight: Impl.Units.grooveHeight
        radius: Impl.Units.grooveHeight / 2
        color: Tapestra.Theme.backgroundColor
        border.width: Impl.Units.smallBorder
        border.color: Impl.Theme.separatorColor()
    }

    contentItem: Item {
        implicitWidth: 200
        implicitHeight: Impl.Units.grooveHeight
        clip: true

        Impl.StandardRectangle {
            id: progressFill

            anchors.left: parent.left
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            width: control.position * parent.width
            visible: !control.indeterminate && progressFill.width > 0
            radius: Impl.Units.grooveHeight / 2
            color: Tapestra.Theme.alternateBackgroundColor
            border.width: Impl.Units.smallBorder
            border.color: Tapestra.Theme.focusColor
        }

        // Stripes that slide toward the trailing side while the progress is unknown.
        Item {
            id: indeterminateFill

            // Inside the groove's border.
            readonly property real __backgroundBorderWidth: (control.background as Rectangle)?.border.width ?? 0
            readonly property real __segmentLength: 14

            anchors.top: parent.top
            anchors.bottom: parent.bottom
            anchors.topMargin: indeterminateFill.__backgroundBorderWidth
            anchors.bottomMargin: indeterminateFill.__backgroundBorderWidth
            width: parent.width + 2 * indeterminateFill.__segmentLength
            x: -2 * indeterminateFill.__segmentLength
            clip: true
            visible: control.indeterminate && indeterminateFill.width > 0

            Row {
                id: stripes

                anchors.fill: parent
                spacing: indeterminateFill.__segmentLength

                // No stripes are made for a bar that does not show them.
                Repeater {
                    model: control.indeterminate
                           ? Math.round(stripes.width / (2 * indeterminateFill.__segmentLength)) : 0

                    Impl.StandardRectangle {
                        anchors.top: parent?.top
                        anchors.bottom: parent?.bottom
                        implicitWidth: indeterminateFill.__segmentLength
                        radius: Impl.Units.grooveHeight / 2
                        color: Tapestra.Theme.alternateBackgroundColor
                    }
                }
            }

            // One stripe-and-gap period, so that each loop continues the pattern.
            // It runs only while the stripes can be seen, so that a window with
            // a determinate or hidden bar renders no frames for it; with the
            // desktop's animations off the stripes stand still.
            XAnimator on x {
                from: -2 * indeterminateFill.__segmentLength
                to: 0
                duration: Math.trunc(3 * Tapestra.Units.veryLongDuration)
                loops: Animation.Infinite
                running: indeterminateFill.visible && Tapestra.Units.longDuration > 1
                         && indeterminateFill.Window.visibility !== Window.Hidden
            }
        }
    }
}
