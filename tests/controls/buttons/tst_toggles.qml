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
        id: themedParentComponent
        Item {
            Tapestra.Theme.colorSet: Tapestra.Theme.View
            Tapestra.Theme.inherit: false
        }
    }
    Component {
        id: hoverParentComponent
        Control {}
    }

    ButtonTestCase {
        id: testCase
        name: "Toggles"

        readonly property var kinds: ({
            CheckBox: { component: checkBoxComponent, indicator: Impl.CheckIndicator, widthFactor: 1 },
            RadioButton: { component: radioButtonComponent, indicator: Impl.RadioIndicator, widthFactor: 1 },
            Switch: { component: switchComponent, indicator: Impl.SwitchIndicator, widthFactor: 2 },
        })

        function initTestCase() {
            checkMetrics()
        }

        function create(kind, properties, parentItem) {
            const control = createTemporaryObject(kinds[kind].component, parentItem ?? root, properties ?? {})
            verify(control, kind)
            return control
        }

        // One row per toggle kind and variant.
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

        function test_geometry_data() {
            return kindRows()
        }
        function test_geometry(data) {
            const control = create(data.kind, { text: "Label" })
            const m = mediumSpacing, s = verySmallSpacing
            compare(control.topPadding, s)
            compare(control.bottomPadding, s)
            compare(control.leftPadding, m)
            compare(control.rightPadding, m)
            compare(control.spacing, m)
            compare(control.icon.width, Tapestra.Units.iconSizes.sizeForLabels)
            compare(control.icon.height, Tapestra.Units.iconSizes.sizeForLabels)
            verify(control.indicator instanceof kinds[data.kind].indicator)
            verify(control.contentItem instanceof Impl.InlineIconLabelContent)
            compare(control.background, null)

            const h = fontHeight, w = fontHeight * kinds[data.kind].widthFactor
            compare(control.implicitIndicatorWidth, w)
            compare(control.implicitIndicatorHeight, h)
            // The content keeps the indicator's room plus one spacing at its leading side.
            compare(control.contentItem.leftPadding, w + m)
            compare(control.contentItem.rightPadding, 0)
            const labelWidth = control.contentItem.implicitWidth - w - m
            verify(labelWidth > 0)
            compare(control.implicitWidth, w + labelWidth + 3 * m)
            compare(control.implicitHeight, Math.max(control.contentItem.implicitHeight, h) + 2 * s)

            // The indicator at the left padding edge, centred vertically.
            control.width = 300
            control.height = 60
            compare(control.indicator.x, m)
            compare(control.indicator.y, s + (60 - 2 * s - h) / 2)
            compare(control.contentItem.x, m)
            compare(control.contentItem.width, 300 - 2 * m)
            // The label starts one spacing after the indicator.
            compare(control.contentItem.x + control.contentItem.labelRect.x, m + w + m)
        }

        // Even without text the content keeps the indicator room and one spacing.
        function test_emptyText_data() {
            return kindRows()
        }
        function test_emptyText(data) {
            const control = create(data.kind)
            const w = fontHeight * kinds[data.kind].widthFactor
            compare(control.implicitWidth, w + 3 * mediumSpacing)
            compare(control.implicitHeight, fontHeight + 2 * verySmallSpacing)
        }

        function test_iconAndLabel_data() {
            return kindRows()
        }
        function test_iconAndLabel(data) {
            const plain = create(data.kind, { text: "Label" })
            const control = create(data.kind, { text: "Label", "icon.name": "document-open" })
            const i = control.icon.width
            compare(control.implicitWidth, plain.implicitWidth + i + mediumSpacing)
        }

        function test_nonCheckableCheckBox() {
            const control = create("CheckBox", { text: "Label", width: 300 })
            const withIndicator = control.implicitWidth
            control.checkable = false
            verify(!control.indicator.visible)
            compare(control.contentItem.leftPadding, 0)
            compare(control.implicitWidth, withIndicator - fontHeight - mediumSpacing)
            compare(control.contentItem.x + control.contentItem.labelRect.x, mediumSpacing)
        }

        // Mirrored: the indicator inside the right padding, the room on the right and
        // the label aligned to the right.
        function test_mirrored_data() {
            return kindRows()
        }
        function test_mirrored(data) {
            const control = create(data.kind, { text: "Label", width: 300 }, mirroredParent(root))
            verify(control.mirrored)
            const m = mediumSpacing, w = fontHeight * kinds[data.kind].widthFactor
            compare(control.indicator.x, 300 - w - m)
            const content = control.contentItem
            const labelRight = content.x + content.labelRect.x + content.labelRect.width
            compare(labelRight, 300 - m - w - m)
            // The paddings of the control do not swap.
            compare(control.leftPadding, m)
            compare(control.rightPadding, m)
        }

        // Without content of any width the indicator centres itself in the padded area.
        function test_noContent_data() {
            return kindRows([{ tag: "", mirrored: false }, { tag: "mirrored", mirrored: true }])
        }
        function test_noContent(data) {
            const control = create(data.kind, { width: 300 }, data.mirrored ? mirroredParent(root) : root)
            control.contentItem.width = 0
            const w = fontHeight * kinds[data.kind].widthFactor
            compare(control.indicator.x, mediumSpacing + (300 - 2 * mediumSpacing - w) / 2)
        }

        // The toolkit gives the content item the whole available width, so a toggle
        // without text or icon has a content item that shows nothing: the indicator
        // stands centred. With text it moves to the leading edge.
        function test_withoutText_data() {
            return kindRows([{ tag: "", mirrored: false }, { tag: "mirrored", mirrored: true }])
        }
        function test_withoutText(data) {
            const control = create(data.kind, { width: 300 }, data.mirrored ? mirroredParent(root) : root)
            verify(control.contentItem.width > 0)
            const w = fontHeight * kinds[data.kind].widthFactor
            const centred = mediumSpacing + (300 - 2 * mediumSpacing - w) / 2
            compare(control.indicator.x, centred)
            control.text = "Option"
            compare(control.indicator.x, data.mirrored ? 300 - w - control.rightPadding : control.leftPadding)
            control.text = ""
            compare(control.indicator.x, centred)
            // A click on the centred indicator toggles the control.
            mouseClick(control, 150, control.height / 2)
            verify(control.checked)
        }

        // CheckBox and RadioButton follow the style hint; Switch keeps the template's
        // default, which inherits from the enclosing control.
        function test_hoverRule() {
            const hint = Qt.styleHints.useHoverEffects
            const parentControl = createTemporaryObject(hoverParentComponent, root, { hoverEnabled: !hint })
            for (const kind of Object.keys(kinds)) {
                const control = createTemporaryObject(kinds[kind].component, parentControl)
                compare(control.hoverEnabled, kind === "Switch" ? !hint : hint, kind)
            }
        }

        // No colour set of their own: the label follows the surroundings, the indicator
        // keeps the Button set.
        function test_colorSet_data() {
            return kindRows()
        }
        function test_colorSet(data) {
            const parentItem = createTemporaryObject(themedParentComponent, root)
            const control = createTemporaryObject(kinds[data.kind].component, parentItem, { text: "Label" })
            compareColor(control.Tapestra.Theme.textColor, parentItem.Tapestra.Theme.textColor, "control")
            compareColor(control.contentItem.color, parentItem.Tapestra.Theme.textColor, "label")
            compare(control.indicator.Tapestra.Theme.colorSet, Tapestra.Theme.Button)
            compare(control.indicator.Tapestra.Theme.inherit, false)
        }

        // The focus underline shows under the label only with keyboard focus.
        function test_focusUnderline_data() {
            return kindRows()
        }
        function test_focusUnderline(data) {
            const control = create(data.kind, { text: "Label" })
            const content = control.contentItem
            let underline = null
            for (let i = 0; i < content.children.length; ++i) {
                if (content.children[i] instanceof Rectangle)
                    underline = content.children[i]
            }
            verify(underline)
            verify(!underline.visible)
            control.forceActiveFocus(Qt.TabFocusReason)
            verify(control.visualFocus)
            verify(underline.visible)
            compare(underline.width, content.labelRect.width)
            compareColor(underline.color, control.Tapestra.Theme.focusColor, "underline")
            control.focus = false
            verify(!underline.visible)
        }

        function test_disabledLook_data() {
            return kindRows()
        }
        function test_disabledLook(data) {
            const enabledControl = create(data.kind, { text: "Label" })
            const control = create(data.kind, { text: "Label", enabled: false })
            verify(!sameColor(control.contentItem.color, enabledControl.contentItem.color),
                   "disabled label " + control.contentItem.color + " differs from " + enabledControl.contentItem.color)
        }

        // The templates' behaviour stays: clicking toggles, the radio stays checked.
        function test_clicking_data() {
            return kindRows()
        }
        function test_clicking(data) {
            const control = create(data.kind, { text: "Label" })
            mouseClick(control)
            verify(control.checked)
            mouseClick(control)
            compare(control.checked, data.kind === "RadioButton")
        }
    }
}
