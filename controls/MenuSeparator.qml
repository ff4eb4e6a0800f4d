import QtQuick
import QtQuick.Templates as T
import org.orvik.tapestra as Tapestra

T.MenuSeparator {
    id: control

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             implicitContentHeight + topPadding + bottomPadding)

    hoverEnabled: false
    focusPolicy: Qt.NoFocus

    // Half a small spacing above and below, unrounded: the line and its gaps add
    // up to one small spacing plus the line.
    topPadding: Tapestra.Units.smallSpacing * 0.5
    bottomPadding: Tapestra.Units.smallSpacing * 0.5

    contentItem: Tapestra.Separator {
        implicitWidth: Tapestra.Units.gridUnit * 8
        implicitHeight: 1
    }
}
