import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

GalleryPage {
    sample: Component {
        ColumnLayout {
            spacing: 4

            Label { text: qsTr("Check boxes") }
            CheckBox { text: qsTr("&Wi-Fi"); checked: true }
            CheckBox { text: qsTr("&Bluetooth") }
            CheckBox {
                text: qsTr("&Some of them")
                tristate: true
                checkState: Qt.PartiallyChecked
            }

            // A parent box that sums up its children, both ways.
            ButtonGroup {
                id: fileKinds
                exclusive: false
                checkState: allFiles.checkState
            }
            CheckBox {
                id: allFiles
                text: qsTr("&All files")
                checkState: fileKinds.checkState
            }
            CheckBox {
                text: qsTr("&Images")
                checked: true
                Layout.leftMargin: allFiles.indicator.implicitWidth
                ButtonGroup.group: fileKinds
            }
            CheckBox {
                text: qsTr("&Music")
                Layout.leftMargin: allFiles.indicator.implicitWidth
                ButtonGroup.group: fileKinds
            }

            Label { text: qsTr("Radio buttons"); Layout.topMargin: 8 }
            ButtonGroup { id: sizes }
            RadioButton { text: qsTr("Sma&ll"); ButtonGroup.group: sizes }
            RadioButton { text: qsTr("M&edium"); checked: true; ButtonGroup.group: sizes }
            RadioButton { text: qsTr("La&rge"); ButtonGroup.group: sizes }

            Label { text: qsTr("Switches"); Layout.topMargin: 8 }
            Switch { text: qsTr("&Notifications"); checked: true }
            Switch { text: qsTr("S&ounds") }

            // States the template lets a page force, to show them without a pointer.
            Label { text: qsTr("Down"); Layout.topMargin: 8 }
            Flow {
                spacing: 8
                Layout.fillWidth: true
                CheckBox { text: qsTr("Check box"); down: true }
                CheckBox { text: qsTr("Checked"); checked: true; down: true }
                RadioButton { text: qsTr("Radio button"); down: true }
                Switch { text: qsTr("Switch"); down: true }
                Switch { text: qsTr("Checked"); checked: true; down: true }
            }
        }
    }
}
