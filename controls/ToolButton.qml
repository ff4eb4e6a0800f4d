pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Templates as T
import org.orvik.tapestra as Tapestra
import org.orvik.tamsel.impl as Impl

T.ToolButton {
    id: control

    // Shows the drop-down arrow; the framework sets it through the background's showMenuArrow.
    property bool __showMenuArrow: false

    flat: true
    hoverEnabled: Application.styleHints.useHoverEffects

    Tapestra.Theme.colorSet: Tapestra.Theme.Button
    Tapestra.Theme.inherit: false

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
    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitContentWidth + leftPadding + rightPadding,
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
        // The arrow always stands at the trailing edge.
        oppositeSideIndicator: true
    }

    // Most tool buttons have no arrow: the icon item exists only while it is shown.
    // Inside the right padding, on the left when mirrored, as right anchors would be,
    // without an anchors object per button. The place does not depend on whether
    // the arrow shows: hiding it must not move it to the other side of the content.
    indicator: Loader {
        x: control.mirrored ? control.rightPadding : control.width - width - control.rightPadding
        y: (control.height - height) / 2
        visible: control.__showMenuArrow
        active: visible

        sourceComponent: Tapestra.Icon {
            implicitWidth: control.icon.width
            implicitHeight: control.icon.height
            source: "arrow-down"
        }
    }

    // A flat tool button at rest shows no background: it is made the first time
    // the button draws attention (hovered, pressed, checked, highlighted or
    // focused) and then kept, inside this holder, which gives the button its size
    // before. Made late, it starts from the flat look at rest and fades in.
    background: Item {
        property alias showMenuArrow: control.__showMenuArrow
        readonly property bool __wanted: !control.flat || control.down || control.checked
                                         || control.highlighted || control.visualFocus || control.hovered

        implicitWidth: Impl.Units.mediumControlHeight
        implicitHeight: Impl.Units.mediumControlHeight
        visible: __wanted
        // The first change of the wish makes the background; at creation too,
        // where only a passing state fades in (nothing animates while the button
        // is made).
        on__WantedChanged: {
            if (!__wanted || children.length > 0)
                return
            // A component's createObject has no final form to call.
            // qmllint disable compiler
            const made = Impl.Theme.buttonBackgroundComponent.createObject(this, {
                control: control,
                __settled: !control.flat || control.checked || control.highlighted
            }) as Impl.ButtonBackground
            // qmllint enable compiler
            made.__settled = true
        }
    }
}
