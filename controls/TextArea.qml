pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Templates as T
import org.orvik.tapestra as Tapestra
import org.orvik.tamsel.impl as Impl

T.TextArea {
    id: control

    // Only focus reached from the keyboard shows the focus ring.
    readonly property bool visualFocus: control.activeFocus
        && (control.focusReason === Qt.TabFocusReason || control.focusReason === Qt.BacktabFocusReason
            || control.focusReason === Qt.ShortcutFocusReason)
    property real horizontalPadding: Impl.Units.mediumHorizontalPadding
    property real verticalPadding: control.padding

    // Grows with its longest line and its placeholder beyond the background's width.
    implicitWidth: Math.max(contentWidth + leftPadding + rightPadding,
                            implicitBackgroundWidth + leftInset + rightInset,
                            placeholder.implicitWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(contentHeight + topPadding + bottomPadding,
                             implicitBackgroundHeight + topInset + bottomInset,
                             placeholder.implicitHeight + topPadding + bottomPadding)

    padding: Tapestra.Units.mediumSpacing
    leftPadding: control.horizontalPadding
    rightPadding: control.horizontalPadding
    topPadding: control.verticalPadding
    bottomPadding: control.verticalPadding

    // Only an area without a background takes the colours around it.
    Tapestra.Theme.colorSet: Tapestra.Theme.View
    Tapestra.Theme.inherit: !control.background

    color: Tapestra.Theme.textColor
    selectionColor: Tapestra.Theme.highlightColor
    selectedTextColor: Tapestra.Theme.highlightedTextColor
    placeholderTextColor: Tapestra.Theme.disabledTextColor

    selectByMouse: true
    // Fingers select whole words.
    mouseSelectionMode: Tapestra.Settings.tabletMode ? TextEdit.SelectWords : TextEdit.SelectCharacters

    cursorDelegate: Impl.Theme.cursorDelegateComponent

    // Losing focus unloads the text-actions bar; in tablet mode gaining it loads
    // the bar, closed, so that a selection can open it at once.
    onActiveFocusChanged: {
        if (!control.activeFocus)
            mobileTextActionsToolBar.visible = false
        else if (Tapestra.Settings.tabletMode)
            mobileTextActionsToolBar.visible = true
    }

    // The bar is not loaded while the area lost focus and has not regained it in
    // tablet mode: then there is nothing to open.
    // Opened by its final visible property: a popup's open() is not final, so
    // a call to it could not be compiled.
    onSelectedTextChanged: {
        const bar = mobileTextActionsToolBar.item as T.Popup
        if (bar && Tapestra.Settings.tabletMode && control.selectedText.length > 0)
            bar.visible = true
    }

    onPressAndHold: event => {
        if (!Tapestra.Settings.tabletMode || !control.selectByMouse)
            return
        control.forceActiveFocus()
        control.cursorPosition = control.positionAt(event.x, event.y)
        control.selectWord()
        const bar = mobileTextActionsToolBar.item as T.Popup
        if (bar)
            bar.visible = true
    }

    Label {
        id: placeholder

        // As wide as its text, up to the room inside the paddings, and placed where
        // the control's own text stands: the label's alignment would not follow
        // mirroring set on the control alone.
        x: control.effectiveHorizontalAlignment === TextEdit.AlignRight
           ? control.width - control.rightPadding - placeholder.width
           : control.effectiveHorizontalAlignment === TextEdit.AlignHCenter
             ? control.leftPadding
               + Math.round((control.width - control.leftPadding - control.rightPadding - placeholder.width) / 2)
             : control.leftPadding
        y: control.topPadding
        width: Math.min(placeholder.implicitWidth, control.width - control.leftPadding - control.rightPadding)
        height: control.height - control.topPadding - control.bottomPadding
        text: control.placeholderText
        font: control.font
        color: control.placeholderTextColor
        // Its own theme would follow the control's: read that one instead of attaching another.
        linkColor: control.Tapestra.Theme.linkColor
        horizontalAlignment: control.horizontalAlignment
        verticalAlignment: control.verticalAlignment
        // A composition in progress hides it too; centred text would sit under the cursor.
        visible: control.length === 0 && control.preeditText === ""
                 && (!control.activeFocus || control.horizontalAlignment !== Qt.AlignHCenter)
        elide: Text.ElideRight
        renderType: control.renderType
    }

    Impl.CursorHandle {
        id: selectionStartHandle
        target: control
    }

    Impl.CursorHandle {
        id: selectionEndHandle
        target: control
        isSelectionEnd: true
    }

    MobileTextActionsToolBar {
        id: mobileTextActionsToolBar
        target: control
    }

    background: Impl.TextEditBackground {
        control: control
        implicitWidth: 200
        visualFocus: control.visualFocus
    }
}
