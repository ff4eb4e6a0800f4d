import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Templates as T
import org.orvik.tapestra as Tapestra
import org.orvik.tamsel.impl as Impl

T.Dialog {
    id: control

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            Math.ceil(contentWidth) + leftPadding + rightPadding,
                            implicitHeaderWidth,
                            implicitFooterWidth)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             Math.ceil(contentHeight) + topPadding + bottomPadding
                             + (implicitHeaderHeight > 0 ? implicitHeaderHeight + spacing : 0)
                             + (implicitFooterHeight > 0 ? implicitFooterHeight + spacing : 0))

    // A scroll view runs to the card's edges.
    padding: (control.contentItem as QQC2.ScrollView) ? 0 : Tapestra.Units.gridUnit
    margins: Tapestra.Units.gridUnit

    enter: Transition {
        NumberAnimation {
            property: "opacity"
            from: 0
            to: 1
            easing.type: Easing.InOutQuad
            duration: Tapestra.Units.longDuration
        }
    }
    exit: Transition {
        NumberAnimation {
            property: "opacity"
            from: 1
            to: 0
            easing.type: Easing.InOutQuad
            duration: Tapestra.Units.longDuration
        }
    }

    // Only the card takes the View colours; header, content and footer keep
    // the dialog's own.
    background: Tapestra.ShadowedRectangle {
        Tapestra.Theme.colorSet: Tapestra.Theme.View
        Tapestra.Theme.inherit: false

        color: Tapestra.Theme.backgroundColor
        radius: Tapestra.Units.cornerRadius
        shadow.size: radius * 2
        shadow.color: "#4d000000" // black at 30%
        shadow.yOffset: 1
        border.width: 1
        border.color: Tapestra.ColorUtils.linearInterpolation(Tapestra.Theme.backgroundColor, Tapestra.Theme.textColor,
                                                              Tapestra.Theme.frameContrast)
    }

    header: Tapestra.Heading {
        text: control.title
        level: 2
        // Reading the implicit width makes the label measure its natural width
        // from the start. Otherwise an eliding label reports a new implicit width
        // each time the closed dialog resizes it, while the dialog's own implicit
        // width is being written: a binding loop.
        visible: control.title !== "" && implicitWidth > 0
        elide: Text.ElideRight
        padding: Tapestra.Units.gridUnit
        bottomPadding: 0
    }

    // See-through: the card shows behind the buttons.
    footer: DialogButtonBox {
        visible: count > 0

        background: Item {
            // Marks the end of content that scrolls.
            Tapestra.Separator {
                visible: {
                    const pane = control.contentItem as T.Pane
                    if (pane)
                        return pane.height < pane.contentHeight
                    const flickable = control.contentItem as Flickable
                    // A flickable's content height is not final (list views override it).
                    // qmllint disable compiler
                    return flickable ? flickable.height < flickable.contentHeight : false
                    // qmllint enable compiler
                }
                width: parent.width
                anchors.top: parent.top
            }
        }
    }

    T.Overlay.modal: Component {
        Impl.OverlayModalBackground {}
    }
    T.Overlay.modeless: Component {
        Impl.OverlayDimBackground {}
    }
}
