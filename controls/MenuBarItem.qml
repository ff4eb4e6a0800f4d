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

    // The mnemonic's shortcut (Impl.Theme), made at the first
    // sequence the control is given (the first change of an empty one).
    final property Shortcut __mnemonicShortcut: null
    Tapestra.MnemonicData.onSequenceChanged: {
        if (!controlRoot.__mnemonicShortcut)
            controlRoot.__mnemonicShortcut = Impl.Theme.createMnemonicShortcut(controlRoot, Impl.Theme.MnemonicAction.Click)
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
