pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import QtQuick.Window
import QtQuick.Templates as T
import org.orvik.tapestra as Tapestra
import org.orvik.tamsel.impl as Impl

// The touch bar of Cut, Copy and Paste over the selection of a text field or
// text area. The popup exists only while the bar is visible; the owning text
// control opens it.
Loader {
    id: root

    property Item target

    // Until an owner assigns it. Without a target nothing loads. Text fields and
    // text areas share these members without sharing a type.
    visible: Tapestra.Settings.tabletMode
             && ((root.target as TextInput)?.selectByMouse ?? (root.target as TextEdit)?.selectByMouse ?? false)
             && ((root.target as TextInput)?.selectedText ?? (root.target as TextEdit)?.selectedText ?? "") !== ""
    active: root.visible

    sourceComponent: Popup {
        id: popup

        readonly property TextInput __input: root.target as TextInput
        readonly property TextEdit __edit: root.target as TextEdit
        readonly property rect __anchorRectangle: Qt.inputMethod.anchorRectangle // qmllint disable missing-property
        readonly property rect __cursorRectangle: Qt.inputMethod.cursorRectangle // qmllint disable missing-property
        // Centred between the ends of the selection, just above its fixed end.
        property real xAlignHCenter: Math.round(popup.__anchorRectangle.x
            + (popup.__cursorRectangle.x - popup.__anchorRectangle.x - popup.width) / 2)
        property real yAlignOver: Math.round(popup.__anchorRectangle.y - popup.height - fontMetrics.descent)

        readonly property string __selectedText: popup.__input?.selectedText ?? popup.__edit?.selectedText ?? ""
        // A password-like field gives nothing away; a read-only target cannot lose its text.
        readonly property bool __canCopy: popup.__selectedText.length > 0
            && (!popup.__input || popup.__input.echoMode === TextInput.Normal)
        readonly property bool __canPaste: popup.__input?.canPaste ?? popup.__edit?.canPaste ?? false
        readonly property bool __readOnly: popup.__input?.readOnly ?? popup.__edit?.readOnly ?? true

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
            font: popup.__input?.font ?? popup.__edit?.font ?? popup.font
        }

        contentItem: RowLayout {
            spacing: Tapestra.Units.smallSpacing

            ToolButton {
                focusPolicy: Qt.NoFocus
                icon.name: "edit-cut"
                text: qsTr("Cut", "@action:inmenu Text editor action")
                visible: popup.__canCopy && !popup.__readOnly
                onClicked: {
                    if (popup.__input)
                        popup.__input.cut()
                    else
                        popup.__edit?.cut()
                }
            }
            ToolButton {
                focusPolicy: Qt.NoFocus
                icon.name: "edit-copy"
                text: qsTr("Copy", "@action:inmenu Text editor action")
                visible: popup.__canCopy
                onClicked: {
                    if (popup.__input)
                        popup.__input.copy()
                    else
                        popup.__edit?.copy()
                }
            }
            ToolButton {
                focusPolicy: Qt.NoFocus
                icon.name: "edit-paste"
                text: qsTr("Paste", "@action:inmenu Text editor action")
                visible: popup.__canPaste
                onClicked: {
                    if (popup.__input)
                        popup.__input.paste()
                    else
                        popup.__edit?.paste()
                }
            }
        }
    }
}
