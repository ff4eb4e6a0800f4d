import QtQuick
import QtQuick.Templates as T
import org.orvik.tapestra as Tapestra
import org.orvik.tamsel.impl as Impl

T.MenuBar {
    id: controlRoot

    // The Header colours wherever the bar stands.
    Tapestra.Theme.colorSet: Tapestra.Theme.Header
    Tapestra.Theme.inherit: false

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            contentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             contentHeight + topPadding + bottomPadding)

    delegate: MenuBarItem {}

    contentItem: Row {
        spacing: controlRoot.spacing

        Repeater {
            model: controlRoot.contentModel
        }
    }

    background: Impl.StandardRectangle {
        color: controlRoot.Tapestra.Theme.backgroundColor
    }
}
