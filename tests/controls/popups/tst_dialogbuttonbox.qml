import QtQuick
import QtQuick.Controls
import QtQuick.Templates as T
import QtTest
import org.orvik.tapestra as Tapestra
import org.orvik.tamsel.impl as Impl
import PrimitivesTestSupport

PopupTestCase {
    id: testCase
    name: "DialogButtonBox"

    Component {
        id: boxComponent
        DialogButtonBox {}
    }
    Component {
        id: ownIconBox
        DialogButtonBox {
            delegate: Button {
                icon.name: "own-icon"
            }
        }
    }
    Component {
        id: ownSourceBox
        DialogButtonBox {
            delegate: Button {
                icon.source: "qrc:/own.svg"
            }
        }
    }
    Component {
        id: dialogComponent
        Dialog {
            property alias headerBox: headerBox
            property alias footerBox: footerBox
            header: DialogButtonBox {
                id: headerBox
                position: DialogButtonBox.Header
                standardButtons: DialogButtonBox.Help
            }
            footer: DialogButtonBox {
                id: footerBox
                standardButtons: DialogButtonBox.Ok
            }
        }
    }
    Component {
        id: mirroredBox
        DialogButtonBox {
            LayoutMirroring.enabled: true
        }
    }
    Component {
        id: extraButton
        Button {
            text: "Extra"
        }
    }

    function createBox(properties, component, parentItem) {
        const box = createTemporaryObject(component ?? boxComponent, parentItem ?? testCase, properties)
        verify(box)
        return box
    }

    function test_iconTable_data() {
        return [
            { tag: "Ok", type: DialogButtonBox.Ok, icon: "dialog-ok" },
            { tag: "Save", type: DialogButtonBox.Save, icon: "document-save" },
            { tag: "SaveAll", type: DialogButtonBox.SaveAll, icon: "document-save-all" },
            { tag: "Open", type: DialogButtonBox.Open, icon: "document-open" },
            { tag: "Yes", type: DialogButtonBox.Yes, icon: "dialog-ok-apply" },
            { tag: "YesToAll", type: DialogButtonBox.YesToAll, icon: "dialog-ok" },
            { tag: "No", type: DialogButtonBox.No, icon: "dialog-cancel" },
            { tag: "NoToAll", type: DialogButtonBox.NoToAll, icon: "dialog-cancel" },
            { tag: "Abort", type: DialogButtonBox.Abort, icon: "dialog-cancel" },
            { tag: "Retry", type: DialogButtonBox.Retry, icon: "view-refresh" },
            { tag: "Ignore", type: DialogButtonBox.Ignore, icon: "dialog-cancel" },
            { tag: "Close", type: DialogButtonBox.Close, icon: "dialog-close" },
            { tag: "Cancel", type: DialogButtonBox.Cancel, icon: "dialog-cancel" },
            { tag: "Discard", type: DialogButtonBox.Discard, icon: "edit-delete" },
            { tag: "Help", type: DialogButtonBox.Help, icon: "help-contents" },
            { tag: "Apply", type: DialogButtonBox.Apply, icon: "dialog-ok-apply" },
            { tag: "Reset", type: DialogButtonBox.Reset, icon: "edit-undo" },
            { tag: "RestoreDefaults", type: DialogButtonBox.RestoreDefaults, icon: "document-revert" },
        ]
    }
    function test_iconTable(data) {
        // Set at creation and set afterwards alike.
        const atCreation = createBox({ standardButtons: data.type })
        compare(atCreation.standardButton(data.type).icon.name, data.icon)
        const later = createBox()
        later.standardButtons = data.type
        const button = later.standardButton(data.type)
        verify(button instanceof Button)
        compare(button.icon.name, data.icon)
        // and the icon shows beside the text
        compare(button.contentItem.icon.name, data.icon)
        compare(button.Tapestra.MnemonicData.controlType, Tapestra.MnemonicData.DialogButton)
    }

    // Every new set is made anew and gets its icons again.
    function test_iconsAfterChange() {
        const box = createBox({ standardButtons: DialogButtonBox.Ok | DialogButtonBox.Cancel })
        compare(box.standardButton(DialogButtonBox.Ok).icon.name, "dialog-ok")
        compare(box.standardButton(DialogButtonBox.Cancel).icon.name, "dialog-cancel")
        box.standardButton(DialogButtonBox.Cancel).icon.name = "given-later"
        box.standardButtons = DialogButtonBox.Save | DialogButtonBox.Discard | DialogButtonBox.Cancel
        compare(box.count, 3)
        compare(box.standardButton(DialogButtonBox.Ok), null)
        compare(box.standardButton(DialogButtonBox.Save).icon.name, "document-save")
        compare(box.standardButton(DialogButtonBox.Discard).icon.name, "edit-delete")
        compare(box.standardButton(DialogButtonBox.Cancel).icon.name, "dialog-cancel")
    }

    function test_ownIcons_data() {
        return [
            { tag: "name", component: ownIconBox, name: "own-icon", source: "" },
            { tag: "source", component: ownSourceBox, name: "", source: "qrc:/own.svg" },
        ]
    }
    function test_ownIcons(data) {
        const box = createBox({ standardButtons: DialogButtonBox.Ok | DialogButtonBox.Cancel }, data.component)
        for (const type of [DialogButtonBox.Ok, DialogButtonBox.Cancel]) {
            compare(box.standardButton(type).icon.name, data.name)
            compare(box.standardButton(type).icon.source.toString(), data.source)
        }
    }

    // The buttons keep their natural widths while they fit, and share the
    // width equally, none beyond its own, once they do not.
    function test_widths_data() {
        return [
            { tag: "fitting", available: 300, widths: [80, 90, 120], expected: [80, 90, 120] },
            { tag: "exactly fitting", available: 298, widths: [80, 90, 120], expected: [80, 90, 120] },
            { tag: "overflowing", available: 297, widths: [80, 90, 120], expected: [80, 90, 96] },
            { tag: "narrow", available: 200, widths: [80, 90, 120], expected: [64, 64, 64] },
            { tag: "one, fitting", available: 300, widths: [80], expected: [80] },
            { tag: "one, too wide", available: 70.5, widths: [80], expected: [70] },
        ]
    }
    function test_widths(data) {
        const types = [DialogButtonBox.Ok, DialogButtonBox.Save, DialogButtonBox.Cancel].slice(0, data.widths.length)
        const box = createBox({ standardButtons: types.reduce((a, b) => a | b, 0) })
        compare(box.spacing, smallSpacing)
        box.width = data.available + box.leftPadding + box.rightPadding
        compare(box.availableWidth, data.available)
        for (let i = 0; i < types.length; ++i)
            box.standardButton(types[i]).implicitWidth = data.widths[i]
        for (let i = 0; i < types.length; ++i)
            compare(box.standardButton(types[i]).width, data.expected[i], "button " + i)
        // Laid out from the right.
        tryVerify(() => box.contentWidth > 0)
        const total = data.expected.reduce((a, b) => a + b, 0) + box.spacing * (types.length - 1)
        tryCompare(box, "contentWidth", total)
        compare(box.contentItem.x, box.width - box.rightPadding - total)
    }

    // Items the application adds keep their width and count in the share.
    function test_addedItem() {
        const box = createBox({ standardButtons: DialogButtonBox.Ok })
        const extra = createTemporaryObject(extraButton, testCase, { implicitWidth: 150 })
        box.addItem(extra)
        compare(box.count, 2)
        box.standardButton(DialogButtonBox.Ok).implicitWidth = 120
        box.width = 200 + box.leftPadding + box.rightPadding
        compare(box.standardButton(DialogButtonBox.Ok).width, Math.floor((200 - box.spacing) / 2))
        compare(extra.width, 150)
        compare(extra.Tapestra.MnemonicData.controlType, Tapestra.MnemonicData.ActionElement)
    }

    // Sized to itself: every button at its natural width, no binding loop.
    function test_sizedToItself() {
        const box = createBox({ standardButtons: DialogButtonBox.Ok | DialogButtonBox.Save | DialogButtonBox.Cancel })
        const buttons = [DialogButtonBox.Ok, DialogButtonBox.Save, DialogButtonBox.Cancel].map(t => box.standardButton(t))
        tryVerify(() => box.implicitWidth > 2 * box.padding)
        const natural = buttons.reduce((sum, b) => sum + b.implicitWidth, 0) + 2 * box.spacing
        tryCompare(box, "implicitWidth", natural + box.leftPadding + box.rightPadding)
        compare(box.width, box.implicitWidth)
        for (const button of buttons)
            compare(button.width, button.implicitWidth)
    }

    function test_empty() {
        checkMetrics()
        const box = createBox()
        compare(box.count, 0)
        compare(box.contentWidth, 0)
        compare(box.padding, smallSpacing)
        compare(box.alignment, Qt.AlignRight)
        compare(box.background.implicitHeight, mediumControlHeight + 2 * smallSpacing)
        compare(box.background.implicitWidth, 0)
        compare(box.implicitHeight, mediumControlHeight + 2 * smallSpacing)
        compare(box.contentItem.pixelAligned, true)
        compare(box.contentItem.orientation, ListView.Horizontal)
        compare(box.contentItem.boundsBehavior, Flickable.StopAtBounds)
        compare(box.contentItem.snapMode, ListView.SnapToItem)
    }

    function checkCorners(box, inPopup, top, bottom) {
        const background = box.background
        compare(box.__isInPopup, inPopup)
        compare(background.radius, inPopup ? Impl.Units.smallRadius : 0)
        compare([background.topLeftRadius, background.topRightRadius], [top, top])
        compare([background.bottomLeftRadius, background.bottomRightRadius], [bottom, bottom])
        if (inPopup)
            compare(background.color, Qt.rgba(0, 0, 0, 0))
        else
            compare(background.color, background.Tapestra.Theme.backgroundColor)
    }

    function test_corners() {
        verify(Impl.Units.smallRadius > 0)
        const r = Impl.Units.smallRadius
        const outside = createBox({ standardButtons: DialogButtonBox.Ok })
        checkCorners(outside, false, 0, 0)
        outside.position = DialogButtonBox.Header
        checkCorners(outside, false, 0, 0)

        const dialog = createTemporaryObject(dialogComponent, testCase)
        openAndWait(dialog)
        checkCorners(dialog.footerBox, true, 0, r)
        checkCorners(dialog.headerBox, true, r, 0)
        // Moved out of the popup, the box is square and filled again.
        dialog.footerBox.parent = testCase
        checkCorners(dialog.footerBox, false, 0, 0)
        closeAndWait(dialog)
    }

    // Right to left the row starts at the left, the template's reading of the
    // right alignment there; the widths do not change.
    function test_mirrored_data() {
        return [
            { tag: "inherited" },
            { tag: "on the box alone", own: true },
        ]
    }
    function test_mirrored(data) {
        const box = createBox({ standardButtons: DialogButtonBox.Ok | DialogButtonBox.Cancel, width: 400 },
                              data.own ? mirroredBox : boxComponent, data.own ? testCase : mirroredParent(testCase))
        verify(box.mirrored)
        const ok = box.standardButton(DialogButtonBox.Ok)
        const cancel = box.standardButton(DialogButtonBox.Cancel)
        compare(ok.width, ok.implicitWidth)
        compare(cancel.width, cancel.implicitWidth)
        tryCompare(box, "contentWidth", ok.width + cancel.width + box.spacing)
        compare(box.contentItem.x, box.leftPadding)
    }
}
