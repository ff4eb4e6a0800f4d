import QtQuick
import QtQuick.Templates as T
import org.orvik.tapestra as Tapestra
import org.orvik.tamsel.impl as Impl

T.ItemDelegate {
    id: control

    // A delegate of a table view: only the view's own rows (its content item's
    // children) can have an attached view, so no other row attaches one for nothing.
    readonly property bool __inTableView: !!(control.parent?.parent as TableView) && !!control.TableView.view

    hoverEnabled: true

    spacing: Tapestra.Units.smallSpacing
    // Taller rows for fingers.
    padding: Tapestra.Settings.tabletMode ? Tapestra.Units.largeSpacing : Tapestra.Units.mediumSpacing
    horizontalPadding: Tapestra.Units.smallSpacing * 2
    // An application's indicator stands at the leading edge, before the content.
    leftPadding: !control.mirrored && control.indicator
                 ? control.horizontalPadding + control.implicitIndicatorWidth + control.spacing
                 : control.horizontalPadding
    rightPadding: control.mirrored && control.indicator
                  ? control.horizontalPadding + control.implicitIndicatorWidth + control.spacing
                  : control.horizontalPadding

    icon.width: Tapestra.Units.iconSizes.smallMedium
    icon.height: Tapestra.Units.iconSizes.smallMedium

    // Repeats a text that the content cuts short, for a content item that says so
    // (the style's own does not). Touch has no hover, so a press shows it there; a
    // touch also hovers the item it lands on, which must not count as hover. The
    // content is read only while that holds, and the tool tip is attached only once
    // it is to show: most rows never attach one.
    readonly property bool __toolTipWanted: (Tapestra.Settings.tabletMode
                                             ? control.down
                                             : control.hovered && !Tapestra.Settings.hasTransientTouchInput)
                                            && control.__contentTruncated()
    on__ToolTipWantedChanged: {
        if (!control.__toolTipAttached) {
            if (!control.__toolTipWanted)
                return
            control.__toolTipAttached = true
            control.T.ToolTip.delay = Qt.binding(function(): int { return Tapestra.Units.toolTipDelay })
            control.T.ToolTip.text = Qt.binding(function(): string { return control.text })
        }
        control.T.ToolTip.visible = control.__toolTipWanted
    }
    property bool __toolTipAttached: false

    // Any content item may say so: looked up by name, as no type declares it.
    function __contentTruncated(): bool {
        // qmllint disable missing-property compiler
        return !!control.contentItem?.["truncated"]
        // qmllint enable missing-property compiler
    }

    // Insets split the paddings between neighbouring rows; table cells touch.
    leftInset: control.__inTableView ? 0 : control.horizontalPadding / 2
    rightInset: control.__inTableView ? 0 : control.horizontalPadding / 2
    topInset: control.__inTableView ? 0 : Math.ceil(control.verticalPadding / 2)
    bottomInset: control.__inTableView ? 0 : Math.floor(control.verticalPadding / 2)

    // After the paddings, spacing and insets they read (binding order: impl/README.md).
    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitContentWidth + leftPadding + rightPadding,
                            implicitIndicatorWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             implicitContentHeight + topPadding + bottomPadding,
                             implicitIndicatorHeight + topPadding + bottomPadding)

    contentItem: Impl.IconLabelContent {
        control: control
        alignment: Qt.AlignLeft | Qt.AlignVCenter
    }

    // Filling the whole row, the background draws its own inner margins.
    background: Impl.DelegateBackground {
        control: control
        anchors.fill: parent
    }
}
