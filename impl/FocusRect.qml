import QtQuick
import org.orvik.tamsel.impl as Impl

// The keyboard focus ring: two thin rings just outside the focused shape, the
// stronger one nearest to it. Its rings exist only while it is shown.
Loader {
    id: focusRect

    final property real baseRadius: 0

    active: focusRect.visible
    // The parent's bounds by geometry rather than an anchors object per control.
    width: focusRect.parent?.width ?? 0
    height: focusRect.parent?.height ?? 0

    // One component for every ring of the application (kept by Impl.Theme).
    sourceComponent: Impl.Theme.focusRingComponent
}
