import QtQuick
import QtQuick.Controls
import QtTest
import org.orvik.tapestra as Tapestra

Item {
    id: root
    width: 300
    height: 300

    component Labelled: Item {
        property string text
        property int type: Tapestra.MnemonicData.ActionElement
        readonly property var sequence: Tapestra.MnemonicData.sequence
        readonly property string rich: Tapestra.MnemonicData.richTextLabel
        Tapestra.MnemonicData.enabled: enabled && visible
        Tapestra.MnemonicData.controlType: type
        Tapestra.MnemonicData.label: text
    }

    Component {
        id: labelled
        Labelled {}
    }

    Component {
        id: popupComponent
        Popup {
            property alias first: first
            contentItem: Column {
                Labelled { id: first; text: "Open" }
            }
        }
    }

    Component {
        id: manyComponent
        Column {
            property alias repeater: repeater
            Repeater {
                id: repeater
                model: 100
                Labelled { text: "Button " + index }
            }
        }
    }

    TestCase {
        name: "Mnemonics"
        when: windowShown

        // These tests look at the letters given out: they show at all times here. The
        // tests of when letters show set the setting back themselves.
        function initTestCase() {
            Tapestra.Settings.alwaysShowMnemonics = true
        }

        function cleanupTestCase() {
            Tapestra.Settings.alwaysShowMnemonics = false
        }

        function init() {
            failOnWarning(/.?/)
        }

        function cleanup() {
            Tapestra.Settings.alwaysShowMnemonics = true
        }

        function make(text, extra) {
            return createTemporaryObject(labelled, root, Object.assign({ text: text }, extra || {}))
        }

        function keyOf(item) {
            return item.sequence.toString()
        }

        function test_explicitAndAutomatic() {
            const save = make("&Save")
            const settings = make("Settings")
            const spare = make("Sort")
            // An explicit letter is there at once; the others after one batch.
            compare(keyOf(save), "Alt+S")
            tryVerify(() => keyOf(settings) !== "" && keyOf(spare) !== "")
            compare(save.rich, "<u>S</u>ave")
            // "s" is reserved: word starts first, then other letters.
            compare(keyOf(settings), "Alt+E")
            compare(settings.rich, "S<u>e</u>ttings")
            compare(keyOf(spare), "Alt+O")
        }

        function test_wordStarts() {
            const a = make("Open File")
            const b = make("Open Folder")
            tryVerify(() => keyOf(a) !== "" && keyOf(b) !== "")
            compare(keyOf(a), "Alt+O")
            compare(keyOf(b), "Alt+F")
            compare(b.rich, "Open <u>F</u>older")
        }

        function test_ampersands() {
            const literal = make("Save && Quit")
            tryVerify(() => keyOf(literal) !== "")
            compare(keyOf(literal), "Alt+S")
            compare(literal.rich, "<u>S</u>ave &amp; Quit")
            compare(literal.Tapestra.MnemonicData.mnemonicLabel, "&Save && Quit")

            const explicitAfter = make("Fish && &Chips")
            compare(keyOf(explicitAfter), "Alt+C")
            compare(explicitAfter.rich, "Fish &amp; <u>C</u>hips")
        }

        function test_escaping() {
            const markup = make("<b>Bold</b> && co")
            tryVerify(() => keyOf(markup) !== "")
            compare(keyOf(markup), "Alt+B")
            compare(markup.rich, "&lt;<u>b</u>&gt;Bold&lt;/b&gt; &amp; co")
            // Shown as the control's text, it reads as the label, not as markup.
            const plain = createTemporaryQmlObject("import QtQuick; Text { textFormat: Text.PlainText }", root)
            const shown = createTemporaryQmlObject("import QtQuick; Text {}", root)
            plain.text = "<b>Bold</b> & co"
            shown.text = markup.rich
            fuzzyCompare(shown.contentWidth, plain.contentWidth, 2)

            // Without a letter the escaped text still reads as rich text.
            const none = make("<>")
            wait(0)
            compare(keyOf(none), "")
            compare(none.rich, "<span>&lt;&gt;</span>")
            plain.text = "<>"
            shown.text = none.rich
            fuzzyCompare(shown.contentWidth, plain.contentWidth, 2)
        }

        // An ampersand before anything but another ampersand is the label's own marker: the
        // label takes no letter from the others, and only a letter or digit gives a key.
        function test_explicitMarkers_data() {
            return [
                { tag: "letter", label: "&Open", key: "Alt+O", rich: "<u>O</u>pen" },
                { tag: "digit", label: "Level &3", key: "Alt+3", rich: "Level <u>3</u>" },
                { tag: "space", label: "Tom & Jerry", key: "", rich: "<span>Tom &amp; Jerry</span>" },
                { tag: "punctuation", label: "A &- B", key: "", rich: "<span>A &amp;- B</span>" },
                { tag: "first marker counts", label: "Tom & &Jerry", key: "", rich: "<span>Tom &amp; Jerry</span>" },
                { tag: "after a literal", label: "R&&&D", key: "Alt+D", rich: "R&amp;<u>D</u>" },
                { tag: "literal only", label: "R&&D", key: "Alt+R", rich: "<u>R</u>&amp;D" },
                { tag: "trailing", label: "Rock&", key: "Alt+R", rich: "<u>R</u>ock&amp;" },
            ]
        }

        function test_explicitMarkers(data) {
            const labelled = make(data.label)
            // Created later, it would lose its letter to an automatic one.
            const other = make("Tomato Juice")
            tryVerify(() => keyOf(other) !== "")
            wait(0)
            compare(keyOf(labelled), data.key)
            compare(labelled.rich, data.rich)
            if (data.key === "")
                compare(keyOf(other), "Alt+T")
        }

        // A Shortcut bound to the sequence, as the controls bind theirs, stops firing as soon
        // as its control is disabled or hidden, and fires again once it is back.
        function test_shortcutFollowsEnabled() {
            const item = createTemporaryQmlObject(`
                import QtQuick
                import org.orvik.tapestra as Tapestra
                Item {
                    id: control
                    property int fired: 0
                    property alias spy: spy
                    Tapestra.MnemonicData.enabled: enabled && visible
                    Tapestra.MnemonicData.label: "&Apply"
                    Shortcut {
                        context: Qt.ApplicationShortcut
                        sequence: control.Tapestra.MnemonicData.sequence
                        onActivated: control.fired++
                    }
                    SignalSpy {
                        id: spy
                        target: control.Tapestra.MnemonicData
                        signalName: "sequenceChanged"
                    }
                }`, root)
            compare(item.Tapestra.MnemonicData.sequence.toString(), "Alt+A")
            keyClick(Qt.Key_A, Qt.AltModifier)
            compare(item.fired, 1)

            item.spy.clear()
            item.enabled = false
            compare(item.spy.count, 1)
            keyClick(Qt.Key_A, Qt.AltModifier)
            compare(item.fired, 1)

            item.enabled = true
            compare(item.spy.count, 2)
            item.visible = false
            compare(item.spy.count, 3)
            keyClick(Qt.Key_A, Qt.AltModifier)
            compare(item.fired, 1)
            item.visible = true
            keyClick(Qt.Key_A, Qt.AltModifier)
            compare(item.fired, 2)
        }

        // Letters show while Alt is held in the window, and whenever the settings say so;
        // the sequence works at all times.
        function test_lettersShowWhileAltIsHeld() {
            Tapestra.Settings.alwaysShowMnemonics = false
            const item = createTemporaryQmlObject(`
                import QtQuick
                import org.orvik.tapestra as Tapestra
                Item {
                    id: control
                    property int fired: 0
                    readonly property string rich: Tapestra.MnemonicData.richTextLabel
                    Tapestra.MnemonicData.enabled: true
                    Tapestra.MnemonicData.label: "Save && Quit"
                    Shortcut {
                        context: Qt.ApplicationShortcut
                        sequence: control.Tapestra.MnemonicData.sequence
                        onActivated: control.fired++
                    }
                }`, root)
            const explicit = make("&Close")
            tryVerify(() => item.Tapestra.MnemonicData.sequence.toString() === "Alt+S")
            compare(item.rich, "<span>Save &amp; Quit</span>")
            compare(explicit.rich, "Close")

            keyPress(Qt.Key_Alt)
            compare(item.rich, "<u>S</u>ave &amp; Quit")
            compare(explicit.rich, "<u>C</u>lose")
            keyRelease(Qt.Key_Alt)
            compare(item.rich, "<span>Save &amp; Quit</span>")
            compare(explicit.rich, "Close")

            // Alt+letter triggers, the letter hidden before and after.
            keyClick(Qt.Key_S, Qt.AltModifier)
            compare(item.fired, 1)
            compare(item.rich, "<span>Save &amp; Quit</span>")

            // Another key pressed without Alt means Alt is up, wherever it was released.
            keyPress(Qt.Key_Alt)
            compare(explicit.rich, "<u>C</u>lose")
            keyClick(Qt.Key_X)
            compare(explicit.rich, "Close")

            // The setting: always marked, with no key held; off again, hidden again.
            const spy = createTemporaryQmlObject(`
                import QtTest
                SignalSpy { signalName: "richTextLabelChanged" }`, root)
            spy.target = explicit.Tapestra.MnemonicData
            Tapestra.Settings.alwaysShowMnemonics = true
            compare(spy.count, 1)
            compare(item.rich, "<u>S</u>ave &amp; Quit")
            compare(explicit.rich, "<u>C</u>lose")
            keyClick(Qt.Key_S, Qt.AltModifier)
            compare(item.fired, 2)
            compare(explicit.rich, "<u>C</u>lose")
            Tapestra.Settings.alwaysShowMnemonics = false
            compare(spy.count, 2)
            compare(explicit.rich, "Close")
        }

        function test_disabledAndHidden() {
            const a = make("Apply")
            tryVerify(() => keyOf(a) === "Alt+A")
            // Disabling drops the sequence at once, and frees the letter.
            a.enabled = false
            compare(keyOf(a), "")
            compare(a.rich, "Apply")
            const b = make("Accept")
            tryVerify(() => keyOf(b) === "Alt+A")
            a.enabled = true
            tryVerify(() => keyOf(a) !== "")
            verify(keyOf(a) !== "Alt+A")
            b.visible = false
            compare(keyOf(b), "")

            // An explicit mnemonic of a disabled control still shows, without a sequence.
            const c = make("&Close", { enabled: false })
            compare(keyOf(c), "")
            compare(c.rich, "<u>C</u>lose")
        }

        function test_priorities() {
            // Created first, but a dialog button comes before an action element.
            const action = make("Open", { type: Tapestra.MnemonicData.ActionElement })
            const dialog = make("OK", { type: Tapestra.MnemonicData.DialogButton })
            const menu = make("Other", { type: Tapestra.MnemonicData.MenuItem })
            tryVerify(() => keyOf(action) !== "" && keyOf(menu) !== "")
            compare(keyOf(dialog), "Alt+O")
            compare(keyOf(action), "Alt+P")
            compare(keyOf(menu), "Alt+T")
        }

        function test_conflictsAndExhaustion() {
            const first = make("a")
            const second = make("a")
            tryVerify(() => keyOf(first) !== "")
            wait(0)
            compare(keyOf(first), "Alt+A")
            compare(keyOf(second), "")
            compare(second.rich, "a")
        }

        function test_popupIsItsOwnScope() {
            const outside = make("Open")
            const popup = createTemporaryObject(popupComponent, root)
            popup.open()
            tryCompare(popup, "opened", true)
            tryVerify(() => keyOf(outside) !== "" && keyOf(popup.first) !== "")
            compare(keyOf(outside), "Alt+O")
            compare(keyOf(popup.first), "Alt+O")
            popup.close()
            tryCompare(popup, "visible", false)
            compare(keyOf(popup.first), "")
        }

        function test_hundredAtOnce() {
            const started = Date.now()
            const many = createTemporaryObject(manyComponent, root)
            compare(many.repeater.count, 100)
            tryVerify(() => keyOf(many.repeater.itemAt(0)) !== "")
            const elapsed = Date.now() - started
            verify(elapsed < 1000, "took " + elapsed + " ms")
            // Every letter goes once: b, u, t, o, n and the digits 0 to 9.
            const seen = {}
            let assigned = 0
            for (let i = 0; i < 100; ++i) {
                const key = keyOf(many.repeater.itemAt(i))
                if (key === "")
                    continue
                verify(!seen[key], key + " twice")
                seen[key] = true
                ++assigned
            }
            compare(assigned, 15)
        }
    }
}
