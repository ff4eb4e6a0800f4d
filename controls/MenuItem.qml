pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import org.orvik.tapestra as Tapestra
import org.orvik.tamsel.impl as Impl

T.MenuItem {
    id: control

    // The indicators' own `control` hides the item's id inside their components.
    property alias __controlRoot: control

    // Room for what any visible item of the menu shows, so that the texts line up.
    // A combo box switches them off for its delegates.
    // qmllint disable compiler missing-property
    // Untyped on purpose: a compiled cast to the style's Menu type calls into a null
    // type when no menu has been made yet in the process (a combo box's delegates, an
    // item on its own), so these three run in the interpreter.
    property bool __reserveSpaceForIndicator: control.menu?.__hasIndicators ?? false
    property bool __reserveSpaceForIcon: control.menu?.__hasIcons ?? false
    property bool __reserveSpaceForArrow: control.menu?.__hasArrows ?? false
    // qmllint enable compiler missing-property

    // No colour set of its own until it lights up; the list highlight below it
    // is drawn in the Selection colours. Without a set of its own the item shows
    // its parent's either way, so the background is read only once it lights up:
    // reading it sooner would build it before the item is complete.
    Tapestra.Theme.colorSet: control.down || control.highlighted ? Tapestra.Theme.Button : -1
    Tapestra.Theme.inherit: !(control.down || control.highlighted) || !control.background

    // The edge where the text ends gets the wider padding; an indicator or icon
    // edge keeps the plain one.
    padding: Tapestra.Units.mediumSpacing
    // Worked out from the item's own properties, as its indicator, arrow and content
    // show them: reading those parts would build them before the item is complete.
    leftPadding: !control.checkable
                 && ((display === T.AbstractButton.TextBesideIcon && control.icon.name === ""
                      && control.icon.source.toString() === "")
                     || display === T.AbstractButton.TextOnly || display === T.AbstractButton.TextUnderIcon)
                 ? Impl.Units.mediumHorizontalPadding : horizontalPadding
    rightPadding: !control.subMenu && control.text !== "" && display !== T.AbstractButton.IconOnly
                  ? Impl.Units.mediumHorizontalPadding : horizontalPadding
    spacing: Tapestra.Units.mediumSpacing

    icon.width: Tapestra.Units.iconSizes.sizeForLabels
    icon.height: Tapestra.Units.iconSizes.sizeForLabels

    // After the paddings and spacing they read: bindings are first worked out in the
    // order written, and a size made from final values is not worked out again.
    // The content leaves its shortcut text out of its size: the item makes room for it.
    // Only an action has a shortcut, so the content is read only then.
    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitContentWidth + leftPadding + rightPadding
                                + (control.action ? (control.contentItem as Impl.IconLabelShortcutContent)?.shortcutWidth ?? 0
                                                  : 0),
                            implicitIndicatorWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             implicitContentHeight + topPadding + bottomPadding,
                             implicitIndicatorHeight + topPadding + bottomPadding)
    // A hidden item takes no room in the menu.
    height: visible ? implicitHeight : 0

    Layout.fillWidth: true

    Tapestra.MnemonicData.enabled: enabled && visible
    Tapestra.MnemonicData.controlType: Tapestra.MnemonicData.MenuItem
    Tapestra.MnemonicData.label: text

    // The mnemonic's shortcut (Impl.Theme), made at the first
    // sequence the control is given (the first change of an empty one).
    final property Shortcut __mnemonicShortcut: null
    Tapestra.MnemonicData.onSequenceChanged: {
        if (!control.__mnemonicShortcut)
            control.__mnemonicShortcut = Impl.Theme.createMnemonicShortcut(control, Impl.Theme.MnemonicAction.ToggleOrClick)
    }

    // Exists only while the item is checkable and shown. The loader has no place of
    // its own: the indicator inside places itself at the leading padding edge. The
    // check and radio indicators come from one pair of components for every item
    // of the application (kept by Impl.Theme); they find the item as the loader's parent.
    indicator: Loader {
        visible: control.checkable
        active: visible
        sourceComponent: control.autoExclusive ? Impl.Theme.menuRadioIndicatorComponent
                                               : Impl.Theme.menuCheckIndicatorComponent
    }

    // Inside the right padding, at the left once mirrored, as right anchors would
    // be; placed by hand so that mirroring set on the item alone moves it too.
    arrow: Tapestra.Icon {
        x: control.mirrored ? control.rightPadding : control.width - width - control.rightPadding
        y: (control.height - height) / 2
        implicitWidth: Tapestra.Units.iconSizes.sizeForLabels
        implicitHeight: Tapestra.Units.iconSizes.sizeForLabels
        visible: !!control.subMenu
        source: control.mirrored ? "arrow-left" : "arrow-right"
        // In the text's colour, so that it reads on dark schemes too.
        color: control.Tapestra.Theme.textColor
    }

    contentItem: Impl.IconLabelShortcutContent {
        control: control
        text: control.Tapestra.MnemonicData.richTextLabel
        alignment: Qt.AlignLeft | Qt.AlignVCenter
        // The indicator always stands on the leading side; the unplaced loader would
        // not tell the content so once mirrored.
        oppositeSideIndicator: false
        reserveSpaceForIndicator: control.__reserveSpaceForIndicator
        reserveSpaceForIcon: control.__reserveSpaceForIcon
        reserveSpaceForArrow: control.__reserveSpaceForArrow
    }

    background: Impl.MenuItemBackground {
        control: control
    }
}
