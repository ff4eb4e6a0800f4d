pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Templates as T
import org.orvik.tapestra as Tapestra
import org.orvik.tamsel.impl as Impl

// The check box: a rounded square with a check mark or a partial mark that is
// uncovered from left to right when it appears.
Impl.StandardRectangle {
    id: indicator

    // The size first (binding order: impl/README.md).
    implicitHeight: Impl.Units.inlineControlHeight
    implicitWidth: indicator.implicitHeight

    property T.AbstractButton control: indicator.parent as T.AbstractButton
    // Menu items have no check state of their own and set this.
    final property int checkState: (indicator.control as T.CheckBox)?.checkState
                             ?? (indicator.control as T.CheckDelegate)?.checkState ?? Qt.Unchecked
    property int symbolSize: Impl.Units.symbolSize(Math.min(indicator.width, indicator.height))
    property bool mirrored: indicator.control?.mirrored ?? false
    // Whether the content shows anything: the toolkit gives the content item the whole
    // available width, so its width says nothing.
    readonly property bool controlHasContent: {
        const content = indicator.control?.contentItem
        if (!content)
            return false
        const layout = content as Impl.IconLabelLayout
        return layout ? layout.hasIcon || layout.hasLabel : content.implicitWidth > 0
    }

    // A delegate's whole row shows the press; its box does not fill as well.
    property bool highlightBackground: {
        const control = indicator.control
        return indicator.checkState !== Qt.Unchecked || (!!control?.down && !(control as T.CheckDelegate))
    }
    property bool highlightBorder: {
        const control = indicator.control
        return !!control && (control.down || indicator.checkState !== Qt.Unchecked
                             || !!(control as T.ItemDelegate)?.highlighted || !!(control as T.MenuItem)?.highlighted
                             || control.visualFocus || control.hovered)
    }
    // No reveal for the check state a control is created with.
    property bool loaded: false
    // What the shared reveal cover covers.
    final readonly property Item __checkmark: checkmark

    visible: indicator.control?.checkable ?? false
    // Centred when there is no content beside it, else at the leading padding edge.
    x: {
        const control = indicator.control
        if (!control)
            return 0
        if (!indicator.controlHasContent)
            return control.leftPadding + (control.availableWidth - indicator.width) / 2
        return indicator.mirrored ? control.width - indicator.width - control.rightPadding : control.leftPadding
    }
    y: {
        const control = indicator.control
        return control ? control.topPadding + (control.availableHeight - indicator.height) / 2 : 0
    }

    Tapestra.Theme.colorSet: Tapestra.Theme.Button
    Tapestra.Theme.inherit: false

    color: indicator.highlightBackground ? Tapestra.Theme.alternateBackgroundColor : Tapestra.Theme.backgroundColor
    radius: Impl.Units.smallRadius
    border.width: Impl.Units.smallBorder
    border.color: indicator.highlightBorder ? Tapestra.Theme.focusColor : Impl.Theme.separatorColor()

    // Into the highlight only (the gate's form: impl/README.md).
    Behavior on color {
        enabled: targetValue !== undefined && indicator.highlightBackground
        ColorAnimation {
            duration: Tapestra.Units.shortDuration
            easing.type: Easing.OutCubic
        }
    }
    Behavior on border.color {
        enabled: targetValue !== undefined && indicator.highlightBorder
        ColorAnimation {
            duration: Tapestra.Units.shortDuration
            easing.type: Easing.OutCubic
        }
    }

    Impl.SmallBoxShadow {
        opacity: indicator.control?.down ? 0 : 1
        visible: indicator.control?.enabled ?? false
        radius: indicator.radius
    }

    // The marks take the box's own colours: read through its theme, they attach none.
    Impl.PaintedSymbol {
        id: checkmark

        // Centred by geometry rather than an anchors object per box. The pen's
        // width on each side keeps the stroke whole and on whole pixels.
        x: (indicator.width - checkmark.width) / 2
        y: (indicator.height - checkmark.height) / 2
        width: checkmark.height
        height: indicator.symbolSize + 2 * checkmark.penWidth
        color: indicator.Tapestra.Theme.textColor
        symbolType: Impl.PaintedSymbol.Checkmark
        visible: indicator.checkState === Qt.Checked
    }

    // Few boxes are ever partially checked: the three squares exist only while one is.
    Loader {
        id: partialCheckmark

        x: (indicator.width - partialCheckmark.width) / 2
        y: (indicator.height - partialCheckmark.height) / 2
        width: indicator.symbolSize
        height: 2
        active: indicator.checkState === Qt.PartiallyChecked
        visible: partialCheckmark.active

        // One component for every box of the application (kept by Impl.Theme).
        sourceComponent: Impl.Theme.partialCheckComponent
    }

    Impl.FocusRect {
        baseRadius: indicator.radius
        visible: indicator.control?.visualFocus ?? false
    }

    // Covers the mark in the box's own (possibly animating) fill and shrinks toward
    // its right edge, so the mark shows from left to right. Made at the first
    // reveal and kept (most boxes are never checked by hand); from then on it
    // starts each reveal itself. One component for the application (Impl.Theme).
    Loader {
        id: reveal

        active: false
        visible: reveal.active
        sourceComponent: Impl.Theme.checkRevealComponent
    }

    // The first change into a mark, after creation, makes the cover.
    onCheckStateChanged: {
        if (!indicator.loaded || Tapestra.Settings.isMobile
                || (indicator.checkState !== Qt.Checked && indicator.checkState !== Qt.PartiallyChecked))
            return
        reveal.active = true
    }
    Component.onCompleted: indicator.loaded = true
}
