import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

GalleryPage {
    sample: Component {
        ColumnLayout {
            spacing: 8

            Label { text: qsTr("Sliders") }
            Slider { value: 0.4; Layout.fillWidth: true }
            Slider {
                from: 0
                to: 10
                stepSize: 1
                snapMode: Slider.SnapAlways
                value: 3
                Layout.fillWidth: true
            }
            RangeSlider {
                first.value: 0.2
                second.value: 0.7
                Layout.fillWidth: true
            }
            RangeSlider {
                first.value: 0.5
                second.value: 0.5
                Layout.fillWidth: true
            }

            RowLayout {
                spacing: 16
                Slider { orientation: Qt.Vertical; value: 0.6; implicitHeight: 120 }
                RangeSlider {
                    orientation: Qt.Vertical
                    first.value: 0.25
                    second.value: 0.75
                    implicitHeight: 120
                }
                Dial { value: 0.3 }
                Dial { value: 1; implicitWidth: 60; implicitHeight: 60 }
                ColumnLayout {
                    BusyIndicator { running: true }
                    BusyIndicator { running: false }
                }
            }

            Label { text: qsTr("Progress bars") }
            ProgressBar { value: 0; Layout.fillWidth: true }
            ProgressBar { value: 0.6; Layout.fillWidth: true }
            ProgressBar { value: 1; Layout.fillWidth: true }
            ProgressBar { indeterminate: true; Layout.fillWidth: true }

            Label { text: qsTr("Right to left") }
            ColumnLayout {
                LayoutMirroring.enabled: true
                LayoutMirroring.childrenInherit: true
                Layout.fillWidth: true

                Slider { value: 0.4; Layout.fillWidth: true }
                RangeSlider {
                    first.value: 0.2
                    second.value: 0.7
                    Layout.fillWidth: true
                }
                ProgressBar { value: 0.6; Layout.fillWidth: true }
            }

            Label { text: qsTr("Page indicator and tumblers") }
            PageIndicator {
                count: 5
                currentIndex: 2
                interactive: true
            }
            RowLayout {
                spacing: 0
                Tumbler { model: 24; implicitHeight: 140 }
                Tumbler { model: 60; implicitHeight: 140; visibleItemCount: 3 }
            }

            Label { text: qsTr("Scroll bars") }
            ScrollBar {
                orientation: Qt.Horizontal
                size: 0.3
                position: 0.2
                policy: ScrollBar.AlwaysOn
                Layout.fillWidth: true
            }
            ScrollIndicator {
                orientation: Qt.Horizontal
                size: 0.3
                position: 0.5
                active: true
                Layout.fillWidth: true
            }
        }
    }
}
