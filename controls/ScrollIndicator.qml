import QtQuick
import QtQuick.Templates as T
import org.orvik.tamsel.impl as Impl

T.ScrollIndicator {
    id: control

    // Above the content it follows, even content created after the indicator.
    z: 9999

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             implicitContentHeight + topPadding + bottomPadding)

    visible: size < 1
    minimumSize: orientation === Qt.Horizontal ? height / width : width / height
    padding: Impl.Units.verySmallSpacing

    contentItem: Impl.ScrollHandle {
        control: control
    }
}
