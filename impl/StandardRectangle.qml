import QtQuick

// The base of every rectangle the style draws. The border is not snapped to
// device pixels so it keeps one width on every edge and along the curves under
// fractional scaling; no border unless a user sets a width.
Rectangle {
    border.pixelAligned: false
    border.width: 0
}
