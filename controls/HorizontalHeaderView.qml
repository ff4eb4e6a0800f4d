pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Templates as T
import org.orvik.tamsel.impl as Impl

// Fixed light cells with dark text under every colour scheme.
T.HorizontalHeaderView {
    id: control

    // The natural height of the tallest cell made so far: its text and paddings.
    property real __cellHeight: 0

    implicitWidth: control.syncView ? control.syncView.width : 0
    // From the cells' natural height, not from the content height: the cells
    // stretch to the header, so that would feed the height back into itself.
    // At least 1, or the view makes no cells to measure.
    implicitHeight: Math.max(1, control.__cellHeight)

    delegate: Impl.StandardRectangle {
        id: cell

        required property var model
        required property var modelData
        readonly property real cellPadding: 8
        readonly property real __naturalHeight: text.implicitHeight + 2 * cell.cellPadding

        implicitWidth: text.implicitWidth + 2 * cell.cellPadding
        implicitHeight: Math.max(control.height, cell.__naturalHeight)
        color: "#f6f6f6"
        border.color: "#e4e4e4"

        on__NaturalHeightChanged: control.__cellHeight = Math.max(control.__cellHeight, cell.__naturalHeight)
        Component.onCompleted: control.__cellHeight = Math.max(control.__cellHeight, cell.__naturalHeight)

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
