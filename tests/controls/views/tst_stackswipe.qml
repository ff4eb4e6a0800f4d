import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtTest

Item {
    id: root
    width: 600
    height: 400

    Component {
        id: stackComponent
        StackView {
            width: 400
            height: 100
        }
    }
    Component {
        id: redPage
        Rectangle { color: "red" }
    }
    Component {
        id: greenPage
        Rectangle { color: "lime" }
    }
    Component {
        id: swipeComponent
        SwipeView {
            width: 300
            height: 100
            Rectangle { color: "red" }
            Rectangle { color: "lime" }
            Rectangle { color: "blue" }
        }
    }
    // Panes in a swipe view, right to left, that layouts widen once they are made:
    // the view starts at the panes' own size.
    Component {
        id: laidOutSwipeComponent
        ScrollView {
            id: scrollView
            readonly property SwipeView view: (loader.item as ColumnLayout)?.children[0] as SwipeView
            width: 900
            height: 300
            contentWidth: availableWidth
            GridLayout {
                width: scrollView.availableWidth
                columns: 2
                Loader {
                    id: loader
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    sourceComponent: swipePanes
                }
                Loader {
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    sourceComponent: swipePanes
                }
            }
        }
    }
    Component {
        id: swipePanes
        ColumnLayout {
            property alias view: swipe
            LayoutMirroring.enabled: true
            LayoutMirroring.childrenInherit: true
            SwipeView {
                id: swipe
                implicitHeight: 44
                Layout.fillWidth: true
                Repeater {
                    model: 3
                    Pane {
                        id: pane
                        required property int index
                        Label { text: "Page " + pane.index }
                    }
                }
            }
        }
    }
    Component {
        id: mirrored
        Item {
            width: 600
            height: 400
            LayoutMirroring.enabled: true
            LayoutMirroring.childrenInherit: true
        }
    }

    TestCase {
        id: testCase
        name: "StackAndSwipeViews"
        when: windowShown

        function init() {
            failOnWarning(/.?/)
        }

        // The out-cubic curve over the stack's 400 ms, 0 to 1.
        function outCubic(ms): real {
            const t = Math.min(Math.max(ms / 400, 0), 1)
            return 1 - Math.pow(1 - t, 3)
        }
        function isGreen(pixel): bool {
            const c = Qt.color(pixel)
            return c.g > 0.8 && c.r < 0.2
        }
        // How much of the view's middle row is green, and on which side it lies.
        function greenSpan(view) {
            const image = grabImage(view)
            let count = 0
            for (let x = 0; x < view.width; ++x) {
                if (isGreen(image.pixel(x, view.height / 2)))
                    ++count
            }
            return { width: count, atLeft: isGreen(image.pixel(0, view.height / 2)),
                     atRight: isGreen(image.pixel(view.width - 1, view.height / 2)) }
        }

        // Each slide runs over 400 ms along an out-cubic curve, sampled part of the
        // way through; right to left every slide runs the other way.
        function test_stackSlides_data() {
            const rows = []
            for (const operation of ["push", "pop", "replace"]) {
                rows.push({ tag: operation, operation: operation, mirrored: false })
                rows.push({ tag: operation + " mirrored", operation: operation, mirrored: true })
            }
            return rows
        }
        function test_stackSlides(data) {
            const view = createTemporaryObject(stackComponent, data.mirrored ? createTemporaryObject(mirrored, root)
                                                                             : root)
            compare(view.mirrored, data.mirrored)
            view.push(redPage, {}, StackView.Immediate)
            if (data.operation === "pop")
                view.push(greenPage, {}, StackView.Immediate)
            waitForRendering(view)
            // Green grows for push and replace; it shrinks when popped.
            const entering = data.operation !== "pop"
            const start = Date.now()
            if (data.operation === "push")
                view.push(greenPage)
            else if (data.operation === "replace")
                view.replace(greenPage)
            else
                view.pop()
            verify(view.busy)
            let sampled = 0
            while (Date.now() - start < 300) {
                wait(40)
                const before = Date.now() - start
                const span = greenSpan(view)
                const after = Date.now() - start
                if (after > 330)
                    break
                const progress = span.width / view.width
                // The frame shown was drawn at some moment up to a frame or two before the grab.
                const lo = entering ? outCubic(before - 80) : 1 - outCubic(after + 5)
                const hi = entering ? outCubic(after + 5) : 1 - outCubic(before - 80)
                verify(progress >= lo - 0.02 && progress <= hi + 0.02,
                       "at " + before + "-" + after + " ms: " + progress + " not in " + lo + ".." + hi)
                if (progress > 0.02 && progress < 0.98) {
                    ++sampled
                    // Not mirrored, the green page enters from the right and leaves to the right.
                    compare(span.atRight, !data.mirrored, "the side green lies on")
                    compare(span.atLeft, data.mirrored, "the side green lies on")
                }
            }
            verify(sampled >= 2, "sampled part of the way: " + sampled)
            verify(Date.now() - start < 380 ? view.busy : true, "still running before 400 ms")
            tryVerify(() => !view.busy, 1000)
            compare(greenSpan(view).width, entering ? view.width : 0)
        }

        function pages(view) {
            return [view.itemAt(0), view.itemAt(1), view.itemAt(2)]
        }

        function test_swipeLayout_data() {
            return [
                { tag: "left to right", mirrored: false },
                { tag: "right to left", mirrored: true },
            ]
        }
        function test_swipeLayout(data) {
            const view = createTemporaryObject(swipeComponent, data.mirrored ? createTemporaryObject(mirrored, root)
                                                                             : root, { spacing: 10 })
            const list = view.contentItem
            compare(list.snapMode, ListView.SnapOneItem)
            compare(list.boundsBehavior, Flickable.StopAtBounds)
            compare(list.highlightRangeMode, ListView.StrictlyEnforceRange)
            compare(list.highlightMoveDuration, 250)
            compare(list.maximumFlickVelocity, 4 * 300)
            waitForRendering(view)
            const ps = pages(view)
            compare(ps[0].width, 300)
            compare(ps[0].mapToItem(view, 0, 0).x, 0)
            compare(grabImage(view).pixel(150, 50), Qt.color("red"))
            view.currentIndex = 1
            // Right to left, the next page comes in from the left; sampled on its way.
            wait(60)
            const x = ps[1].mapToItem(view, 0, 0).x
            verify(data.mirrored ? x < 0 && x > -310 : x > 0 && x < 310, "on its way: " + x)
            tryVerify(() => Math.abs(ps[1].mapToItem(view, 0, 0).x) < 1e-6, 1000)
            // The pages lie the spacing apart.
            compare(ps[0].mapToItem(view, 0, 0).x, data.mirrored ? 310 : -310)
            compare(grabImage(view).pixel(150, 50), Qt.color("lime"))
        }

        // Right to left, the current page stays in view when the view narrows or widens.
        function test_swipeMirroredResize_data() {
            return [
                { tag: "narrower", widths: [460, 200] },
                { tag: "wider", widths: [200, 460] },
                { tag: "steps", widths: [100, 460, 300, 150] },
            ]
        }
        function test_swipeMirroredResize(data) {
            const view = createTemporaryObject(swipeComponent, createTemporaryObject(mirrored, root), { width: 0 })
            waitForRendering(view)
            for (const index of [0, 1]) {
                view.currentIndex = index
                tryVerify(() => Math.abs(view.itemAt(index).mapToItem(view, 0, 0).x) < 1e-6, 1000)
                for (const w of data.widths) {
                    view.width = w
                    wait(20)
                }
                tryVerify(() => Math.abs(view.itemAt(index).mapToItem(view, 0, 0).x) < 1e-6, 1000,
                          "page " + index + " at " + view.itemAt(index).mapToItem(view, 0, 0).x)
                compare(grabImage(view).pixel(10, 50), Qt.color(index === 0 ? "red" : "lime"))
            }
        }

        // Grown from its pages' own size to the width a layout gives it, a view laid
        // out right to left keeps its first page current and in view.
        function test_swipeMirroredGrowth() {
            const layout = createTemporaryObject(laidOutSwipeComponent, root)
            const view = layout.view
            tryVerify(() => view.width > 400)
            // Settled: the list has laid out and moved where it goes.
            wait(300)
            tryVerify(() => Math.abs(view.itemAt(0).mapToItem(view, 0, 0).x) < 1e-6, 1000,
                      "page 0 at " + view.itemAt(0).mapToItem(view, 0, 0).x)
            compare(view.currentIndex, 0)
        }

        // A page change moves the list over 250 ms, also when it cannot be dragged.
        function test_swipeMove_data() {
            return [
                { tag: "interactive", interactive: true },
                { tag: "not interactive", interactive: false },
            ]
        }
        function test_swipeMove(data) {
            const view = createTemporaryObject(swipeComponent, root, { interactive: data.interactive })
            const list = view.contentItem
            waitForRendering(view)
            const start = Date.now()
            view.currentIndex = 1
            wait(80)
            verify(list.contentX > 0 && list.contentX < 300, "on its way: " + list.contentX)
            tryCompare(list, "contentX", 300, 1000)
            const took = Date.now() - start
            verify(took > 150, "took " + took + " ms")
        }

        // A flick moves one page at most; the list stops at its first page.
        function test_swipeFlick() {
            const view = createTemporaryObject(swipeComponent, root)
            const list = view.contentItem
            waitForRendering(view)
            // A fast, long flick to the left.
            mousePress(view, 280, 50)
            for (let x = 260; x >= 20; x -= 40)
                mouseMove(view, x, 50, 5)
            mouseRelease(view, 20, 50, Qt.LeftButton, Qt.NoModifier, 5)
            tryVerify(() => !list.moving, 2000)
            compare(view.currentIndex, 1)
            compare(list.contentX, 300)

            // Pulled right beyond the first page, it does not overshoot.
            view.currentIndex = 0
            tryCompare(list, "contentX", 0, 1000)
            mousePress(view, 20, 50)
            for (let x = 60; x <= 280; x += 40) {
                mouseMove(view, x, 50, 5)
                verify(list.contentX >= 0, "not beyond the first page: " + list.contentX)
            }
            mouseRelease(view, 280, 50)
            tryVerify(() => !list.moving, 2000)
            compare(view.currentIndex, 0)
        }

        function test_swipeNotInteractive() {
            const view = createTemporaryObject(swipeComponent, root, { interactive: false })
            const list = view.contentItem
            compare(list.interactive, false)
            waitForRendering(view)
            mouseDrag(view, 280, 50, -250, 0)
            wait(100)
            compare(view.currentIndex, 0)
            compare(list.contentX, 0)
        }

        function test_swipeVertical() {
            const view = createTemporaryObject(swipeComponent, root, { orientation: Qt.Vertical })
            compare(view.contentItem.orientation, ListView.Vertical)
            compare(view.contentItem.maximumFlickVelocity, 4 * 100)
            compare(pages(view)[1].y - pages(view)[0].y, 100)
        }

        function test_swipeImplicitSize() {
            const view = createTemporaryObject(swipeComponent, root)
            compare(view.implicitWidth, Math.max(view.implicitBackgroundWidth, view.contentWidth))
            compare(view.implicitHeight, Math.max(view.implicitBackgroundHeight, view.contentHeight))
        }
    }
}
