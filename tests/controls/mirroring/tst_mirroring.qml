import QtQuick
import QtQuick.Controls
import QtTest
import org.orvik.tamsel.impl as Impl
import "../buttons"

// Every styled control right to left, in both ways applications mirror: the whole
// window's content with inheritance, and LayoutMirroring.enabled on the control alone.
// Each visible part (indicator, track, fill, handle, icon, label, the text drawn
// inside a text item, background) must stand where the left-to-right control has
// it, reflected about the control's middle.
Item {
    id: root
    width: 800
    height: 600

    Component {
        id: plainContent
        Item {
            width: 800
            height: 600
        }
    }
    Component {
        id: mirroredContent
        Item {
            width: 800
            height: 600
            LayoutMirroring.enabled: true
            LayoutMirroring.childrenInherit: true
        }
    }

    ButtonTestCase {
        name: "Mirroring"

        readonly property string icon: 'icon.name: "document-open"; '
        readonly property var controls: [
            ["AbstractButton", 'text: "Option"'],
            ["Button", 'text: "Option"; ' + icon],
            ["Button", 'text: "Option"'],
            ["ToolButton", 'text: "Option"; __showMenuArrow: true; ' + icon],
            ["ToolButton", 'text: "Option"; ' + icon],
            ["RoundButton", 'text: "+"'],
            ["RoundButton", icon],
            ["DelayButton", 'text: "Option"; ' + icon],
            ["CheckBox", 'text: "Option"; checked: true'],
            ["CheckBox", 'text: "Option"; tristate: true; checkState: Qt.PartiallyChecked'],
            ["CheckBox", 'checked: true'],
            ["RadioButton", 'text: "Option"; checked: true'],
            ["RadioButton", 'text: "Option"'],
            ["Switch", 'text: "Option"; checked: true'],
            ["Switch", 'text: "Option"'],
            ["Switch", 'checked: true'],
            ["CheckDelegate", 'text: "Option"; checked: true; ' + icon],
            ["CheckDelegate", 'text: "Option"'],
            ["RadioDelegate", 'text: "Option"; checked: true'],
            ["RadioDelegate", 'text: "Option"'],
            ["SwitchDelegate", 'text: "Option"; checked: true; ' + icon],
            ["SwitchDelegate", 'text: "Option"'],
            ["ItemDelegate", 'text: "Option"; ' + icon],
            ["SwipeDelegate", 'text: "Option"'],
            ["GroupBox", 'title: "Title"; Label { objectName: "app"; text: "Body" }'],
            ["Frame", 'Label { objectName: "app"; text: "Body" }'],
            ["Pane", 'Label { objectName: "app"; text: "Body" }'],
            ["Page", 'title: "Page"; Label { objectName: "app"; text: "Body" }'],
            ["Label", 'text: "Option"'],
            ["Control", 'contentItem: Label { objectName: "app"; text: "Body" }'],
            ["Container", ''],
            ["Slider", 'value: 0.3'],
            ["RangeSlider", 'first.value: 0.2; second.value: 0.6'],
            ["ProgressBar", 'value: 0.4'],
        ]

        function test_mirrored_data() {
            const rows = []
            for (const [type, body] of controls) {
                for (const way of ["inherited", "alone"])
                    rows.push({ tag: `${type} {${body}} ${way}`, type: type, body: body, way: way })
            }
            return rows
        }

        function create(data, rtl) {
            const parentItem = createTemporaryObject(rtl && data.way === "inherited" ? mirroredContent : plainContent,
                                                     root)
            const own = rtl && data.way === "alone" ? "LayoutMirroring.enabled: true; " : ""
            const control = createTemporaryQmlObject(
                `import QtQuick; import QtQuick.Controls; ${data.type} { ${own}${data.body} }`, parentItem)
            verify(control, data.type + " created")
            // A label has no mirrored of its own; the others must report the direction.
            if (control.mirrored !== undefined)
                compare(control.mirrored, rtl)
            return control
        }

        // The rectangle of each visible part in the control, and of the text drawn in
        // each text item; the content's icon and label rectangles too.
        function parts(control) {
            const found = []
            const visit = (item, path) => {
                for (let i = 0; i < item.children.length; ++i) {
                    const child = item.children[i]
                    // The application's own content places itself.
                    if (!child.visible || child.opacity === 0 || child.objectName === "app")
                        continue
                    const name = path + "/" + i + (child.objectName ? ":" + child.objectName : "")
                    found.push({ name: name, rect: child.mapToItem(control, 0, 0, child.width, child.height) })
                    if (child instanceof Text && child.text.length > 0) {
                        const align = child.effectiveHorizontalAlignment
                        const free = child.width - child.contentWidth
                        const offset = align === Text.AlignRight ? free : align === Text.AlignHCenter ? free / 2 : 0
                        found.push({ name: name + " text",
                                     rect: child.mapToItem(control, offset, 0, child.contentWidth, child.height) })
                    }
                    visit(child, name)
                }
            }
            visit(control, "")
            const layout = control.contentItem as Impl.IconLabelLayout
            if (layout) {
                for (const which of ["iconRect", "labelRect"]) {
                    const r = layout[which]
                    if (r.width > 0)
                        found.push({ name: which, rect: layout.mapToItem(control, r.x, r.y, r.width, r.height) })
                }
            }
            return found
        }

        // "" when every part of rtl reflects the same part of ltr, else what differs.
        function mismatch(ltr, rtl) {
            const a = parts(ltr)
            const b = parts(rtl)
            if (a.map(p => p.name).join() !== b.map(p => p.name).join())
                return "different parts: " + a.map(p => p.name).join() + " | " + b.map(p => p.name).join()
            const width = ltr.width
            const reflects = (l, r) => Math.abs(r.x - (width - l.x - l.width)) <= 1 && Math.abs(r.y - l.y) < 1e-6
                && Math.abs(r.width - l.width) <= 1 && Math.abs(r.height - l.height) < 1e-6
            const parentOf = name => name.slice(0, name.lastIndexOf("/"))
            for (let i = 0; i < a.length; ++i) {
                // Siblings that form a symmetric row (the partial mark's squares) swap places.
                const l = a[i].rect
                const partner = b.find(p => parentOf(p.name) === parentOf(a[i].name) && reflects(l, p.rect))
                if (!partner) {
                    return `${a[i].name}: left to right ${l}, right to left ${b[i].rect}, expected x `
                        + (width - l.x - l.width)
                }
            }
            return ""
        }

        function test_mirrored(data) {
            // At their implicit size first: binding loops show while the sizes settle.
            const ltr = create(data, false)
            const rtl = create(data, true)
            compare(rtl.implicitWidth, ltr.implicitWidth)
            compare(rtl.implicitHeight, ltr.implicitHeight)
            // The paddings stay on their physical sides; made equal, every part must
            // stand exactly reflected.
            for (const control of [ltr, rtl]) {
                control.leftPadding = 10
                control.rightPadding = 10
                control.width = 300
            }
            waitForItemPolished(rtl)
            tryVerify(() => mismatch(ltr, rtl) === "", 1000, mismatch(ltr, rtl))
        }
    }
}
