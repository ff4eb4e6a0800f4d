import QtQuick
import QtQuick.Templates as T
import org.orvik.tapestra as Tapestra
import org.orvik.tamsel.impl as Impl

T.DelayButton {
    id: control

    // The template has no highlighted state, so the button stays in the Button set.
    Tapestra.Theme.colorSet: Tapestra.Theme.Button
    Tapestra.Theme.inherit: false

    padding: Tapestra.Units.mediumSpacing
    leftPadding: (!(control.contentItem as Impl.IconLabelLayout)?.hasIcon
                  && (control.contentItem as Impl.IconLabelLayout)?.textBesideIcon)
                 || display === T.AbstractButton.TextOnly || display === T.AbstractButton.TextUnderIcon
                 ? Impl.Units.mediumHorizontalPadding : horizontalPadding
    rightPadding: (control.contentItem as Impl.IconLabelLayout)?.hasLabel && display !== T.AbstractButton.IconOnly
                  ? Impl.Units.mediumHorizontalPadding : horizontalPadding
    spacing: Tapestra.Units.mediumSpacing

    // After the paddings and spacing they read: bindings are first worked out in the
    // order written, and a size made from final values is not worked out again.
    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             implicitContentHeight + topPadding + bottomPadding,
                             implicitIndicatorHeight + topPadding + bottomPadding)

    // Fill over what remains of the delay; drain in three tenths of the time the
    // same amount took to fill. The int duration truncates toward zero.
    transition: Transition {
        NumberAnimation {
            duration: control.delay * (control.pressed ? 1.0 - control.progress : 0.3 * control.progress)
        }
    }

    icon.width: Tapestra.Units.iconSizes.sizeForLabels
    icon.height: Tapestra.Units.iconSizes.sizeForLabels

    // An icon-only button shows no text and claims no letter.
    Tapestra.MnemonicData.enabled: enabled && visible
    Tapestra.MnemonicData.controlType: Tapestra.MnemonicData.ActionElement
    Tapestra.MnemonicData.label: display !== T.AbstractButton.IconOnly ? text : ""

    // Emits clicked only: a mnemonic does not stand in for holding the button down.
    // The mnemonic's shortcut (Impl.Theme), made at the first
    // sequence the control is given (the first change of an empty one).
    final property Shortcut __mnemonicShortcut: null
    Tapestra.MnemonicData.onSequenceChanged: {
        if (!control.__mnemonicShortcut)
            control.__mnemonicShortcut = Impl.Theme.createMnemonicShortcut(control, Impl.Theme.MnemonicAction.Click)
    }

    contentItem: Impl.IconLabelContent {
        control: control
        text: control.Tapestra.MnemonicData.richTextLabel
    }

    background: Impl.ButtonBackground {
        control: control
        color: control.palette.button

        ProgressFill {
            control: control
        }
    }

    // The progress fill, the background's last child. Grows from the leading edge and
    // follows the background's rounded outline: the trailing corners round only as the
    // fill reaches the far corners. A component of its own for its id (README.md,
    // deferred parts).
    component ProgressFill: Impl.StandardRectangle {
        id: progressFillRect

        required property T.DelayButton control

        property real leftRadius: Impl.Units.smallRadius
        property real radiusThreshold: progressFillRect.parent.width - progressFillRect.leftRadius
        property real rightRadius: progressFillRect.width > progressFillRect.radiusThreshold
                                   ? progressFillRect.width - progressFillRect.radiusThreshold : 0
        // The time the fill takes to grow by one corner radius. A background of no
        // width (or less) has no corner phase: the change is immediate.
        readonly property int __cornerDuration: progressFillRect.parent.width > 0
            ? Math.max(0, progressFillRect.control.delay * (progressFillRect.leftRadius / progressFillRect.parent.width)) : 0

        visible: progressFillRect.width > 0
        x: progressFillRect.control.mirrored
           ? (1 - progressFillRect.control.progress) * progressFillRect.parent.width : 0
        width: progressFillRect.control.progress * progressFillRect.parent.width
        height: progressFillRect.parent.height

        topLeftRadius: progressFillRect.control.mirrored ? progressFillRect.rightRadius : progressFillRect.leftRadius
        bottomLeftRadius: progressFillRect.control.mirrored ? progressFillRect.rightRadius : progressFillRect.leftRadius
        topRightRadius: progressFillRect.control.mirrored ? progressFillRect.leftRadius : progressFillRect.rightRadius
        bottomRightRadius: progressFillRect.control.mirrored ? progressFillRect.leftRadius : progressFillRect.rightRadius

        // The button's colours: read through its theme, the fill attaches none.
        color: progressFillRect.control.Tapestra.Theme.alternateBackgroundColor
        border.color: progressFillRect.control.Tapestra.Theme.focusColor
        border.width: (progressFillRect.parent as Impl.StandardRectangle)?.border.width ?? 0

        // A fill narrower than its corner radius cannot be round at full height.
        states: [
            State {
                name: "normalHeight"
                when: progressFillRect.width >= progressFillRect.leftRadius
                PropertyChanges {
                    progressFillRect.y: 0
                    progressFillRect.height: progressFillRect.parent.height
                }
            },
            State {
                name: "reducedHeight"
                when: progressFillRect.width < progressFillRect.leftRadius
                PropertyChanges {
                    progressFillRect.y: progressFillRect.leftRadius / 2
                    progressFillRect.height: progressFillRect.parent.height - progressFillRect.leftRadius
                }
            }
        ]
        transitions: Transition {
            to: "normalHeight"
            NumberAnimation {
                property: "height"
                duration: progressFillRect.__cornerDuration
            }
            YAnimator {
                duration: progressFillRect.__cornerDuration
            }
        }
    }
}
