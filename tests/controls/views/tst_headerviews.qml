import QtQuick
import QtQuick.Controls
import QtTest
import Qt.labs.qmlmodels
import org.orvik.tapestra as Tapestra
import PrimitivesTestSupport

Item {
    id: root
    width: 600
    height: 600

    Component {
        id: horizontalComponent
        Item {
            anchors.fill: parent
            property alias header: header
            property alias table: table
            HorizontalHeaderView {
                id: header
                syncView: table
            }
            TableView {
                id: table
                y: 100
                width: 400
                height: 200
                model: tableModel.createObject(table)
                delegate: Rectangle { implicitWidth: 100; implicitHeight: 20 }
            }
        }
    }
    Component {
        id: verticalComponent
        Item {
            anchors.fill: parent
            property alias header: header
            property alias table: table
            VerticalHeaderView {
                id: header
                syncView: table
            }
            TableView {
                id: table
                x: 100
                width: 400
                height: 200
                model: tableModel.createObject(table)
                delegate: Rectangle { implicitWidth: 100; implicitHeight: 20 }
            }
        }
    }
    // Three rows and three columns.
    Component {
        id: tableModel
        TableModel {
            TableModelColumn { display: "a" }
            TableModelColumn { display: "b" }
            TableModelColumn { display: "c" }
            rows: [{ a: 1, b: 2, c: 3 }, { a: 4, b: 5, c: 6 }, { a: 7, b: 8, c: 9 }]
        }
    }
    Component {
        id: lonelyHorizontal
        HorizontalHeaderView {}
    }
    Component {
        id: lonelyVertical
        VerticalHeaderView {}
    }
    Component {
        id: arrayHeader
        HorizontalHeaderView {
            width: 300
            model: [{ name: "First", size: 1 }, { name: "Second", size: 2 }]
            textRole: "name"
        }
    }
    Component {
        id: plainArrayHeader
        HorizontalHeaderView {
            width: 300
            model: ["One", "Two", "Three"]
            textRole: ""
        }
    }

    TestCase {
        id: testCase
        name: "HeaderViews"
        when: windowShown

        function init() {
            failOnWarning(/.?/)
        }

        function cells(header) {
            const result = []
            const items = header.contentItem.children
            for (let i = 0; i < items.length; ++i) {
                if (items[i].visible && "cellPadding" in items[i])
                    result.push(items[i])
            }
            return result
        }
        function naturalHeight(cell) { return cell.children[0].implicitHeight + 16 }
        function naturalWidth(cell) { return cell.children[0].implicitWidth + 16 }

        function test_withoutSyncView() {
            const h = createTemporaryObject(lonelyHorizontal, root)
            compare(h.implicitWidth, 0)
            const v = createTemporaryObject(lonelyVertical, root)
            compare(v.implicitHeight, 0)
        }

        // The header's implicit height is its cells' natural height (text and
        // paddings); made taller, the cells grow with it; made natural again, they shrink back.
        function test_horizontalHeight() {
            const view = createTemporaryObject(horizontalComponent, root)
            const header = view.header
            compare(header.implicitWidth, 400)
            tryVerify(() => cells(header).length === 3)
            const cell = cells(header)[0]
            const natural = naturalHeight(cell)
            verify(natural > 16 && natural < 40, "text and paddings: " + natural)
            compare(header.implicitHeight, natural)
            compare(header.height, natural)
            compare(cell.height, natural)
            compare(cell.cellPadding, 8)

            header.height = 80
            for (const c of cells(header))
                tryCompare(c, "height", 80)
            compare(header.implicitHeight, natural)
            const text = cell.children[0]
            compare(text.height, 80)
            compare(text.verticalAlignment, Text.AlignVCenter)

            header.height = Qt.binding(() => header.implicitHeight)
            compare(header.height, natural)
            for (const c of cells(header))
                tryCompare(c, "height", natural)
        }

        function test_verticalWidth() {
            const view = createTemporaryObject(verticalComponent, root)
            const header = view.header
            compare(header.implicitHeight, 200)
            tryVerify(() => cells(header).length === 3)
            const cell = cells(header)[0]
            const natural = naturalWidth(cell)
            verify(natural > 16 && natural < 40, "text and paddings: " + natural)
            compare(header.implicitWidth, natural)
            compare(cell.width, natural)

            header.width = 90
            for (const c of cells(header))
                tryCompare(c, "width", 90)
            compare(header.implicitWidth, natural)
            header.width = Qt.binding(() => header.implicitWidth)
            compare(header.width, natural)
            for (const c of cells(header))
                tryCompare(c, "width", natural)
        }

        // Fixed light cells with dark text, whatever the colour scheme.
        function test_colours() {
            const view = createTemporaryObject(horizontalComponent, root)
            verify(FrameworkLayer.setThemeColor(view.header, "backgroundColor", "#202020"))
            verify(FrameworkLayer.setThemeColor(view.header, "textColor", "#f0f0f0"))
            tryVerify(() => cells(view.header).length === 3)
            for (const cell of cells(view.header)) {
                compare(cell.color, Qt.color("#f6f6f6"))
                compare(cell.border.width, 0)
                compare(cell.children[0].color, Qt.color("#ff26282a"))
            }
        }

        function texts(header) {
            return cells(header).sort((a, b) => a.x - b.x).map(cell => cell.children[0].text)
        }

        function test_texts() {
            const view = createTemporaryObject(horizontalComponent, root)
            tryVerify(() => cells(view.header).length === 3)
            compare(texts(view.header), ["1", "2", "3"])
            const array = createTemporaryObject(arrayHeader, root)
            tryVerify(() => cells(array).length === 2)
            compare(texts(array), ["First", "Second"])
            const plain = createTemporaryObject(plainArrayHeader, root)
            tryVerify(() => cells(plain).length === 3)
            compare(texts(plain), ["One", "Two", "Three"])
        }

        // Text wider than its cell is neither elided nor wrapped.
        function test_longText() {
            const view = createTemporaryObject(horizontalComponent, root)
            tryVerify(() => cells(view.header).length === 3)
            const text = cells(view.header)[0].children[0]
            compare(text.elide, Text.ElideNone)
            compare(text.wrapMode, Text.NoWrap)
        }
    }
}
