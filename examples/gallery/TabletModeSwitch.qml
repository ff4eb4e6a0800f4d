import QtQuick.Controls
import org.orvik.tapestra as Tapestra

// Kept in a file of its own: the gallery loads it only when the framework is there.
Switch {
    text: qsTr("&Tablet")
    checked: Tapestra.Settings.tabletMode
    onToggled: Tapestra.Settings.tabletMode = checked
}
