import QtQuick
import QtQuick.Templates as T
import org.orvik.tapestra as Tapestra
import org.orvik.tamsel.impl as Impl

T.RoundButton {
    id: control

    // Line up with neighbouring text on the label's baseline. No item type has a
    // final baseline offset.
    // qmllint disable compiler
    baselineOffset: contentItem ? contentItem.y + contentItem.baselineOffset : 0
    // qmllint enable compiler

    // A flat round button at rest blends into its surroundings.
    Tapestra.Theme.colorSet: highlighted ? Tapestra.Theme.Selection : Tapestra.Theme.Button
    Tapestra.Theme.inherit: flat && !down && !checked

    padding: Tapestra.Units.mediumSpacing
    spacing: Tapestra.Units.mediumSpacing

    icon.width: Tapestra.Units.iconSizes.sizeForLabels
    icon.height: Tapestra.Units.iconSizes.sizeForLabels

    // After the paddings and spacing they read (binding order: impl/README.md).
    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             implicitContentHeight + topPadding + bottomPadding,
                             implicitIndicatorHeight + topPadding + bottomPadding)

    // An icon-only button shows no text and claims no letter.
    Tapestra.MnemonicData.enabled: enabled && visible
    Tapestra.MnemonicData.controlType: Tapestra.MnemonicData.ActionElement
    Tapestra.MnemonicData.label: display !== T.AbstractButton.IconOnly ? text : ""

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
        radius: control.radius
    }
}
