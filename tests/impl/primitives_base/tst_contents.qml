import QtQuick
import QtQuick.Templates as T
import org.orvik.tapestra as Tapestra
import org.orvik.tamsel.impl as Impl

Item {
    id: root
    width: 400
    height: 300

    Component {
        id: fakeMetrics
        Impl.Units.Metrics {}
    }

    // A check-box-like control whose indicator the test places by hand.
    Component {
        id: indicatorButton
        T.CheckBox {
            id: control
            property bool rtl: false
            property real indicatorX: 0
            property bool indicatorShown: true
            property bool withIndicator: true
            LayoutMirroring.enabled: rtl
            width: 200
            height: 30
            spacing: 6
            text: "Label"
            indicator: control.withIndicator ? box : null
            Item {
                id: box
                x: control.indicatorX
                width: 18
                height: 18
                visible: control.indicatorShown
            }
            contentItem: Impl.IconLabelContent {}
        }
    }

    Component {
        id: menuItem
        T.MenuItem {
            id: control
            property bool arrowShown: false
            width: 200
            spacing: 6
            text: "Open"
            arrow: Item {
                width: 16
                height: 16
                visible: control.arrowShown
            }
            contentItem: Impl.IconLabelContent {}
        }
    }

    Component {
        id: shortcutItem
        T.MenuItem {
            id: control
            spacing: 6
            action: T.Action {
                text: "Save"
                shortcut: "Ctrl+S"
            }
            contentItem: Impl.IconLabelShortcutContent {
                alignment: Qt.AlignLeft | Qt.AlignVCenter
            }
        }
    }

    Component {
        id: inlineButton
        T.CheckBox {
            width: 200
            height: 30
            text: "Check me"
            focusPolicy: Qt.StrongFocus
            contentItem: Impl.InlineIconLabelContent {}
        }
    }

    Component {
        id: plainButton
        T.Button {
            width: 200
            height: 40
            contentItem: Impl.IconLabelContent {}
        }
    }

    Component {
        id: shortcutProbe
        Shortcut {
            sequence: "Ctrl+S"
        }
    }

    PrimitiveTestCase {
        id: testCase
        name: "Contents"

        property var savedMetrics

        function initTestCase() {
            savedMetrics = Impl.Units.fontMetrics
        }
        property QtObject substitute

        function cleanup() {
            Impl.Units.fontMetrics = savedMetrics
            substitute?.destroy()
            substitute = null
        }

        function test_indicatorRoom_data() {
            return [
                { tag: "leading indicator", indicatorX: 0, opposite: false, left: 24, right: 0 },
                { tag: "trailing indicator", indicatorX: 170, opposite: true, left: 0, right: 24 },
                { tag: "mirrored, indicator at the right", rtl: true, indicatorX: 182, opposite: false,
                  left: 24, right: 0 },
                { tag: "mirrored, indicator at the left", rtl: true, indicatorX: 0, opposite: true,
                  left: 0, right: 24 },
                { tag: "centred", indicatorX: 91, opposite: false, left: 24, right: 0 },
                { tag: "centred, mirrored", rtl: true, indicatorX: 91, opposite: true, left: 0, right: 24 },
                { tag: "hidden, reserved", indicatorX: 0, shown: false, reserve: true, opposite: false,
                  left: 23, right: 0 },
                { tag: "hidden, reserved, trailing", indicatorX: 170, shown: false, reserve: true,
                  opposite: true, left: 0, right: 23 },
                { tag: "hidden, not reserved", indicatorX: 0, shown: false, opposite: false, left: 0, right: 0 },
                { tag: "no indicator", without: true, reserve: true, opposite: false, left: 23, right: 0 },
            ]
        }
        function test_indicatorRoom(data) {
            substitute = fakeMetrics.createObject(testCase, { height: 17, fullWidthCharWidth: 16 })
            Impl.Units.fontMetrics = substitute
            const control = createTemporaryObject(indicatorButton, root, {
                rtl: data.rtl ?? false, indicatorX: data.indicatorX ?? 0,
                indicatorShown: data.shown ?? true, withIndicator: !data.without })
            const content = control.contentItem
            content.reserveSpaceForIndicator = data.reserve ?? false
            compare(content.control, control, "defaults to its parent")
            compare(content.mirrored, !!data.rtl)
            compare(content.oppositeSideIndicator, data.opposite, "opposite side")
            compare(content.leftPadding, data.left, "leading padding")
            compare(content.rightPadding, data.right, "trailing padding")
        }

        function test_ownMirroredDecides() {
            const control = createTemporaryObject(indicatorButton, root, { indicatorX: 0 })
            const content = control.contentItem
            content.mirrored = true
            compare(content.oppositeSideIndicator, true, "the content's own flag, not the control's")
        }

        function test_paddingsAndCopies() {
            const control = createTemporaryObject(indicatorButton, root, { withIndicator: false })
            const content = control.contentItem
            content.padding = 3
            compare(content.leftPadding, 3)
            compare(content.rightPadding, 3)
            compare(content.topPadding, 3)
            compare(content.bottomPadding, 3)
            content.horizontalPadding = 5
            content.verticalPadding = 1
            compare(content.leftPadding, 5)
            compare(content.topPadding, 1)
            compare(content.bottomPadding, 1)

            control.font.pixelSize = 23
            compare(content.font.pixelSize, 23)
            compare(content.text, "Label")
            compare(content.spacing, 6)
            control.display = T.AbstractButton.TextUnderIcon
            compare(content.display, T.AbstractButton.TextUnderIcon)
            compare(content.alignment, Qt.AlignCenter)
            compareColor(content.color, content.Tapestra.Theme.textColor, "text colour")
            control.icon.name = "document-save"
            control.icon.width = 22
            control.icon.height = 20
            control.icon.color = "red"
            control.icon.cache = false
            compare(content.icon.name, "document-save")
            compare(content.icon.width, 22)
            compare(content.icon.height, 20)
            compareColor(content.icon.color, "red", "icon colour")
            compare(content.icon.cache, false)
            verify(content.hasIcon)
        }

        function test_reservedIcon_data() {
            return [
                { tag: "no icon, 16 wide", width: 16, reserve: true, name: "", expected: 22 },
                { tag: "no icon, 0 wide", width: 0, reserve: true, name: "", expected: 0 },
                { tag: "not reserved", width: 16, reserve: false, name: "", expected: 0 },
                { tag: "has an icon", width: 16, reserve: true, name: "document-open", expected: 0 },
            ]
        }
        function test_reservedIcon(data) {
            const control = createTemporaryObject(menuItem, root)
            control.icon.width = data.width
            control.icon.name = data.name
            control.contentItem.reserveSpaceForIcon = data.reserve
            compare(control.contentItem.leftPadding, data.expected)
        }

        function test_arrowRoom_data() {
            return [
                { tag: "shown", shown: true, reserve: false, expected: 22 },
                { tag: "hidden, reserved", shown: false, reserve: true, expected: 22 },
                { tag: "hidden", shown: false, reserve: false, expected: 0 },
            ]
        }
        function test_arrowRoom(data) {
            const control = createTemporaryObject(menuItem, root, { arrowShown: data.shown })
            control.contentItem.reserveSpaceForArrow = data.reserve
            compare(control.contentItem.rightPadding, data.expected)
        }

        function test_noArrowProperty() {
            const control = createTemporaryObject(plainButton, root, { text: "Go" })
            control.contentItem.reserveSpaceForArrow = true
            compare(control.contentItem.rightPadding, 0, "a button has no arrow")
        }

        function test_items() {
            const control = createTemporaryObject(plainButton, root, { text: "Go" })
            const content = control.contentItem
            const label = content.children.find(c => c.objectName === "labelItem")
            verify(label, "a label item")
            compare(label.text, "Go")
            compare(label.elide, Text.ElideRight)
            compare(label.firstLayoutCompleted, true, "created before the first layout")
            compareColor(label.linkColor, label.Tapestra.Theme.linkColor, "link colour")

            const later = createTemporaryObject(plainButton, root)
            verify(!later.contentItem.children.find(c => c.objectName === "labelItem"))
            later.text = "Later"
            const lateLabel = later.contentItem.children.find(c => c.objectName === "labelItem")
            verify(lateLabel)
            compare(lateLabel.firstLayoutCompleted, false, "created after the first layout: no animation")
            later.icon.name = "no-such-icon-anywhere"
            const icon = later.contentItem.children.find(c => c.objectName === "iconItem")
            verify(icon, "an icon item for a named icon")
            compare(icon.firstLayoutCompleted, false)
            compare(icon.visible, icon.valid)
        }

        function test_missingControl() {
            const content = createTemporaryObject(Qt.createComponent("org.orvik.tamsel.impl", "IconLabelContent"),
                                                  root)
            verify(content)
            compare(content.control, null)
            compare(content.oppositeSideIndicator, false)
            compare(content.leftPadding, 0)
            compare(content.rightPadding, 0)
            compare(content.text, "")
        }

        function test_shortcut() {
            const hint = Qt.styleHints.showShortcutsInContextMenus
            Qt.styleHints.showShortcutsInContextMenus = true
            try {
                const control = createTemporaryObject(shortcutItem, root)
                const content = control.contentItem
                const loader = content.children.find(c => c instanceof Loader)
                verify(loader.active)
                const label = loader.item
                verify(label)
                const probe = createTemporaryObject(shortcutProbe, root)
                compare(label.text, probe.nativeText)
                verify(label.text.length > 0)
                compare(label.horizontalAlignment, Text.AlignRight)
                compare(label.font, content.font)
                compareColor(label.color, content.color, "colour")
                compare(loader.y, content.labelRect.y)

                // Room beyond the implicit width and one spacing.
                content.width = content.implicitWidth + 6 + 10
                compare(loader.width, Math.min(loader.implicitWidth, 10))
                compare(loader.x, content.width - loader.width - content.rightPadding)
                content.width = content.implicitWidth - 20
                compare(loader.width, 0)
                content.width = content.implicitWidth + 400
                compare(loader.width, loader.implicitWidth)
                content.mirrored = true
                compare(loader.x, content.rightPadding)

                control.display = T.AbstractButton.IconOnly
                verify(!loader.item, "none when icon-only")
                control.display = T.AbstractButton.TextBesideIcon
                verify(loader.item)
                Qt.styleHints.showShortcutsInContextMenus = false
                verify(!loader.item, "none when the hint is off")
                Qt.styleHints.showShortcutsInContextMenus = true
                control.action.shortcut = undefined
                verify(!loader.item, "none without a shortcut")
                control.action = null
                verify(!loader.item, "none without an action")
            } finally {
                Qt.styleHints.showShortcutsInContextMenus = hint
            }
        }

        function test_focusUnderline() {
            const control = createTemporaryObject(inlineButton, root)
            const content = control.contentItem
            const underline = content.children.find(c => c instanceof Rectangle)
            verify(underline)
            verify(!underline.visible)
            control.forceActiveFocus(Qt.TabFocusReason)
            verify(control.visualFocus)
            verify(underline.visible)
            const rect = content.labelRect
            verify(rect.width > 0)
            compare(underline.x, rect.x)
            compare(underline.width, rect.width)
            compare(underline.height, Impl.Units.focusUnderlineThickness)
            compare(underline.y + underline.height, rect.y + rect.height)
            compare(underline.z, -1)
            compareColor(underline.color, content.Tapestra.Theme.focusColor, "focus colour")
            control.focus = false
            verify(!underline.visible)
        }
    }
}
