import QtQuick
import QtQuick.Controls
import QtQuick.Templates as T
import QtTest
import org.orvik.tapestra as Tapestra
import org.orvik.tamsel.impl as Impl
import "../buttons"

Item {
    id: root
    width: 600
    height: 400

    Component {
        id: menuComponent
        Menu {
            MenuItem { text: "Plain" }
            MenuItem { text: "Other" }
        }
    }
    Component {
        id: itemComponent
        MenuItem {}
    }
    Component {
        id: separatorComponent
        MenuSeparator {}
    }
    Component {
        id: emptyMenu
        Menu {}
    }
    Component {
        id: subMenuComponent
        Menu {
            title: "Sub"
            MenuItem { text: "Inner" }
        }
    }
    Component {
        id: actionComponent
        Action {}
    }

    ButtonTestCase {
        id: testCase
        name: "Menu"

        readonly property bool animationsOff: Tapestra.Units.longDuration <= 1

        function createMenu(parentItem) {
            const menu = createTemporaryObject(menuComponent, parentItem ?? root)
            verify(menu)
            return menu
        }

        function openAtOnce(menu) {
            menu.enter = null
            menu.exit = null
            menu.open()
            tryCompare(menu, "opened", true)
            return menu
        }

        function addItem(menu, properties) {
            const item = createTemporaryObject(itemComponent, null, properties ?? {})
            menu.addItem(item)
            return item
        }

        function content(item) {
            return item.contentItem as Impl.IconLabelLayout
        }

        function test_emptyMenu() {
            checkMetrics()
            const menu = createTemporaryObject(emptyMenu, root)
            compare(menu.padding, Tapestra.Units.smallSpacing)
            compare(menu.margins, 0)
            compare(menu.overlap, Impl.Units.smallBorder)
            compare(menu.background.radius, Impl.Units.smallRadius)
            compare(menu.background.border.width, Impl.Units.smallBorder)
            compare(menu.background.border.color, Impl.Theme.separatorColor())
            compare(menu.implicitWidth, Tapestra.Units.gridUnit * 8)
            compare(menu.implicitHeight, Math.max(mediumControlHeight, 2 * smallSpacing))
            compare(menu.z, menu.Tapestra.OverlayZStacking.z)
            verify(menu.delegate)
            verify(!menu.__hasIndicators && !menu.__hasIcons && !menu.__hasArrows)
            // No colour set of its own: the menu shows its parent's colours.
            openAtOnce(menu)
            compare(menu.background.color, root.Tapestra.Theme.backgroundColor)
            menu.close()
        }

        function test_plainItem() {
            const menu = openAtOnce(createMenu())
            const item = menu.itemAt(0) as MenuItem
            compare(item.leftPadding, mediumHorizontalPadding)
            compare(item.rightPadding, mediumHorizontalPadding)
            compare(item.topPadding, mediumSpacing)
            compare(item.spacing, mediumSpacing)
            compare(item.icon.width, Tapestra.Units.iconSizes.sizeForLabels)
            compare(item.height, item.implicitHeight)
            // The background is loaded only while the item is lit, so the content sizes it.
            compare(item.background.implicitHeight, 0)
            compare(item.implicitHeight, content(item).implicitHeight + 2 * mediumSpacing)
            compare(item.baselineOffset, item.contentItem.y + item.contentItem.baselineOffset)
            verify(!item.arrow.visible)
            verify(!item.indicator.visible)
            compare(item.indicator.item, null)
            compare(content(item).leftPadding, 0)
            compare(content(item).rightPadding, 0)
            // The list views' highlight marks the current item; the item's own background never shows.
            menu.currentIndex = 0
            verify(item.highlighted)
            verify(!item.background.visible)
            const highlight = (menu.contentItem as ListView).highlightItem as Impl.ListViewHighlight
            verify(highlight)
            verify(highlight.alwaysCurveCorners)
            compare(highlight.count, menu.count)
            compare(highlight.currentIndex, 0)
            compare(highlight.y, item.y)
            menu.close()
        }

        // Every item keeps room for what any visible item shows; hiding that item takes it away.
        function test_reservations_data() {
            return [
                { tag: "indicator", properties: { text: "Check", checkable: true }, flag: "__hasIndicators" },
                { tag: "radio", properties: { text: "Radio", checkable: true, autoExclusive: true }, flag: "__hasIndicators" },
                { tag: "icon", properties: { text: "Icon", "icon.name": "document-save" }, flag: "__hasIcons" },
                { tag: "icon source", properties: { text: "Icon", "icon.source": "file:///none.png" }, flag: "__hasIcons" },
                { tag: "arrow", subMenu: true, flag: "__hasArrows" },
            ]
        }

        function test_reservations(data) {
            const menu = openAtOnce(createMenu())
            const plain = menu.itemAt(0) as MenuItem
            const widthBefore = plain.implicitWidth
            let special
            if (data.subMenu) {
                menu.addMenu(createTemporaryObject(subMenuComponent, null))
                special = menu.itemAt(2) as MenuItem
                verify(special.subMenu)
            } else {
                special = addItem(menu, data.properties)
            }
            tryVerify(() => menu[data.flag], 1000, data.flag)
            for (const flag of ["__hasIndicators", "__hasIcons", "__hasArrows"])
                compare(menu[flag], flag === data.flag, flag)
            compare(plain.__reserveSpaceForIndicator, menu.__hasIndicators)
            compare(plain.__reserveSpaceForIcon, menu.__hasIcons)
            compare(plain.__reserveSpaceForArrow, menu.__hasArrows)

            const c = content(plain)
            if (data.flag === "__hasIndicators") {
                compare(c.leftPadding, fontHeight + mediumSpacing)
                compare(c.rightPadding, 0)
                // The plain item keeps its text padding; the checkable one has the plain one.
                compare(plain.leftPadding, mediumHorizontalPadding)
                compare(special.leftPadding, mediumSpacing)
                verify(special.indicator.item)
                compare(content(special).leftPadding, special.indicator.width + mediumSpacing)
                verify(special.autoExclusive ? special.indicator.item instanceof Impl.RadioIndicator
                                             : special.indicator.item instanceof Impl.CheckIndicator)
            } else if (data.flag === "__hasIcons") {
                compare(c.leftPadding, plain.icon.width + mediumSpacing)
                compare(content(special).leftPadding, 0)
                compare(special.leftPadding, mediumSpacing)
            } else {
                compare(c.rightPadding, special.arrow.width + mediumSpacing)
                compare(c.leftPadding, 0)
                verify(special.arrow.visible)
                compare(special.rightPadding, mediumSpacing)
                compare(content(special).rightPadding, special.arrow.width + mediumSpacing)
                compare(special.arrow.source, "arrow-right")
                compare(special.arrow.color, special.Tapestra.Theme.textColor)
                compare(special.arrow.x + special.arrow.width, special.width - special.rightPadding)
            }
            verify(plain.implicitWidth > widthBefore)

            special.visible = false
            tryVerify(() => !menu[data.flag], 1000, "a hidden item takes the reservation away")
            compare(content(plain).leftPadding, 0)
            compare(content(plain).rightPadding, 0)
            compare(plain.implicitWidth, widthBefore)
            compare(special.height, 0)
            special.visible = true
            tryVerify(() => menu[data.flag], 1000)
            compare(special.height, special.implicitHeight)
            menu.close()
        }

        function test_hiddenItem() {
            const menu = openAtOnce(createMenu())
            const list = menu.contentItem as ListView
            const first = menu.itemAt(0) as MenuItem
            const second = menu.itemAt(1) as MenuItem
            tryVerify(() => list.contentHeight > 0)
            const height = list.contentHeight
            tryCompare(menu, "implicitHeight", height + 2 * smallSpacing)
            first.visible = false
            compare(first.height, 0)
            tryCompare(list, "contentHeight", height - first.implicitHeight)
            first.visible = true
            compare(first.height, first.implicitHeight)
            tryCompare(list, "contentHeight", height)
            compare(list.implicitWidth, Math.max(first.implicitWidth, second.implicitWidth))
            compare(menu.implicitWidth, Math.max(Tapestra.Units.gridUnit * 8, list.implicitWidth + 2 * smallSpacing))
            menu.close()
        }

        function test_colours() {
            const menu = openAtOnce(createMenu())
            const item = menu.itemAt(0) as MenuItem
            // No set of its own: it shows the menu's colours (those of its parent).
            const parentSet = root.Tapestra.Theme.colorSet
            verify(parentSet !== Tapestra.Theme.Button)
            compare(item.Tapestra.Theme.colorSet, parentSet)
            verify(item.Tapestra.Theme.inherit)
            compare(item.contentItem.color, root.Tapestra.Theme.textColor)
            menu.currentIndex = 0
            compare(item.Tapestra.Theme.colorSet, Tapestra.Theme.Button)
            verify(!item.Tapestra.Theme.inherit)
            menu.currentIndex = -1
            compare(item.Tapestra.Theme.colorSet, parentSet)
            verify(item.Tapestra.Theme.inherit)
            // Outside a list with a highlight the item's own background shows while it is lit.
            const free = createTemporaryObject(itemComponent, root, { text: "Free", highlighted: true })
            verify(free.background.visible)
            compare(free.Tapestra.Theme.colorSet, Tapestra.Theme.Button)
            verify(!free.Tapestra.Theme.inherit)
            verify(!free.__reserveSpaceForIndicator && !free.__reserveSpaceForIcon && !free.__reserveSpaceForArrow)
            menu.close()
        }

        function test_hoverOut() {
            const menu = createMenu()
            menu.addMenu(createTemporaryObject(subMenuComponent, null))
            menu.x = 10
            menu.y = 10
            for (let i = 0; i < menu.count; ++i)
                menu.itemAt(i).hoverEnabled = true
            openAtOnce(menu)
            const first = menu.itemAt(0) as MenuItem
            mouseMove(first, first.width / 2, first.height / 2)
            tryCompare(menu, "currentIndex", 0)
            verify(first.highlighted)
            mouseMove(root, root.width - 5, root.height - 5)
            tryCompare(menu, "currentIndex", -1)
            verify(!first.highlighted)

            const subItem = menu.itemAt(2) as MenuItem
            mouseMove(subItem, subItem.width / 2, subItem.height / 2)
            tryCompare(menu, "currentIndex", 2)
            mouseMove(root, root.width - 5, root.height - 5)
            wait(50)
            compare(menu.currentIndex, 2, "an item that opens a submenu keeps its highlight")
            menu.close()
            tryCompare(menu, "visible", false)
        }

        function test_keyWrap() {
            const menu = createMenu()
            menu.insertItem(1, createTemporaryObject(separatorComponent, null))
            addItem(menu, { text: "Disabled", enabled: false })
            menu.focus = true
            openAtOnce(menu)
            compare(menu.count, 4)
            keyClick(Qt.Key_Down)
            compare(menu.currentIndex, 0)
            keyClick(Qt.Key_Down)
            compare(menu.currentIndex, 2, "the separator is skipped")
            keyClick(Qt.Key_Down)
            compare(menu.currentIndex, 0, "past the last item that can take it, back to the first")
            verify((menu.itemAt(0) as MenuItem).activeFocus)
            keyClick(Qt.Key_Up)
            compare(menu.currentIndex, 2, "before the first, on to the last")
            keyClick(Qt.Key_Up)
            compare(menu.currentIndex, 0)
            menu.close()
        }

        Component {
            id: tallMenu
            Menu {
                Repeater {
                    model: 40
                    MenuItem {
                        required property int index
                        text: "Item " + index
                    }
                }
            }
        }

        function test_interactive() {
            const short = openAtOnce(createMenu())
            const shortList = short.contentItem as ListView
            verify(!shortList.interactive)
            verify(!shortList.clip)
            short.close()

            const tall = openAtOnce(createTemporaryObject(tallMenu, root))
            const list = tall.contentItem as ListView
            tryVerify(() => list.contentHeight > root.Window.height)
            verify(list.contentHeight + 2 * smallSpacing > root.Window.height)
            verify(list.interactive)
            verify(list.clip)
            tryCompare(tall, "height", root.Window.height)
            verify(list.T.ScrollBar.vertical, "a scroll bar to move with")
            // Keys still move the menu's own index, not only the list's.
            tall.focus = true
            keyClick(Qt.Key_Down)
            keyClick(Qt.Key_Down)
            compare(tall.currentIndex, 1)
            compare(list.currentIndex, 1)
            keyClick(Qt.Key_Up)
            keyClick(Qt.Key_Up)
            compare(tall.currentIndex, tall.count - 1, "wraps in a flickable menu too")
            compare(list.currentIndex, tall.count - 1)
            tall.close()

            const orphan = createTemporaryObject(menuComponent, null)
            verify(!(orphan.contentItem as ListView).interactive)
        }

        function test_shadow() {
            const menu = createMenu()
            const loader = menu.background.children[0] as Loader
            menu.popupType = Popup.Item
            verify(loader.active)
            openAtOnce(menu)
            verify(loader.item as Impl.LargeShadow)
            compare(loader.item.radius, Impl.Units.smallRadius)
            compare(loader.width, menu.background.width)
            menu.close()
            menu.popupType = Popup.Window
            verify(!loader.active)
            compare(loader.item, null)
        }

        function test_mirrored_data() {
            return [ { tag: "inherited", inherited: true }, { tag: "own", inherited: false } ]
        }

        // Popups stand in the window's overlay: they inherit mirroring from the
        // window's content item, not from the item they are declared in.
        function test_mirrored(data) {
            const windowContent = root.Window.contentItem
            if (data.inherited) {
                windowContent.LayoutMirroring.enabled = true
                windowContent.LayoutMirroring.childrenInherit = true
            }
            const menu = createMenu()
            menu.addMenu(createTemporaryObject(subMenuComponent, null))
            const check = addItem(menu, { text: "Check", checkable: true })
            if (!data.inherited) {
                for (let i = 0; i < menu.count; ++i)
                    menu.itemAt(i).LayoutMirroring.enabled = true
            }
            openAtOnce(menu)
            const subItem = menu.itemAt(2) as MenuItem
            verify(subItem.mirrored)
            compare(subItem.arrow.source, "arrow-left")
            compare(subItem.arrow.x, subItem.rightPadding)
            verify(check.indicator.item)
            // The loader has no place of its own; the indicator places itself.
            compare(check.indicator.x, 0)
            compare(check.indicator.item.x + check.indicator.item.width, check.width - check.rightPadding)
            // The indicator's room is on the leading side, at the right.
            const c = content(check)
            verify(!c.oppositeSideIndicator)
            compare(c.leftPadding, check.indicator.width + mediumSpacing)
            compare(c.rightPadding, subItem.arrow.width + mediumSpacing)
            menu.close()
        }

        function cleanup() {
            const windowContent = root.Window.contentItem
            windowContent.LayoutMirroring.enabled = false
            windowContent.LayoutMirroring.childrenInherit = false
        }

        function test_mnemonicEnabled_data() {
            return [
                { tag: "no ampersand", text: "Save", enabled: true },
                { tag: "explicit", text: "&Save", enabled: false },
                { tag: "inner explicit", text: "Sa&ve", enabled: false },
                { tag: "literal", text: "Save && Exit", enabled: true },
                { tag: "literal in a word", text: "R&&D", enabled: true },
                { tag: "trailing", text: "Save&", enabled: true },
                { tag: "literal then explicit", text: "&&&Save", enabled: false },
            ]
        }

        function test_mnemonicEnabled(data) {
            const item = createTemporaryObject(itemComponent, root, { text: data.text })
            const shortcut = shortcutOf(item)
            compare(shortcut?.enabled ?? false, data.enabled)
            compare(item.Tapestra.MnemonicData.controlType, Tapestra.MnemonicData.MenuItem)
            compare(item.Tapestra.MnemonicData.label, data.text)
        }

        // An item without a text has nothing to fire and holds no Shortcut; it makes
        // one once a text gives it a letter.
        function test_mnemonicShortcutMadeWithText() {
            const item = createTemporaryObject(itemComponent, root)
            compare(shortcutOf(item), null)
            item.text = "Mnemonic"
            tryVerify(() => String(item.Tapestra.MnemonicData.sequence) !== "", 2000)
            compare(String(shortcutOf(item).sequence), String(item.Tapestra.MnemonicData.sequence))
        }

        function test_mnemonicFires_data() {
            return [
                { tag: "plain", checkable: false },
                { tag: "checkable", checkable: true },
                { tag: "disabled", checkable: false, enabled: false },
                { tag: "hidden", checkable: false, visible: false },
            ]
        }

        function test_mnemonicFires(data) {
            const item = createTemporaryObject(itemComponent, root, { text: "Mnemonic", checkable: data.checkable })
            let clicks = 0
            item.clicked.connect(() => ++clicks)
            tryVerify(() => String(item.Tapestra.MnemonicData.sequence) !== "", 2000)
            const sequence = String(item.Tapestra.MnemonicData.sequence)
            compare(String(shortcutOf(item).sequence), sequence)
            if (data.enabled === false)
                item.enabled = false
            if (data.visible === false)
                item.visible = false
            keySequence(sequence)
            if (data.enabled === false || data.visible === false) {
                compare(clicks, 0)
                verify(!item.checked)
                compare(String(item.Tapestra.MnemonicData.sequence), "")
            } else if (data.checkable) {
                verify(item.checked)
                compare(clicks, 0, "a checkable item toggles without clicked")
                keySequence(sequence)
                verify(!item.checked)
            } else {
                compare(clicks, 1)
            }
        }

        function test_checkIndicator() {
            const menu = createMenu()
            const item = addItem(menu, { text: "Check", checkable: true, checked: true })
            compare(item.indicator.item, null, "no indicator while the menu is closed")
            openAtOnce(menu)
            const box = item.indicator.item as Impl.CheckIndicator
            verify(box)
            compare(box.checkState, Qt.Checked)
            item.checked = false
            compare(box.checkState, Qt.Unchecked)
            item.autoExclusive = true
            verify(item.indicator.item instanceof Impl.RadioIndicator)
            item.checkable = false
            compare(item.indicator.item, null)
            compare(item.leftPadding, mediumHorizontalPadding)
            menu.close()
        }

        function test_shortcutText() {
            const action = createTemporaryObject(actionComponent, root, { text: "Copy", shortcut: "Ctrl+C" })
            const menu = createMenu()
            const item = addItem(menu, { action: action })
            openAtOnce(menu)
            compare(item.text, "Copy")
            const c = item.contentItem as Impl.IconLabelShortcutContent
            if (!Application.styleHints.showShortcutsInContextMenus) {
                compare(c.shortcutWidth, 0)
                skip("the platform shows no shortcuts in menus")
            }
            // The item makes room for the shortcut text, which the content leaves out of its size.
            verify(c.shortcutWidth > mediumSpacing)
            compare(item.implicitWidth, c.implicitWidth + item.leftPadding + item.rightPadding + c.shortcutWidth)
            const label = c.children.find(child => child instanceof Loader) as Loader
            verify(label.item)
            tryCompare(label, "width", label.item.implicitWidth)
            verify(label.x >= c.leftPadding + c.implicitWidth - c.leftPadding - c.rightPadding,
                   "the shortcut stands clear of the label")
            menu.close()
        }

        function test_separator() {
            const separator = createTemporaryObject(separatorComponent, root)
            compare(separator.implicitWidth, Tapestra.Units.gridUnit * 8)
            compare(separator.implicitHeight, 1 + smallSpacing)
            compare(separator.topPadding, smallSpacing * 0.5)
            compare(separator.leftPadding, 0)
            verify(!separator.hoverEnabled)
            compare(separator.focusPolicy, Qt.NoFocus)
            compare(separator.background, null)
            verify(separator.contentItem instanceof Tapestra.Separator)
        }

        // Samples the menu's opacity from open (or close) until the fade ends.
        function fade(menu, start, done) {
            const samples = []
            const record = () => samples.push(menu.opacity)
            menu.opacityChanged.connect(record)
            const started = Date.now()
            start()
            tryVerify(done, 3000)
            const elapsed = Date.now() - started
            menu.opacityChanged.disconnect(record)
            return { samples: samples, elapsed: elapsed }
        }

        function test_fade() {
            const menu = createMenu()
            if (animationsOff) {
                menu.open()
                tryVerify(() => menu.opened && menu.opacity === 1, 200)
                menu.close()
                tryVerify(() => !menu.visible, 200)
                return
            }
            const duration = Tapestra.Units.shortDuration
            verify(duration >= 50, "a fade too short to observe: " + duration)
            const fadeIn = fade(menu, () => menu.open(), () => menu.opened && menu.opacity === 1)
            verify(fadeIn.elapsed >= duration * 0.8, "fade-in took " + fadeIn.elapsed + " ms")
            verify(fadeIn.samples.some(o => o > 0 && o < 1), "in-between opacities: " + fadeIn.samples)
            const fadeOut = fade(menu, () => menu.close(), () => !menu.visible)
            verify(fadeOut.elapsed >= duration * 0.8, "fade-out took " + fadeOut.elapsed + " ms")
            verify(fadeOut.samples.some(o => o > 0 && o < 1), "in-between opacities: " + fadeOut.samples)
        }
    }
}
