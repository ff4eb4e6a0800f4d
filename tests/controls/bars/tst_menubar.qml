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

    // Another colour set around the bar: the bar must not take it over.
    Item {
        id: selectionParent
        width: 600
        height: 100
        Tapestra.Theme.colorSet: Tapestra.Theme.Selection
        Tapestra.Theme.inherit: false
    }
    Item {
        id: headerSet
        Tapestra.Theme.colorSet: Tapestra.Theme.Header
        Tapestra.Theme.inherit: false
    }

    Component {
        id: barComponent
        MenuBar {
            Menu {
                title: "&File"
                MenuItem { text: "Open" }
            }
            Menu {
                title: "Edit"
                MenuItem { text: "Copy" }
            }
        }
    }
    Component {
        id: itemComponent
        MenuBarItem {}
    }
    Component {
        id: textComponent
        Text {}
    }

    ButtonTestCase {
        id: testCase
        name: "MenuBar"

        readonly property bool animationsOff: Tapestra.Units.longDuration <= 1

        function createBar() {
            const bar = createTemporaryObject(barComponent, selectionParent)
            verify(bar)
            return bar
        }

        function test_bar() {
            const bar = createBar()
            compare(bar.Tapestra.Theme.colorSet, Tapestra.Theme.Header)
            verify(!bar.Tapestra.Theme.inherit)
            compare(bar.background.color, headerSet.Tapestra.Theme.backgroundColor)
            verify(!Qt.colorEqual(headerSet.Tapestra.Theme.backgroundColor,
                                  selectionParent.Tapestra.Theme.backgroundColor), "sets that differ")
            compare(bar.background.implicitWidth, 0)
            compare(bar.background.implicitHeight, 0)
            compare(bar.count, 2)
            const first = bar.itemAt(0) as MenuBarItem
            const second = bar.itemAt(1) as MenuBarItem
            verify(first && second)
            compare(second.x, first.width + bar.spacing)
            compare(bar.implicitWidth, bar.contentWidth + bar.leftPadding + bar.rightPadding)
            compare(bar.implicitHeight, Math.max(bar.contentHeight + bar.topPadding + bar.bottomPadding, 0))
            compare(first.Tapestra.Theme.colorSet, Tapestra.Theme.Header)
            compare(first.contentItem.color, headerSet.Tapestra.Theme.textColor)
            compare(first.background.color, headerSet.Tapestra.Theme.highlightColor)
        }

        function test_itemSize_data() {
            return [
                { tag: "title", text: "Settings" },
                { tag: "short", text: "V" },
                { tag: "empty", text: "" },
            ]
        }

        function test_itemSize(data) {
            const item = createTemporaryObject(itemComponent, root, { text: data.text })
            const large = Tapestra.Units.largeSpacing
            const small = Tapestra.Units.smallSpacing
            compare(item.leftPadding, large)
            compare(item.rightPadding, large)
            compare(item.topPadding, small)
            compare(item.bottomPadding, small)
            verify(item.hoverEnabled)
            compare(item.contentItem.visible, data.text !== "")
            const label = item.contentItem as Label
            compare(label.horizontalAlignment, Text.AlignHCenter)
            compare(label.elide, Text.ElideRight)
            compare(item.implicitWidth, Math.max(40, item.implicitContentWidth + 2 * large))
            compare(item.implicitHeight, Math.max(Tapestra.Units.gridUnit + 2 * small,
                                                  item.implicitContentHeight + 2 * small))
            if (data.text === "")
                compare(item.implicitWidth, Math.max(40, 2 * large))
            else if (data.text.length > 4)
                verify(item.implicitWidth > 40)
        }

        // Text colour by hover and press, apart from the highlight.
        function test_textColour() {
            const bar = createBar()
            const item = bar.itemAt(1) as MenuBarItem
            const label = item.contentItem as Label
            compare(label.color, headerSet.Tapestra.Theme.textColor)
            mouseMove(item, item.width / 2, item.height / 2)
            tryCompare(item, "hovered", true)
            compare(label.color, headerSet.Tapestra.Theme.highlightedTextColor)
            verify(!Qt.colorEqual(headerSet.Tapestra.Theme.highlightedTextColor, headerSet.Tapestra.Theme.textColor))
            mousePress(item, item.width / 2, item.height / 2)
            verify(item.pressed)
            compare(label.color, headerSet.Tapestra.Theme.textColor)
            mouseRelease(item, item.width / 2, item.height / 2)
            item.menu?.close()
            mouseMove(root, root.width - 2, root.height - 2)
            tryCompare(item, "hovered", false)
            compare(label.color, headerSet.Tapestra.Theme.textColor)
            tryVerify(() => !item.menu.visible)
        }

        function test_highlight() {
            const item = createTemporaryObject(itemComponent, selectionParent, { text: "Item" })
            compare(item.background.opacity, 0)
            if (animationsOff) {
                item.highlighted = true
                compare(item.background.opacity, 0.7)
                item.highlighted = false
                compare(item.background.opacity, 0)
                return
            }
            const samples = []
            const record = () => samples.push(item.background.opacity)
            item.background.opacityChanged.connect(record)
            item.highlighted = true
            tryCompare(item.background, "opacity", 0.7)
            verify(samples.some(o => o > 0 && o < 0.7), "fades in: " + samples)
            samples.length = 0
            item.highlighted = false
            tryCompare(item.background, "opacity", 0)
            verify(samples.some(o => o > 0 && o < 0.7), "fades out: " + samples)
            // A highlighted item the pointer does not hover keeps the ordinary text colour.
            item.highlighted = true
            compare(item.contentItem.color, item.Tapestra.Theme.textColor)
        }

        function test_mnemonicEnabled_data() {
            return [
                { tag: "none", text: "File", enabled: true },
                { tag: "explicit", text: "&File", enabled: false },
                { tag: "two then letter", text: "R&&&D", enabled: false },
                { tag: "literal", text: "R&&D", enabled: true },
                { tag: "at the end", text: "File&", enabled: true },
                { tag: "literal at the end", text: "File&&", enabled: true },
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

        function test_mnemonicFires() {
            const item = createTemporaryObject(itemComponent, root, { text: "Window" })
            let clicks = 0
            item.clicked.connect(() => ++clicks)
            tryVerify(() => String(item.Tapestra.MnemonicData.sequence) !== "", 2000)
            const sequence = String(item.Tapestra.MnemonicData.sequence)
            compare(String(shortcutOf(item).sequence), sequence)
            compare(item.contentItem.text, item.Tapestra.MnemonicData.richTextLabel)
            keySequence(sequence)
            compare(clicks, 1)
            item.enabled = false
            keySequence(sequence)
            compare(clicks, 1, "a disabled item's mnemonic does nothing")
        }
    }
}
