pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import QtQuick.Window
import QtQuick.Templates as T
import org.orvik.tapestra as Tapestra
import org.orvik.tamsel.impl as Impl

// The touch bar of Cut, Copy and Paste over the selection of a text field or
// text area. The popup exists only while the bar is visible; the owning text
// control opens it. The loader reads and edits the target typed.
Impl.TextTargetLoader {
    id: root

    // Until an owner assigns it. Without a target nothing loads.
    visible: Tapestra.Settings.tabletMode && root.selectByMouse && root.selectedText !== ""
    active: root.visible

    sourceComponent: Popup {
        id: popup

        readonly property rect __anchorRectangle: root.inputAnchorRectangle
        readonly property rect __cursorRectangle: root.inputCursorRectangle
        // Centred between the ends of the selection, just above its fixed end.
        property real xAlignHCenter: Math.round(popup.__anchorRectangle.x
            + (popup.__cursorRectangle.x - popup.__anchorRectangle.x - popup.width) / 2)
        property real yAlignOver: Math.round(popup.__anchorRectangle.y - popup.height - fontMetrics.descent)

        // A password-like field gives nothing away; a read-only target cannot lose its text.
        readonly property bool __canCopy: root.selectedText.length > 0 && root.normalEcho
        readonly property bool __canPaste: root.canPaste
        readonly property bool __readOnly: root.readOnly

        visible: false
        parent: root.T.Overlay.overlay
        modal: false
        focus: false
        margins: Impl.Units.verySmallSpacing
        padding: Tapestra.Units.smallSpacing
        x: popup.xAlignHCenter
        y: popup.yAlignOver
        z: 999

        FontMetrics {
            id: fontMetrics
            font: root.target ? root.font : popup.font
        }

        contentItem: RowLayout {
            spacing: Tapestra.Units.smallSpacing

            ToolButton {
                focusPolicy: Qt.NoFocus
                icon.name: "edit-cut"
                text: qsTr("Cut", "@action:inmenu Text editor action")
                visible: popup.__canCopy && !popup.__readOnly
                onClicked: root.cut()
            }
            ToolButton {
                focusPolicy: Qt.NoFocus
                icon.name: "edit-copy"
                text: qsTr("Copy", "@action:inmenu Text editor action")
                visible: popup.__canCopy
                onClicked: root.copy()
            }
            ToolButton {
                focusPolicy: Qt.NoFocus
                icon.name: "edit-paste"
                text: qsTr("Paste", "@action:inmenu Text editor action")
                visible: popup.__canPaste
                onClicked: root.paste()
            }
        }
    }
}
