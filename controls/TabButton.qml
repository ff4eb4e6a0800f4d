pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Templates as T
import org.orvik.tapestra as Tapestra
import org.orvik.tamsel.impl as Impl

T.TabButton {
    id: control

    readonly property bool __inTabBar: T.TabBar.tabBar !== null
    // The style's own background is read through its type; any other is asked by
    // name, as an application's own may carry lines too.
    readonly property bool __hasLeftSeparator: !!(control.background as DefaultBackground)
                                               || control.__hasNamedLine("leftSeparatorLine")
    readonly property bool __hasRightSeparator: !!(control.background as DefaultBackground)
                                                || control.__hasNamedLine("rightSeparatorLine")
    // Set once the tab and the objects made with it are complete: the lines of the
    // background move only after that, as behaviours made with the tab would.
    property bool __completed: false
    Component.onCompleted: control.__completed = true

    readonly property bool __inHeader: T.TabBar.position === T.TabBar.Header
    readonly property bool __inFooter: T.TabBar.position === T.TabBar.Footer

    // No type declares the lines of another background: only a lookup by name reaches them.
    function __hasNamedLine(name: string): bool {
        // qmllint disable compiler
        return !!control.background && control.background.hasOwnProperty(name)
        // qmllint enable compiler
    }
    function __namedLine(has: bool, name: string): Item {
        // qmllint disable compiler
        return has ? control.background[name] as Item : null
        // qmllint enable compiler
    }

    // Unchecked tabs blend into their bar; the checked one stands out in the Button colours.
    Tapestra.Theme.colorSet: control.__inTabBar && !control.checked
                             ? control.T.TabBar.tabBar.Tapestra.Theme.colorSet : Tapestra.Theme.Button
    Tapestra.Theme.inherit: !control.background?.visible

    // The edge where the text ends gets the wider padding; an icon edge keeps the plain one.
    padding: Tapestra.Units.mediumSpacing
    leftPadding: (!(control.contentItem as Impl.IconLabelLayout)?.hasIcon
                  && (control.contentItem as Impl.IconLabelLayout)?.textBesideIcon)
                 || display === T.AbstractButton.TextOnly || display === T.AbstractButton.TextUnderIcon
                 ? Impl.Units.mediumHorizontalPadding : horizontalPadding
    rightPadding: (control.contentItem as Impl.IconLabelLayout)?.hasLabel && display !== T.AbstractButton.IconOnly
                  ? Impl.Units.mediumHorizontalPadding : horizontalPadding
    // A pixel of inset for each separator line that shows, on its side.
    leftInset: {
        const own = control.background as DefaultBackground
        const line = own ? (control.mirrored ? own.rightSeparatorLine : own.leftSeparatorLine)
                         : control.mirrored ? control.__namedLine(control.__hasRightSeparator, "rightSeparatorLine")
                                            : control.__namedLine(control.__hasLeftSeparator, "leftSeparatorLine")
        return line?.visible ? line.width : 0
    }
    rightInset: {
        const own = control.background as DefaultBackground
        const line = own ? (control.mirrored ? own.leftSeparatorLine : own.rightSeparatorLine)
                         : control.mirrored ? control.__namedLine(control.__hasLeftSeparator, "leftSeparatorLine")
                                            : control.__namedLine(control.__hasRightSeparator, "rightSeparatorLine")
        return line?.visible ? line.width : 0
    }
    spacing: Tapestra.Units.largeSpacing

    icon.width: Tapestra.Units.iconSizes.sizeForLabels
    icon.height: Tapestra.Units.iconSizes.sizeForLabels

    // After the paddings, insets and spacing they read: bindings are first worked
    // out in the order written, and a size made from final values is not worked out again.
    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitContentWidth + leftPadding + rightPadding,
                            implicitIndicatorWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             implicitContentHeight + topPadding + bottomPadding,
                             implicitIndicatorHeight + topPadding + bottomPadding)

    contentItem: Impl.IconLabelContent {
        control: control
    }

    background: DefaultBackground {}

    // The default part, with its ids: see README.md (deferred parts).
    component DefaultBackground: Impl.StandardRectangle {
        id: background

        // Made with the lines below the first time the tab draws attention, and kept:
        // a tab at rest (most tabs of a bar) shows none of them.
        final property Rectangle leftSeparatorLine: null
        final property Rectangle rightSeparatorLine: null

        // Read by the lines, which are made apart from this file's objects and reach
        // their tab as the background's parent.
        final readonly property bool animated: control.__completed

        readonly property bool __wanted: control.checked || control.down || control.hovered || control.visualFocus

        // Square unless the content needs more; a tab fills its bar down to the separator.
        implicitHeight: Impl.Units.mediumControlHeight + 2 * Tapestra.Units.smallSpacing
        implicitWidth: implicitHeight
        color: control.checked ? control.Tapestra.Theme.backgroundColor : "transparent"

        // Made from the look at rest, they move into the tab's state as they would have
        // moved had they been there before; at the tab's creation they jump to it. The
        // component comes from the type, so that no tab holds one at rest.
        on__WantedChanged: {
            if (!background.__wanted || background.leftSeparatorLine)
                return
            // A component's createObject has no final form to call.
            // qmllint disable compiler
            const lines = Qt.createComponent("org.orvik.tamsel", "TabButton.Lines", Component.PreferSynchronous,
                                             background).createObject(background, { background: background }) as Lines
            // qmllint enable compiler
            background.leftSeparatorLine = lines.leftSeparatorLine
            background.rightSeparatorLine = lines.rightSeparatorLine
            lines.__settled = true
        }
    }

    // The highlight line along the edge away from the content, holding the other
    // lines of the tab: the focus line over its outer row and the separator lines at
    // the tab's two edges, all plain rectangles without a border pen.
    component Lines: Rectangle {
        id: thickHighlightLine

        required property DefaultBackground background
        readonly property T.TabButton __tab: thickHighlightLine.background.parent as T.TabButton
        readonly property bool __inHeader: thickHighlightLine.__tab.T.TabBar.position === T.TabBar.Header
        // False while the lines show the look of a tab at rest, as they are made.
        final property bool __settled: false

        final readonly property Rectangle thinHighlightLine: Rectangle {
            parent: thickHighlightLine.background
            x: thickHighlightLine.x
            width: thickHighlightLine.width
            y: thickHighlightLine.__inHeader ? 0 : thickHighlightLine.background.height - height
            height: 1
            opacity: thickHighlightLine.__settled && thickHighlightLine.__tab.visualFocus ? 1 : 0
            // The Button colours, read through the thick line's theme.
            color: thickHighlightLine.Tapestra.Theme.focusColor

            Behavior on opacity {
                enabled: thickHighlightLine.background.animated && Tapestra.Units.shortDuration > 0
                OpacityAnimator {
                    easing.type: Easing.OutCubic
                    duration: Tapestra.Units.shortDuration
                }
            }
        }

        // One pixel wide at the edges the tab shares with its neighbours. They grow
        // from the middle to the full height when the tab becomes checked; the right
        // line follows the left one.
        final readonly property Rectangle leftSeparatorLine: Rectangle {
            id: leftLine

            parent: thickHighlightLine.background
            visible: thickHighlightLine.__tab.T.TabBar.index !== 0 && thickHighlightLine.__tab.checked
            // At the left edge, out in the inset; centred, so that it grows both ways.
            x: -thickHighlightLine.__tab.leftInset
            y: (thickHighlightLine.background.height - height) / 2
            width: 1
            height: thickHighlightLine.__settled && thickHighlightLine.__tab.checked
                    ? thickHighlightLine.background.height
                    : Math.min(thickHighlightLine.background.height, Tapestra.Units.gridUnit)
            color: Impl.Theme.separatorColor()

            Behavior on height {
                enabled: thickHighlightLine.background.animated
                NumberAnimation {
                    easing.type: Easing.InOutQuad
                    duration: Tapestra.Units.longDuration
                }
            }
        }
        final readonly property Rectangle rightSeparatorLine: Rectangle {
            parent: thickHighlightLine.background
            visible: thickHighlightLine.__tab.T.TabBar.tabBar !== null && thickHighlightLine.__tab.checked
                     && thickHighlightLine.__tab.T.TabBar.index !== thickHighlightLine.__tab.T.TabBar.tabBar.count - 1
            x: thickHighlightLine.background.width + thickHighlightLine.__tab.rightInset - width
            y: (thickHighlightLine.background.height - height) / 2
            width: 1
            height: leftLine.height
            color: Impl.Theme.separatorColor()
        }

        Tapestra.Theme.colorSet: Tapestra.Theme.Button
        Tapestra.Theme.inherit: false

        // Across the whole tab with its insets, placed by bindings rather than anchors.
        x: -thickHighlightLine.__tab.leftInset
        width: thickHighlightLine.background.width + thickHighlightLine.__tab.leftInset + thickHighlightLine.__tab.rightInset
        y: thickHighlightLine.__inHeader ? 0 : thickHighlightLine.background.height - height
        height: Impl.Units.highlightLineThickness
        opacity: thickHighlightLine.__settled
                 && (thickHighlightLine.__tab.visualFocus || thickHighlightLine.__tab.checked
                     || thickHighlightLine.__tab.hovered || thickHighlightLine.__tab.down) ? 1 : 0
        color: !thickHighlightLine.__settled ? Impl.Theme.separatorColor()
             : thickHighlightLine.__tab.visualFocus ? Tapestra.Theme.alternateBackgroundColor
             : thickHighlightLine.__tab.checked || thickHighlightLine.__tab.down ? Tapestra.Theme.focusColor
             : Impl.Theme.separatorColor()

        // A 0 ms animator never writes its value: with animations off, no animator.
        Behavior on opacity {
            enabled: thickHighlightLine.background.animated && Tapestra.Units.shortDuration > 0
            OpacityAnimator {
                easing.type: Easing.OutCubic
                duration: Tapestra.Units.shortDuration
            }
        }
        Behavior on color {
            enabled: thickHighlightLine.background.animated
            ColorAnimation {
                easing.type: Easing.InOutQuad
                duration: Tapestra.Units.longDuration
            }
        }
    }
}
