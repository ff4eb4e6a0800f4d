import QtQuick
import org.orvik.tamsel.impl as Impl

// A copy of the parent's shape one pixel lower, drawn behind it: cheap enough
// to sit under every button and indicator. Users set radius, opacity and visible.
Impl.StandardRectangle {
    id: shadow

    // One pixel lower at the same size, by geometry rather than an anchors object.
    y: 1
    width: shadow.parent?.width ?? 0
    height: shadow.parent?.height ?? 0
    z: -1
    color: "#1a000000" // black at 10%
}
