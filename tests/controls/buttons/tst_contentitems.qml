import QtQuick
import QtQuick.Controls
import QtQuick.Templates as T
import QtTest
import org.orvik.tamsel.impl as Impl

// The icon and label items of the button-like contents: made only for what the display
// mode shows, laid out at the frame, read settled before it, mirrored both ways.
Item {
    id: root
    width: 600
    height: 400

    Component {
        id: button
        Button {}
    }
    Component {
        id: toolButton
        ToolButton {}
    }
    Component {
        id: checkBox
        CheckBox {}
    }
    Component {
        id: itemDelegate
        ItemDelegate {}
    }
    Component {
        id: container
        Item {
            width: 600
            height: 200
            LayoutMirroring.enabled: false
            LayoutMirroring.childrenInherit: true
        }
    }

    ButtonTestCase {
        id: testCase
        name: "ContentItems"

        function part(control: T.AbstractButton, name: string): Item {
            const content = control.contentItem
            for (let i = 0; i < content.children.length; ++i) {
                if (content.children[i].objectName === name)
                    return content.children[i]
            }
            return null
        }

        function rectOf(item: Item): rect {
            return Qt.rect(item.x, item.y, item.width, item.height)
        }

        function compareRect(actual: rect, expected: rect, message: string) {
            verify(Math.abs(actual.x - expected.x) < 1e-6 && Math.abs(actual.y - expected.y) < 1e-6
                   && Math.abs(actual.width - expected.width) < 1e-6
                   && Math.abs(actual.height - expected.height) < 1e-6,
                   `${message}: got ${actual}, expected ${expected}`)
        }

        // A removed item would still be a child until its deferred deletion: right after
        // creation, a missing item was never made.
        function test_itemsForTheMode_data() {
            const both = { text: "Open", "icon.name": "document-open" }
            return [
                { tag: "Button, text only", component: button, display: T.AbstractButton.TextOnly,
                  props: both, icon: false, label: true },
                { tag: "Button, icon only", component: button, display: T.AbstractButton.IconOnly,
                  props: both, icon: true, label: false },
                { tag: "Button, beside", component: button, display: T.AbstractButton.TextBesideIcon,
                  props: both, icon: true, label: true },
                { tag: "Button, no icon", component: button, display: T.AbstractButton.TextBesideIcon,
                  props: { text: "Open" }, icon: false, label: true },
                { tag: "ToolButton, icon only", component: toolButton, display: T.AbstractButton.IconOnly,
                  props: both, icon: true, label: false },
                { tag: "ToolButton, under", component: toolButton, display: T.AbstractButton.TextUnderIcon,
                  props: both, icon: true, label: true },
                { tag: "CheckBox, text only", component: checkBox, display: T.AbstractButton.TextOnly,
                  props: both, icon: false, label: true },
                { tag: "ItemDelegate, icon only", component: itemDelegate, display: T.AbstractButton.IconOnly,
                  props: both, icon: true, label: false },
            ]
        }

        function test_itemsForTheMode(data) {
            const props = Object.assign({ display: data.display }, data.props)
            const control = createTemporaryObject(data.component, root, props)
            verify(control)
            compare(!!part(control, "iconItem"), data.icon, "icon item")
            compare(!!part(control, "labelItem"), data.label, "label item")
            waitForItemPolished(control.contentItem)
            compare(!!part(control, "iconItem"), data.icon, "icon item after the frame")
            compare(!!part(control, "labelItem"), data.label, "label item after the frame")
            // What the mode hides stays unmade when it changes.
            control.icon.name = "document-save"
            control.text = "Save"
            if (data.display === T.AbstractButton.TextOnly)
                verify(!part(control, "iconItem"), "no icon item for a text-only control")
            if (data.display === T.AbstractButton.IconOnly)
                verify(!part(control, "labelItem"), "no label item for an icon-only control")
        }

        // Each mode in turn: the items follow at once, their places at the frame, and the
        // rectangles read before it are the places the frame gives.
        function test_displaySwitch() {
            const control = createTemporaryObject(button, root, { text: "Open", "icon.name": "document-open" })
            const content = control.contentItem as Impl.IconLabelLayout
            const modes = [T.AbstractButton.TextOnly, T.AbstractButton.TextUnderIcon, T.AbstractButton.IconOnly,
                           T.AbstractButton.TextBesideIcon, T.AbstractButton.IconOnly, T.AbstractButton.TextOnly]
            for (const mode of modes) {
                control.display = mode
                compare(content.hasIcon, mode !== T.AbstractButton.TextOnly)
                compare(content.hasLabel, mode !== T.AbstractButton.IconOnly)
                const iconRect = content.iconRect
                const labelRect = content.labelRect
                // A dropped item goes with the deferred deletes.
                wait(0)
                const icon = part(control, "iconItem")
                const label = part(control, "labelItem")
                compare(!!icon, content.hasIcon, "icon item in mode " + mode)
                compare(!!label, content.hasLabel, "label item in mode " + mode)
                waitForItemPolished(content)
                if (icon)
                    compareRect(rectOf(icon), iconRect, "icon in mode " + mode)
                if (label)
                    compareRect(rectOf(label), labelRect, "label in mode " + mode)
            }
        }

        // Read right after a change, the label's rectangle is the one the frame gives the
        // label; the focus underline that follows it has no binding loop.
        function test_settledBeforeTheFrame() {
            const control = createTemporaryObject(checkBox, root, { text: "Short" })
            const content = control.contentItem as Impl.IconLabelLayout
            control.forceActiveFocus(Qt.TabFocusReason)
            verify(control.visualFocus)
            waitForItemPolished(content)
            const underline = content.children.find(c => c instanceof Rectangle)
            verify(underline && underline.visible)

            control.text = "A much longer label"
            control.spacing = 20
            const rect = content.labelRect
            verify(rect.width > 0)
            compare(content.implicitWidth, content.leftPadding + Math.ceil(part(control, "labelItem").implicitWidth)
                    + content.rightPadding, "the implicit size follows at once")
            waitForItemPolished(content)
            compareRect(rectOf(part(control, "labelItem")), rect, "label")
            compare(underline.x, rect.x)
            compare(underline.width, rect.width)
            compare(underline.y + underline.height, rect.y + rect.height)
        }

        // Mirroring switched on at run time, inherited from a container or set on the
        // control alone: read before the frame and placed at it, every part reflects.
        function test_mirroredAtRunTime_data() {
            return [
                { tag: "inherited", inherited: true, display: T.AbstractButton.TextBesideIcon },
                { tag: "on the control", inherited: false, display: T.AbstractButton.TextBesideIcon },
                { tag: "inherited, under", inherited: true, display: T.AbstractButton.TextUnderIcon },
                { tag: "on the control, icon only", inherited: false, display: T.AbstractButton.IconOnly },
            ]
        }

        function test_mirroredAtRunTime(data) {
            const box = createTemporaryObject(container, root)
            const control = createTemporaryObject(button, box, {
                text: "Open", "icon.name": "document-open", display: data.display, width: 300,
                leftPadding: 10, rightPadding: 10
            })
            const content = control.contentItem as Impl.IconLabelLayout
            waitForItemPolished(content)
            const icon = part(control, "iconItem")
            const label = part(control, "labelItem")
            const ltrIcon = rectOf(icon)
            const ltrLabel = label ? rectOf(label) : Qt.rect(0, 0, 0, 0)
            verify(!control.mirrored)

            if (data.inherited)
                box.LayoutMirroring.enabled = true
            else
                control.LayoutMirroring.enabled = true
            verify(control.mirrored)
            verify(content.mirrored)
            const width = content.width
            const reflected = r => Qt.rect(width - r.x - r.width, r.y, r.width, r.height)
            const near = (a, b) => Math.abs(a.x - b.x) <= 1 && Math.abs(a.y - b.y) < 1e-6
                && Math.abs(a.width - b.width) <= 1 && Math.abs(a.height - b.height) < 1e-6
            verify(near(content.iconRect, reflected(ltrIcon)), `icon rectangle ${content.iconRect}`)
            if (label)
                verify(near(content.labelRect, reflected(ltrLabel)), `label rectangle ${content.labelRect}`)
            waitForItemPolished(content)
            verify(near(rectOf(icon), reflected(ltrIcon)), `icon ${rectOf(icon)}, left to right ${ltrIcon}`)
            if (label)
                verify(near(rectOf(label), reflected(ltrLabel)), `label ${rectOf(label)}, left to right ${ltrLabel}`)

            // And back.
            if (data.inherited)
                box.LayoutMirroring.enabled = false
            else
                control.LayoutMirroring.enabled = false
            waitForItemPolished(content)
            compareRect(rectOf(icon), ltrIcon, "icon back")
            if (label)
                compareRect(rectOf(label), ltrLabel, "label back")
        }
    }
}
