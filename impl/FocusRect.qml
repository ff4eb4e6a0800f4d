pragma ComponentBehavior: Bound

import QtQuick
import org.orvik.tapestra as Tapestra
import org.orvik.tamsel.impl as Impl

// The keyboard focus ring: two thin rings just outside the focused shape, the
// stronger one nearest to it. Its rings exist only while it is shown.
Loader {
    id: focusRect

    property real baseRadius: 0

    active: focusRect.visible
    // The parent's bounds by geometry rather than an anchors object per control.
    width: focusRect.parent?.width ?? 0
    height: focusRect.parent?.height ?? 0

    sourceComponent: Impl.StandardRectangle {
        id: innerRing

        anchors.fill: parent
        anchors.margins: -innerRing.border.width
        color: "transparent"
        // Concentric with the shape's corners.
        radius: focusRect.baseRadius > 0 ? focusRect.baseRadius + innerRing.border.width : 0
        border.color: Qt.rgba(Tapestra.Theme.focusColor.r, Tapestra.Theme.focusColor.g,
                              Tapestra.Theme.focusColor.b, 0.42)
        border.width: Impl.Units.mediumBorder / 2

        Impl.StandardRectangle {
            id: outerRing

            anchors.fill: parent
            anchors.margins: -outerRing.border.width
            color: "transparent"
            radius: innerRing.radius > 0 ? innerRing.radius + outerRing.border.width : 0
            border.color: Qt.rgba(Tapestra.Theme.focusColor.r, Tapestra.Theme.focusColor.g,
                                  Tapestra.Theme.focusColor.b, 0.28)
            border.width: innerRing.border.width
        }
    }
}
