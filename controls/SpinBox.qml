import QtQuick
import QtQuick.Templates as T
import org.orvik.tapestra as Tapestra
import org.orvik.tamsel.impl as Impl

T.SpinBox {
    id: control

    // A removed indicator leaves no room: the text then reaches that edge.
    readonly property real __downIndicatorWidth: control.down.indicator ? control.down.indicator.width : 0
    readonly property real __upIndicatorWidth: control.up.indicator ? control.up.indicator.width : 0
    readonly property real __leftIndicatorWidth: control.mirrored ? control.__upIndicatorWidth
                                                                  : control.__downIndicatorWidth
    readonly property real __rightIndicatorWidth: control.mirrored ? control.__downIndicatorWidth
                                                                   : control.__upIndicatorWidth

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitContentWidth + leftPadding + rightPadding,
                            up.implicitIndicatorWidth + down.implicitIndicatorWidth)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             implicitContentHeight + topPadding + bottomPadding,
                             up.implicitIndicatorHeight,
                             down.implicitIndicatorHeight)

    hoverEnabled: Application.styleHints.useHoverEffects

    // Editable like a text field, otherwise a button.
    Tapestra.Theme.colorSet: control.editable ? Tapestra.Theme.View : Tapestra.Theme.Button
    Tapestra.Theme.inherit: !control.background

    editable: true
    inputMethodHints: Qt.ImhDigitsOnly
    wheelEnabled: true

    padding: Tapestra.Units.mediumSpacing
    leftPadding: control.__leftIndicatorWidth
    rightPadding: control.__rightIndicatorWidth
    spacing: Tapestra.Units.mediumSpacing

    // Either way round, every value between the two ends can be typed.
    validator: IntValidator {
        locale: control.locale.name
        bottom: Math.min(control.from, control.to)
        top: Math.max(control.from, control.to)
    }

    down.indicator: Impl.SpinBoxIndicator {
        button: control.down
        alignment: Qt.AlignLeft
        mirrored: control.mirrored
    }

    // The field takes the focus and so is what assistive technology reads.
    contentItem: TextField {
        leftPadding: control.spacing
        rightPadding: control.spacing
        topPadding: 0
        bottomPadding: 0
        text: control.displayText
        font: control.font
        color: Tapestra.Theme.textColor
        selectionColor: Tapestra.Theme.highlightColor
        selectedTextColor: Tapestra.Theme.highlightedTextColor
        horizontalAlignment: Qt.AlignHCenter
        verticalAlignment: Qt.AlignVCenter
        readOnly: !control.editable
        validator: control.validator
        inputMethodHints: control.inputMethodHints
        selectByMouse: true
        background: null
        Accessible.name: control.Accessible.name
        Accessible.description: control.Accessible.description
    }

    up.indicator: Impl.SpinBoxIndicator {
        button: control.up
        alignment: Qt.AlignRight
        mirrored: control.mirrored
    }

    // The field holds the focus, so focus reached from the keyboard shows on it.
    background: Impl.TextEditBackground {
        control: control
        implicitWidth: 3 * Impl.Units.mediumControlHeight - 2 * Impl.Units.smallBorder
        implicitHeight: Impl.Units.mediumControlHeight
        visualFocus: control.visualFocus
                     || (!!control.contentItem && control.contentItem.activeFocus
                         && ((control.contentItem as T.TextField)?.focusReason === Qt.TabFocusReason
                             || (control.contentItem as T.TextField)?.focusReason === Qt.BacktabFocusReason
                             || (control.contentItem as T.TextField)?.focusReason === Qt.ShortcutFocusReason))
    }
}
