import QtQuick
import QtQuick.Templates as T
import QtTest
import "../primitives_base"
import org.orvik.tamsel.impl as Impl

// Where the check, radio and switch indicators stand inside their control.
PrimitiveTestCase {
    id: testCase

    name: "IndicatorPlacement"
    width: 400
    height: 200
    visible: true

    // A control 200 x 40 with paddings 5 (left), 7 (right), 3 (top), 9 (bottom):
    // available 188 x 28.
    Component {
        id: checkBox
        T.CheckBox {
            width: 200
            height: 40
            leftPadding: 5
            rightPadding: 7
            topPadding: 3
            bottomPadding: 9
            contentItem: Item { implicitWidth: 40 }
            indicator: Impl.CheckIndicator {}
        }
    }
    Component {
        id: checkDelegate
        T.CheckDelegate {
            id: control
            width: 200
            height: 40
            leftPadding: 5
            rightPadding: 7
            topPadding: 3
            bottomPadding: 9
            contentItem: Item { implicitWidth: 40 }
            indicator: Impl.CheckIndicator {
                control: control
                mirrored: !control.mirrored
            }
        }
    }
    Component {
        id: radioButton
        T.RadioButton {
            width: 200
            height: 40
            leftPadding: 5
            rightPadding: 7
            topPadding: 3
            bottomPadding: 9
            contentItem: Item { implicitWidth: 40 }
            indicator: Impl.RadioIndicator {}
        }
    }
    Component {
        id: radioDelegate
        T.RadioDelegate {
            id: control
            width: 200
            height: 40
            leftPadding: 5
            rightPadding: 7
            topPadding: 3
            bottomPadding: 9
            contentItem: Item { implicitWidth: 40 }
            indicator: Impl.RadioIndicator {
                control: control
                mirrored: !control.mirrored
            }
        }
    }
    Component {
        id: switchControl
        T.Switch {
            width: 200
            height: 40
            leftPadding: 5
            rightPadding: 7
            topPadding: 3
            bottomPadding: 9
            contentItem: Item { implicitWidth: 40 }
            indicator: Impl.SwitchIndicator {}
        }
    }
    Component {
        id: switchDelegate
        T.SwitchDelegate {
            id: control
            width: 200
            height: 40
            leftPadding: 5
            rightPadding: 7
            topPadding: 3
            bottomPadding: 9
            contentItem: Item { implicitWidth: 40 }
            indicator: Impl.SwitchIndicator {
                control: control
                mirrored: !control.mirrored
            }
        }
    }

    function initTestCase() {
        Impl.Units.inlineControlHeight = 18
    }

    function test_placement_data() {
        // Square indicators are 18 wide, the switch 36. Leading: x = left padding;
        // trailing: 200 - width - right padding; centred: 5 + (188 - width) / 2.
        const rows = []
        const families = [
            { name: "check box", component: checkBox, width: 18, trailing: false },
            { name: "check delegate", component: checkDelegate, width: 18, trailing: true },
            { name: "radio button", component: radioButton, width: 18, trailing: false },
            { name: "radio delegate", component: radioDelegate, width: 18, trailing: true },
            { name: "switch", component: switchControl, width: 36, trailing: false },
            { name: "switch delegate", component: switchDelegate, width: 36, trailing: true },
        ]
        for (const family of families) {
            const left = 5
            const right = 200 - family.width - 7
            const centre = 5 + (188 - family.width) / 2
            for (const rtl of [false, true]) {
                const dir = rtl ? "rtl" : "ltr"
                // A delegate puts it on the trailing side; right to left swaps the sides.
                rows.push({ tag: family.name + ", " + dir, component: family.component, rtl: rtl, content: "item",
                            width: family.width, x: family.trailing !== rtl ? right : left })
                rows.push({ tag: family.name + ", " + dir + ", no content", component: family.component,
                            rtl: rtl, content: "none", width: family.width, x: centre })
                // The toolkit gives the content item the available width: what counts is
                // whether it has anything to show.
                rows.push({ tag: family.name + ", " + dir + ", content showing nothing", component: family.component,
                            rtl: rtl, content: "empty", width: family.width, x: centre })
            }
        }
        return rows
    }

    function test_placement(data) {
        const control = createTemporaryObject(data.component, testCase)
        verify(control)
        control.LayoutMirroring.enabled = data.rtl
        compare(control.mirrored, data.rtl)
        if (data.content === "none")
            control.contentItem = null
        else if (data.content === "empty")
            control.contentItem.implicitWidth = 0
        if (control.contentItem)
            compare(control.contentItem.width, 188)
        const indicator = control.indicator
        compare(indicator.control, control)
        compare(indicator.width, data.width)
        compare(indicator.height, 18)
        compare(indicator.x, data.x)
        // Always centred between the top and bottom paddings: 3 + (28 - 18) / 2.
        compare(indicator.y, 8)
    }

    // The indicator follows later changes of the control's geometry and direction.
    function test_followsControl() {
        const control = createTemporaryObject(checkBox, testCase)
        const indicator = control.indicator
        compare(indicator.x, 5)
        control.LayoutMirroring.enabled = true
        compare(indicator.x, 175)
        control.width = 300
        compare(indicator.x, 275)
        control.rightPadding = 20
        compare(indicator.x, 262)
        control.topPadding = 13
        compare(indicator.y, 13 + (40 - 13 - 9 - 18) / 2)
    }
}
