import QtQuick
import org.orvik.tamsel.impl as Impl

// Dims the window behind a modal popup, more strongly than a modeless one.
Impl.OverlayDimBackground {
    color: "#66000000" // black at 40%
}
