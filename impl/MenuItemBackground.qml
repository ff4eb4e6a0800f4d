pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Templates as T
import org.orvik.tapestra as Tapestra
import org.orvik.tamsel.impl as Impl

// The highlight of a menu item. Only a highlighted or pressed item needs a
// rectangle, so it is loaded only then, and never inside a list view that
// draws a highlight of its own. It offers the rectangle's colour, radius and
// border on itself for code that treats a background as a rectangle.
Loader {
    id: menuBackground

    component Border: QtObject {
        final property real width
        final property color color
    }

    property T.MenuItem control: menuBackground.parent as T.MenuItem

    property bool isInListView: !!menuBackground.control?.ListView.view
    // No list view member here is final: their lookups stay generic.
    // qmllint disable compiler
    property bool listViewHasHighlight: menuBackground.isInListView
        && !!menuBackground.control.ListView.view.highlight
    // qmllint enable compiler
    property color normalColor: Qt.rgba(Tapestra.Theme.backgroundColor.r, Tapestra.Theme.backgroundColor.g,
                                        Tapestra.Theme.backgroundColor.b, 0)
    property bool highlightBackground: !!menuBackground.control
        && (menuBackground.control.down || menuBackground.control.highlighted)
    property color color: menuBackground.highlightBackground ? Tapestra.Theme.alternateBackgroundColor
                                                             : menuBackground.normalColor
    property real radius: Impl.Units.smallRadius
    property Border border: Border {
        width: menuBackground.highlightBackground ? Impl.Units.smallBorder : 0
        color: Tapestra.Theme.focusColor
    }
    // Keep the rectangle while a colour animation still runs.
    property bool backgroundAnimationRunning: false
    property bool borderAnimationRunning: false

    visible: (menuBackground.highlightBackground || menuBackground.backgroundAnimationRunning
              || menuBackground.borderAnimationRunning) && !menuBackground.listViewHasHighlight
    active: menuBackground.visible

    sourceComponent: Impl.StandardRectangle {
        id: rectangle

        readonly property ListView __view: menuBackground.isInListView
            ? menuBackground.control.ListView.view : null
        readonly property bool isCurrentItem: menuBackground.isInListView
            && menuBackground.control.ListView.isCurrentItem
        // qmllint disable compiler
        readonly property int currentIndex: rectangle.__view?.currentIndex ?? 0
        readonly property int __count: rectangle.__view?.count ?? 0
        // qmllint enable compiler
        // In a list only the current item at either end rounds its outer corners.
        readonly property real topRadius: !menuBackground.isInListView
            || (rectangle.isCurrentItem && rectangle.currentIndex === 0) ? rectangle.radius : 0
        readonly property real bottomRadius: !menuBackground.isInListView
            || (rectangle.isCurrentItem && rectangle.currentIndex === rectangle.__count - 1)
            ? rectangle.radius : 0

        implicitHeight: Impl.Units.mediumControlHeight
        radius: menuBackground.radius
        topLeftRadius: rectangle.topRadius
        topRightRadius: rectangle.topRadius
        bottomLeftRadius: rectangle.bottomRadius
        bottomRightRadius: rectangle.bottomRadius
        color: menuBackground.color
        border.width: menuBackground.border.width
        border.color: menuBackground.border.color

        // The gate as impl/README.md explains.
        Behavior on color {
            enabled: targetValue !== undefined && menuBackground.highlightBackground
            ColorAnimation {
                duration: Tapestra.Units.shortDuration
                easing.type: Easing.OutCubic
                onRunningChanged: menuBackground.backgroundAnimationRunning = running
            }
        }
        Behavior on border.color {
            enabled: targetValue !== undefined && menuBackground.highlightBackground
            ColorAnimation {
                duration: Tapestra.Units.shortDuration
                easing.type: Easing.OutCubic
                onRunningChanged: menuBackground.borderAnimationRunning = running
            }
        }
    }
}
