import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import org.orvik.tapestra as Tapestra
import org.orvik.tamsel.impl as Impl
import PrimitivesTestSupport

Item {
    id: root
    width: 400
    height: 300

    Component {
        id: button
        T.Button {
            id: control
            width: 100
            height: 40
            hoverEnabled: true
            // Another binding that reads the animated colour.
            readonly property color seenColor: control.background.color
            readonly property color seenBorder: control.background.border.color
            background: Impl.ButtonBackground {}
        }
    }

    // Three buttons joined to a group through the attached property.
    Component {
        id: attachedRow
        Row {
            property alias group: group
            T.ButtonGroup {
                id: group
            }
            T.Button { T.ButtonGroup.group: group; width: 40; height: 30; background: Impl.ButtonBackground {} }
            T.Button { T.ButtonGroup.group: group; width: 40; height: 30; background: Impl.ButtonBackground {} }
            T.Button { T.ButtonGroup.group: group; width: 40; height: 30; background: Impl.ButtonBackground {} }
        }
    }
    // The same, listed by the group itself.
    Component {
        id: listedRow
        Row {
            property alias group: group
            T.ButtonGroup {
                id: group
                buttons: [first, second, third]
            }
            T.Button { id: first; width: 40; height: 30; background: Impl.ButtonBackground {} }
            T.Button { id: second; width: 40; height: 30; background: Impl.ButtonBackground {} }
            T.Button { id: third; width: 40; height: 30; background: Impl.ButtonBackground {} }
        }
    }
    Component {
        id: plainParent
        Item {
            property alias group: group
            T.ButtonGroup {
                id: group
            }
            T.Button { T.ButtonGroup.group: group; width: 40; height: 30; background: Impl.ButtonBackground {} }
            T.Button { T.ButtonGroup.group: group; x: 40; width: 40; height: 30; background: Impl.ButtonBackground {} }
        }
    }
    // Parents of every kind the touching test meets; each starts with a gap.
    Component {
        id: gappedRow
        Row { spacing: 6 }
    }
    Component {
        id: gappedColumn
        Column { spacing: 6 }
    }
    Component {
        id: gappedLayout
        RowLayout { spacing: 6 }
    }
    Component {
        id: gappedList
        ListView { spacing: 6 }
    }
    Component {
        id: declaredSpacing
        Item { property real spacing: 6 }
    }
    Component {
        id: noSpacing
        Item {}
    }
    Component {
        id: soloRow
        Row {
            property alias group: group
            T.ButtonGroup {
                id: group
            }
            T.Button { T.ButtonGroup.group: group; width: 40; height: 30; background: Impl.ButtonBackground {} }
        }
    }

    Component {
        id: comboBox
        T.ComboBox {
            id: control
            width: 200
            height: 40
            hoverEnabled: true
            model: ["a", "b"]
            background: Impl.ComboBoxBackground {}
        }
    }

    Component {
        id: textField
        T.TextField {
            id: control
            width: 200
            height: 40
            hoverEnabled: true
            background: Impl.TextEditBackground {}
        }
    }

    Component {
        id: bare
        Item {
            property alias button: buttonBackground
            property alias combo: comboBackground
            property alias edit: editBackground
            Impl.ButtonBackground {
                id: buttonBackground
            }
            Impl.ComboBoxBackground {
                id: comboBackground
            }
            Impl.TextEditBackground {
                id: editBackground
            }
        }
    }

    PrimitiveTestCase {
        id: testCase
        name: "Backgrounds"

        property int savedDuration

        function initTestCase() {
            savedDuration = Tapestra.Units.shortDuration
        }
        function cleanup() {
            verify(FrameworkLayer.setUnit("shortDuration", savedDuration))
        }

        function theme(item) {
            return item.Tapestra.Theme
        }

        function cornersOf(background) {
            return [background.topLeftRadius, background.topRightRadius,
                    background.bottomRightRadius, background.bottomLeftRadius]
        }

        // The rule reads the group's list, whatever order Qt keeps it in.
        function test_groupCorners_data() {
            return [
                { tag: "attached, spacing 0", component: attachedRow, spacing: 0, touching: true },
                { tag: "attached, spacing -1", component: attachedRow, spacing: -1, touching: true },
                { tag: "attached, spacing 6", component: attachedRow, spacing: 6, touching: false },
                { tag: "no spacing property", component: plainParent, touching: false },
            ]
        }
        function test_groupCorners(data) {
            const row = createTemporaryObject(data.component, root)
            if (data.spacing !== undefined)
                row.spacing = data.spacing
            const buttons = row.group.buttons
            verify(buttons.length >= 2)
            for (let i = 0; i < buttons.length; ++i) {
                const background = buttons[i].background
                const r = background.radius
                verify(r > 0, "a radius to see")
                verify(background.isInButtonGroup)
                compare(background.isFirstInButtonGroup, i === 0)
                compare(background.isLastInButtonGroup, i === buttons.length - 1)
                const left = data.touching && i === buttons.length - 1 ? r : 0
                const right = data.touching && i === 0 ? r : 0
                compare(cornersOf(background), [left, right, right, left], "button " + i + " of the list")
            }
        }

        // The rule finds the group through the attached property only: buttons that
        // the group lists itself are not joined that way and keep round corners.
        function test_listedGroup() {
            const row = createTemporaryObject(listedRow, root, { spacing: 0 })
            compare(row.group.buttons.length, 3)
            for (const button of row.group.buttons) {
                const background = button.background
                compare(background.buttonGroup, null)
                compare(cornersOf(background), Array(4).fill(background.radius))
            }
        }

        function test_soloGroup() {
            const row = createTemporaryObject(soloRow, root, { spacing: 0 })
            const background = row.group.buttons[0].background
            const r = background.radius
            compare(cornersOf(background), [r, r, r, r])
        }

        // The parent's spacing is found on any kind of parent and followed through its
        // changes and through a move to another parent; the old parent no longer counts.
        function test_touchingParent_data() {
            return [
                { tag: "row", parent: gappedRow, spaced: true },
                { tag: "column", parent: gappedColumn, spaced: true },
                { tag: "row layout", parent: gappedLayout, spaced: true },
                { tag: "list view", parent: gappedList, spaced: true },
                { tag: "declared in QML", parent: declaredSpacing, spaced: true },
                { tag: "no spacing", parent: noSpacing, spaced: false },
            ]
        }
        function test_touchingParent(data) {
            const control = createTemporaryObject(button, root)
            const background = control.background
            verify(!background.zeroOrLessSpacing, "no gap without a parent that has one")
            const first = createTemporaryObject(data.parent, root)
            control.parent = first
            verify(!background.zeroOrLessSpacing, "a gap of 6")
            if (data.spaced) {
                first.spacing = 0
                verify(background.zeroOrLessSpacing, "no gap")
                first.spacing = -1
                verify(background.zeroOrLessSpacing, "overlapping")
                first.spacing = 2
                verify(!background.zeroOrLessSpacing, "a gap again")
            }
            const second = createTemporaryObject(gappedRow, root, { spacing: 0 })
            control.parent = second
            verify(background.zeroOrLessSpacing, "moved into a row without gaps")
            if (data.spaced) {
                first.spacing = 8
                verify(background.zeroOrLessSpacing, "the old parent's spacing no longer counts")
            }
            second.spacing = 4
            verify(!background.zeroOrLessSpacing, "the new parent's spacing counts")
            second.destroy()
            tryVerify(() => !background.zeroOrLessSpacing && control.parent === null)
        }

        function test_ungroupedCorners() {
            const control = createTemporaryObject(button, root)
            const background = control.background
            compare(background.buttonGroup, null)
            compare(background.radius, Impl.Units.smallRadius)
            compare(cornersOf(background), Array(4).fill(Impl.Units.smallRadius))
            background.radius = 12
            compare(cornersOf(background), Array(4).fill(12))
            // Shadow and ring keep the single radius.
            const shadow = background.children.find(c => c instanceof Rectangle)
            compare(shadow.radius, 12)
        }

        function test_buttonSizes() {
            const background = createTemporaryObject(bare, root).button
            compare(background.implicitHeight, Impl.Units.mediumControlHeight)
            compare(background.implicitWidth, Impl.Units.mediumControlHeight)
            compare(background.border.width, Impl.Units.smallBorder)
        }

        function test_buttonLooks_data() {
            // fill: "bg", "alt" or "flat"; border: "separator", "focus" or "transparent"
            return [
                { tag: "idle", fill: "bg", border: "separator", shadow: 1 },
                { tag: "down", down: true, fill: "alt", border: "focus", shadow: 0 },
                { tag: "checked", checkable: true, checked: true, fill: "alt", border: "focus", shadow: 1 },
                { tag: "highlighted", highlighted: true, fill: "bg", border: "focus", shadow: 1 },
                { tag: "keyboard focus", tab: true, fill: "bg", border: "focus", shadow: 1, ring: true },
                { tag: "hovered", hover: true, fill: "bg", border: "focus", shadow: 1 },
                { tag: "flat idle", flat: true, visible: false },
                { tag: "flat hovered", flat: true, hover: true, fill: "flat", border: "focus" },
                { tag: "flat down", flat: true, down: true, fill: "alt", border: "focus" },
                { tag: "flat checked", flat: true, checkable: true, checked: true, fill: "alt", border: "focus" },
                { tag: "disabled hovered", disabled: true, hover: true, fill: "bg", border: "separator" },
                { tag: "disabled checked", disabled: true, checkable: true, checked: true, fill: "alt",
                  border: "separator" },
                { tag: "disabled flat checked", disabled: true, flat: true, checkable: true, checked: true,
                  fill: "alt", border: "transparent" },
                { tag: "disabled flat idle", disabled: true, flat: true, visible: false },
            ]
        }
        function test_buttonLooks(data) {
            const control = createTemporaryObject(button, root, {
                flat: !!data.flat, checkable: !!data.checkable, checked: !!data.checked,
                highlighted: !!data.highlighted, enabled: !data.disabled })
            const background = control.background
            if (data.down)
                control.down = true
            if (data.tab)
                control.forceActiveFocus(Qt.TabFocusReason)
            if (data.hover)
                mouseMove(control)
            if (data.hover && !data.disabled)
                tryVerify(() => control.hovered)

            compare(background.visible, data.visible ?? true, "visible")
            const shadow = background.children.find(c => c instanceof Rectangle)
            const ring = background.children.find(c => c instanceof Loader)
            compare(shadow.visible, !data.flat && !data.disabled && background.visible, "shadow shown")
            if (data.shadow !== undefined)
                compare(shadow.opacity, data.shadow, "shadow opacity")
            compare(!!ring.item, !!data.ring, "focus ring")
            if (data.visible === false)
                return
            const t = theme(background)
            const fills = { bg: t.backgroundColor, alt: t.alternateBackgroundColor,
                            flat: withAlpha(t.backgroundColor, 0) }
            const borders = { separator: Impl.Theme.separatorColor(), focus: t.focusColor,
                              transparent: "transparent" }
            tryCompareColor(background, "color", fills[data.fill], "fill")
            tryCompareColor(background, "border.color", borders[data.border], "border")
        }

        function test_animationDirection_data() {
            return [
                { tag: "button fill", component: button, property: "color", seen: "seenColor", from: "bg",
                  to: "alt" },
                { tag: "button border", component: button, property: "border.color", seen: "seenBorder",
                  from: "separator", to: "focus" },
                { tag: "combo fill", component: comboBox, property: "color", from: "bg", to: "alt" },
                { tag: "combo border", component: comboBox, property: "border.color", from: "buttonSeparator",
                  to: "focus" },
            ]
        }
        // Into the highlight: an in-between colour mid-way. Out of it: the normal colour at once.
        function test_animationDirection(data) {
            verify(FrameworkLayer.setUnit("shortDuration", 1000))
            const control = createTemporaryObject(data.component, root)
            const background = control.background
            const t = theme(background)
            const colors = { bg: t.backgroundColor, alt: t.alternateBackgroundColor, focus: t.focusColor,
                             separator: Impl.Theme.separatorColor(),
                             buttonSeparator: Impl.Theme.buttonSeparatorColor() }
            const from = colors[data.from]
            const to = colors[data.to]
            verify(!sameColor(from, to), "the theme gives two colours to tell apart")
            compareColor(valueAt(background, data.property), from, "before")
            mousePress(control)
            verify(control.down)
            wait(300)
            verify(isBetween(valueAt(background, data.property), from, to),
                   "mid-way into the highlight: " + valueAt(background, data.property))
            if (data.seen)
                verify(isBetween(control[data.seen], from, to), "a reader sees the animated colour")
            mouseRelease(control)
            verify(!control.down)
            mouseMove(control, -50, -50)
            compareColor(valueAt(background, data.property), from, "released: back at once")
            if (data.seen)
                compareColor(control[data.seen], from, "the reader too")
            wait(100)
            compareColor(valueAt(background, data.property), from, "and stays")
        }

        // Created in the highlighted state: the colours are there at once.
        function test_noAnimationWhileCreated() {
            verify(FrameworkLayer.setUnit("shortDuration", 1000))
            const control = createTemporaryObject(button, root, { checkable: true, checked: true })
            const background = control.background
            const t = theme(background)
            compareColor(background.color, t.alternateBackgroundColor, "fill")
            compareColor(background.border.color, t.focusColor, "border")
        }

        function test_textEditBorderAnimation() {
            verify(FrameworkLayer.setUnit("shortDuration", 1000))
            const field = createTemporaryObject(textField, root)
            const background = field.background
            const t = theme(background)
            const normal = Impl.Theme.buttonSeparatorColor()
            compareColor(background.border.color, normal, "idle")
            mouseMove(field)
            tryVerify(() => field.hovered)
            wait(300)
            verify(isBetween(background.border.color, normal, t.focusColor), "hover animates in")
            mouseMove(root, 390, 290)
            tryVerify(() => !field.hovered)
            compareColor(background.border.color, normal, "leaving snaps back")
            compare(background.color, t.backgroundColor)
        }

        function test_textEditFocus_data() {
            return [
                { tag: "mouse", reason: Qt.MouseFocusReason, ring: false },
                { tag: "tab", reason: Qt.TabFocusReason, ring: true },
                { tag: "backtab", reason: Qt.BacktabFocusReason, ring: true },
                { tag: "shortcut", reason: Qt.ShortcutFocusReason, ring: true },
                { tag: "other", reason: Qt.OtherFocusReason, ring: false },
            ]
        }
        function test_textEditFocus(data) {
            const field = createTemporaryObject(textField, root)
            const background = field.background
            const ring = background.children.find(c => c instanceof Loader)
            verify(!ring.item)
            field.forceActiveFocus(data.reason)
            verify(field.activeFocus)
            compare(background.visualFocus, data.ring)
            compare(!!ring.item, data.ring, "focus ring")
            tryCompareColor(background, "border.color", theme(background).focusColor, "any focus colours the border")
            compare(ring.baseRadius, background.radius)
            field.focus = false
            compareColor(background.border.color, Impl.Theme.buttonSeparatorColor(), "unfocused")
            verify(!ring.item)
        }

        function test_textEditSizes() {
            const field = createTemporaryObject(textField, root)
            const background = field.background
            compare(background.implicitHeight, Impl.Units.mediumControlHeight)
            compare(background.implicitWidth, Impl.Units.mediumControlHeight)
            compare(background.radius, Impl.Units.smallRadius)
            compare(background.border.width, Impl.Units.smallBorder)
            verify(background.visible)
            verify(!background.children.find(c => c instanceof Rectangle), "no shadow")
        }

        function test_comboLooks_data() {
            return [
                { tag: "idle", fill: "bg", border: "buttonSeparator", visible: true, shadow: true, opacity: 1 },
                { tag: "down", down: true, fill: "alt", border: "focus", visible: true, shadow: true, opacity: 0 },
                { tag: "flat", flat: true, visible: false },
                { tag: "flat editable", flat: true, editable: true, fill: "flat", border: "buttonSeparator",
                  visible: true, shadow: false },
                { tag: "editable", editable: true, fill: "bg", border: "buttonSeparator", visible: true,
                  shadow: false },
                { tag: "disabled", disabled: true, fill: "bg", border: "buttonSeparator", visible: true,
                  shadow: false },
                { tag: "hovered", hover: true, fill: "bg", border: "focus", visible: true, shadow: true },
            ]
        }
        function test_comboLooks(data) {
            const control = createTemporaryObject(comboBox, root, {
                flat: !!data.flat, editable: !!data.editable, enabled: !data.disabled })
            const background = control.background
            if (data.down)
                control.down = true
            if (data.hover) {
                mouseMove(control)
                tryVerify(() => control.hovered)
            }
            compare(background.visible, data.visible)
            compare(background.implicitWidth, 200)
            compare(background.implicitHeight, Impl.Units.mediumControlHeight)
            if (!data.visible)
                return
            const shadow = background.children.find(c => c instanceof Rectangle)
            compare(shadow.visible, data.shadow, "shadow")
            if (data.opacity !== undefined)
                compare(shadow.opacity, data.opacity)
            const t = theme(background)
            const fills = { bg: t.backgroundColor, alt: t.alternateBackgroundColor,
                            flat: withAlpha(t.backgroundColor, 0) }
            const borders = { buttonSeparator: Impl.Theme.buttonSeparatorColor(), focus: t.focusColor }
            tryCompareColor(background, "color", fills[data.fill], "fill")
            tryCompareColor(background, "border.color", borders[data.border], "border")
        }

        function test_comboFocusRing() {
            const control = createTemporaryObject(comboBox, root)
            const ring = control.background.children.find(c => c instanceof Loader)
            verify(!ring.item)
            control.forceActiveFocus(Qt.TabFocusReason)
            verify(control.visualFocus)
            verify(ring.item)
            compare(ring.baseRadius, control.background.radius)
        }

        // Without a control every background still shows its normal look, without errors.
        function test_missingControl() {
            const host = createTemporaryObject(bare, root)
            // A plain item is a valid control for the text-edit background.
            compare(host.edit.control, host)
            for (const name of ["button", "combo", "edit"]) {
                const background = host[name]
                compare(background.control, name === "edit" ? host : null, name)
                verify(background.visible, name)
                compareColor(background.color, theme(background).backgroundColor, name + " fill")
            }
            compare(host.button.buttonGroup, null)
            compare(host.button.zeroOrLessSpacing, false)
            compare(host.edit.visualFocus, false)
        }

        function test_zeroSize() {
            const control = createTemporaryObject(button, root, { width: 0, height: 0 })
            compare(control.background.width, 0)
            const image = grabImage(root)
            verify(image.width > 0)
        }
    }
}
