import QtQuick
import QtQuick.Controls
import QtQuick.Templates as T
import QtTest
import org.orvik.tapestra as Tapestra
import org.orvik.tamsel.impl as Impl
import PrimitivesTestSupport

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
        id: abstractButtonComponent
        AbstractButton {}
    }
    // An application's content item without the style's layout flags.
    Component {
        id: plainContentComponent
        Item {
            implicitWidth: 40
            implicitHeight: 10
        }
    }
    Component {
        id: bigIndicatorComponent
        Rectangle {
            implicitWidth: 300
            implicitHeight: 100
        }
    }
    Component {
        id: themedParentComponent
        Item {
            Tapestra.Theme.colorSet: Tapestra.Theme.View
            Tapestra.Theme.inherit: false
        }
    }
    Component {
        id: groupRowComponent
        Row {
            id: row
            property alias group: group
            property alias first: first
            property alias middle: middle
            property alias last: last
            spacing: 0
            ButtonGroup {
                id: group
            }
            Button {
                id: first
                text: "One"
                checkable: true
                ButtonGroup.group: group
            }
            Button {
                id: middle
                text: "Two"
                checkable: true
                ButtonGroup.group: group
            }
            Button {
                id: last
                text: "Three"
                checkable: true
                ButtonGroup.group: group
            }
        }
    }

    Component {
        id: groupComponent
        ButtonGroup {}
    }

    ButtonTestCase {
        id: testCase
        name: "PushButtons"

        readonly property var kinds: ({
            Button: { component: buttonComponent, unit: largeHorizontalPadding, padding: largeSpacing },
            ToolButton: { component: toolButtonComponent, unit: largeHorizontalPadding, padding: largeSpacing },
            DelayButton: { component: delayButtonComponent, unit: mediumHorizontalPadding, padding: mediumSpacing },
            // No text-edge rule: the unit is the padding itself.
            RoundButton: { component: roundButtonComponent, unit: mediumSpacing, padding: mediumSpacing }
        })

        function create(kind, properties, parentItem) {
            const control = createTemporaryObject(kinds[kind].component, parentItem ?? root, properties ?? {})
            verify(control, kind + " created")
            return control
        }

        function initTestCase() {
            checkMetrics()
        }

        // The text-edge padding rule by display mode, the same on both physical sides
        // whether or not the layout is mirrored.
        function test_textEdgePadding_data() {
            const U = "unit", P = "padding"
            const cases = [
                ["IconOnly", true, true, P, P],
                ["IconOnly", false, true, P, P],
                ["TextOnly", true, true, U, U],
                ["TextOnly", false, false, U, P],
                ["TextBesideIcon", true, true, P, U],
                ["TextBesideIcon", false, true, U, U],
                ["TextBesideIcon", true, false, P, P],
                ["TextBesideIcon", false, false, U, P],
                ["TextUnderIcon", true, true, U, U],
                ["TextUnderIcon", true, false, U, P],
            ]
            const rows = []
            for (const kind of Object.keys(kinds)) {
                for (const mirrored of [false, true]) {
                    for (const [display, icon, text, left, right] of cases) {
                        rows.push({
                            tag: `${kind} ${display} icon:${icon} text:${text}${mirrored ? " mirrored" : ""}`,
                            kind: kind, display: display, icon: icon, text: text, mirrored: mirrored,
                            left: left, right: right
                        })
                    }
                }
            }
            return rows
        }
        function test_textEdgePadding(data) {
            const properties = {
                display: T.AbstractButton[data.display],
                text: data.text ? "Open" : "",
            }
            if (data.icon)
                properties["icon.name"] = "document-open"
            const control = create(data.kind, properties, data.mirrored ? mirroredParent(root) : root)
            compare(control.mirrored, data.mirrored)
            const kind = kinds[data.kind]
            compare(control.padding, kind.padding)
            compare(control.topPadding, kind.padding)
            compare(control.bottomPadding, kind.padding)
            compare(control.leftPadding, data.left === "unit" ? kind.unit : kind.padding, "left")
            compare(control.rightPadding, data.right === "unit" ? kind.unit : kind.padding, "right")
            compare(control.spacing, mediumSpacing)
        }

        // Only the sides the rule does not give the unit follow horizontalPadding.
        function test_applicationHorizontalPadding_data() {
            const rows = []
            for (const kind of ["Button", "ToolButton", "DelayButton"]) {
                rows.push({ tag: kind + " beside", kind: kind, display: "TextBesideIcon", left: 2, right: "unit" })
                rows.push({ tag: kind + " text only", kind: kind, display: "TextOnly", left: "unit", right: "unit" })
                rows.push({ tag: kind + " icon only", kind: kind, display: "IconOnly", left: 2, right: 2 })
            }
            return rows
        }
        function test_applicationHorizontalPadding(data) {
            const control = create(data.kind, { text: "Open", "icon.name": "document-open", horizontalPadding: 2,
                                                display: T.AbstractButton[data.display] })
            const unit = kinds[data.kind].unit
            compare(control.leftPadding, data.left === "unit" ? unit : data.left)
            compare(control.rightPadding, data.right === "unit" ? unit : data.right)
        }

        // Changing the display, text or icon of a live button gives the same geometry as
        // a button made that way.
        function test_liveChanges_data() {
            const rows = []
            for (const kind of Object.keys(kinds)) {
                for (const text of ["OK", "Open a document"])
                    rows.push({ tag: kind + " " + text, kind: kind, text: text })
            }
            return rows
        }
        function test_liveChanges(data) {
            const control = create(data.kind, { text: data.text, "icon.name": "document-open" })
            const steps = [
                { display: T.AbstractButton.TextOnly }, { display: T.AbstractButton.IconOnly },
                { display: T.AbstractButton.TextUnderIcon }, { display: T.AbstractButton.TextBesideIcon },
                { text: "" }, { text: data.text }, { "icon.name": "" }, { "icon.name": "document-open" },
            ]
            const state = { text: data.text, "icon.name": "document-open", display: T.AbstractButton.TextBesideIcon }
            for (const step of steps) {
                const name = Object.keys(step)[0]
                if (name === "icon.name")
                    control.icon.name = step[name]
                else
                    control[name] = step[name]
                state[name] = step[name]
                const reference = create(data.kind, state)
                const what = JSON.stringify(step)
                compare(control.leftPadding, reference.leftPadding, what + " left")
                compare(control.rightPadding, reference.rightPadding, what + " right")
                compare(control.implicitWidth, reference.implicitWidth, what + " width")
                compare(control.implicitHeight, reference.implicitHeight, what + " height")
            }
        }

        // A content item without hasIcon, hasLabel and textBesideIcon (or none at all): the
        // left side takes the unit only for TextOnly and TextUnderIcon, the right side never.
        function test_foreignContentItem_data() {
            const rows = []
            for (const kind of ["Button", "ToolButton", "DelayButton"]) {
                for (const display of ["IconOnly", "TextOnly", "TextBesideIcon", "TextUnderIcon"]) {
                    for (const content of ["plain", "none"])
                        rows.push({ tag: `${kind} ${display} ${content}`, kind: kind, display: display, content: content,
                                    leftUnit: display === "TextOnly" || display === "TextUnderIcon" })
                }
            }
            return rows
        }
        function test_foreignContentItem(data) {
            const control = create(data.kind, { text: "Open", display: T.AbstractButton[data.display] })
            control.contentItem = data.content === "plain" ? createTemporaryObject(plainContentComponent, control) : null
            const kind = kinds[data.kind]
            compare(control.leftPadding, data.leftUnit ? kind.unit : kind.padding)
            compare(control.rightPadding, kind.padding)
            compare(control.implicitContentWidth, data.content === "plain" ? 40 : 0)
        }

        function test_roundButtonWithoutContent() {
            const control = create("RoundButton", { text: "+" })
            control.contentItem = null
            compare(control.baselineOffset, 0)
            compare(control.leftPadding, mediumSpacing)
        }

        function contentTerm(control) {
            return control.implicitContentWidth + control.leftPadding + control.rightPadding
        }
        function backgroundTerm(control) {
            return control.implicitBackgroundWidth + control.leftInset + control.rightInset
        }

        // Only a Button with a visible text has the minimum of five label icons
        // (content plus paddings).
        function test_minimumTextWidth_data() {
            return [
                { tag: "Button text", kind: "Button", props: { text: "OK" }, minimum: true },
                { tag: "Button icon only", kind: "Button",
                  props: { text: "OK", "icon.name": "document-open", display: T.AbstractButton.IconOnly }, minimum: false },
                { tag: "Button icon, no text", kind: "Button", props: { "icon.name": "document-open" }, minimum: false },
                { tag: "ToolButton text", kind: "ToolButton", props: { text: "OK" }, minimum: false },
                { tag: "RoundButton text", kind: "RoundButton", props: { text: "OK" }, minimum: false },
                { tag: "DelayButton text", kind: "DelayButton", props: { text: "OK" }, minimum: false },
            ]
        }
        function test_minimumTextWidth(data) {
            const control = create(data.kind, data.props)
            const minimum = Tapestra.Units.iconSizes.sizeForLabels * 5
            verify(contentTerm(control) < minimum, "a short text: " + contentTerm(control))
            const expected = Math.max(backgroundTerm(control), data.minimum ? minimum : contentTerm(control))
            compare(control.implicitWidth, expected)
            compare(control.implicitHeight,
                    Math.max(mediumControlHeight, control.implicitContentHeight + 2 * kinds[data.kind].padding))
        }

        function test_longTextNoMinimum() {
            const control = create("Button", { text: "A caption well beyond five label-sized icons" })
            verify(contentTerm(control) > Tapestra.Units.iconSizes.sizeForLabels * 5)
            compare(control.implicitWidth, contentTerm(control))
        }

        // Button and ToolButton count an indicator term in both directions; RoundButton
        // and DelayButton only in the height (their content still keeps room for it).
        function test_indicatorTerm_data() {
            return [
                { tag: "Button", kind: "Button", inWidth: true },
                { tag: "ToolButton", kind: "ToolButton", inWidth: true },
                { tag: "RoundButton", kind: "RoundButton", inWidth: false },
                { tag: "DelayButton", kind: "DelayButton", inWidth: false },
            ]
        }
        function test_indicatorTerm(data) {
            const control = create(data.kind, { text: "OK", width: 400 })
            // Hidden, so that the content keeps no room for it: only the indicator term counts.
            control.indicator = createTemporaryObject(bigIndicatorComponent, control, { visible: false })
            const padding = kinds[data.kind].padding
            compare(control.implicitHeight, 100 + 2 * padding)
            verify(contentTerm(control) < 300 + control.leftPadding + control.rightPadding)
            compare(control.implicitWidth, data.inWidth ? 300 + control.leftPadding + control.rightPadding
                                                        : Math.max(backgroundTerm(control), contentTerm(control)))
        }

        function test_insets() {
            const control = create("Button", { "icon.name": "document-open", leftInset: 20, rightInset: 30,
                                               topInset: 5, bottomInset: 7 })
            compare(control.implicitBackgroundWidth, mediumControlHeight)
            compare(control.implicitWidth, Math.max(mediumControlHeight + 50, contentTerm(control)))
            compare(control.implicitHeight, Math.max(mediumControlHeight + 12,
                                                     control.implicitContentHeight + 2 * largeSpacing))
            compare(control.background.width, control.width - 50)
            compare(control.background.x, 20)
        }

        function test_abstractButton() {
            let control = createTemporaryObject(abstractButtonComponent, root)
            compare(control.implicitWidth, 0)
            compare(control.implicitHeight, 0)
            compare(control.contentItem, null)
            compare(control.background, null)
            control = createTemporaryObject(abstractButtonComponent, root, { leftPadding: 3, rightPadding: 4,
                                                                             leftInset: 5, topInset: 9 })
            compare(control.implicitWidth, 7)
            compare(control.implicitHeight, 9)
            // An indicator does not count in either direction.
            control.indicator = createTemporaryObject(bigIndicatorComponent, control)
            compare(control.implicitWidth, 7)
            compare(control.implicitHeight, 9)
        }

        function test_iconSize_data() {
            return Object.keys(kinds).map(kind => ({ tag: kind, kind: kind }))
        }
        function test_iconSize(data) {
            const control = create(data.kind, { "icon.name": "document-open" })
            compare(control.icon.width, Tapestra.Units.iconSizes.sizeForLabels)
            compare(control.icon.height, Tapestra.Units.iconSizes.sizeForLabels)
            verify(control.contentItem instanceof Impl.IconLabelContent)
            const background = buttonBackgroundOf(control)
            verify(background instanceof Impl.ButtonBackground)
            compare((background as Impl.ButtonBackground).control, control)
        }

        // A flat tool button makes its background only once it draws attention.
        function buttonBackgroundOf(control) {
            if (control.background instanceof Impl.ButtonBackground)
                return control.background
            if (control.background.children.length === 0)
                control.forceActiveFocus(Qt.TabFocusReason)
            return control.background.children[0]
        }

        // Button and ToolButton follow the style hint; the others keep the template's default.
        function test_hoverRule() {
            const hint = Qt.styleHints.useHoverEffects
            const parentControl = createTemporaryObject(buttonComponent, root, { hoverEnabled: !hint })
            for (const kind of Object.keys(kinds)) {
                const control = createTemporaryObject(kinds[kind].component, parentControl)
                const followsHint = kind === "Button" || kind === "ToolButton"
                compare(control.hoverEnabled, followsHint ? hint : !hint, kind)
            }
        }

        function test_colorSets() {
            const parentItem = createTemporaryObject(themedParentComponent, root)
            for (const kind of Object.keys(kinds)) {
                const control = createTemporaryObject(kinds[kind].component, parentItem, { text: "OK" })
                compare(control.Tapestra.Theme.colorSet, Tapestra.Theme.Button, kind)
                compare(control.Tapestra.Theme.inherit, false, kind)
                compareColor(control.contentItem.color, control.Tapestra.Theme.textColor, kind + " text")
                if (kind === "ToolButton") {
                    verify(!control.background.visible, "nothing shows at rest")
                    compare(control.background.children.length, 0, "nothing made at rest")
                    compare(buttonBackgroundOf(control).color.a, 0, kind + " fill is transparent")
                } else
                    compareColor(control.background.color, kind === "DelayButton" ? control.palette.button
                                 : control.Tapestra.Theme.backgroundColor, kind + " fill")
            }
        }

        // Selection while highlighted; the parent's colours while flat and neither down
        // nor checked.
        function test_roundButtonTheme() {
            const parentItem = createTemporaryObject(themedParentComponent, root)
            const control = createTemporaryObject(roundButtonComponent, parentItem, { text: "OK" })
            compare(control.Tapestra.Theme.colorSet, Tapestra.Theme.Button)
            compare(control.Tapestra.Theme.inherit, false)
            control.highlighted = true
            compare(control.Tapestra.Theme.colorSet, Tapestra.Theme.Selection)
            compare(control.Tapestra.Theme.inherit, false)
            control.highlighted = false
            control.flat = true
            compare(control.Tapestra.Theme.inherit, true)
            compareColor(control.Tapestra.Theme.textColor, parentItem.Tapestra.Theme.textColor, "parent's colours")
            mousePress(control)
            compare(control.Tapestra.Theme.inherit, false)
            mouseRelease(control)
            compare(control.Tapestra.Theme.inherit, true)
            control.checkable = true
            control.checked = true
            compare(control.Tapestra.Theme.inherit, false)
        }

        function test_roundButtonRadius() {
            const control = create("RoundButton", { width: 40, height: 40, text: "+" })
            const background = control.background as Impl.ButtonBackground
            compare(control.radius, 20)
            compare(background.radius, 20)
            compare(background.topLeftRadius, 20)
            compare(background.bottomRightRadius, 20)
            control.width = 80
            compare(background.radius, 20)
            control.radius = 0
            compare(background.topLeftRadius, 0)
            compare(background.topRightRadius, 0)
            compare(background.bottomLeftRadius, 0)
            compare(background.bottomRightRadius, 0)
        }

        function test_roundButtonBaseline() {
            const control = create("RoundButton", { text: "Baseline" })
            verify(control.contentItem.baselineOffset > 0)
            compare(control.baselineOffset, control.contentItem.y + control.contentItem.baselineOffset)
            control.topPadding = 20
            compare(control.baselineOffset, 20 + control.contentItem.baselineOffset)
        }

        // A flat tool button shows its background only while something draws attention to it.
        function test_toolButtonFlat() {
            const control = create("ToolButton", { text: "Tool", hoverEnabled: true })
            verify(control.flat)
            verify(!control.background.visible)
            compare(control.background.children.length, 0, "made only when it shows")
            compare(control.implicitHeight, mediumControlHeight, "sized as if it were there")
            mouseMove(control)
            tryVerify(() => control.hovered)
            verify(control.background.visible)
            const background = control.background.children[0] as Impl.ButtonBackground
            verify(background)
            compare(background.width, control.background.width)
            compare(background.height, control.background.height)
            mouseMove(root, root.width - 1, root.height - 1)
            tryVerify(() => !control.hovered)
            verify(!control.background.visible)
            mousePress(control)
            verify(control.background.visible)
            mouseRelease(control)
            control.checkable = true
            control.checked = true
            verify(control.background.visible)
            compare(control.background.children.length, 1, "made once and kept")
        }

        // Made on the first hover, the background still fades its border in from
        // transparent, as one made at creation would.
        function test_toolButtonFadeIn() {
            const saved = Tapestra.Units.shortDuration
            verify(FrameworkLayer.setUnit("shortDuration", 2000))
            const control = create("ToolButton", { text: "Tool", hoverEnabled: true })
            mouseMove(control)
            tryVerify(() => control.hovered)
            const background = control.background.children[0] as Impl.ButtonBackground
            const focus = control.Tapestra.Theme.focusColor
            if (Tapestra.Units.longDuration > 1) {
                wait(500)
                const border = background.border.color
                verify(border.a > 0.05 && border.a < 0.95, "border mid-way: " + border)
            }
            verify(FrameworkLayer.setUnit("shortDuration", saved))
            tryVerify(() => sameColor(background.border.color, focus))
            compare(background.color.a, 0)
        }

        function menuArrowOf(control) {
            return control.indicator as Loader
        }

        function test_toolButtonMenuArrow() {
            const control = create("ToolButton", { text: "Menu", width: 200 })
            const loader = menuArrowOf(control)
            verify(loader)
            compare(control.__showMenuArrow, false)
            compare(loader.item, null)
            compare(control.implicitIndicatorWidth, 0)
            const widthWithout = control.implicitWidth
            const contentPaddingWithout = control.contentItem.rightPadding

            // The framework switches it through the background.
            control.background.showMenuArrow = true
            compare(control.__showMenuArrow, true)
            verify(loader.item)
            verify(loader.item instanceof Tapestra.Icon)
            compare(String(loader.item.source), "arrow-down")
            compare(loader.width, control.icon.width)
            compare(loader.height, control.icon.height)
            compare(loader.x + loader.width, control.width - control.rightPadding)
            compare(loader.y + loader.height / 2, control.height / 2)
            // The content keeps room for the arrow on its side.
            compare(control.contentItem.rightPadding, contentPaddingWithout + loader.width + control.spacing)
            verify(control.implicitWidth > widthWithout)

            control.icon.width = 32
            control.icon.height = 24
            compare(loader.width, 32)
            compare(loader.height, 24)

            control.visible = false
            compare(loader.item, null)
            control.visible = true
            verify(loader.item)
            control.__showMenuArrow = false
            compare(control.background.showMenuArrow, false)
            compare(loader.item, null)
        }

        // Hiding a tool button or switching its arrow off leaves the arrow's place alone:
        // the arrow does not jump to the other side of the content, and the button's size
        // does not run round through the content's paddings.
        function test_toolButtonArrowHidden_data() {
            return [{ tag: "ltr", mirrored: false }, { tag: "rtl", mirrored: true }]
        }
        function test_toolButtonArrowHidden(data) {
            const control = create("ToolButton", { text: "Menu", __showMenuArrow: true },
                                   data.mirrored ? mirroredParent(root) : root)
            const loader = menuArrowOf(control)
            const place = () => data.mirrored ? control.rightPadding
                                              : control.width - loader.width - control.rightPadding
            compare(loader.x, place())
            const widthWith = control.implicitWidth
            const paddingWith = control.contentItem.rightPadding
            control.__showMenuArrow = false
            verify(control.implicitWidth < widthWith)
            compare(control.contentItem.rightPadding, paddingWith - loader.width - control.spacing)
            compare(loader.x, place())
            control.__showMenuArrow = true
            compare(control.implicitWidth, widthWith)
            compare(loader.x, place())
            control.visible = false
            compare(loader.x, place())
            control.visible = true
            verify(loader.item)
            compare(control.implicitWidth, widthWith)
            compare(control.contentItem.rightPadding, paddingWith)
            compare(loader.x, place())
        }

        // Mirrored, the arrow stands at the left edge and the content keeps room for it there.
        function test_toolButtonMenuArrowMirrored() {
            const control = create("ToolButton", { text: "Menu", width: 200, __showMenuArrow: true },
                                   mirroredParent(root))
            verify(control.mirrored)
            const loader = menuArrowOf(control)
            verify(loader.item)
            compare(loader.x, control.rightPadding)
            const content = control.contentItem
            compare(content.rightPadding, loader.width + control.spacing)
            // The label ends to the right of the arrow.
            verify(content.x + content.labelRect.x >= loader.x + loader.width + control.spacing)
        }

        // Buttons of a ButtonGroup touching in a row form one segmented control: the
        // first of the group's list rounds its right corners, the last its left ones.
        // (Buttons that join through the attached property are listed last first, so
        // the row's outer corners round.)
        function test_buttonGroup() {
            const row = createTemporaryObject(groupRowComponent, root)
            verify(row.group instanceof T.ButtonGroup)
            compare(row.group.buttons, [row.last, row.middle, row.first])
            const radius = cornerRadius
            const corners = button => {
                const b = button.background as Impl.ButtonBackground
                return [b.topLeftRadius, b.topRightRadius, b.bottomLeftRadius, b.bottomRightRadius]
            }
            compare(corners(row.group.buttons[0]), [0, radius, 0, radius])
            compare(corners(row.group.buttons[1]), [0, 0, 0, 0])
            compare(corners(row.group.buttons[2]), [radius, 0, radius, 0])
            row.spacing = 6
            for (const button of row.group.buttons)
                compare(corners(button), [0, 0, 0, 0])
            // The group keeps its buttons exclusive.
            mouseClick(row.first)
            mouseClick(row.last)
            verify(!row.first.checked)
            verify(row.last.checked)
            compare(row.group.checkedButton, row.last)
        }

        // The background follows the attached group as it changes, and lets go of a
        // group that is destroyed.
        function test_buttonGroupChanges() {
            const row = createTemporaryObject(groupRowComponent, root)
            const radius = cornerRadius
            const background = button => button.background as Impl.ButtonBackground
            compare(background(row.first).buttonGroup, row.group)
            row.first.ButtonGroup.group = null
            compare(background(row.first).buttonGroup, null)
            compare(background(row.first).topLeftRadius, radius)
            compare(background(row.first).topRightRadius, radius)
            compare(row.group.buttons.length, 2)
            const other = groupComponent.createObject(root)
            row.first.ButtonGroup.group = other
            compare(background(row.first).buttonGroup, other)
            compare(other.buttons.length, 1)
            other.destroy()
            tryCompare(background(row.first), "buttonGroup", null)
            compare(background(row.first).bottomRightRadius, radius)
        }

        // A button that joined a group through addButton() or the group's buttons list
        // and dies while the group lives leaves the group: the group must not keep it
        // (it would touch the dead button later, in its own destructor at the latest).
        function test_groupedButtonDestroyed_data() {
            const rows = []
            for (const kind of Object.keys(kinds)) {
                for (const way of ["addButton", "buttons", "attached"])
                    rows.push({ tag: kind + " " + way, kind: kind, way: way })
            }
            return rows
        }
        function test_groupedButtonDestroyed(data) {
            const group = createTemporaryObject(groupComponent, root)
            const buttons = []
            for (let i = 0; i < 3; ++i)
                buttons.push(kinds[data.kind].component.createObject(root, { text: "B" + i, checkable: true }))
            if (data.way === "addButton")
                buttons.forEach(button => group.addButton(button))
            else if (data.way === "buttons")
                group.buttons = buttons
            else
                buttons.forEach(button => button.ButtonGroup.group = group)
            compare(group.buttons.length, 3)
            waitForRendering(root)
            const doomed = buttons[1]
            doomed.destroy()
            tryCompare(group.buttons, "length", 2)
            verify(group.buttons.indexOf(buttons[0]) >= 0 && group.buttons.indexOf(buttons[2]) >= 0)
            // The group still works with the buttons that remain.
            buttons[2].checked = true
            compare(group.checkedButton, buttons[2])
            buttons[0].destroy()
            buttons[2].destroy()
            tryCompare(group.buttons, "length", 0)
        }

        // A disabled button keeps its fill but loses its focus border and its shadow,
        // and its label takes the disabled colour group.
        function test_disabledLook_data() {
            return [
                { tag: "Button", kind: "Button" },
                { tag: "RoundButton", kind: "RoundButton" },
                { tag: "DelayButton", kind: "DelayButton" },
            ]
        }
        function test_disabledLook(data) {
            const enabledControl = create(data.kind, { text: "OK" })
            const control = create(data.kind, { text: "OK", enabled: false })
            compare(control.background.visible, true)
            verify(!sameColor(control.contentItem.color, enabledControl.contentItem.color),
                   "disabled text " + control.contentItem.color + " differs from " + enabledControl.contentItem.color)
            compareColor(control.background.border.color, Impl.Theme.separatorColor(), "separator border")
        }
    }
}
