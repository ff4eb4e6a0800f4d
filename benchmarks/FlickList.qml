// The list figure's window: a list of check delegates that the benchmark steps through
// from the first to the last row.
import QtQuick
import QtQuick.Controls

Window {
    id: window

    property int count: 10000

    width: 400
    height: 600
    visible: true

    ListView {
        objectName: "list"
        anchors.fill: parent
        model: window.count
        delegate: CheckDelegate {
            required property int index

            width: ListView.view.width
            text: "Item " + index
            checked: index % 3 === 0
        }
    }
}
