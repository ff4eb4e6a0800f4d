pragma ComponentBehavior: Bound

import QtQuick
import org.orvik.tapestra as Tapestra
import org.orvik.tamsel.impl as Impl

// A soft shadow under popups; it holds its shadowed rectangle only while shown.
Loader {
    id: shadowLoader

    property real radius: Impl.Units.smallRadius
    // The blur and the drop of the shadow; LargeShadow sets its own.
    property real __shadowSize: 9
    property real __shadowYOffset: 2

    anchors.fill: parent
    z: -1
    active: shadowLoader.visible

    sourceComponent: Tapestra.ShadowedRectangle {
        anchors.fill: parent
        radius: shadowLoader.radius
        color: "transparent"
        shadow.color: "#33000000" // black at 20%
        shadow.size: shadowLoader.__shadowSize
        shadow.yOffset: shadowLoader.__shadowYOffset
        opacity: shadowLoader.opacity

        Behavior on opacity {
            OpacityAnimator {
                duration: Tapestra.Units.shortDuration
                easing.type: Easing.OutCubic
            }
        }
    }
}
