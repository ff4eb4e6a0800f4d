import QtQuick
import org.orvik.tapestra as Tapestra
import org.orvik.tamsel.impl as Impl

// Dims the window behind a modeless dimming popup; the overlay writes the
// opacity as the popup opens and closes, and each write fades.
Impl.StandardRectangle {
    color: "#33000000" // black at 20%

    Behavior on opacity {
        OpacityAnimator {
            duration: Tapestra.Units.longDuration
        }
    }
}
