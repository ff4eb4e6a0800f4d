import QtQuick
import QtQuick.Templates as T
import org.orvik.tapestra as Tapestra
import org.orvik.tamsel.impl as Impl

T.ToolBar {
    id: control

    // A bar that is neither header nor footer reports the template's default, Header.
    readonly property bool __isHeader: position === T.ToolBar.Header
    readonly property bool __isFooter: position === T.ToolBar.Footer

    Tapestra.Theme.colorSet: control.__isHeader ? Tapestra.Theme.Header : Tapestra.Theme.Window
    Tapestra.Theme.inherit: false

    spacing: Tapestra.Units.smallSpacing
    padding: Tapestra.Units.smallSpacing
    // Room for the separator on the side that faces the content. A background
    // without a separator gives plain paddings.
    topPadding: control.__isFooter ? control.__separatorHeight + verticalPadding : verticalPadding
    bottomPadding: control.__isHeader ? control.__separatorHeight + verticalPadding : verticalPadding

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            contentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             contentHeight + topPadding + bottomPadding)

    // The separator of the background in place, looked up by name on whatever
    // background the bar has: no typed form.
    readonly property real __separatorHeight: {
        const background = control.background
        // qmllint disable missing-property compiler
        return background && background.hasOwnProperty("separator") ? background.separator?.height ?? 0 : 0
        // qmllint enable missing-property compiler
    }

    background: Impl.StandardRectangle {
        property Item separator: Tapestra.Separator {
            parent: control.background
            visible: control.__isHeader || control.__isFooter
            width: parent?.width ?? 0
            y: control.__isFooter ? 0 : (parent?.height ?? 0) - height
        }

        implicitHeight: Impl.Units.mediumControlHeight + 2 * Tapestra.Units.smallSpacing
                        + (separator.visible ? separator.height : 0)
        color: control.Tapestra.Theme.backgroundColor
    }
}
