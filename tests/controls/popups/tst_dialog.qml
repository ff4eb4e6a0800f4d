import QtQuick
import QtQuick.Controls
import QtQuick.Templates as T
import QtTest
import org.orvik.tapestra as Tapestra
import org.orvik.tamsel.impl as Impl
import PrimitivesTestSupport

PopupTestCase {
    id: testCase
    name: "Dialog"

    Component {
        id: dialogComponent
        Dialog {
            x: 20
            y: 20
        }
    }
    Component {
        id: labelContent
        Label {
            text: "Body"
        }
    }
    // A long body: a list that shows part of its items.
    Component {
        id: listDialog
        Dialog {
            property int rows: 50
            title: "List"
            standardButtons: Dialog.Ok
            height: 300
            contentItem: ListView {
                clip: true
                model: rows
                delegate: ItemDelegate {
                    required property int index
                    text: "Row " + index
                }
            }
        }
    }
    Component {
        id: scrollViewDialog
        Dialog {
            title: "Scrolling"
            standardButtons: Dialog.Ok | Dialog.Cancel
            height: 250
            contentItem: ScrollView {
                Label {
                    text: "Line\n".repeat(40)
                }
            }
        }
    }
    Component {
        id: itemDialog
        Dialog {
            standardButtons: Dialog.Ok
            height: 100
            contentItem: Item {
                implicitHeight: 400
            }
        }
    }

    function createDialog(properties, component) {
        const dialog = createTemporaryObject(component ?? dialogComponent, testCase, properties)
        verify(dialog)
        return dialog
    }

    function separatorOf(dialog) {
        return dialog.footer.background.children[0]
    }

    function test_heading() {
        const dialog = createDialog({ standardButtons: Dialog.Ok })
        const header = dialog.header
        verify(header instanceof Tapestra.Heading)
        openAndWait(dialog)
        compare(header.visible, false)
        compare(dialog.implicitHeaderHeight, 0, "no heading, no room for it")
        dialog.title = "A title"
        compare(header.visible, true)
        verify(dialog.implicitHeaderHeight > 0)
        compare(header.text, "A title")
        compare(header.level, 2)
        compare(header.elide, Text.ElideRight)
        const unit = Tapestra.Units.gridUnit
        compare([header.topPadding, header.leftPadding, header.rightPadding, header.bottomPadding], [unit, unit, unit, 0])
        compare(header.x, 0)
        compare(header.y, 0)
        compare(header.width, dialog.width)
        // Too long a title is cut short.
        dialog.width = 150
        dialog.title = "A title far too long to stand in a dialog of a hundred and fifty pixels"
        verify(header.truncated)
        closeAndWait(dialog)
    }

    // A closed dialog with a title resized again and again: the heading keeps
    // its natural width, and nothing loops.
    function test_resizedWhileClosed() {
        const dialog = createDialog({ title: "Title", standardButtons: Dialog.Ok })
        for (const width of [10.5, 100.2, 30, 400])
            dialog.contentWidth = width
        compare(dialog.implicitWidth, 400 + 2 * Tapestra.Units.gridUnit)
        openAndWait(dialog)
        compare(dialog.implicitHeaderWidth, dialog.header.implicitWidth)
        closeAndWait(dialog)
    }

    // Without a button the footer hides; the first one shows it.
    function test_footer() {
        const dialog = createDialog()
        const footer = dialog.footer
        verify(footer instanceof DialogButtonBox)
        openAndWait(dialog)
        compare(footer.count, 0)
        compare(footer.visible, false)
        compare(footer.background.implicitHeight, 0)
        dialog.standardButtons = Dialog.Ok | Dialog.Cancel
        compare(footer.count, 2)
        compare(footer.visible, true)
        compare(footer.standardButton(Dialog.Ok).icon.name, "dialog-ok")
        // Only buttons and the box's paddings: no minimum height of its own.
        compare(dialog.implicitFooterHeight, footer.standardButton(Dialog.Ok).implicitHeight + 2 * smallSpacing)
        closeAndWait(dialog)
    }

    function test_padding_data() {
        return [
            { tag: "plain content", component: dialogComponent, padding: Tapestra.Units.gridUnit },
            { tag: "list", component: listDialog, padding: Tapestra.Units.gridUnit },
            { tag: "scroll view", component: scrollViewDialog, padding: 0 },
        ]
    }
    function test_padding(data) {
        const dialog = createDialog({}, data.component)
        compare([dialog.topPadding, dialog.leftPadding, dialog.rightPadding, dialog.bottomPadding],
                [data.padding, data.padding, data.padding, data.padding])
        compare(dialog.margins, Tapestra.Units.gridUnit)
    }

    function test_implicitSize() {
        const dialog = createDialog({ title: "Title", standardButtons: Dialog.Ok })
        labelContent.createObject(dialog.contentItem)
        dialog.contentWidth = 100.2
        dialog.contentHeight = 40.5
        const unit = Tapestra.Units.gridUnit
        compare(dialog.implicitWidth, Math.max(101 + 2 * unit, dialog.implicitHeaderWidth, dialog.implicitFooterWidth))
        compare(dialog.implicitHeight, 41 + 2 * unit + dialog.implicitHeaderHeight + dialog.spacing
                                       + dialog.implicitFooterHeight + dialog.spacing)
        // A hidden footer still counts by its implicit height; an empty title by its heading's.
        dialog.title = ""
        compare(dialog.implicitHeight, 41 + 2 * unit + dialog.implicitHeaderHeight + dialog.spacing
                                       + dialog.implicitFooterHeight + dialog.spacing)
    }

    // The line above the buttons shows only while the content scrolls.
    function test_footerSeparator_data() {
        return [
            { tag: "long list", component: listDialog, rows: 50, visible: true },
            { tag: "short list", component: listDialog, rows: 1, visible: false },
            { tag: "scroll view", component: scrollViewDialog, visible: true },
            { tag: "plain item", component: itemDialog, visible: false },
        ]
    }
    function test_footerSeparator(data) {
        const properties = data.rows !== undefined ? { rows: data.rows } : {}
        const dialog = createDialog(properties, data.component)
        openAndWait(dialog)
        const line = separatorOf(dialog)
        verify(line instanceof Tapestra.Separator)
        tryCompare(line, "visible", data.visible)
        compare(line.y, 0)
        compare(line.width, dialog.footer.width)
        if (data.rows === 50) {
            // And hidden once the list fits.
            dialog.contentItem.model = 1
            tryCompare(line, "visible", false)
        }
        closeAndWait(dialog)
    }

    function test_card() {
        verify(FrameworkLayer.setUnit("cornerRadius", 5))
        const dialog = createDialog({ title: "Card" })
        const card = dialog.background
        compare(card.radius, 5)
        compare(card.shadow.size, 10)
        compare(card.shadow.yOffset, 1)
        compareColor(card.shadow.color, Qt.rgba(0, 0, 0, 0.3), "shadow")
        compare(card.border.width, 1)
        compare(card.Tapestra.Theme.colorSet, Tapestra.Theme.View)
        compare(card.Tapestra.Theme.inherit, false)
        compare(dialog.Tapestra.Theme.colorSet !== Tapestra.Theme.View || dialog.Tapestra.Theme.inherit, true,
                "the dialog itself keeps its colour set")
        const theme = card.Tapestra.Theme
        compare(card.color, theme.backgroundColor)
        compareColor(card.border.color, Tapestra.ColorUtils.linearInterpolation(theme.backgroundColor, theme.textColor,
                                                                               theme.frameContrast), "border")
        verify(FrameworkLayer.setThemeColor(card, "textColor", "red"))
        verify(FrameworkLayer.setThemeColor(card, "backgroundColor", "blue"))
        compareColor(card.border.color, Tapestra.ColorUtils.linearInterpolation("blue", "red", theme.frameContrast),
                     "border follows the colours")
        verify(FrameworkLayer.setUnit("cornerRadius", 7))
        compare(card.shadow.size, 14)
        verify(FrameworkLayer.setUnit("cornerRadius", cornerRadius))
    }

    // Opacity over the long duration each way; at once with animations off.
    function test_fade() {
        stretchDurations(50, 300)
        const dialog = createDialog({ title: "Fading", standardButtons: Dialog.Ok })
        const fadeIn = sample(dialog, "opacity", () => dialog.open(), () => dialog.opened && dialog.opacity === 1)
        const fadeOut = sample(dialog, "opacity", () => dialog.close(), () => !dialog.visible)
        if (animationsOff) {
            verify(fadeIn.elapsed < 200, "opened at once: " + fadeIn.elapsed + " ms")
            verify(fadeOut.elapsed < 200, "closed at once: " + fadeOut.elapsed + " ms")
            return
        }
        verify(fadeIn.between(0, 1), "in-between opacities: " + fadeIn.values)
        verify(fadeIn.elapsed >= 270, "fade-in took " + fadeIn.elapsed + " ms")
        verify(fadeOut.between(0, 1), "in-between opacities: " + fadeOut.values)
        verify(fadeOut.elapsed >= 270, "fade-out took " + fadeOut.elapsed + " ms")
        compare(dialog.enter.animations[0].easing.type, Easing.InOutQuad)
    }

    function test_dimming_data() {
        return [
            { tag: "modal", modal: true, layer: "modal" },
            { tag: "dimming", modal: false, dim: true, layer: "dim" },
            { tag: "plain", modal: false, dim: false, layer: "" },
        ]
    }
    function test_dimming(data) {
        const properties = { modal: data.modal }
        if (data.dim !== undefined)
            properties.dim = data.dim
        const dialog = createDialog(properties)
        openAndWait(dialog)
        const layers = dimLayers(dialog)
        compare(layers.length, data.layer ? 1 : 0)
        if (data.layer)
            compare(isModalLayer(layers[0]), data.layer === "modal")
        closeAndWait(dialog)
    }

    // Escape rejects; the standard buttons accept or reject by their role.
    function test_closing_data() {
        return [
            { tag: "Escape", key: Qt.Key_Escape, result: "rejected" },
            { tag: "Ok", button: Dialog.Ok, result: "accepted" },
            { tag: "Cancel", button: Dialog.Cancel, result: "rejected" },
        ]
    }
    function test_closing(data) {
        const dialog = createDialog({ standardButtons: Dialog.Ok | Dialog.Cancel, focus: true })
        let result = ""
        dialog.accepted.connect(() => result = "accepted")
        dialog.rejected.connect(() => result = "rejected")
        openAndWait(dialog)
        if (data.key) {
            keyClick(data.key)
        } else {
            const button = dialog.footer.standardButton(data.button)
            const other = dialog.footer.standardButton(data.button === Dialog.Ok ? Dialog.Cancel : Dialog.Ok)
            // With animations off the dialog is open before its box has laid the buttons
            // out side by side; a click then would land on whichever lies on top.
            tryVerify(() => button.width > 0 && other.width > 0
                            && (button.x + button.width <= other.x || other.x + other.width <= button.x),
                      2000, "the buttons are laid out side by side")
            mouseClick(button)
        }
        tryCompare(dialog, "visible", false)
        compare(result, data.result)
    }

    // A scroll view as the body: no padding, its bars at the card's edges, the
    // line above the buttons while it scrolls.
    function test_scrollingBody() {
        const dialog = createDialog({}, scrollViewDialog)
        openAndWait(dialog)
        const view = dialog.contentItem
        verify(view instanceof ScrollView)
        compare(view.width, dialog.width)
        compare(view.x, 0)
        const bar = view.ScrollBar.vertical
        compare(bar.visible, true)
        compare(bar.x + bar.width, view.width)
        mouseWheel(view, view.width / 2, view.height / 2, 0, -120)
        tryCompare(view.contentItem, "contentY", 60)
        verify(separatorOf(dialog).visible)
        closeAndWait(dialog)
    }
}
