import QtQuick
import QtQuick.Templates as T
import org.orvik.tapestra as Tapestra
import org.orvik.tamsel.impl as Impl

T.MenuBarItem {
    id: controlRoot

    topPadding: Tapestra.Units.smallSpacing
    bottomPadding: Tapestra.Units.smallSpacing
    leftPadding: Tapestra.Units.largeSpacing
    rightPadding: Tapestra.Units.largeSpacing

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             implicitContentHeight + topPadding + bottomPadding,
                             implicitIndicatorHeight + topPadding + bottomPadding)

    // Lights up under the pointer whatever the platform's hover hint says.
    hoverEnabled: true

    Tapestra.MnemonicData.enabled: enabled && visible
    Tapestra.MnemonicData.controlType: Tapestra.MnemonicData.MenuItem
    Tapestra.MnemonicData.label: text

    // A disabled or hidden item has no sequence, so its mnemonic does nothing.
    // An explicit "&x" in the text is left to the template's own mnemonic handling;
    // "&&" stands for a literal ampersand and names no mnemonic.
    Shortcut {
        sequence: controlRoot.Tapestra.MnemonicData.sequence
        enabled: controlRoot.text.indexOf("&") < 0 || !/(^|[^&])(&&)*&[^&]/.test(controlRoot.text)
        onActivated: controlRoot.clicked()
    }

    contentItem: Label {
        text: controlRoot.Tapestra.MnemonicData.richTextLabel
        font: controlRoot.font
        // The item's colours, read through it: the label needs no theme of its own.
        color: controlRoot.hovered && !controlRoot.pressed ? controlRoot.Tapestra.Theme.highlightedTextColor
                                                            : controlRoot.Tapestra.Theme.textColor
        linkColor: controlRoot.Tapestra.Theme.linkColor
        elide: Text.ElideRight
        visible: !!controlRoot.text
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }

    background: Impl.StandardRectangle {
        implicitWidth: 40
        implicitHeight: Tapestra.Units.gridUnit + 2 * Tapestra.Units.smallSpacing
        color: controlRoot.Tapestra.Theme.highlightColor
        opacity: controlRoot.down || controlRoot.highlighted ? 0.7 : 0

        Behavior on opacity {
            NumberAnimation {
                duration: Tapestra.Units.shortDuration
            }
        }
    }
}
