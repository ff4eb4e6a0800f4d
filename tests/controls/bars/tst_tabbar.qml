import QtQuick
import QtQuick.Controls
import QtQuick.Templates as T
import QtTest
import org.orvik.tapestra as Tapestra
import org.orvik.tamsel.impl as Impl
import "../buttons"

Item {
    id: root
    width: 600
    height: 400

    Item {
        id: headerSet
        Tapestra.Theme.colorSet: Tapestra.Theme.Header
        Tapestra.Theme.inherit: false
    }
    Item {
        id: buttonSet
        Tapestra.Theme.colorSet: Tapestra.Theme.Button
        Tapestra.Theme.inherit: false
    }
    Item {
        id: viewParent
        width: 600
        height: 200
        Tapestra.Theme.colorSet: Tapestra.Theme.View
        Tapestra.Theme.inherit: false
    }

    Component {
        id: barComponent
        TabBar {
            width: 500
            TabButton { text: "One" }
            TabButton { text: "Two" }
            TabButton { text: "Three" }
            TabButton { text: "Four" }
            TabButton { text: "Five" }
        }
    }
    Component {
        id: ownBackgroundBar
        TabBar {
            background: Rectangle {
                implicitHeight: 20
            }
            TabButton { text: "One" }
        }
    }
    Component {
        id: buttonComponent
        TabButton {}
    }
    // An application's background that carries lines of its own, by the same names.
    Component {
        id: ownLinesButton
        TabButton {
            property bool rtl: false
            LayoutMirroring.enabled: rtl
            background: Rectangle {
                id: ownBackground
                property Rectangle leftSeparatorLine: Rectangle { parent: ownBackground; width: 2 }
                property Rectangle rightSeparatorLine: Rectangle { parent: ownBackground; width: 3; visible: false }
            }
        }
    }
    Component {
        id: ownContentButton
        TabButton {
            contentItem: Item {
                implicitWidth: 10
            }
        }
    }

    ButtonTestCase {
        id: testCase
        name: "TabBar"

        readonly property bool animationsOff: Tapestra.Units.longDuration <= 1

        function createBar(properties, parentItem) {
            const bar = createTemporaryObject(barComponent, parentItem ?? viewParent, properties ?? {})
            verify(bar)
            return bar
        }

        // A line that exists and shows: a tab makes its lines the first time it draws attention.
        function shown(line) {
            return !!line && line.visible && line.opacity > 0
        }

        function test_positions_data() {
            return [
                { tag: "header", position: T.TabBar.Header, header: true },
                { tag: "footer", position: T.TabBar.Footer, header: false },
                { tag: "free", position: -1, header: true },
            ]
        }

        function test_positions(data) {
            checkMetrics()
            const bar = createBar(data.position >= 0 ? { position: data.position } : {})
            const background = bar.background
            const separator = background.separator as Tapestra.Separator
            const line = separator.height
            compare(line, 1)
            verify(separator.visible)
            compare(bar.spacing, -1)
            compare(bar.leftPadding, 0)
            compare(background.implicitHeight, mediumControlHeight + 2 * smallSpacing + line)
            compare(bar.topPadding, data.header ? 0 : line)
            compare(bar.bottomPadding, data.header ? line : 0)
            compare(separator.y, data.header ? background.height - line : 0)
            compare(separator.width, background.width)
            compare(bar.Tapestra.Theme.inherit, !data.header)
            const tab = bar.itemAt(0) as TabButton
            // Tabs fill the bar down to (or up from) the separator.
            compare(tab.background.implicitHeight, mediumControlHeight + 2 * smallSpacing)
            compare(tab.height, bar.height - line)
            compare(tab.y + bar.topPadding, data.header ? 0 : line)
            verify(data.header ? tab.__inHeader : tab.__inFooter)
            const thick = tab.background.children[0]
            compare(thick.height, Impl.Units.highlightLineThickness)
            compare(thick.y, data.header ? 0 : tab.background.height - thick.height)
            if (data.header) {
                compare(bar.Tapestra.Theme.colorSet, Tapestra.Theme.Header)
                compare(background.color, headerSet.Tapestra.Theme.backgroundColor)
            } else {
                // Elsewhere the bar follows its parent's colours.
                compare(background.color, viewParent.Tapestra.Theme.backgroundColor)
            }
            // Unchecked tabs take the bar's set; the checked one the Button set.
            compare(bar.currentIndex, 0)
            compare(tab.Tapestra.Theme.colorSet, Tapestra.Theme.Button)
            compare(tab.background.color, buttonSet.Tapestra.Theme.backgroundColor)
            const other = bar.itemAt(1) as TabButton
            compare(other.Tapestra.Theme.colorSet, bar.Tapestra.Theme.colorSet)
            verify(!other.Tapestra.Theme.inherit)
            compare(other.background.color, Qt.color("transparent"))
            compare(other.contentItem.color, bar.Tapestra.Theme.textColor)
        }

        // The worked figures: a small spacing of 4, a medium control height of 34, a separator 1 high.
        function test_workedNumbers() {
            if (smallSpacing !== 4)
                skip("the figures assume a small spacing of 4")
            const metrics = Impl.Units.fontMetrics
            const saved = metrics.height
            metrics.height = 34 - 2 * mediumSpacing
            try {
                const bar = createBar({ position: T.TabBar.Header })
                compare(bar.background.implicitHeight, 43)
                compare(bar.topPadding, 0)
                compare(bar.bottomPadding, 1)
                const middle = bar.itemAt(2) as TabButton
                compare(middle.background.implicitHeight, 42)
                compare(middle.height, 42)
                verify(!shown(middle.background.leftSeparatorLine))
                bar.currentIndex = 2
                const line = middle.background.leftSeparatorLine
                if (!animationsOff)
                    compare(line.height, Math.min(42, Tapestra.Units.gridUnit), "starts short")
                tryCompare(line, "height", 42)
            } finally {
                metrics.height = saved
            }
        }

        function test_ownBackground_data() {
            return [
                { tag: "header", position: T.TabBar.Header },
                { tag: "footer", position: T.TabBar.Footer },
            ]
        }

        function test_ownBackground(data) {
            const bar = createTemporaryObject(ownBackgroundBar, root, { position: data.position })
            compare(bar.topPadding, 0)
            compare(bar.bottomPadding, 0)
            const styled = createBar({ position: data.position })
            verify(styled.topPadding + styled.bottomPadding === 1)
            styled.background = createTemporaryQmlObject("import QtQuick; Rectangle {}", testCase)
            compare(styled.topPadding, 0)
            compare(styled.bottomPadding, 0)
        }

        // Lines and insets of a checked tab by its place.
        function test_separatorLines_data() {
            return [
                { tag: "first", count: 5, index: 0, left: false, right: true },
                { tag: "middle", count: 5, index: 2, left: true, right: true },
                { tag: "last", count: 5, index: 4, left: true, right: false },
                { tag: "only", count: 1, index: 0, left: false, right: false },
            ]
        }

        function test_separatorLines(data) {
            const bar = createBar()
            while (bar.count > data.count)
                bar.removeItem(bar.itemAt(bar.count - 1))
            bar.currentIndex = data.index
            const tab = bar.itemAt(data.index) as TabButton
            verify(tab.checked)
            const leftLine = tab.background.leftSeparatorLine
            const rightLine = tab.background.rightSeparatorLine
            compare(leftLine.visible, data.left)
            compare(rightLine.visible, data.right)
            compare(tab.leftInset, data.left ? 1 : 0)
            compare(tab.rightInset, data.right ? 1 : 0)
            tryCompare(leftLine, "height", tab.background.height)
            compare(rightLine.height, leftLine.height)
            // The lines stand in the insets, and the highlight spans the whole tab.
            if (data.left)
                compare(leftLine.mapToItem(tab, 0, 0).x, 0)
            if (data.right)
                compare(rightLine.mapToItem(tab, 0, 0).x, tab.width - 1)
            const thick = tab.background.children[0]
            compare(thick.width, tab.width)
            compare(thick.mapToItem(tab, 0, 0).x, 0)
            compare(tab.background.width, tab.width - tab.leftInset - tab.rightInset)
            // Neighbouring tabs overlap by a pixel.
            if (data.count > 1) {
                const next = bar.itemAt(1) as TabButton
                compare(next.x, bar.itemAt(0).width - 1)
            }
            // Unchecked tabs show neither line.
            for (let i = 0; i < bar.count; ++i) {
                if (i === data.index)
                    continue
                const other = bar.itemAt(i) as TabButton
                verify(!shown(other.background.leftSeparatorLine) && !shown(other.background.rightSeparatorLine))
                compare(other.leftInset + other.rightInset, 0)
            }
        }

        // Only a tab that draws attention makes its lines; it keeps them. Made with the
        // tab, they show its state at once.
        function test_linesMadeWhenWanted() {
            const bar = createBar()
            const first = bar.itemAt(0) as TabButton
            compare(first.background.children.length, 4)
            const right = first.background.rightSeparatorLine
            verify(right.visible)
            compare(right.height, first.background.height)
            compare(first.background.children[0].opacity, 1)
            compareColor(first.background.children[0].color, buttonSet.Tapestra.Theme.focusColor, "checked at creation")
            for (let i = 1; i < bar.count; ++i) {
                const other = bar.itemAt(i) as TabButton
                compare(other.background.children.length, 0)
                compare(other.background.leftSeparatorLine, null)
            }
            const second = bar.itemAt(1) as TabButton
            second.down = true
            compare(second.background.children.length, 4)
            const thick = second.background.children[0]
            second.down = undefined
            bar.currentIndex = 3
            compare(second.background.children[0], thick, "kept")
            tryCompare(thick, "opacity", 0)

            const lone = createTemporaryObject(buttonComponent, viewParent, { text: "Free" })
            compare(lone.background.children.length, 0)
            compare(lone.leftInset, 0)
        }

        function test_outsideBar() {
            const tab = createTemporaryObject(buttonComponent, viewParent, { text: "Free", checkable: true })
            verify(!tab.__inTabBar)
            compare(tab.Tapestra.Theme.colorSet, Tapestra.Theme.Button)
            tab.checked = true
            compare(tab.background.color, buttonSet.Tapestra.Theme.backgroundColor)
            verify(!tab.background.rightSeparatorLine.visible)
            compare(tab.T.TabBar.index, -1)
            verify(tab.background.leftSeparatorLine.visible, "an index other than 0")
            compare(tab.leftInset, 1)
            compare(tab.rightInset, 0)
        }

        // Setting the third of five tabs current: the first loses its fill and line at
        // once, the third's lines grow from at most a grid unit, its highlight fades in
        // and eases its colour.
        function test_checkMotion() {
            const bar = createBar()
            const first = bar.itemAt(0) as TabButton
            const third = bar.itemAt(2) as TabButton
            tryCompare(first.background.children[0], "opacity", 1)
            verify(!shown(third.background.leftSeparatorLine) && !shown(third.background.children[0]))

            const started = Date.now()
            bar.currentIndex = 2
            // The lines are made as the tab is checked, in the look at rest they move from.
            const thick = third.background.children[0]
            const line = third.background.leftSeparatorLine
            const heights = [line.height]
            const colours = [Qt.color(thick.color)]
            const recordHeight = () => heights.push(line.height)
            const recordColour = () => colours.push(Qt.color(thick.color))
            line.heightChanged.connect(recordHeight)
            thick.colorChanged.connect(recordColour)
            if (!animationsOff) {
                compare(line.height, Math.min(third.background.height, Tapestra.Units.gridUnit))
                verify(line.height < third.background.height)
                compareColor(thick.color, Impl.Theme.separatorColor(), "unchecked highlight colour")
                compare(thick.opacity, 0)
            }

            compare(first.background.color, Qt.color("transparent"))
            verify(!first.background.rightSeparatorLine.visible)
            compare(third.background.color, buttonSet.Tapestra.Theme.backgroundColor)
            verify(line.visible && third.background.rightSeparatorLine.visible)
            if (animationsOff) {
                tryCompare(line, "height", third.background.height, 100)
                tryCompare(thick, "opacity", 1, 100)
                tryCompare(first.background.children[0], "opacity", 0, 100)
                compareColor(thick.color, buttonSet.Tapestra.Theme.focusColor, "checked highlight colour")
                return
            }
            tryCompare(line, "height", third.background.height, 3000)
            const grew = Date.now() - started
            tryVerify(() => sameColor(thick.color, buttonSet.Tapestra.Theme.focusColor), 3000)
            verify(grew >= Tapestra.Units.longDuration * 0.8, "the lines grew over " + grew + " ms")
            verify(heights.some(h => h > Tapestra.Units.gridUnit && h < third.background.height),
                   "in-between heights: " + heights)
            verify(heights.every(h => h >= Math.min(third.background.height, Tapestra.Units.gridUnit)))
            verify(colours.length > 2, "the colour eases: " + colours.length + " steps")
            tryCompare(first.background.children[0], "opacity", 0, 3000)
            line.heightChanged.disconnect(recordHeight)
            thick.colorChanged.disconnect(recordColour)
        }

        // The animator writes the opacity back only at its end: the fade shows in the
        // pixels. Samples the middle of the highlight line's row until it settles.
        function linePixels(tab, done) {
            const samples = []
            const started = Date.now()
            while (!done() && Date.now() - started < 3000) {
                const image = grabImage(tab)
                samples.push(Qt.color(image.pixel(Math.round(tab.width / 2), 0)))
                wait(5)
            }
            return samples
        }

        function test_hoverFade() {
            if (animationsOff)
                skip("no fade with animations off; the end states are checked elsewhere")
            const bar = createBar({ position: T.TabBar.Header }, root)
            const tab = bar.itemAt(1) as TabButton
            tab.hoverEnabled = true
            const thick = () => tab.background.children[0]
            const barColour = Qt.color(grabImage(tab).pixel(Math.round(tab.width / 2), 0))
            compareColor(barColour, bar.background.color, "the bar shows through an unchecked tab")
            const lineColour = Impl.Theme.separatorColor()
            verify(!sameColor(barColour, lineColour))
            const between = c => !sameColor(c, barColour) && !sameColor(c, lineColour)
            mouseMove(tab, tab.width / 2, tab.height / 2)
            const fadeIn = linePixels(tab, () => thick()?.opacity === 1)
            verify(fadeIn.some(between), "in-between pixels fading in: " + fadeIn)
            mouseMove(root, root.width - 2, root.height - 2)
            const fadeOut = linePixels(tab, () => thick().opacity === 0)
            verify(fadeOut.some(between), "in-between pixels fading out: " + fadeOut)
        }

        function test_hoverAndFocus() {
            const bar = createBar()
            const tab = bar.itemAt(1) as TabButton
            tab.hoverEnabled = true
            // At rest a tab has no lines at all.
            compare(tab.background.children.length, 0)
            mouseMove(tab, tab.width / 2, tab.height / 2)
            tryCompare(tab, "hovered", true)
            const thick = tab.background.children[0]
            const thin = tab.background.children[1]
            tryCompare(thick, "opacity", 1)
            compareColor(thick.color, Impl.Theme.separatorColor(), "hover colour")
            compare(thin.opacity, 0)
            mouseMove(root, root.width - 2, root.height - 2)
            tryCompare(thick, "opacity", 0)

            tab.forceActiveFocus(Qt.TabFocusReason)
            verify(tab.visualFocus)
            tryCompare(thick, "opacity", 1)
            tryCompare(thin, "opacity", 1)
            tryVerify(() => sameColor(thick.color, buttonSet.Tapestra.Theme.alternateBackgroundColor))
            compare(thin.color, buttonSet.Tapestra.Theme.focusColor)
            compare(thin.height, 1)
            compare(thin.y, 0)
            compare(thin.width, thick.width)
        }

        // Disabled tabs take the disabled colours of their sets, checked or not.
        function test_disabled() {
            const bar = createBar({ position: T.TabBar.Header })
            const checked = bar.itemAt(0) as TabButton
            const other = bar.itemAt(1) as TabButton
            // Copies: a colour read from a property follows that property.
            const colours = [String(checked.contentItem.color), String(other.contentItem.color)]
            bar.enabled = false
            verify(!Qt.colorEqual(checked.contentItem.color, colours[0]), "checked label")
            verify(!Qt.colorEqual(other.contentItem.color, colours[1]), "unchecked label")
            compare(checked.Tapestra.Theme.colorSet, Tapestra.Theme.Button)
            compare(other.Tapestra.Theme.colorSet, Tapestra.Theme.Header)
            bar.enabled = true
            compare(checked.contentItem.color, colours[0])
        }

        function test_paddings_data() {
            return [
                { tag: "icon only", display: T.AbstractButton.IconOnly, icon: "document-save", text: "Save", left: "plain", right: "plain" },
                { tag: "text only", display: T.AbstractButton.TextOnly, icon: "", text: "Save", left: "text", right: "text" },
                { tag: "text only, empty", display: T.AbstractButton.TextOnly, icon: "", text: "", left: "text", right: "plain" },
                { tag: "beside, icon", display: T.AbstractButton.TextBesideIcon, icon: "document-save", text: "Save", left: "plain", right: "text" },
                { tag: "beside, no icon", display: T.AbstractButton.TextBesideIcon, icon: "", text: "Save", left: "text", right: "text" },
                { tag: "under", display: T.AbstractButton.TextUnderIcon, icon: "document-save", text: "Save", left: "text", right: "text" },
            ]
        }

        function test_paddings(data) {
            const tab = createTemporaryObject(buttonComponent, root,
                                              { text: data.text, display: data.display, "icon.name": data.icon })
            const value = kind => kind === "text" ? mediumHorizontalPadding : mediumSpacing
            compare(tab.leftPadding, value(data.left))
            compare(tab.rightPadding, value(data.right))
            compare(tab.spacing, largeSpacing)
            compare(tab.topPadding, mediumSpacing)
            compare(tab.implicitWidth, Math.max(tab.background.implicitHeight + tab.leftInset + tab.rightInset,
                                                tab.implicitContentWidth + tab.leftPadding + tab.rightPadding))
            // A short content: the background's square size.
            tab.text = data.text ? "I" : ""
            if (tab.implicitContentWidth + tab.leftPadding + tab.rightPadding < tab.background.implicitHeight)
                compare(tab.implicitWidth, tab.background.implicitHeight)
            else
                verify(data.display === T.AbstractButton.TextBesideIcon || data.display === T.AbstractButton.TextUnderIcon)
        }

        // Insets follow the lines of any background that has them, and none without.
        function test_ownLines_data() {
            return [
                { tag: "left to right", rtl: false, left: 2, right: 0 },
                { tag: "right to left", rtl: true, left: 0, right: 2 },
            ]
        }

        function test_ownLines(data) {
            const tab = createTemporaryObject(ownLinesButton, root, { rtl: data.rtl })
            compare(tab.leftInset, data.left)
            compare(tab.rightInset, data.right)
            tab.background.rightSeparatorLine.visible = true
            compare(data.rtl ? tab.leftInset : tab.rightInset, 3)
            tab.background = createTemporaryQmlObject("import QtQuick; Rectangle {}", testCase)
            compare(tab.leftInset, 0)
            compare(tab.rightInset, 0)
        }

        function test_ownContent_data() {
            return [
                { tag: "text only", display: T.AbstractButton.TextOnly, left: true },
                { tag: "under", display: T.AbstractButton.TextUnderIcon, left: true },
                { tag: "beside", display: T.AbstractButton.TextBesideIcon, left: false },
            ]
        }

        function test_ownContent(data) {
            const tab = createTemporaryObject(ownContentButton, root, { text: "Own", display: data.display })
            compare(tab.leftPadding, data.left ? mediumHorizontalPadding : mediumSpacing)
            compare(tab.rightPadding, mediumSpacing)
        }

        function test_mirrored_data() {
            return [ { tag: "inherited", inherited: true }, { tag: "own", inherited: false } ]
        }

        function test_mirrored(data) {
            const bar = createBar({}, data.inherited ? mirroredParent(root) : root)
            // Mirroring set on the bar alone mirrors its tabs too.
            if (!data.inherited)
                bar.LayoutMirroring.enabled = true
            bar.width = 1000
            const first = bar.itemAt(0) as TabButton
            const second = bar.itemAt(1) as TabButton
            verify(first.mirrored)
            tryVerify(() => first.x > second.x, 1000, "the first tab on the right")
            bar.currentIndex = 2
            const third = bar.itemAt(2) as TabButton
            // The inset of the visual left edge comes from the right line and back.
            compare(third.leftInset, 1)
            compare(third.rightInset, 1)
            bar.currentIndex = 4
            const last = bar.itemAt(4) as TabButton
            verify(last.background.leftSeparatorLine.visible)
            verify(!last.background.rightSeparatorLine.visible)
            compare(last.leftInset, 0)
            compare(last.rightInset, 1)
        }

        // Tabs that do not fit flick sideways, stop at the ends and rest on a tab boundary.
        function test_flick() {
            const bar = createBar({ width: 150 })
            for (let i = 0; i < bar.count; ++i)
                bar.itemAt(i).width = 100
            const list = bar.contentItem as ListView
            compare(list.boundsBehavior, Flickable.StopAtBounds)
            compare(list.snapMode, ListView.SnapToItem)
            compare(list.flickableDirection, Flickable.AutoFlickIfNeeded)
            tryVerify(() => list.contentWidth > list.width)
            mouseDrag(list, 140, list.height / 2, -130, 0, Qt.LeftButton, Qt.NoModifier, 20)
            tryVerify(() => !list.moving && !list.flicking, 3000)
            verify(list.contentX > 0)
            const step = 100 + bar.spacing
            const rest = list.contentX - list.originX
            fuzzyCompare(rest / step, Math.round(rest / step), 0.01)
            // Dragging past the start stops there.
            mouseDrag(list, 10, list.height / 2, 140, 0, Qt.LeftButton, Qt.NoModifier, 20)
            tryVerify(() => !list.moving && !list.flicking, 3000)
            compare(list.contentX, list.originX)
        }
    }
}
