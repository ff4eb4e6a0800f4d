import QtQuick
import org.orvik.tamsel.impl as Impl

// A soft shadow under popups; it holds its shadowed rectangle only while shown.
// The rectangle comes from the one shared component and spans the loader's
// parent by its own geometry: a closed popup pays for the loader alone.
Loader {
    id: shadowLoader

    final property real radius: Impl.Units.smallRadius
    // The blur and the drop of the shadow; LargeShadow sets its own.
    final property real __shadowSize: 9
    final property real __shadowYOffset: 2

    z: -1
    active: shadowLoader.visible
    sourceComponent: Impl.Theme.shadowComponent
}
