import QtQuick
import QtQuick.Controls
import QtQuick.Templates as T
import QtTest
import org.orvik.tapestra as Tapestra
import org.orvik.tamsel.impl as Impl
import PrimitivesTestSupport

PopupTestCase {
    id: testCase
    name: "ScrollView"

    Component {
        id: viewComponent
        ScrollView {
            id: view
            property alias content: content
            width: 200
            height: 150
            Rectangle {
                id: content
                color: "steelblue"
                implicitWidth: 100
                implicitHeight: 100
            }
        }
    }
    // Wrapping text as wide as the view: the vertical bar's room makes it taller.
    Component {
        id: textViewComponent
        ScrollView {
            id: view
            property alias label: label
            width: 200
            height: 150
            contentWidth: availableWidth
            Label {
                id: label
                width: view.availableWidth
                wrapMode: Text.Wrap
            }
        }
    }
    // Views whose content fits and follows the view's width, one sized to itself.
    Component {
        id: fittingListComponent
        ScrollView {
            width: 200
            height: 200
            ScrollBar.vertical.policy: ScrollBar.AlwaysOn
            ScrollBar.horizontal.policy: ScrollBar.AlwaysOn
            ListView {
                model: 3
                delegate: ItemDelegate {
                    required property int index
                    text: "Item " + index
                    width: ListView.view.width
                }
            }
        }
    }
    Component {
        id: selfSizedComponent
        ScrollView {
            id: view
            ScrollBar.vertical.policy: ScrollBar.AlwaysOn
            contentWidth: availableWidth
            Label {
                width: view.availableWidth
                wrapMode: Text.Wrap
                text: "word ".repeat(10)
            }
        }
    }
    function test_fittingContent_data() {
        return [
            { tag: "list", component: fittingListComponent },
            { tag: "sized to itself", component: selfSizedComponent },
        ]
    }
    function test_fittingContent(data) {
        const view = createTemporaryObject(data.component, testCase)
        verify(view)
        wait(50)
        compare(view.ScrollBar.vertical.visible, false)
        compare(view.rightPadding, 0)
        compare(view.bottomPadding, 0)
    }

    Component {
        id: backgroundComponent
        Rectangle {
            color: "white"
        }
    }

    function createView(properties, parentItem) {
        const view = createTemporaryObject(viewComponent, parentItem ?? testCase, properties)
        verify(view)
        return view
    }

    function test_reservation_data() {
        const on = ScrollBar.AlwaysOn
        const needed = ScrollBar.AsNeeded
        const off = ScrollBar.AlwaysOff
        return [
            { tag: "fits, always on", policy: on, content: [100, 100], right: false, bottom: false },
            { tag: "fits, as needed", policy: needed, content: [100, 100], right: false, bottom: false },
            { tag: "taller, always on", policy: on, content: [100, 300], right: true, bottom: false },
            { tag: "taller, as needed", policy: needed, content: [100, 300], right: false, bottom: false },
            { tag: "taller, always off", policy: off, content: [100, 300], right: false, bottom: false },
            { tag: "wider, always on", policy: on, content: [400, 100], right: false, bottom: true },
            { tag: "both, always on", policy: on, content: [400, 300], right: true, bottom: true },
            { tag: "both, as needed", policy: needed, content: [400, 300], right: false, bottom: false },
            { tag: "both, always off", policy: off, content: [400, 300], right: false, bottom: false },
        ]
    }
    function test_reservation(data) {
        const view = createView()
        const vertical = view.ScrollBar.vertical
        const horizontal = view.ScrollBar.horizontal
        vertical.policy = data.policy
        horizontal.policy = data.policy
        view.content.implicitWidth = data.content[0]
        view.content.implicitHeight = data.content[1]
        compare(view.contentWidth, data.content[0])
        compare(view.contentHeight, data.content[1])
        // Taken a moment after the change that asks for it.
        tryCompare(view, "rightPadding", data.right ? vertical.width : view.horizontalPadding)
        tryCompare(view, "bottomPadding", data.bottom ? horizontal.height : view.verticalPadding)
        if (data.right)
            compare(vertical.width, Impl.Units.grooveHeight + 2 * mediumSpacing + 1)
        if (data.bottom)
            compare(horizontal.height, Impl.Units.grooveHeight + 2 * mediumSpacing)
        compare(view.leftPadding, 0)
        compare(view.topPadding, 0)
        // The bars stand at the edges inside the reserved room of the other.
        compare(vertical.parent, view)
        compare(vertical.x, view.width - vertical.width)
        compare(vertical.y, view.topPadding)
        compare(vertical.height, view.availableHeight)
        compare(horizontal.x, view.leftPadding)
        compare(horizontal.y, view.height - horizontal.height)
        compare(horizontal.width, view.availableWidth)
        // The content item fills what is left.
        compare(view.contentItem.width, view.availableWidth)
        compare(view.contentItem.height, view.availableHeight)
        compare(view.implicitWidth, data.content[0] + view.leftPadding + view.rightPadding)
        compare(view.implicitHeight, data.content[1] + view.topPadding + view.bottomPadding)
    }

    // Content that changes between fitting and not, in a view that reserves
    // room: no binding loop either way (every warning fails the test).
    function test_noLoop_data() {
        return [
            { tag: "short text", text: "Short." },
            { tag: "long text", text: "Words ".repeat(200) },
        ]
    }
    function test_noLoop(data) {
        const view = createTemporaryObject(textViewComponent, testCase)
        view.ScrollBar.vertical.policy = ScrollBar.AlwaysOn
        view.label.text = data.text
        const fits = view.label.implicitHeight <= view.height
        compare(view.ScrollBar.vertical.visible, !fits)
        tryCompare(view, "rightPadding", fits ? 0 : view.ScrollBar.vertical.width)
        compare(view.label.width, view.availableWidth)
        view.label.text = fits ? "Words ".repeat(200) : "Short."
        compare(view.ScrollBar.vertical.visible, fits)
        tryCompare(view, "rightPadding", fits ? view.ScrollBar.vertical.width : 0)
        wait(50)
        compare(view.rightPadding, fits ? view.ScrollBar.vertical.width : 0, "settled")
    }

    // The bars come and go together.
    function test_activeTogether() {
        const view = createView()
        view.content.implicitWidth = 400
        view.content.implicitHeight = 300
        const vertical = view.ScrollBar.vertical
        const horizontal = view.ScrollBar.horizontal
        compare(horizontal.active, false)
        mousePress(vertical, vertical.width / 2, 10)
        compare(vertical.active, true)
        compare(horizontal.active, true)
        compare(horizontal.contentItem.opacity, 0.75, "both handles show")
        mouseRelease(vertical, vertical.width / 2, 10)
        compare(horizontal.active, false)
        mousePress(horizontal, 10, horizontal.height / 2)
        compare(vertical.active, true)
        mouseRelease(horizontal, 10, horizontal.height / 2)
        compare(vertical.active, false)
    }

    function test_theme() {
        const view = createView()
        compare(view.Tapestra.Theme.colorSet, Tapestra.Theme.View)
        compare(view.background, null)
        compare(view.Tapestra.Theme.inherit, true)
        view.background = createTemporaryObject(backgroundComponent, view)
        compare(view.Tapestra.Theme.inherit, false)
        view.background.visible = false
        compare(view.Tapestra.Theme.inherit, true)
        view.background.visible = true
        compare(view.Tapestra.Theme.inherit, false)
        compare(view.Tapestra.Theme.colorSet, Tapestra.Theme.View)
    }

    // A notch scrolls 60 pixels; Shift turns it sideways.
    function test_wheel_data() {
        return [
            { tag: "down", modifiers: Qt.NoModifier, x: 0, y: 60 },
            { tag: "sideways with Shift", modifiers: Qt.ShiftModifier, x: 60, y: 0 },
        ]
    }
    function test_wheel(data) {
        const view = createView()
        view.content.implicitWidth = 600
        view.content.implicitHeight = 600
        mouseWheel(view, 100, 75, 0, -120, Qt.NoButton, data.modifiers)
        tryCompare(view.contentItem, "contentY", data.y)
        tryCompare(view.contentItem, "contentX", data.x)
    }

    // Right to left: the vertical bar moves to the left edge; its room is still
    // reserved on the right, and the horizontal bar starts at the left padding.
    function test_mirrored_data() {
        return [
            { tag: "inherited" },
            { tag: "on the view alone", own: true },
        ]
    }
    function test_mirrored(data) {
        const view = createView({}, data.own ? testCase : mirroredParent(testCase))
        if (data.own)
            view.LayoutMirroring.enabled = true
        verify(view.mirrored)
        view.content.implicitWidth = 400
        view.content.implicitHeight = 300
        view.ScrollBar.vertical.policy = ScrollBar.AlwaysOn
        view.ScrollBar.horizontal.policy = ScrollBar.AlwaysOn
        compare(view.ScrollBar.vertical.x, 0)
        tryCompare(view, "rightPadding", view.ScrollBar.vertical.width)
        compare(view.leftPadding, 0)
        compare(view.ScrollBar.horizontal.x, view.leftPadding)
    }
}
