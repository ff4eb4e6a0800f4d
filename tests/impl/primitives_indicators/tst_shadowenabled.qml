import QtQuick
import QtQuick.Controls
import QtTest
import "../primitives_base"
import org.orvik.tamsel.impl as Impl

// The small shadow under boxes, knobs and raised backgrounds shows only while the
// control is enabled: whether it is disabled itself or through an ancestor, and
// from the moment it is made.
PrimitiveTestCase {
    id: testCase

    name: "ShadowEnabled"
    width: 400
    height: 300
    visible: true

    Component {
        id: checkBox
        CheckBox { text: "Check" }
    }
    Component {
        id: radioButton
        RadioButton { text: "Radio" }
    }
    Component {
        id: switchControl
        Switch { text: "Switch" }
    }
    Component {
        id: checkDelegate
        CheckDelegate { text: "Delegate" }
    }
    Component {
        id: comboBox
        ComboBox { model: ["One", "Two"] }
    }
    Component {
        id: button
        Button { text: "Button" }
    }
    Component {
        id: holder
        Item { width: 300; height: 100 }
    }

    function shadowIn(item) {
        if (item instanceof Impl.SmallBoxShadow)
            return item
        for (const child of item.children) {
            const found = shadowIn(child)
            if (found)
                return found
        }
        return null
    }

    function shadowOf(control) {
        return shadowIn(control.indicator ?? control.background) ?? shadowIn(control.background)
    }

    function test_shadow_data() {
        return [
            { tag: "check box", component: checkBox },
            { tag: "radio button", component: radioButton },
            { tag: "switch", component: switchControl },
            { tag: "check delegate", component: checkDelegate },
            { tag: "combo box", component: comboBox },
            { tag: "button", component: button },
        ]
    }

    function test_shadow(data) {
        // Made disabled.
        const disabled = createTemporaryObject(data.component, testCase, { enabled: false })
        verify(disabled)
        const first = shadowOf(disabled)
        verify(first, "a shadow")
        verify(!first.visible, "hidden when made disabled")
        disabled.enabled = true
        verify(first.visible, "shown once enabled")

        // Made inside a disabled item, then the item enabled and disabled again.
        const parentItem = createTemporaryObject(holder, testCase, { enabled: false })
        const inside = createTemporaryObject(data.component, parentItem)
        const second = shadowOf(inside)
        verify(!second.visible, "hidden inside a disabled item")
        parentItem.enabled = true
        verify(second.visible, "shown once the item is enabled")
        parentItem.enabled = false
        verify(!second.visible, "hidden again")

        // Moved out of the disabled item.
        inside.parent = testCase
        verify(second.visible, "shown out of it")
    }
}
