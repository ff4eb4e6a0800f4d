import QtQuick
import QtQuick.Templates as T

T.SwipeView {
    id: control

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            contentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             contentHeight + topPadding + bottomPadding)

    // One page at a time, stopping at the first and the last.
    contentItem: ListView {
        model: control.contentModel
        interactive: control.interactive
        currentIndex: control.currentIndex
        focus: control.focus

        spacing: control.spacing
        orientation: control.orientation
        snapMode: ListView.SnapOneItem
        boundsBehavior: Flickable.StopAtBounds

        highlightRangeMode: ListView.StrictlyEnforceRange
        preferredHighlightBegin: 0
        preferredHighlightEnd: 0
        highlightMoveDuration: 250
        // Four view extents a second at most along the swipe.
        maximumFlickVelocity: 4 * (control.orientation === Qt.Horizontal ? width : height)

        // A list laid out right to left keeps its pages at places worked out for
        // its old width when it is resized, so the current page drifts out of view,
        // the enforced highlight range then picks another page and later moves
        // overshoot. Once the template has resized the pages, lay the list out
        // anew (a change of its vertical direction, which a horizontal list does
        // not otherwise use, rebuilds it) and bring back the page that was current.
        property int __pageBeforeResize: -1
        onWidthChanged: {
            if (effectiveLayoutDirection !== Qt.RightToLeft || orientation !== ListView.Horizontal)
                return
            if (__pageBeforeResize < 0) {
                __pageBeforeResize = currentIndex
                Qt.callLater(realign)
            }
        }
        function realign() {
            const page = __pageBeforeResize
            __pageBeforeResize = -1
            verticalLayoutDirection = ListView.BottomToTop
            verticalLayoutDirection = ListView.TopToBottom
            // Without breaking an application's binding of the index.
            control.setCurrentIndex(page)
            positionViewAtIndex(page, ListView.Beginning)
        }
    }
}
