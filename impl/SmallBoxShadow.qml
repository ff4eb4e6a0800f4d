import QtQuick
import org.orvik.tamsel.impl as Impl

// A copy of the parent's shape one pixel lower, drawn behind it: cheap enough
// to sit under every button and indicator. Users set radius, opacity and visible.
Impl.StandardRectangle {
    // One pixel lower at the same size: a single fill binding.
    anchors.fill: parent
    anchors.topMargin: 1
    anchors.bottomMargin: -1
    z: -1
    color: Qt.rgba(0, 0, 0, 0.1)
}
