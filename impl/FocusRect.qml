import QtQuick
import org.orvik.tamsel.impl as Impl

// The keyboard focus ring: two thin rings just outside the focused shape, the
// stronger one nearest to it. Its rings exist only while it is shown, and only they
// follow the focused shape's size (the loader takes the rings' size).
Loader {
    id: focusRect

    final property real baseRadius: 0

    active: focusRect.visible

    // One component for every ring of the application (kept by Impl.Theme).
    sourceComponent: Impl.Theme.focusRingComponent
}
