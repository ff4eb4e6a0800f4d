import QtQuick
import QtQuick.Templates as T
import org.orvik.tapestra as Tapestra
import org.orvik.tamsel.impl as Impl

T.Switch {
    id: control

    // No background and no colour set: the label and its focus underline follow the
    // surroundings; the indicator picks its own colours.
    padding: Impl.Units.verySmallSpacing
    horizontalPadding: Tapestra.Units.mediumSpacing
    spacing: Tapestra.Units.mediumSpacing

    icon.width: Tapestra.Units.iconSizes.sizeForLabels
    icon.height: Tapestra.Units.iconSizes.sizeForLabels

    // After the paddings and spacing they read (binding order: impl/README.md).
    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitContentWidth + leftPadding + rightPadding,
                            implicitIndicatorWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             implicitContentHeight + topPadding + bottomPadding,
                             implicitIndicatorHeight + topPadding + bottomPadding)

    Tapestra.MnemonicData.enabled: enabled && visible
    Tapestra.MnemonicData.controlType: Tapestra.MnemonicData.ActionElement
    Tapestra.MnemonicData.label: text

    // The mnemonic's shortcut (Impl.Theme), made at the first
    // sequence the control is given (the first change of an empty one).
    final property Shortcut __mnemonicShortcut: null
    Tapestra.MnemonicData.onSequenceChanged: {
        if (!control.__mnemonicShortcut)
            control.__mnemonicShortcut = Impl.Theme.createMnemonicShortcut(control, Impl.Theme.MnemonicAction.Toggle)
    }

    indicator: Impl.SwitchIndicator {
        control: control
    }

    contentItem: Impl.InlineIconLabelContent {
        control: control
        // Bindings given here run before the content's own: the display comes
        // first, so an icon-only toggle never makes a label only to drop it.
        display: control.display
        text: control.Tapestra.MnemonicData.richTextLabel
        alignment: Qt.AlignLeft | Qt.AlignVCenter
        // The indicator stands at the leading edge. Said here, not found from its
        // place: that needs the control's width, which follows from these paddings.
        oppositeSideIndicator: false
    }
}
