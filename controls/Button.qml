import QtQuick
import QtQuick.Templates as T
import org.orvik.tapestra as Tapestra
import org.orvik.tamsel.impl as Impl

T.Button {
    id: control

    hoverEnabled: Application.styleHints.useHoverEffects

    Tapestra.Theme.colorSet: Tapestra.Theme.Button
    Tapestra.Theme.inherit: false

    // The edge where the text ends gets the wider padding; an icon edge keeps the plain one.
    padding: Tapestra.Units.largeSpacing
    leftPadding: (!(control.contentItem as Impl.IconLabelLayout)?.hasIcon
                  && (control.contentItem as Impl.IconLabelLayout)?.textBesideIcon)
                 || display === T.AbstractButton.TextOnly || display === T.AbstractButton.TextUnderIcon
                 ? Impl.Units.largeHorizontalPadding : horizontalPadding
    rightPadding: (control.contentItem as Impl.IconLabelLayout)?.hasLabel && display !== T.AbstractButton.IconOnly
                  ? Impl.Units.largeHorizontalPadding : horizontalPadding
    spacing: Tapestra.Units.mediumSpacing

    icon.width: Tapestra.Units.iconSizes.sizeForLabels
    icon.height: Tapestra.Units.iconSizes.sizeForLabels

    // After the paddings and spacing they read (binding order: impl/README.md).
    // A button with a text is never narrower than five label-sized icons, so short
    // captions ("OK") still make a comfortable target.
    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            display !== T.AbstractButton.IconOnly && text !== ""
                                ? Math.max(implicitContentWidth + leftPadding + rightPadding,
                                           Tapestra.Units.iconSizes.sizeForLabels * 5)
                                : implicitContentWidth + leftPadding + rightPadding,
                            implicitIndicatorWidth + leftPadding + rightPadding)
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
    }
}
