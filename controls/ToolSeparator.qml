import QtQuick
import QtQuick.Templates as T
import org.orvik.tapestra as Tapestra
import org.orvik.tamsel.impl as Impl

T.ToolSeparator {
    id: control

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             implicitContentHeight + topPadding + bottomPadding)

    hoverEnabled: false
    focusPolicy: Qt.NoFocus

    // As long as a medium-height control beside it.
    contentItem: Tapestra.Separator {
        readonly property int defaultHeight: Impl.Units.mediumControlHeight

        implicitWidth: control.vertical ? 1 : defaultHeight
        implicitHeight: control.vertical ? defaultHeight : 1
    }
}
