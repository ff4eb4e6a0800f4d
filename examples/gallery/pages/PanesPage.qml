import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

GalleryPage {
    sample: Component {
        ColumnLayout {
            spacing: 12

            Label {
                text: qsTr("Labels, panes and frames")
                font.pixelSize: Math.round(body.fontInfo.pixelSize * 1.4)
            }
            Label {
                id: body
                text: qsTr("A label shows plain text. This one is long enough to wrap onto a second line.")
                wrapMode: Label.Wrap
                Layout.fillWidth: true
            }
            Pane {
                Layout.fillWidth: true
                Label { text: qsTr("A pane holds other controls.") }
            }
            Frame {
                Layout.fillWidth: true
                ColumnLayout {
                    Label { text: qsTr("A frame draws a border around them.") }
                    CheckBox { text: qsTr("&Framed"); checked: true }
                }
            }
            GroupBox {
                title: qsTr("Group box")
                Layout.fillWidth: true
                ColumnLayout {
                    RadioButton { text: qsTr("&One"); checked: true }
                    RadioButton { text: qsTr("&Two") }
                }
            }
            Page {
                title: qsTr("Page")
                implicitHeight: 120
                Layout.fillWidth: true
                header: Label {
                    text: qsTr("Page header")
                    padding: 6
                }
                footer: Label {
                    text: qsTr("Page footer")
                    padding: 6
                }
                Label {
                    text: qsTr("Page content")
                    anchors.centerIn: parent
                }
            }
            RowLayout {
                spacing: 8
                Layout.topMargin: 40   // room for the tool tip above the button
                Button {
                    id: tipped
                    text: qsTr("&Tipped")
                    ToolTip {
                        parent: tipped
                        visible: true
                        text: qsTr("A tool tip")
                    }
                }
                Button {
                    text: qsTr("Ho&ver me")
                    ToolTip.visible: hovered
                    ToolTip.text: qsTr("Shown while the pointer rests on the button")
                }
            }
        }
    }
}
