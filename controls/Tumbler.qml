pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls.impl
import QtQuick.Templates as T

T.Tumbler {
    id: control

    // A content item with no size of its own still gives a usable wheel.
    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitContentWidth + leftPadding + rightPadding) || 60
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             implicitContentHeight + topPadding + bottomPadding) || 200

    delegate: Text {
        // The attached displacement needs the index declared.
        required property var modelData
        required property int index

        text: modelData
        color: control.visualFocus ? control.palette.highlight : control.palette.text
        font: control.font
        opacity: 1.0 - Math.abs(Tumbler.displacement) / (control.visibleItemCount / 2)
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }

    // The view holds a PathView or a ListView as the template wants; the linter
    // only knows those two types.
    contentItem: TumblerView { // qmllint disable Quick.unexpected-var-type
        // The height of one item slot on the path.
        property real delegateHeight: control.availableHeight / control.visibleItemCount

        implicitWidth: 60
        implicitHeight: 200
        model: control.model
        delegate: control.delegate
        // A vertical line through the middle, from half a slot above the top to
        // half a slot below the last visible slot: the current item sits in the
        // middle. (The slot is worked out from the control, which the path can
        // reach without an untyped lookup.)
        path: Path {
            startX: control.contentItem.width / 2
            startY: -control.availableHeight / control.visibleItemCount / 2

            PathLine {
                x: control.contentItem.width / 2
                y: (control.visibleItemCount + 0.5) * control.availableHeight / control.visibleItemCount
            }
        }
    }
}
