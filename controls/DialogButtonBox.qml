pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Templates as T
import org.orvik.tapestra as Tapestra
import org.orvik.tamsel.impl as Impl

T.DialogButtonBox {
    id: control

    readonly property bool __isHeader: control.position === T.DialogButtonBox.Header
    readonly property bool __isFooter: control.position === T.DialogButtonBox.Footer
    // The children of every kind of popup are children of its internal item.
    property bool __isInPopup: control.parent ? String(control.parent).indexOf("QQuickPopupItem") >= 0 : false
    // The items side by side at their natural widths. The box sizes itself to
    // this rather than to the laid-out row, which shrinks when the buttons share
    // the width: a box sized to itself then keeps every button whole.
    // By count and index: the template reorders the items by role as the box
    // resizes, which changes nothing here.
    // No item type has a final implicit width.
    // qmllint disable compiler
    readonly property real __naturalWidth: {
        const count = control.count
        let total = control.spacing * Math.max(count - 1, 0)
        for (let i = 0; i < count; ++i)
            total += control.itemAt(i)?.implicitWidth ?? 0
        return total
    }
    // qmllint enable compiler
    readonly property bool __buttonsFit: control.__naturalWidth <= control.availableWidth

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            control.__naturalWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             implicitContentHeight + topPadding + bottomPadding)

    // The extent of the laid-out buttons.
    contentWidth: (control.contentItem as ButtonRow)?.laidOutWidth ?? 0

    spacing: Tapestra.Units.smallSpacing
    padding: Tapestra.Units.smallSpacing
    alignment: Qt.AlignRight

    // Buttons that do not all fit share the width equally, none growing
    // beyond its natural width.
    delegate: Button {
        width: control.__buttonsFit
               ? implicitWidth
               : Math.floor(Math.min(implicitWidth,
                                     (control.availableWidth - control.spacing * (control.count - 1)) / control.count))
        Tapestra.MnemonicData.controlType: Tapestra.MnemonicData.DialogButton
    }

    contentItem: ButtonRow {
        pixelAligned: true
        model: control.contentModel
        spacing: control.spacing
        orientation: ListView.Horizontal
        boundsBehavior: Flickable.StopAtBounds
        snapMode: ListView.SnapToItem
    }

    // The row's content width, as a member of its own.
    component ButtonRow: ListView {
        final readonly property real laidOutWidth: contentWidth
    }

    // Rounded on the popup's outer side and see-through inside a popup, whose
    // own background shows; a square fill elsewhere.
    background: Impl.StandardRectangle {
        readonly property real topRadius: control.__isHeader ? radius : 0
        readonly property real bottomRadius: control.__isFooter ? radius : 0

        radius: control.__isInPopup ? Impl.Units.smallRadius : 0
        topLeftRadius: topRadius
        topRightRadius: topRadius
        bottomLeftRadius: bottomRadius
        bottomRightRadius: bottomRadius
        // Room for a button, combo box or text field and a small spacing around it.
        implicitHeight: Impl.Units.mediumControlHeight + 2 * Tapestra.Units.smallSpacing
        color: control.__isInPopup ? "transparent" : Tapestra.Theme.backgroundColor
    }

    // A themed icon for each standard button the application left without one.
    // The template makes the standard buttons anew on every change of the set.
    function setStandardIcon(type: int, name: string) {
        const button = control.standardButton(type)
        if (button && button.icon.name === "" && button.icon.source.toString() === "")
            button.icon.name = name
    }

    onStandardButtonsChanged: {
        setStandardIcon(T.Dialog.Ok, "dialog-ok")
        setStandardIcon(T.Dialog.Save, "document-save")
        setStandardIcon(T.Dialog.SaveAll, "document-save-all")
        setStandardIcon(T.Dialog.Open, "document-open")
        setStandardIcon(T.Dialog.Yes, "dialog-ok-apply")
        setStandardIcon(T.Dialog.YesToAll, "dialog-ok")
        setStandardIcon(T.Dialog.No, "dialog-cancel")
        setStandardIcon(T.Dialog.NoToAll, "dialog-cancel")
        setStandardIcon(T.Dialog.Abort, "dialog-cancel")
        setStandardIcon(T.Dialog.Retry, "view-refresh")
        setStandardIcon(T.Dialog.Ignore, "dialog-cancel")
        setStandardIcon(T.Dialog.Close, "dialog-close")
        setStandardIcon(T.Dialog.Cancel, "dialog-cancel")
        setStandardIcon(T.Dialog.Discard, "edit-delete")
        setStandardIcon(T.Dialog.Help, "help-contents")
        setStandardIcon(T.Dialog.Apply, "dialog-ok-apply")
        setStandardIcon(T.Dialog.Reset, "edit-undo")
        setStandardIcon(T.Dialog.RestoreDefaults, "document-revert")
    }
}
