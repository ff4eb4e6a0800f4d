import QtQuick
import QtQuick.Controls
import QtTest
import org.orvik.tapestra as Tapestra
import org.orvik.tamsel.impl as Impl

TestCase {
    id: testCase
    name: "ItemDelegate"
    width: 400
    height: 400
    visible: true
    when: windowShown

    // Every warning is a fault here: binding loops, failed bindings, bad anchors.
    function init() {
        failOnWarning(/./)
    }

    Component {
        id: delegateComponent
        ItemDelegate {
            text: "Item"
        }
    }

    Component {
        id: indicatorDelegateComponent
        ItemDelegate {
            text: "Item"
            spacing: 4
            indicator: Rectangle {
                implicitWidth: 16
                implicitHeight: 16
            }
        }
    }

    // An application's text content, which reports whether it elides.
    Component {
        id: truncatingDelegateComponent
        ItemDelegate {
            id: delegate
            width: 60
            text: "A text far too long to fit into sixty pixels"
            contentItem: Text {
                text: delegate.text
                elide: Text.ElideRight
            }
        }
    }

    Component {
        id: tableComponent
        TableView {
            width: 200
            height: 100
            model: 2
            delegate: ItemDelegate {
                implicitWidth: 200
                text: "Cell"
            }
        }
    }

    Component {
        id: coloredParentComponent
        Item {
            Tapestra.Theme.colorSet: Tapestra.Theme.Selection
            Tapestra.Theme.inherit: false
            property alias delegate: delegate
            property alias reference: reference
            property alias disabledReference: disabledReference
            ItemDelegate {
                id: delegate
                text: "Item"
            }
            Item {
                id: reference
            }
            Item {
                id: disabledReference
                enabled: false
            }
        }
    }

    function cleanup() {
        Tapestra.Settings.tabletMode = false
    }

    function test_geometry_data() {
        return [
            { tag: "desktop", tabletMode: false },
            { tag: "tablet", tabletMode: true },
        ]
    }

    function test_geometry(data) {
        Tapestra.Settings.tabletMode = data.tabletMode
        const delegate = createTemporaryObject(delegateComponent, testCase)
        verify(delegate)
        const small = Tapestra.Units.smallSpacing
        const vertical = data.tabletMode ? Tapestra.Units.largeSpacing : Tapestra.Units.mediumSpacing

        compare(delegate.spacing, small)
        compare(delegate.horizontalPadding, small * 2)
        compare(delegate.verticalPadding, vertical)
        compare(delegate.topPadding, vertical)
        compare(delegate.bottomPadding, vertical)
        compare(delegate.leftPadding, small * 2)
        compare(delegate.rightPadding, small * 2)
        compare(delegate.leftInset, small)
        compare(delegate.rightInset, small)
        compare(delegate.topInset, Math.ceil(vertical / 2))
        compare(delegate.bottomInset, Math.floor(vertical / 2))
        compare(delegate.icon.width, Tapestra.Units.iconSizes.smallMedium)
        compare(delegate.icon.height, Tapestra.Units.iconSizes.smallMedium)
        verify(delegate.hoverEnabled)

        // The background has no implicit size: content and paddings decide.
        verify(delegate.implicitContentWidth > 0)
        compare(delegate.implicitWidth, delegate.implicitContentWidth + small * 4)
        compare(delegate.implicitHeight, delegate.implicitContentHeight + vertical * 2)

        // Switching the mode at run time changes only the vertical geometry.
        Tapestra.Settings.tabletMode = !data.tabletMode
        const other = data.tabletMode ? Tapestra.Units.mediumSpacing : Tapestra.Units.largeSpacing
        compare(delegate.topPadding, other)
        compare(delegate.topInset, Math.ceil(other / 2))
        compare(delegate.bottomInset, Math.floor(other / 2))
        compare(delegate.horizontalPadding, small * 2)
        compare(delegate.leftInset, small)
    }

    function test_oddVerticalPadding_data() {
        return [
            { tag: "5", padding: 5, top: 3, bottom: 2 },
            { tag: "6", padding: 6, top: 3, bottom: 3 },
        ]
    }

    function test_oddVerticalPadding(data) {
        const delegate = createTemporaryObject(delegateComponent, testCase, { verticalPadding: data.padding })
        compare(delegate.topInset, data.top)
        compare(delegate.bottomInset, data.bottom)
    }

    function test_backgroundFillsRow() {
        const delegate = createTemporaryObject(delegateComponent, testCase, { width: 200 })
        verify(delegate.leftInset > 0)
        const background = delegate.background
        compare(background.x, 0)
        compare(background.y, 0)
        compare(background.width, delegate.width)
        compare(background.height, delegate.height)
    }

    function test_tableCell() {
        const table = createTemporaryObject(tableComponent, testCase)
        verify(table)
        let cell = null
        tryVerify(() => (cell = table.itemAtCell(0, 0)) !== null)
        compare(cell.leftInset, 0)
        compare(cell.rightInset, 0)
        compare(cell.topInset, 0)
        compare(cell.bottomInset, 0)
        compare(cell.background.x, 0)
        compare(cell.background.y, 0)
        compare(cell.background.width, cell.width)
        compare(cell.background.height, cell.height)
    }

    function test_indicatorRoom_data() {
        return [
            { tag: "left-to-right", mirrored: false },
            { tag: "right-to-left", mirrored: true },
        ]
    }

    function test_indicatorRoom(data) {
        const plain = createTemporaryObject(delegateComponent, testCase)
        plain.LayoutMirroring.enabled = data.mirrored
        compare(plain.leftPadding, plain.horizontalPadding)
        compare(plain.rightPadding, plain.horizontalPadding)

        const delegate = createTemporaryObject(indicatorDelegateComponent, testCase, { width: 300 })
        delegate.LayoutMirroring.enabled = data.mirrored
        const hp = delegate.horizontalPadding
        compare(delegate.leftPadding, data.mirrored ? hp : hp + 20)
        compare(delegate.rightPadding, data.mirrored ? hp + 20 : hp)
        // The room is for the indicator item, shown or not.
        delegate.indicator.visible = false
        compare(data.mirrored ? delegate.rightPadding : delegate.leftPadding, hp + 20)
    }

    function test_colors() {
        const holder = createTemporaryObject(coloredParentComponent, testCase)
        const delegate = holder.delegate
        // No colour set of its own: the content follows the parent's.
        compare(delegate.contentItem.color, holder.reference.Tapestra.Theme.textColor)
        delegate.enabled = false
        compare(delegate.contentItem.color, holder.disabledReference.Tapestra.Theme.textColor)
    }

    function toolTipShown(delegate) {
        const tip = delegate.ToolTip.toolTip
        return tip.visible && tip.parent === delegate
    }

    // Waits past the tool tip delay and tells whether the tip opened for the delegate.
    function toolTipShowsAfterDelay(delegate) {
        const tip = delegate.ToolTip.toolTip
        wait(Tapestra.Units.toolTipDelay + 100)
        return toolTipShown(delegate) && tip.text === delegate.text
    }

    function test_toolTipStyleContent_data() {
        return [
            { tag: "hover", tabletMode: false },
            { tag: "tablet press", tabletMode: true },
        ]
    }

    // The style's content has no truncated flag: no tip, even while its label elides.
    function test_toolTipStyleContent(data) {
        Tapestra.Settings.tabletMode = data.tabletMode
        const delegate = createTemporaryObject(delegateComponent, testCase,
                                               { width: 40, text: "A text far too long to fit" })
        mouseMove(delegate, 20, 10)
        if (data.tabletMode)
            mousePress(delegate, 20, 10)
        verify(data.tabletMode ? delegate.down : delegate.hovered)
        verify(!toolTipShowsAfterDelay(delegate))
        if (data.tabletMode)
            mouseRelease(delegate, 20, 10)
    }

    function test_toolTipTruncatedContent() {
        const delegate = createTemporaryObject(truncatingDelegateComponent, testCase)
        verify(delegate.contentItem.truncated)

        // Hover shows the text, after the delay.
        mouseMove(delegate, 30, 10)
        verify(delegate.hovered)
        compare(delegate.ToolTip.delay, Tapestra.Units.toolTipDelay)
        if (Tapestra.Units.toolTipDelay > 100)
            verify(!toolTipShown(delegate))
        verify(toolTipShowsAfterDelay(delegate))
        // The tip follows the text while it shows.
        delegate.text = "Another text far too long to fit into sixty pixels"
        compare(delegate.ToolTip.toolTip.text, delegate.text)
        mouseMove(testCase, 300, 300)
        tryVerify(() => !delegate.ToolTip.toolTip.visible)

        // Touch has no hover, so outside tablet mode a touch press shows nothing
        // (although Qt marks the touched item hovered).
        const touch = touchEvent(delegate)
        touch.press(0, delegate, 30, 10).commit()
        verify(Tapestra.Settings.hasTransientTouchInput)
        verify(!toolTipShowsAfterDelay(delegate))
        touch.release(0, delegate, 30, 10).commit()
    }

    function test_toolTipTabletMode() {
        Tapestra.Settings.tabletMode = true
        const delegate = createTemporaryObject(truncatingDelegateComponent, testCase)
        mouseMove(delegate, 30, 10)
        verify(delegate.hovered)
        verify(!toolTipShowsAfterDelay(delegate))

        mousePress(delegate, 30, 10)
        verify(toolTipShowsAfterDelay(delegate))
        mouseRelease(delegate, 30, 10)
        tryVerify(() => !delegate.ToolTip.toolTip.visible)
    }

    function test_toolTipNotTruncated() {
        const delegate = createTemporaryObject(truncatingDelegateComponent, testCase,
                                               { width: 300, text: "Short" })
        verify(!delegate.contentItem.truncated)
        mouseMove(delegate, 30, 10)
        verify(delegate.hovered)
        verify(!toolTipShowsAfterDelay(delegate))
    }
}
