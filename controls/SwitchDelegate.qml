import QtQuick
import QtQuick.Templates as T
import org.orvik.tapestra as Tapestra
import org.orvik.tamsel.impl as Impl

T.SwitchDelegate {
    id: control

    padding: Tapestra.Units.mediumSpacing
    spacing: Tapestra.Units.mediumSpacing
    // A text edge gets the wider padding; an icon, or the indicator at the trailing
    // edge, keeps the plain one. Left and right stay physical when mirrored.
    leftPadding: (!(control.contentItem as Impl.IconLabelLayout)?.hasIcon
                  && (control.contentItem as Impl.IconLabelLayout)?.textBesideIcon)
                 || control.display === T.AbstractButton.TextOnly
                 || control.display === T.AbstractButton.TextUnderIcon
                 ? Impl.Units.mediumHorizontalPadding : control.horizontalPadding
    rightPadding: !control.indicator?.visible && (control.contentItem as Impl.IconLabelLayout)?.hasLabel
                  && control.display !== T.AbstractButton.IconOnly
                  ? Impl.Units.mediumHorizontalPadding : control.horizontalPadding

    icon.width: Tapestra.Units.iconSizes.sizeForLabels
    icon.height: Tapestra.Units.iconSizes.sizeForLabels

    // After the paddings and spacing they read (binding order: impl/README.md).
    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitContentWidth + leftPadding + rightPadding,
                            implicitIndicatorWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             implicitContentHeight + topPadding + bottomPadding,
                             implicitIndicatorHeight + topPadding + bottomPadding)

    contentItem: Impl.IconLabelContent {
        control: control
        alignment: Qt.AlignLeft | Qt.AlignVCenter
        // The indicator stands at the trailing edge. Said here, not found from its
        // place: that needs the delegate's width, which follows from these paddings.
        oppositeSideIndicator: true
    }

    // The indicator goes to the trailing side, opposite the start of the text.
    indicator: Impl.SwitchIndicator {
        control: control
        mirrored: !control.mirrored
    }

    background: Impl.DelegateBackground {
        control: control
    }
}
