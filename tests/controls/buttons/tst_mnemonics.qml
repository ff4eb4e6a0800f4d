import QtQuick
import QtQuick.Controls
import QtQuick.Templates as T
import QtTest
import org.orvik.tapestra as Tapestra
import org.orvik.tamsel.impl as Impl

Item {
    id: root
    width: 600
    height: 400

    Component {
        id: buttonComponent
        Button {}
    }
    Component {
        id: toolButtonComponent
        ToolButton {}
    }
    Component {
        id: roundButtonComponent
        RoundButton {}
    }
    Component {
        id: delayButtonComponent
        DelayButton {}
    }
    Component {
        id: checkBoxComponent
        CheckBox {}
    }
    Component {
        id: radioButtonComponent
        RadioButton {}
    }
    Component {
        id: switchComponent
        Switch {}
    }
    Component {
        id: containerComponent
        Item {
            width: 300
            height: 100
        }
    }

    ButtonTestCase {
        id: testCase
        name: "Mnemonics"

        // Push buttons give an icon-only display an empty label; the toggles do not.
        readonly property var kinds: ({
            Button: { component: buttonComponent, push: true },
            ToolButton: { component: toolButtonComponent, push: true },
            RoundButton: { component: roundButtonComponent, push: true },
            DelayButton: { component: delayButtonComponent, push: true },
            CheckBox: { component: checkBoxComponent, push: false },
            RadioButton: { component: radioButtonComponent, push: false },
            Switch: { component: switchComponent, push: false },
        })

        function kindRows(variants) {
            const rows = []
            for (const kind of Object.keys(kinds)) {
                for (const variant of variants ?? [{}]) {
                    const row = Object.assign({}, variant, { kind: kind })
                    row.tag = kind + (variant.tag ? " " + variant.tag : "")
                    rows.push(row)
                }
            }
            return rows
        }

        function create(kind, properties, parentItem) {
            const control = createTemporaryObject(kinds[kind].component, parentItem ?? root, properties ?? {})
            verify(control, kind)
            return control
        }

        // The framework assigns mnemonics per window, possibly batched: wait for this one.
        function assignedSequence(control) {
            tryVerify(() => String(control.Tapestra.MnemonicData.sequence) !== "", 2000,
                      "a mnemonic sequence is assigned")
            return String(control.Tapestra.MnemonicData.sequence)
        }

        function test_markedLabel_data() {
            return kindRows()
        }
        function test_markedLabel(data) {
            const container = createTemporaryObject(containerComponent, root)
            const control = create(data.kind, { text: "Open" }, container)
            const mnemonic = control.Tapestra.MnemonicData
            compare(mnemonic.enabled, true)
            compare(mnemonic.controlType, Tapestra.MnemonicData.ActionElement)
            compare(mnemonic.label, "Open")
            const sequence = assignedSequence(control)
            // The content shows the marked label, not the raw text; the letter is marked
            // only while Alt is held.
            verify(String(mnemonic.richTextLabel) !== "")
            compare(control.contentItem.text, mnemonic.richTextLabel)
            compare(control.contentItem.text, "Open")
            keyPress(Qt.Key_Alt)
            compare(control.contentItem.text, mnemonic.richTextLabel)
            compare(control.contentItem.text, sequence === "Alt+O" ? "<u>O</u>pen" : mnemonic.richTextLabel)
            verify(String(control.contentItem.text).includes("<u>"))
            keyRelease(Qt.Key_Alt)
            compare(control.contentItem.text, "Open")
            const shortcut = shortcutOf(control)
            verify(shortcut, "the control owns a Shortcut")
            compare(String(shortcut.sequence), sequence)
            compare(shortcut.enabled, true)

            // Off while disabled or hidden, also when an ancestor hides it.
            control.enabled = false
            compare(mnemonic.enabled, false)
            control.enabled = true
            compare(mnemonic.enabled, true)
            control.visible = false
            compare(mnemonic.enabled, false)
            control.visible = true
            compare(mnemonic.enabled, true)
            container.visible = false
            compare(mnemonic.enabled, false)
            container.visible = true
            compare(mnemonic.enabled, true)
        }

        function test_iconOnlyLabel_data() {
            return kindRows()
        }
        function test_iconOnlyLabel(data) {
            const control = create(data.kind, { text: "Open", "icon.name": "document-open",
                                                display: T.AbstractButton.IconOnly })
            compare(control.Tapestra.MnemonicData.label, kinds[data.kind].push ? "" : "Open")
            const shortcut = shortcutOf(control)
            compare(shortcut ? String(shortcut.sequence) : "", String(control.Tapestra.MnemonicData.sequence))
            compare(!!shortcut, !kinds[data.kind].push, "a Shortcut only for a shown label")
            control.display = T.AbstractButton.TextBesideIcon
            compare(control.Tapestra.MnemonicData.label, "Open")
            // Made once the label shows and gets its letter.
            const sequence = assignedSequence(control)
            compare(String(shortcutOf(control).sequence), sequence)
        }

        // The style's Shortcut stands back wherever the text holds an explicit mnemonic
        // (the template handles that one); a doubled ampersand is a literal one.
        function test_explicitMnemonic_data() {
            const texts = [
                { tag: "no ampersand", text: "Save", enabled: true },
                { tag: "before a letter", text: "&Save", enabled: false },
                { tag: "inside", text: "Sa&ve", enabled: false },
                { tag: "before a space", text: "& Save", enabled: false, noLetter: true },
                { tag: "last character", text: "Save &", enabled: true },
                { tag: "two ampersands", text: "&&", enabled: true, noLetter: true },
                { tag: "literal ampersand", text: "Tom && Jerry", enabled: true },
                { tag: "literal then explicit", text: "&&&Save", enabled: false },
                { tag: "explicit after literal", text: "Tom && &Jerry", enabled: false },
            ]
            const rows = []
            for (const kind of Object.keys(kinds)) {
                for (const t of texts)
                    rows.push({ tag: kind + " " + t.tag, kind: kind, text: t.text, enabled: t.enabled,
                                noLetter: !!t.noLetter })
            }
            return rows
        }
        function test_explicitMnemonic(data) {
            const control = create(data.kind, { text: data.text })
            // A text with no letter to give makes no Shortcut at all.
            const shortcut = shortcutOf(control)
            if (data.noLetter)
                compare(shortcut, null)
            else
                compare(shortcut.enabled, data.enabled)
        }

        function test_noText_data() {
            return kindRows()
        }
        function test_noText(data) {
            const control = create(data.kind)
            compare(control.Tapestra.MnemonicData.label, "")
            compare(String(control.Tapestra.MnemonicData.sequence), "")
            // Nothing to fire, so nothing made.
            compare(shortcutOf(control), null)
        }

        // Firing the mnemonic performs the control's action: push buttons emit clicked
        // only; check boxes and switches toggle; a radio button checks.
        function test_activation_data() {
            return kindRows([{ tag: "", checkable: false }, { tag: "checkable", checkable: true }])
                .filter(row => !row.checkable || kinds[row.kind].push)
        }
        function test_activation(data) {
            const control = create(data.kind, { text: "Open" })
            if (data.checkable)
                control.checkable = true
            let clicks = 0, presses = 0, toggles = 0, activations = 0
            control.clicked.connect(() => ++clicks)
            control.pressedChanged.connect(() => ++presses)
            control.toggled.connect(() => ++toggles)
            if (data.kind === "DelayButton")
                control.activated.connect(() => ++activations)
            const sequence = assignedSequence(control)

            keySequence(sequence)
            if (kinds[data.kind].push) {
                compare(clicks, 1)
                compare(presses, 0)
                compare(toggles, 0)
                compare(control.checked, false, "checked unchanged")
                if (data.kind === "DelayButton") {
                    compare(control.progress, 0)
                    compare(activations, 0)
                }
            } else {
                compare(control.checked, true)
                keySequence(sequence)
                compare(control.checked, data.kind === "RadioButton")
            }
        }

        // A disabled or hidden control's mnemonic does nothing, with or without an
        // ancestor that hides it, and works again once the control is back.
        function test_inactiveDoesNothing_data() {
            return kindRows([{ tag: "disabled", how: "disabled" }, { tag: "hidden", how: "hidden" },
                             { tag: "hidden parent", how: "parent" }])
        }
        function test_inactiveDoesNothing(data) {
            const container = createTemporaryObject(containerComponent, root)
            const control = create(data.kind, { text: "Open" }, container)
            let actions = 0
            control.clicked.connect(() => ++actions)
            control.toggled.connect(() => ++actions)
            control.checkedChanged.connect(() => ++actions)
            const sequence = assignedSequence(control)

            const setActive = active => {
                if (data.how === "disabled")
                    control.enabled = active
                else if (data.how === "hidden")
                    control.visible = active
                else
                    container.visible = active
            }
            const shortcut = shortcutOf(control)
            setActive(false)
            keySequence(sequence)
            wait(0)
            compare(actions, 0, "nothing happens")
            compare(control.checked, false)

            setActive(true)
            const again = assignedSequence(control)
            verify(shortcutOf(control) === shortcut, "the first Shortcut is kept")
            keySequence(again)
            verify(actions > 0, "the mnemonic works again")
        }
    }
}
