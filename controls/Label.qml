import QtQuick
import QtQuick.Templates as T
import org.orvik.tapestra as Tapestra

T.Label {
    id: control

    color: Tapestra.Theme.textColor
    linkColor: Tapestra.Theme.linkColor
}
