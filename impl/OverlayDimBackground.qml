import QtQuick
import org.orvik.tapestra as Tapestra
import org.orvik.tamsel.impl as Impl

// Dims the window behind a modeless dimming popup; the overlay writes the
// opacity as the popup opens and closes, and each write fades.
Impl.StandardRectangle {
    color: Qt.rgba(0, 0, 0, 0.2)

    Behavior on opacity {
        OpacityAnimator {
            duration: Tapestra.Units.longDuration
        }
    }
}
