import QtQuick
import QtQuick.Templates as T
import org.orvik.tapestra as Tapestra
import org.orvik.tamsel.impl as Impl

T.Pane {
    id: control

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            contentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             contentHeight + topPadding + bottomPadding)

    padding: Impl.Units.veryLargeSpacing

    background: Impl.StandardRectangle {
        color: Tapestra.Theme.backgroundColor
    }
}
