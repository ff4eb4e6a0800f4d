import QtQuick
import QtQuick.Templates as T
import org.orvik.tapestra as Tapestra
import org.orvik.tamsel.impl as Impl
import PrimitivesTestSupport

Item {
    id: root
    width: 400
    height: 400

    Component {
        id: delegate
        T.ItemDelegate {
            width: 200
            height: 40
            hoverEnabled: true
            text: "Row"
            background: Impl.DelegateBackground {}
        }
    }

    Component {
        id: table
        TableView {
            width: 200
            height: 200
            model: 4
            delegate: T.ItemDelegate {
                implicitWidth: 200
                implicitHeight: 30
                background: Impl.DelegateBackground {}
            }
        }
    }

    Component {
        id: list
        ListView {
            width: 200
            height: 200
            model: 4
            delegate: T.ItemDelegate {
                width: 200
                height: 30
                background: Impl.DelegateBackground {}
            }
        }
    }

    Component {
        id: modelList
        ListView {
            width: 200
            height: 200
            model: ListModel {
                ListElement { name: "a" }
                ListElement { name: "b" }
                ListElement { name: "c" }
            }
            delegate: T.ItemDelegate {
                width: 200
                height: 30
                background: Impl.DelegateBackground {}
            }
        }
    }

    Component {
        id: menuItem
        T.MenuItem {
            width: 200
            height: 30
            text: "Item"
            background: Impl.MenuItemBackground {}
        }
    }

    Component {
        id: menuList
        ListView {
            width: 200
            height: 200
            model: 5
            delegate: T.MenuItem {
                width: 200
                height: 30
                text: "Item " + index
                highlighted: ListView.isCurrentItem
                background: Impl.MenuItemBackground {}
            }
        }
    }

    Component {
        id: highlightedMenuList
        ListView {
            width: 200
            height: 200
            model: 3
            highlight: Impl.ListViewHighlight {
                currentIndex: 0
                count: 3
                alwaysCurveCorners: true
            }
            delegate: T.MenuItem {
                width: 200
                height: 30
                text: "Item " + index
                highlighted: ListView.isCurrentItem
                background: Impl.MenuItemBackground {}
            }
        }
    }

    Component {
        id: listHighlight
        Impl.ListViewHighlight {
            width: 100
            height: 20
        }
    }

    Component {
        id: bare
        Item {
            property alias delegateBackground: delegateBackground
            property alias menuBackground: menuBackground
            width: 100
            height: 30
            Impl.DelegateBackground {
                id: delegateBackground
                anchors.fill: parent
            }
            Impl.MenuItemBackground {
                id: menuBackground
            }
        }
    }

    PrimitiveTestCase {
        id: testCase
        name: "Lists"

        property int savedSpacing
        property int savedDuration

        function initTestCase() {
            savedSpacing = Tapestra.Units.smallSpacing
            savedDuration = Tapestra.Units.shortDuration
        }
        function cleanup() {
            verify(FrameworkLayer.setUnit("smallSpacing", savedSpacing))
            verify(FrameworkLayer.setUnit("shortDuration", savedDuration))
        }

        // The inner rectangle, made only while the row shows a look.
        function inner(background) {
            return (background.children[0] as Loader).item
        }

        function test_delegateGeometry() {
            verify(FrameworkLayer.setUnit("smallSpacing", 4))
            const control = createTemporaryObject(delegate, root)
            const background = control.background
            compare(inner(background), null, "no inner rectangle at rest")
            control.highlighted = true
            const rect = inner(background)
            compare(Qt.rect(rect.x, rect.y, rect.width, rect.height), Qt.rect(4, 2, 192, 36))
            compare(rect.radius, Impl.Units.smallRadius)
            compare(rect.border.width, 1)
            background.verticalPadding = 5
            compare(rect.y, 3, "top half rounded up")
            compare(background.height - rect.y - rect.height, 2, "bottom half rounded down")
            compare(background.radius, 0, "square outer corners")
            compare(background.implicitWidth, 0)
            compare(background.implicitHeight, 0)
        }

        function test_delegateLooks_data() {
            return [
                { tag: "idle", fill: "normal", border: "transparent" },
                { tag: "hovered", hover: true, fill: "hover", border: "hoverBorder" },
                { tag: "highlighted", highlighted: true, fill: "highlight", border: "highlight" },
                { tag: "down", down: true, fill: "highlight", border: "highlight" },
                { tag: "highlighted and hovered", highlighted: true, hover: true, fill: "highlight",
                  border: "highlight" },
                { tag: "focus from the view", focus: Qt.OtherFocusReason, fill: "hover", border: "hoverBorder" },
                { tag: "focus from the keyboard", focus: Qt.TabFocusReason, fill: "hover", border: "hoverBorder" },
                { tag: "focus from a click", focus: Qt.MouseFocusReason, fill: "normal", border: "transparent" },
                { tag: "focus from a click, hovered", focus: Qt.MouseFocusReason, hover: true, fill: "hover",
                  border: "hoverBorder" },
            ]
        }
        function test_delegateLooks(data) {
            const control = createTemporaryObject(delegate, root, { highlighted: !!data.highlighted })
            const background = control.background
            if (data.down)
                control.down = true
            if (data.focus !== undefined)
                control.forceActiveFocus(data.focus)
            if (data.hover) {
                mouseMove(control)
                tryVerify(() => control.hovered)
            }
            const t = background.Tapestra.Theme
            const colors = { normal: t.backgroundColor, hover: withAlpha(t.hoverColor, 0.3),
                             hoverBorder: t.hoverColor, highlight: t.highlightColor, transparent: "transparent" }
            compareColor(background.color, colors.normal, "outer")
            // Idle, the row shows its own colour alone: no inner rectangle is made.
            if (data.fill === "normal") {
                compare(inner(background), null, "idle look")
                return
            }
            verify(inner(background).visible)
            compareColor(inner(background).color, colors[data.fill], "inner fill")
            compareColor(inner(background).border.color, colors[data.border], "inner border")
            compare(inner(background).border.width, 1)
        }

        function test_tableRows_data() {
            return [
                { tag: "alternating rows", alternatingRows: true, themeFlag: false, odd: true },
                { tag: "theme asks, by index", alternatingRows: false, themeFlag: true, odd: true },
                { tag: "neither", alternatingRows: false, themeFlag: false, odd: false },
            ]
        }
        function test_tableRows(data) {
            const view = createTemporaryObject(table, root, { alternatingRows: data.alternatingRows })
            view.Tapestra.Theme.useAlternateBackgroundColor = data.themeFlag
            waitForRendering(view)
            for (let row = 0; row < 4; ++row) {
                const background = view.itemAtCell(0, row).background
                const t = background.Tapestra.Theme
                const alternate = data.odd && row % 2 === 1
                compare(background.useAlternatingColors, alternate, "row " + row)
                compareColor(background.color, alternate ? t.alternateBackgroundColor : t.backgroundColor,
                             "row " + row)
            }
        }

        function test_listIndexes() {
            const view = createTemporaryObject(list, root)
            view.Tapestra.Theme.useAlternateBackgroundColor = true
            waitForRendering(view)
            for (let index = 0; index < 4; ++index)
                compare(view.itemAtIndex(index).background.useAlternatingColors, index % 2 === 1, "index " + index)
        }

        // A row that moves to another index takes the other colour: the index is a
        // dependency of the alternation, not read once.
        function test_listIndexesFollowTheModel() {
            const view = createTemporaryObject(modelList, root)
            view.Tapestra.Theme.useAlternateBackgroundColor = true
            waitForRendering(view)
            const first = view.itemAtIndex(0)
            const t = first.background.Tapestra.Theme
            compare(first.background.useAlternatingColors, false)
            view.model.insert(0, { name: "new" })
            tryCompare(first.background, "useAlternatingColors", true)
            compareColor(first.background.color, t.alternateBackgroundColor, "moved to an odd index")
            view.model.remove(0)
            tryCompare(first.background, "useAlternatingColors", false)
            compareColor(first.background.color, t.backgroundColor, "back at an even index")
        }

        function test_outsideAnyView() {
            const control = createTemporaryObject(delegate, root)
            control.Tapestra.Theme.useAlternateBackgroundColor = true
            compare(control.background.useAlternatingColors, false, "no index, no alternation")
        }

        function test_missingControl() {
            const host = createTemporaryObject(bare, root)
            const background = host.delegateBackground
            compare(background.control, null)
            compare(background.highlight, false)
            compare(background.useAlternatingColors, false)
            compare(inner(background), null, "idle look")
            compare(host.menuBackground.control, null)
            compare(host.menuBackground.item, null)
            compare(host.menuBackground.isInListView, false)
        }

        function test_menuItemIdle() {
            const control = createTemporaryObject(menuItem, root)
            const background = control.background
            verify(!background.visible)
            verify(!background.active)
            compare(background.item, null)
            compare(background.implicitHeight, 0)
            compare(background.isInListView, false)
        }

        function test_menuItemHighlighted() {
            verify(FrameworkLayer.setUnit("shortDuration", 1000))
            const control = createTemporaryObject(menuItem, root)
            const background = control.background
            control.highlighted = true
            verify(background.visible)
            const rect = background.item
            verify(rect)
            const t = background.Tapestra.Theme
            const r = Impl.Units.smallRadius
            compare([rect.topLeftRadius, rect.topRightRadius, rect.bottomRightRadius, rect.bottomLeftRadius],
                    [r, r, r, r])
            compareColor(rect.color, t.alternateBackgroundColor, "takes its colour at once")
            compareColor(rect.border.color, t.focusColor, "border")
            compare(rect.border.width, Impl.Units.smallBorder)
            compare(background.implicitHeight, Impl.Units.mediumControlHeight)
            // The rectangle's values, offered on the loader.
            compareColor(background.color, t.alternateBackgroundColor, "loader colour")
            compare(background.radius, r)
            compare(background.border.width, Impl.Units.smallBorder)
            compareColor(background.border.color, t.focusColor, "loader border colour")
            control.highlighted = false
            compare(background.item, null, "gone at once")
            compare(background.border.width, 0)
            compareColor(background.color, withAlpha(t.backgroundColor, 0), "normal colour")
            control.down = true
            verify(background.item, "pressed shows it too")
        }

        function test_menuItemCorners_data() {
            return [
                { tag: "first", current: 0, top: true, bottom: false },
                { tag: "last", current: 4, top: false, bottom: true },
                { tag: "middle", current: 2, top: false, bottom: false },
            ]
        }
        function test_menuItemCorners(data) {
            const view = createTemporaryObject(menuList, root, { currentIndex: data.current })
            waitForRendering(view)
            const background = view.itemAtIndex(data.current).background
            verify(background.isInListView)
            verify(!background.listViewHasHighlight)
            const rect = background.item
            verify(rect)
            const r = Impl.Units.smallRadius
            const top = data.top ? r : 0
            const bottom = data.bottom ? r : 0
            compare([rect.topLeftRadius, rect.topRightRadius, rect.bottomRightRadius, rect.bottomLeftRadius],
                    [top, top, bottom, bottom])
            // A highlighted item that is not the current one keeps square corners.
            const other = view.itemAtIndex(data.current === 0 ? 4 : 0)
            other.highlighted = true
            const otherRect = other.background.item
            compare([otherRect.topLeftRadius, otherRect.topRightRadius, otherRect.bottomRightRadius,
                     otherRect.bottomLeftRadius], [0, 0, 0, 0])
        }

        function test_menuItemInHighlightedList() {
            const view = createTemporaryObject(highlightedMenuList, root)
            waitForRendering(view)
            const current = view.itemAtIndex(0)
            verify(current.highlighted)
            verify(current.background.listViewHasHighlight)
            verify(!current.background.visible)
            compare(current.background.item, null, "the list's highlight takes over")
            const highlight = view.highlightItem
            verify(highlight)
            const r = Impl.Units.smallRadius
            compare([highlight.topLeftRadius, highlight.topRightRadius, highlight.bottomRightRadius,
                     highlight.bottomLeftRadius], [r, r, r, r])
        }

        function test_listHighlightCorners_data() {
            return [
                { tag: "defaults", top: false, bottom: false },
                { tag: "only entry", currentIndex: 0, count: 1, top: true, bottom: true },
                { tag: "first of three", currentIndex: 0, count: 3, top: true, bottom: false },
                { tag: "last of three", currentIndex: 2, count: 3, top: false, bottom: true },
                { tag: "middle of three", currentIndex: 1, count: 3, top: false, bottom: false },
                { tag: "empty list", currentIndex: 0, count: 0, top: true, bottom: true },
                { tag: "always, middle", currentIndex: 1, count: 3, always: true, top: true, bottom: true },
                { tag: "always, defaults", always: true, top: true, bottom: true },
            ]
        }
        function test_listHighlightCorners(data) {
            const highlight = createTemporaryObject(listHighlight, root, {
                currentIndex: data.currentIndex ?? -1, count: data.count ?? 0, alwaysCurveCorners: !!data.always })
            const r = Impl.Units.smallRadius
            const top = data.top ? r : 0
            const bottom = data.bottom ? r : 0
            compare([highlight.topLeftRadius, highlight.topRightRadius, highlight.bottomRightRadius,
                     highlight.bottomLeftRadius], [top, top, bottom, bottom])
            compare(highlight.radius, 0)
        }

        function test_listHighlightColours() {
            const highlight = createTemporaryObject(listHighlight, root)
            const t = highlight.Tapestra.Theme
            compare(t.colorSet, Tapestra.Theme.Selection)
            compare(t.inherit, false)
            compareColor(highlight.color, t.alternateBackgroundColor, "fill")
            compareColor(highlight.border.color, t.focusColor, "border")
            compare(highlight.border.width, Impl.Units.smallBorder)
            compare(highlight.implicitWidth, 0)
            compare(highlight.implicitHeight, 0)
        }
    }
}
