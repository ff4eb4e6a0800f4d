import QtQuick
import org.orvik.tamsel.impl as Impl

// A copy of the parent's shape one pixel lower, drawn behind it: cheap enough
// to sit under every button and indicator. Users set radius, opacity and visible.
Impl.StandardRectangle {
    anchors.top: parent?.top
    anchors.topMargin: 1
    anchors.left: parent?.left
    anchors.right: parent?.right
    height: parent?.height ?? 0
    z: -1
    color: Qt.rgba(0, 0, 0, 0.1)
}
