pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Templates as T
import org.orvik.tamsel.impl as Impl

// Also shows the shortcut of the control's action, right-aligned on the label's
// line at the trailing side. The shortcut takes no part in the implicit size.
Impl.IconLabelContent {
    id: content

    // The shortcut's label, offering its implicit width as a member of its own.
    component ShortcutLabel: T.Label {
        final readonly property real naturalWidth: implicitWidth
    }

    // The room the shortcut text needs beside the label, for the control to add to
    // its width; 0 while no shortcut shows.
    final readonly property real shortcutWidth: shortcutLoader.__textWidth > 0
                                                ? shortcutLoader.__textWidth + content.spacing : 0

    Loader {
        id: shortcutLoader

        // The label's own width, not the loader's implicit width: the loader updates
        // that whenever it resizes the label, which would feed back into its place.
        readonly property real __textWidth: (shortcutLoader.item as ShortcutLabel)?.naturalWidth ?? 0

        x: content.mirrored ? content.rightPadding
                            : content.width - shortcutLoader.width - content.rightPadding
        y: content.labelRect.y
        width: Math.min(shortcutLoader.__textWidth,
                        Math.max(0, content.width - content.implicitWidth - content.spacing))
        active: Application.styleHints.showShortcutsInContextMenus && !!content.control?.action
                && "shortcut" in content.control.action
                && content.control.action["shortcut"] !== undefined
                && !content.iconOnly

        sourceComponent: ShortcutLabel {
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
