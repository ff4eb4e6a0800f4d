import QtQuick
import QtQuick.Controls
import QtTest
import org.orvik.tapestra as Tapestra
import org.orvik.tamsel.impl as Impl

TestCase {
    id: testCase
    name: "Panes"
    width: 400
    height: 400
    visible: true
    when: windowShown

    // Every warning is a fault here: binding loops, failed bindings, bad anchors.
    function init() {
        failOnWarning(/./)
    }

    Component {
        id: controlComponent
        Control {
            contentItem: Item {
                implicitWidth: 50
                implicitHeight: 20
            }
        }
    }
    Component {
        id: containerComponent
        Container {
            contentItem: Item {
                implicitWidth: 50
                implicitHeight: 20
            }
        }
    }
    Component {
        id: paneComponent
        Pane {
            Item {
                implicitWidth: 100.2
                implicitHeight: 20.3
            }
        }
    }
    Component {
        id: frameComponent
        Frame {
            Item {
                implicitWidth: 100.2
                implicitHeight: 20.3
            }
        }
    }
    Component {
        id: groupBoxComponent
        GroupBox {
            Item {
                implicitWidth: 60
                implicitHeight: 20
            }
        }
    }
    Component {
        id: pageComponent
        Page {
            Item {
                implicitWidth: 60
                implicitHeight: 20
            }
        }
    }
    Component {
        id: headerComponent
        Item {}
    }

    function test_contentSize_data() {
        const pane = Impl.Units.veryLargeSpacing
        const frame = Impl.Units.veryLargeSpacing + Impl.Units.smallBorder
        return [
            // The Control follows its content item; the others the content size.
            { tag: "Control", component: controlComponent, padding: 0, width: 50, height: 20 },
            { tag: "Container", component: containerComponent, padding: 0, width: 50, height: 20 },
            { tag: "Container, content width set", component: containerComponent, padding: 0,
              contentWidth: 80, width: 80, height: 20 },
            { tag: "Pane", component: paneComponent, padding: pane, width: 100.2, height: 20.3 },
            { tag: "Pane, content width set", component: paneComponent, padding: pane,
              contentWidth: 80, width: 80, height: 20.3 },
            // A frame rounds its content up, so that fractions never squeeze it.
            { tag: "Frame", component: frameComponent, padding: frame, width: 101, height: 21 },
        ]
    }

    function test_contentSize(data) {
        const control = createTemporaryObject(data.component, testCase)
        verify(control)
        if (data.contentWidth !== undefined)
            control.contentWidth = data.contentWidth
        compare(control.leftPadding, data.padding)
        compare(control.rightPadding, data.padding)
        compare(control.topPadding, data.padding)
        compare(control.bottomPadding, data.padding)
        fuzzyCompare(control.implicitWidth, data.width + 2 * data.padding, 1e-9)
        fuzzyCompare(control.implicitHeight, data.height + 2 * data.padding, 1e-9)
    }

    function test_backgrounds_data() {
        return [
            { tag: "Pane", component: paneComponent, radius: 0, border: 0 },
            { tag: "Frame", component: frameComponent, radius: Impl.Units.smallRadius, border: Impl.Units.smallBorder },
            { tag: "Page", component: pageComponent, radius: 0, border: 0 },
            { tag: "Control", component: controlComponent, none: true },
            { tag: "GroupBox", component: groupBoxComponent, none: true },
        ]
    }

    function test_backgrounds(data) {
        const control = createTemporaryObject(data.component, testCase, { width: 200, height: 100 })
        if (data.none) {
            compare(control.background, null)
            return
        }
        const background = control.background
        compare(background.color, background.Tapestra.Theme.backgroundColor)
        compare(background.radius, data.radius)
        compare(background.border.width, data.border)
        if (data.border > 0)
            compare(background.border.color, Impl.Theme.separatorColor())
    }

    // The frame's one-pixel border shows in the separator colour at every size.
    // Pixels hold 8 bits per channel; computed colours do not.
    function sameColor(a, b) {
        return Math.abs(a.r - b.r) < 0.01 && Math.abs(a.g - b.g) < 0.01
            && Math.abs(a.b - b.b) < 0.01 && Math.abs(a.a - b.a) < 0.01
    }

    function test_frameBorderPixels_data() {
        return [
            { tag: "small", width: 40, height: 30 },
            { tag: "large", width: 240, height: 150 },
        ]
    }

    function test_frameBorderPixels(data) {
        const frame = createTemporaryObject(frameComponent, testCase, { width: data.width, height: data.height })
        waitForRendering(frame)
        const image = grabImage(frame)
        const separator = Impl.Theme.separatorColor()
        const fill = frame.background.color
        const midX = Math.floor(data.width / 2)
        const midY = Math.floor(data.height / 2)
        verify(!sameColor(separator, fill))
        verify(sameColor(image.pixel(midX, 0), separator), "top edge " + image.pixel(midX, 0))
        verify(sameColor(image.pixel(0, midY), separator), "left edge " + image.pixel(0, midY))
        verify(sameColor(image.pixel(data.width - 1, midY), separator), "right edge")
        verify(sameColor(image.pixel(midX, data.height - 1), separator), "bottom edge")
        verify(sameColor(image.pixel(midX, 1), fill), "one pixel wide " + image.pixel(midX, 1))
        verify(sameColor(image.pixel(1, midY), fill), "one pixel wide " + image.pixel(1, midY))
    }

    function test_groupBoxTitle() {
        const box = createTemporaryObject(groupBoxComponent, testCase)
        const padding = Impl.Units.veryLargeSpacing
        compare(box.spacing, Tapestra.Units.mediumSpacing)
        compare(box.topPadding, padding)
        compare(box.leftPadding, padding)
        compare(box.implicitHeight, 20 + 2 * padding)

        box.title = "Title"
        const label = box.label
        verify(label.implicitHeight > 0)
        compare(box.topPadding, padding + label.implicitHeight + Tapestra.Units.mediumSpacing)
        compare(box.implicitHeight, 20 + 2 * padding + label.implicitHeight + Tapestra.Units.mediumSpacing)
        compare(label.x, box.leftPadding)
        compare(label.y, 0)
        compare(label.width, box.availableWidth)
        compare(label.height, label.implicitHeight)
        compare(label.font, box.font)
        compare(label.color, label.Tapestra.Theme.textColor)
        compare(label.horizontalAlignment, Text.AlignLeft)
        compare(label.verticalAlignment, Text.AlignVCenter)

        box.title = ""
        compare(box.topPadding, padding)
    }

    function test_groupBoxWideTitle() {
        const box = createTemporaryObject(groupBoxComponent, testCase,
                                          { title: "A title much wider than the content of the box" })
        const label = box.label
        verify(label.implicitWidth > 60)
        compare(box.implicitWidth, label.implicitWidth + box.leftPadding + box.rightPadding)
        verify(!label.truncated)
        box.width = 100
        compare(label.elide, Text.ElideRight)
        verify(label.truncated)
    }

    function test_pageHeaderFooter_data() {
        return [
            { tag: "none", header: -1, footer: -1 },
            { tag: "empty header", header: 0, footer: -1 },
            { tag: "header", header: 30, footer: -1 },
            { tag: "footer", header: -1, footer: 25 },
            { tag: "both", header: 30, footer: 25 },
        ]
    }

    function test_pageHeaderFooter(data) {
        const page = createTemporaryObject(pageComponent, testCase, { spacing: 7 })
        if (data.header >= 0)
            page.header = headerComponent.createObject(page, { implicitHeight: data.header, implicitWidth: 10 })
        if (data.footer >= 0)
            page.footer = headerComponent.createObject(page, { implicitHeight: data.footer, implicitWidth: 10 })
        const extra = (data.header > 0 ? data.header + 7 : 0) + (data.footer > 0 ? data.footer + 7 : 0)
        compare(page.padding, 0)
        compare(page.implicitHeight, 20 + extra)
        compare(page.implicitWidth, 60)
    }

    function test_pageHeaderWidth() {
        const page = createTemporaryObject(pageComponent, testCase)
        page.header = headerComponent.createObject(page, { implicitHeight: 30, implicitWidth: 150 })
        compare(page.implicitWidth, 150)
        page.footer = headerComponent.createObject(page, { implicitHeight: 30, implicitWidth: 170 })
        compare(page.implicitWidth, 170)
    }

    Component {
        id: labelScene
        Item {
            property alias label: label
            property alias selection: selection
            Tapestra.Theme.colorSet: Tapestra.Theme.View
            Tapestra.Theme.inherit: false
            Label {
                id: label
                text: "Label <a href=\"x\">link</a>"
            }
            Item {
                id: selection
                Tapestra.Theme.colorSet: Tapestra.Theme.Selection
                Tapestra.Theme.inherit: false
            }
        }
    }

    function test_labelColors() {
        const scene = createTemporaryObject(labelScene, testCase)
        const label = scene.label
        compare(label.color, scene.Tapestra.Theme.textColor)
        compare(label.linkColor, scene.Tapestra.Theme.linkColor)

        // The label follows its parent's colour set when that changes.
        scene.Tapestra.Theme.colorSet = Tapestra.Theme.Selection
        compare(label.color, scene.selection.Tapestra.Theme.textColor)
        compare(label.linkColor, scene.selection.Tapestra.Theme.linkColor)
    }
}
