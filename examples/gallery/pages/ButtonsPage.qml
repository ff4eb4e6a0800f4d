import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

GalleryPage {
    sample: Component {
        ColumnLayout {
            spacing: 12

            Label { text: qsTr("Buttons") }
            Flow {
                spacing: 8
                Layout.fillWidth: true
                Button { text: qsTr("&Open") }
                Button { text: qsTr("&Save"); highlighted: true }
                Button { text: qsTr("F&lat"); flat: true }
                Button { text: qsTr("&Checkable"); checkable: true; checked: true }
            }
            Flow {
                spacing: 8
                Layout.fillWidth: true
                Button {
                    text: qsTr("&New")
                    icon.source: "qrc:/qt/qml/TamselGallery/icons/list-add.svg"
                }
                Button {
                    text: qsTr("D&elete")
                    icon.source: "qrc:/qt/qml/TamselGallery/icons/edit-delete.svg"
                    display: AbstractButton.IconOnly
                }
                Button {
                    text: qsTr("Sa&ve as")
                    icon.source: "qrc:/qt/qml/TamselGallery/icons/document-save.svg"
                    display: AbstractButton.TextUnderIcon
                }
            }

            // States the template lets a page force, to show them without a pointer.
            Flow {
                spacing: 8
                Layout.fillWidth: true
                Button { text: qsTr("Down"); down: true }
                Button { text: qsTr("Checked"); checkable: true; checked: true }
                Button { text: qsTr("Highlighted"); highlighted: true }
                Button { text: qsTr("Flat, down"); flat: true; down: true }
            }

            Label { text: qsTr("Tool buttons") }
            Flow {
                spacing: 8
                Layout.fillWidth: true
                ToolButton { text: qsTr("&Tool button") }
                ToolButton {
                    text: qsTr("&Favourite")
                    icon.source: "qrc:/qt/qml/TamselGallery/icons/starred.svg"
                    display: AbstractButton.IconOnly
                    checkable: true
                    checked: true
                }
                ToolButton {
                    text: qsTr("O&pen file")
                    icon.source: "qrc:/qt/qml/TamselGallery/icons/document-open.svg"
                }
            }

            Flow {
                spacing: 8
                Layout.fillWidth: true
                ToolButton { text: qsTr("Down"); down: true }
                ToolButton { text: qsTr("Checked"); checkable: true; checked: true }
                ToolButton { text: qsTr("Menu"); __showMenuArrow: true }
            }

            Label { text: qsTr("Round buttons") }
            Flow {
                spacing: 8
                Layout.fillWidth: true
                RoundButton { text: "+" }
                RoundButton {
                    text: qsTr("Add")
                    icon.source: "qrc:/qt/qml/TamselGallery/icons/list-add.svg"
                    display: AbstractButton.IconOnly
                    highlighted: true
                }
                RoundButton { text: qsTr("&Round"); flat: true }
            }

            Flow {
                spacing: 8
                Layout.fillWidth: true
                RoundButton { text: "D"; down: true }
                RoundButton { text: "C"; checkable: true; checked: true }
                RoundButton { text: "H"; highlighted: true }
            }

            Label { text: qsTr("Delay buttons") }
            Flow {
                spacing: 8
                Layout.fillWidth: true
                DelayButton { text: qsTr("&Hold to confirm"); delay: 1500 }
                DelayButton { text: qsTr("Half &way"); progress: 0.5 }
            }
            Flow {
                spacing: 8
                Layout.fillWidth: true
                DelayButton { text: qsTr("Down"); down: true }
                DelayButton { text: qsTr("Checked"); checked: true; progress: 1 }
            }
        }
    }
}
