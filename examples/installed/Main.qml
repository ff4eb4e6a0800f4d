import QtQuick
import QtQuick.Controls

Window {
    // The style's own background primitives, not those of Qt's styles.
    readonly property bool styled: String(button.background).startsWith("ButtonBackground")
                                   && String(check.indicator).startsWith("CheckIndicator")

    width: 320
    height: 160
    visible: true
    title: qsTr("Tamsel, installed")

    Column {
        anchors.centerIn: parent
        spacing: 8
        Button {
            id: button
            text: qsTr("&Open")
        }
        CheckBox {
            id: check
            text: qsTr("Remember")
            checked: true
        }
    }
}
