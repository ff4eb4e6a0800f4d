pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Templates as T
import org.orvik.tamsel.impl as Impl

// Also shows the shortcut of the control's action, right-aligned on the label's
// line at the trailing side. The shortcut takes no part in the implicit size.
Impl.IconLabelContent {
    id: content

    Loader {
        id: shortcutLoader

        x: content.mirrored ? content.rightPadding
                            : content.width - shortcutLoader.width - content.rightPadding
        y: content.labelRect.y
        width: Math.min(shortcutLoader.implicitWidth,
                        Math.max(0, content.width - content.implicitWidth - content.spacing))
        active: Application.styleHints.showShortcutsInContextMenus && !!content.control?.action
                && "shortcut" in content.control.action
                && content.control.action["shortcut"] !== undefined
                && !content.iconOnly

        sourceComponent: T.Label {
            id: shortcutLabel

            anchors.left: parent?.left
            anchors.right: parent?.right
            anchors.top: parent?.top
            // The Shortcut only turns the sequence into the platform's native text.
            text: shortcut.nativeText
            font: content.font
            color: content.color
            horizontalAlignment: Text.AlignRight
            verticalAlignment: Text.AlignVCenter

            Shortcut {
                id: shortcut
                sequence: shortcutLabel.visible && content.control?.action
                          ? content.control.action.shortcut : ""
            }
        }
    }
}
