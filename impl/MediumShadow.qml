import QtQuick
import org.orvik.tamsel.impl as Impl

// A soft shadow under popups; it holds its shadowed rectangle only while shown.
// It spans its parent by geometry, and the rectangle comes from the one shared
// component: a closed popup pays for the loader alone.
Loader {
    id: shadowLoader

    final property real radius: Impl.Units.smallRadius
    // The blur and the drop of the shadow; LargeShadow sets its own.
    final property real __shadowSize: 9
    final property real __shadowYOffset: 2

    width: shadowLoader.parent?.width ?? 0
    height: shadowLoader.parent?.height ?? 0
    z: -1
    active: shadowLoader.visible
    sourceComponent: Impl.Theme.shadowComponent
}
