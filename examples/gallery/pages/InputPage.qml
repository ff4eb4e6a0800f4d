import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

GalleryPage {
    sample: Component {
        ColumnLayout {
            spacing: 8

            Label { text: qsTr("Text fields") }
            TextField { placeholderText: qsTr("Name"); Layout.fillWidth: true }
            TextField { text: qsTr("Tamsel"); Layout.fillWidth: true }
            TextField {
                text: "secret"
                echoMode: TextInput.Password
                Layout.fillWidth: true
            }
            TextField {
                text: qsTr("Read-only text you can select and copy")
                readOnly: true
                Layout.fillWidth: true
            }
            TextField {
                placeholderText: qsTr("Centred: the placeholder hides on focus")
                horizontalAlignment: Qt.AlignHCenter
                Layout.fillWidth: true
            }
            TextField {
                placeholderText: qsTr("Right to left")
                LayoutMirroring.enabled: true
                Layout.fillWidth: true
            }

            Label { text: qsTr("Text areas") }
            TextArea {
                text: qsTr("A text area holds several lines.\nThis is the second one, and it is long enough to wrap.")
                wrapMode: TextArea.Wrap
                Layout.fillWidth: true
            }
            TextArea {
                placeholderText: qsTr("Notes")
                Layout.fillWidth: true
            }

            Label { text: qsTr("Combo boxes") }
            Flow {
                spacing: 8
                Layout.fillWidth: true
                ComboBox { model: [qsTr("Apple"), qsTr("Banana"), qsTr("Cherry")] }
                ComboBox {
                    editable: true
                    model: [qsTr("Red"), qsTr("Green"), qsTr("Blue")]
                }
                ComboBox {
                    flat: true
                    model: [qsTr("Flat"), qsTr("Second"), qsTr("Third")]
                }
                ComboBox {
                    model: [qsTr("Short"), qsTr("An entry far longer than the box that holds it")]
                }
                ComboBox {
                    editable: true
                    LayoutMirroring.enabled: true
                    model: [qsTr("Mirrored"), qsTr("Second")]
                }
            }

            RowLayout {
                spacing: 24
                ColumnLayout {
                    Layout.alignment: Qt.AlignTop
                    Label { text: qsTr("Spin boxes") }
                    SpinBox { value: 42; to: 100 }
                    SpinBox { value: 3; to: 10; editable: false }
                    SpinBox {
                        value: 7
                        to: 10
                        LayoutMirroring.enabled: true
                    }
                }
                ColumnLayout {
                    Layout.alignment: Qt.AlignTop
                    Label { text: qsTr("Tumblers") }
                    // Three rows a wheel: as tall as the spin boxes beside them, not the
                    // control's default of 200, which ran past the bottom of the page.
                    RowLayout {
                        spacing: 0
                        Tumbler {
                            model: 24
                            visibleItemCount: 3
                            currentIndex: 9
                            Layout.preferredHeight: 96
                        }
                        Tumbler {
                            model: 60
                            visibleItemCount: 3
                            currentIndex: 30
                            Layout.preferredHeight: 96
                        }
                    }
                }
            }
        }
    }
}
