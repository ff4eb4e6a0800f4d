pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls

// A page shows its sample twice, side by side in columns of equal width: as it is
// and disabled.
ScrollView {
    id: page

    required property Component sample

    readonly property int margin: 16
    readonly property int gap: 24
    readonly property real columnWidth: Math.floor((page.availableWidth - 2 * page.margin - page.gap) / 2)

    contentWidth: availableWidth
    contentHeight: halves.y + halves.height + page.margin

    Row {
        id: halves
        x: page.margin
        y: 12
        spacing: page.gap

        Repeater {
            model: [qsTr("Enabled"), qsTr("Disabled")]
            delegate: Column {
                id: half
                required property string modelData
                required property int index
                width: page.columnWidth
                spacing: 8

                Label {
                    text: half.modelData
                    font.bold: true
                }
                Loader {
                    width: half.width
                    sourceComponent: page.sample
                    enabled: half.index === 0
                }
            }
        }
    }
}
