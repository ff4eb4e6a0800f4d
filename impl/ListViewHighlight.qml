import QtQuick
import org.orvik.tapestra as Tapestra
import org.orvik.tamsel.impl as Impl

// The highlight under a list's current entry, in the Selection colours. Only
// the ends of the list round their outer corners unless asked for all four.
Impl.StandardRectangle {
    id: highlight

    property int currentIndex: -1
    property int count: 0
    property bool alwaysCurveCorners: false
    readonly property real topRadius: highlight.alwaysCurveCorners || highlight.currentIndex === 0
        ? Impl.Units.smallRadius : 0
    readonly property real bottomRadius: highlight.alwaysCurveCorners
        || highlight.currentIndex === Math.max(highlight.count - 1, 0) ? Impl.Units.smallRadius : 0

    Tapestra.Theme.colorSet: Tapestra.Theme.Selection
    Tapestra.Theme.inherit: false

    topLeftRadius: highlight.topRadius
    topRightRadius: highlight.topRadius
    bottomLeftRadius: highlight.bottomRadius
    bottomRightRadius: highlight.bottomRadius
    color: Tapestra.Theme.alternateBackgroundColor
    border.width: Impl.Units.smallBorder
    border.color: Tapestra.Theme.focusColor
}
