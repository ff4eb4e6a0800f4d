import QtQuick
import QtQuick.Controls
import QtTest
import org.orvik.tamsel.impl as Impl

Item {
    id: root
    width: 600
    height: 400

    Component {
        id: splitComponent
        SplitView {
            width: 400
            height: 200
            Item { SplitView.preferredWidth: 100; SplitView.preferredHeight: 50 }
            Item { SplitView.fillWidth: true; SplitView.fillHeight: true }
            Item { SplitView.preferredWidth: 100; SplitView.preferredHeight: 50 }
        }
    }

    TestCase {
        id: testCase
        name: "SplitView"
        when: windowShown

        function init() {
            failOnWarning(/.?/)
        }

        function handles(view) {
            const result = []
            const items = view.children
            for (let i = 0; i < items.length; ++i) {
                if (items[i] instanceof Impl.StandardRectangle)
                    result.push(items[i])
            }
            return result
        }

        function test_handleSize_data() {
            return [
                { tag: "horizontal", orientation: Qt.Horizontal },
                { tag: "vertical", orientation: Qt.Vertical },
            ]
        }
        function test_handleSize(data) {
            const view = createTemporaryObject(splitComponent, root, { orientation: data.orientation })
            const hs = handles(view)
            compare(hs.length, 2)
            for (const handle of hs) {
                compare(handle.width, data.orientation === Qt.Horizontal ? 6 : 400)
                compare(handle.height, data.orientation === Qt.Horizontal ? 200 : 6)
                compare(handle.border.width, 0)
                compare(handle.radius, 0)
            }
            // The panes lie either side of the first handle.
            if (data.orientation === Qt.Horizontal)
                compare(hs[0].x, 100)
            else
                compare(hs[0].y, 50)
        }

        // Pressed shows mid, also while hovered; hovered midlight; at rest button; at once.
        function test_handleColours() {
            const view = createTemporaryObject(splitComponent, root)
            const handle = handles(view)[0]
            compare(handle.color, view.palette.button)
            view.hoverEnabled = true
            mouseMove(handle, 2, 100)
            mouseMove(handle, 3, 100)
            compare(handle.color, view.palette.midlight)
            mousePress(handle, 3, 100)
            compare(handle.color, view.palette.mid)
            mouseRelease(handle, 3, 100)
            compare(handle.color, view.palette.midlight)
            mouseMove(root, 590, 390)
            compare(handle.color, view.palette.button)
        }

        function test_implicitSize() {
            const view = createTemporaryObject(splitComponent, root)
            compare(view.implicitWidth, view.implicitContentWidth)
            compare(view.implicitHeight, view.implicitContentHeight)
        }
    }
}
