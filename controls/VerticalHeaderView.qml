pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Templates as T
import org.orvik.tamsel.impl as Impl

// Fixed light cells with dark text under every colour scheme.
T.VerticalHeaderView {
    id: control

    // The natural width of the widest cell made so far: its text and paddings.
    property real __cellWidth: 0

    // From the cells' natural width, not from the content width: the cells
    // stretch to the header, so that would feed the width back into itself.
    // At least 1, or the view makes no cells to measure.
    implicitWidth: Math.max(1, control.__cellWidth)
    implicitHeight: control.syncView ? control.syncView.height : 0

    delegate: Impl.StandardRectangle {
        id: cell

        required property var model
        required property var modelData
        readonly property real cellPadding: 8
        readonly property real __naturalWidth: text.implicitWidth + 2 * cell.cellPadding

        implicitWidth: Math.max(control.width, cell.__naturalWidth)
        implicitHeight: text.implicitHeight + 2 * cell.cellPadding
        color: "#f6f6f6"
        border.color: "#e4e4e4"

        on__NaturalWidthChanged: control.__cellWidth = Math.max(control.__cellWidth, cell.__naturalWidth)
        Component.onCompleted: control.__cellWidth = Math.max(control.__cellWidth, cell.__naturalWidth)

        Text {
            id: text

            width: cell.width
            height: cell.height
            text: control.textRole === "" ? cell.modelData
                : Array.isArray(control.model) ? cell.modelData[control.textRole]
                : cell.model[control.textRole]
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            color: "#ff26282a"
        }
    }
}
