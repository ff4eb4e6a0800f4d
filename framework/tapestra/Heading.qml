import QtQuick
import QtQuick.Templates as T

// A label in heading style: level 1 largest, level 5 the size of body text.
T.Label {
    property int level: 1

    // Level 1 to 5 as a factor of the default font's size.
    readonly property real __sizeFactor: level <= 1 ? 1.35 : level === 2 ? 1.2 : level === 3 ? 1.15 : level === 4 ? 1.1 : 1.0

    color: Theme.textColor
    linkColor: Theme.linkColor
    font: Theme.defaultFont.pointSize > 0
          ? Qt.font({ family: Theme.defaultFont.family, pointSize: Theme.defaultFont.pointSize * __sizeFactor,
                      weight: level <= 1 ? Font.Normal : Font.DemiBold })
          : Qt.font({ family: Theme.defaultFont.family, pixelSize: Math.round(Theme.defaultFont.pixelSize * __sizeFactor),
                      weight: level <= 1 ? Font.Normal : Font.DemiBold })
}
