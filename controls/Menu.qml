pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Window
import QtQuick.Templates as T
import org.orvik.tapestra as Tapestra
import org.orvik.tamsel.impl as Impl

T.Menu {
    id: control

    // Whether any visible item of the menu shows an indicator, an icon or a submenu
    // arrow: every item then keeps room for it, so that the texts line up. Hidden
    // items (height 0) do not count; separators have none. An item shows its
    // indicator while checkable and its arrow while it has a submenu. Those are
    // read rather than the parts themselves: the menu holds items still being
    // made, whose parts reading would build early (and leave half made if the
    // item went before it was complete).
    final readonly property bool __hasIndicators: {
        for (let i = 0; i < control.count; ++i) {
            const item = control.itemAt(i)
            if (item?.visible && (item as T.AbstractButton)?.checkable)
                return true
        }
        return false
    }
    final readonly property bool __hasIcons: {
        for (let i = 0; i < control.count; ++i) {
            const item = control.itemAt(i)
            if (item?.visible && control.__itemHasIcon(item))
                return true
        }
        return false
    }
    final readonly property bool __hasArrows: {
        for (let i = 0; i < control.count; ++i) {
            const item = control.itemAt(i)
            if (item?.visible && (item as T.MenuItem)?.subMenu)
                return true
        }
        return false
    }

    function __itemHasIcon(item: Item): bool {
        const button = item as T.AbstractButton
        return !!button && (button.icon.name !== "" || button.icon.source.toString() !== "")
    }

    // Whether an item can take the current index from the keyboard.
    function __isActivatable(item: Item): bool {
        const menuItem = item as T.Control
        // No item type has a final enabled; run on key presses only.
        // qmllint disable compiler
        return !!menuItem && menuItem.enabled && menuItem.visible && (menuItem.focusPolicy & Qt.TabFocus)
        // qmllint enable compiler
    }

    // The template moves to the next item itself but stops at the ends: past the
    // last (or before the first) item that can take the index, start again at the
    // other end. Returns whether it moved the index itself.
    function __wrapCurrentIndex(step: int): bool {
        for (let i = control.currentIndex + step; i >= 0 && i < control.count; i += step) {
            if (control.__isActivatable(control.itemAt(i)))
                return false
        }
        for (let i = step > 0 ? 0 : control.count - 1; i >= 0 && i < control.count && i !== control.currentIndex;
             i += step) {
            if (control.__isActivatable(control.itemAt(i))) {
                control.currentIndex = i
                return true
            }
        }
        return false
    }

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            contentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             contentHeight + topPadding + bottomPadding)

    padding: Tapestra.Units.smallSpacing
    margins: 0
    // Submenus overlap their parent menu by its border.
    overlap: (control.background as Impl.StandardRectangle)?.border.width ?? 0
    z: Tapestra.OverlayZStacking.z

    delegate: MenuItem {}

    contentItem: ListView {
        implicitHeight: contentHeight
        // The list's content width counts only items made for actions, not the
        // items and separators the menu holds itself. No item type has a final
        // implicit width.
        // qmllint disable compiler
        implicitWidth: {
            let width = 0
            for (let i = 0; i < control.count; ++i) {
                const item = control.itemAt(i)
                if (item?.visible)
                    width = Math.max(width, item.implicitWidth)
            }
            return width
        }
        // qmllint enable compiler
        model: control.contentModel
        highlightMoveDuration: 0
        highlight: Impl.ListViewHighlight {
            currentIndex: control.currentIndex
            count: control.count
            alwaysCurveCorners: true
        }
        keyNavigationWraps: true
        // Flicks, and clips, only while the menu is taller than its window.
        interactive: Window.window ? contentHeight + control.topPadding + control.bottomPadding > Window.height
                                   : false
        clip: interactive
        currentIndex: control.currentIndex

        T.ScrollBar.vertical: ScrollBar {}

        Keys.onUpPressed: event => event.accepted = control.__wrapCurrentIndex(-1)
        Keys.onDownPressed: event => event.accepted = control.__wrapCurrentIndex(1)

        // Once the pointer leaves the highlighted item, nothing stays highlighted;
        // an item that opens a submenu keeps it while the pointer is in the submenu.
        // The list's current item is the menu's: the list follows its index.
        Connections {
            target: control.currentIndex >= 0 && control.currentIndex < control.count
                    ? control.itemAt(control.currentIndex) as T.Control : null
            function onHoveredChanged() {
                const item = control.itemAt(control.currentIndex) as T.MenuItem
                if (item && item.highlighted && !item.subMenu && !item.hovered)
                    control.currentIndex = -1
            }
        }
    }

    enter: Transition {
        ParallelAnimation {
            NumberAnimation {
                property: "opacity"
                from: 0
                to: 1
                easing.type: Easing.OutCubic
                duration: Tapestra.Units.shortDuration
            }
        }
    }
    exit: Transition {
        ParallelAnimation {
            NumberAnimation {
                property: "opacity"
                from: 1
                to: 0
                easing.type: Easing.InCubic
                duration: Tapestra.Units.shortDuration
            }
        }
    }

    background: DefaultBackground {}

    // The default part, with its ids: see README.md (deferred parts).
    component DefaultBackground: Impl.StandardRectangle {
        id: backgroundRect

        radius: Impl.Units.smallRadius
        implicitWidth: Tapestra.Units.gridUnit * 8
        implicitHeight: Impl.Units.mediumControlHeight
        color: Tapestra.Theme.backgroundColor
        border.color: Impl.Theme.separatorColor()
        border.width: Impl.Units.smallBorder

        // A menu in a window of its own gets no shadow: the window would cut it off.
        // The loader spans the background so that the shadow can follow its edges;
        // the shadow's default radius is the background's.
        Loader {
            width: backgroundRect.width
            height: backgroundRect.height
            active: control.popupType === T.Popup.Item
            sourceComponent: Impl.Theme.largeShadowComponent
        }
    }
}
