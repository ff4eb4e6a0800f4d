pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// A page shows its sample twice, side by side: as it is and disabled.
ScrollView {
    id: page

    required property Component sample

    contentWidth: availableWidth

    GridLayout {
        width: page.availableWidth
        columns: 2
        columnSpacing: 24
        rowSpacing: 8

        Label {
            text: qsTr("Enabled")
            font.bold: true
            Layout.topMargin: 12
            Layout.leftMargin: 16
        }
        Label {
            text: qsTr("Disabled")
            font.bold: true
            Layout.topMargin: 12
        }
        Loader {
            sourceComponent: page.sample
            Layout.fillWidth: true
            Layout.preferredWidth: 1   // both columns share the width evenly
            Layout.alignment: Qt.AlignTop
            Layout.leftMargin: 16
            Layout.bottomMargin: 16
        }
        Loader {
            sourceComponent: page.sample
            enabled: false
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            Layout.alignment: Qt.AlignTop
            Layout.rightMargin: 16
            Layout.bottomMargin: 16
        }
    }
}
