pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Templates as T
import org.orvik.tapestra as Tapestra
import org.orvik.tamsel.impl as Impl

T.TabButton {
    id: control

    readonly property bool __inTabBar: T.TabBar.tabBar !== null
    // Looked up by name on whatever background is in place: an application's own may
    // carry lines too, so no typed lookup serves here.
    // qmllint disable missing-property compiler
    readonly property bool __hasLeftSeparator: !!control.background
                                               && control.background.hasOwnProperty("leftSeparatorLine")
    readonly property bool __hasRightSeparator: !!control.background
                                                && control.background.hasOwnProperty("rightSeparatorLine")
    readonly property Item __leftLine: control.__hasLeftSeparator ? control.background.leftSeparatorLine : null
    readonly property Item __rightLine: control.__hasRightSeparator ? control.background.rightSeparatorLine : null
    // qmllint enable missing-property compiler
    // Set once the tab and the objects made with it are complete: the lines of the
    // background move only after that, as behaviours made with the tab would.
    property bool __completed: false
    Component.onCompleted: control.__completed = true

    readonly property bool __inHeader: T.TabBar.position === T.TabBar.Header
    readonly property bool __inFooter: T.TabBar.position === T.TabBar.Footer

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
        const line = control.mirrored ? control.__rightLine : control.__leftLine
        return line?.visible ? line.width : 0
    }
    rightInset: {
        const line = control.mirrored ? control.__leftLine : control.__rightLine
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
        property Rectangle leftSeparatorLine: null
        property Rectangle rightSeparatorLine: null

        readonly property bool __wanted: control.checked || control.down || control.hovered || control.visualFocus

        // Square unless the content needs more; a tab fills its bar down to the separator.
        implicitHeight: Impl.Units.mediumControlHeight + 2 * Tapestra.Units.smallSpacing
        implicitWidth: implicitHeight
        color: control.checked ? control.Tapestra.Theme.backgroundColor : "transparent"

        // Made from the look at rest, they move into the tab's state as they would have
        // moved had they been there before; at the tab's creation they jump to it.
        on__WantedChanged: {
            if (!background.__wanted || background.leftSeparatorLine)
                return
            // A component's createObject has no final form to call.
            // qmllint disable compiler
            const lines = background.__linesComponent.createObject(background) as Lines
            // qmllint enable compiler
            background.leftSeparatorLine = lines.leftSeparatorLine
            background.rightSeparatorLine = lines.rightSeparatorLine
            lines.__settled = true
        }

        readonly property Component __linesComponent: Component {
            Lines {}
        }
    }

    // The highlight line along the edge away from the content, holding the other
    // lines of the tab: the focus line over its outer row and the separator lines at
    // the tab's two edges, all plain rectangles without a border pen.
    component Lines: Rectangle {
        id: thickHighlightLine

        // False while the lines show the look of a tab at rest, as they are made.
        final property bool __settled: false

        final readonly property Rectangle thinHighlightLine: Rectangle {
            parent: thickHighlightLine.parent
            x: thickHighlightLine.x
            width: thickHighlightLine.width
            y: control.__inHeader ? 0 : (parent?.height ?? 0) - height
            height: 1
            opacity: thickHighlightLine.__settled && control.visualFocus ? 1 : 0
            // The Button colours, read through the thick line's theme.
            color: thickHighlightLine.Tapestra.Theme.focusColor

            Behavior on opacity {
                enabled: control.__completed && Tapestra.Units.shortDuration > 0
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

            parent: thickHighlightLine.parent
            visible: control.T.TabBar.index !== 0 && control.checked
            // At the left edge, out in the inset; centred, so that it grows both ways.
            x: -control.leftInset
            y: ((parent?.height ?? 0) - height) / 2
            width: 1
            height: thickHighlightLine.__settled && control.checked ? (parent?.height ?? 0)
                                                                     : Math.min(parent?.height ?? 0, Tapestra.Units.gridUnit)
            color: Impl.Theme.separatorColor()

            Behavior on height {
                enabled: control.__completed
                NumberAnimation {
                    easing.type: Easing.InOutQuad
                    duration: Tapestra.Units.longDuration
                }
            }
        }
        final readonly property Rectangle rightSeparatorLine: Rectangle {
            parent: thickHighlightLine.parent
            visible: control.__inTabBar && control.T.TabBar.index !== control.T.TabBar.tabBar.count - 1
                     && control.checked
            x: (parent?.width ?? 0) + control.rightInset - width
            y: ((parent?.height ?? 0) - height) / 2
            width: 1
            height: leftLine.height
            color: Impl.Theme.separatorColor()
        }

        Tapestra.Theme.colorSet: Tapestra.Theme.Button
        Tapestra.Theme.inherit: false

        // Across the whole tab with its insets, placed by bindings rather than anchors.
        x: -control.leftInset
        width: (parent?.width ?? 0) + control.leftInset + control.rightInset
        y: control.__inHeader ? 0 : (parent?.height ?? 0) - height
        height: Impl.Units.highlightLineThickness
        opacity: thickHighlightLine.__settled
                 && (control.visualFocus || control.checked || control.hovered || control.down) ? 1 : 0
        color: !thickHighlightLine.__settled ? Impl.Theme.separatorColor()
             : control.visualFocus ? Tapestra.Theme.alternateBackgroundColor
             : control.checked || control.down ? Tapestra.Theme.focusColor
             : Impl.Theme.separatorColor()

        // A 0 ms animator never writes its value: with animations off, no animator.
        Behavior on opacity {
            enabled: control.__completed && Tapestra.Units.shortDuration > 0
            OpacityAnimator {
                easing.type: Easing.OutCubic
                duration: Tapestra.Units.shortDuration
            }
        }
        Behavior on color {
            enabled: control.__completed
            ColorAnimation {
                easing.type: Easing.InOutQuad
                duration: Tapestra.Units.longDuration
            }
        }
    }
}
