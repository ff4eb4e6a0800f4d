import QtQuick
import QtQuick.Templates as T

T.AbstractButton {
    id: control

    // The application supplies content, background and indicator; size to the first two.
    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             implicitContentHeight + topPadding + bottomPadding)
}
