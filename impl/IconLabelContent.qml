import QtQuick
import QtQuick.Templates as T
import org.orvik.tapestra as Tapestra
import org.orvik.tamsel.impl as Impl

// The content item of button-like controls: the control's icon beside or under
// its text, with room kept free for the indicator, a missing icon and an arrow.
// The paddings name sides by reading direction: leftPadding is the leading one.
Impl.IconLabelLayout {
    id: content

    final property T.AbstractButton control: content.parent as T.AbstractButton

    property bool reserveSpaceForIndicator: false
    property bool reserveSpaceForIcon: false
    property bool reserveSpaceForArrow: false

    // The indicator is on the trailing side when its centre lies on the trailing half.
    property bool oppositeSideIndicator: {
        const control = content.control
        const indicator = control?.indicator
        if (!indicator)
            return false
        const indicatorCentre = indicator.x + indicator.width / 2
        const controlCentre = control.width / 2
        return content.mirrored ? indicatorCentre <= controlCentre : indicatorCentre > controlCentre
    }

    property real padding: 0
    property real horizontalPadding: content.padding
    property real verticalPadding: content.padding

    // Room for the indicator on whichever side it stands.
    readonly property real __indicatorSpace: {
        const indicator = content.control?.indicator
        if (indicator && indicator.visible && indicator.width > 0)
            return indicator.width + content.spacing
        return content.reserveSpaceForIndicator ? Impl.Units.inlineControlHeight + content.spacing : 0
    }

    // Before the icon and the text (bindings written first are worked out first):
    // hasIcon and hasLabel then take their final values at once, and the control's
    // paddings that read them are worked out once. The layout makes its items at
    // completion, for the display mode it has then.
    display: content.control?.display ?? T.AbstractButton.TextBesideIcon

    icon.name: content.control?.icon.name ?? ""
    icon.source: content.control ? content.control.icon.source : ""
    icon.width: content.control?.icon.width ?? 0
    icon.height: content.control?.icon.height ?? 0
    icon.color: content.control ? content.control.icon.color : "transparent"
    icon.cache: content.control?.icon.cache ?? true

    text: content.control?.text ?? ""
    font: content.control ? content.control.font : Application.font
    // The content follows its control's colours, so it reads the control's theme
    // rather than attaching one of its own.
    color: content.control ? content.control.Tapestra.Theme.textColor : content.Tapestra.Theme.textColor

    leftPadding: {
        let padding = content.horizontalPadding
        if (!content.oppositeSideIndicator)
            padding += content.__indicatorSpace
        const iconWidth = content.control?.icon.width ?? 0
        if (content.reserveSpaceForIcon && !content.hasIcon && iconWidth > 0)
            padding += iconWidth + content.spacing
        return padding
    }
    rightPadding: {
        let padding = content.horizontalPadding
        if (content.oppositeSideIndicator)
            padding += content.__indicatorSpace
        // Only menu items have an arrow; other controls give no room for one.
        const arrow = (content.control as T.MenuItem)?.arrow
        if (arrow && (arrow.visible || content.reserveSpaceForArrow) && arrow.width > 0)
            padding += arrow.width + content.spacing
        return padding
    }
    topPadding: content.verticalPadding
    bottomPadding: content.verticalPadding

    spacing: content.control?.spacing ?? 0
    mirrored: content.control?.mirrored ?? false
    alignment: Qt.AlignCenter

    // One pair of components for every content of the style (kept by Impl.Theme):
    // a component declared here would be one more object in every control.
    iconComponent: Impl.Theme.iconComponent
    labelComponent: Impl.Theme.labelComponent
}
