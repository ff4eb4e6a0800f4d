import QtQuick
import QtQuick.Templates as T
import org.orvik.tapestra as Tapestra
import org.orvik.tamsel.impl as Impl

// The radio button: a circle with a round mark that grows into place when checked.
Impl.StandardRectangle {
    id: indicator

    // The size first (binding order: impl/README.md).
    implicitHeight: Impl.Units.inlineControlHeight
    implicitWidth: indicator.implicitHeight

    property T.AbstractButton control: indicator.parent as T.AbstractButton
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

    readonly property bool __highlightBackground: {
        const control = indicator.control
        return !!control && (control.down || control.checked)
    }
    readonly property bool __highlightBorder: {
        const control = indicator.control
        return !!control && (control.down || control.checked || control.visualFocus || control.hovered)
    }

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
    radius: indicator.width / 2

    Tapestra.Theme.colorSet: Tapestra.Theme.Button
    Tapestra.Theme.inherit: false

    color: indicator.__highlightBackground ? Tapestra.Theme.alternateBackgroundColor : Tapestra.Theme.backgroundColor
    border.width: Impl.Units.smallBorder
    border.color: indicator.__highlightBorder ? Tapestra.Theme.focusColor : Impl.Theme.separatorColor()

    // Into the highlight only (the gate's form: impl/README.md).
    Behavior on color {
        enabled: targetValue !== undefined && indicator.__highlightBackground
        ColorAnimation {
            duration: Tapestra.Units.shortDuration
            easing.type: Easing.OutCubic
        }
    }
    Behavior on border.color {
        enabled: targetValue !== undefined && indicator.__highlightBorder
        ColorAnimation {
            duration: Tapestra.Units.shortDuration
            easing.type: Easing.OutCubic
        }
    }

    Impl.SmallBoxShadow {
        opacity: indicator.control?.down ? 0 : 1
        visible: !!indicator.control && enabled
        radius: indicator.radius
    }

    Impl.StandardRectangle {
        id: mark

        // Centred by geometry rather than an anchors object per button.
        x: (indicator.width - mark.width) / 2
        y: (indicator.height - mark.height) / 2
        // An odd size, so the centred dot has a centre pixel.
        implicitHeight: {
            let h = indicator.height * 0.4
            h -= h % 2
            return Math.round(h + 1)
        }
        implicitWidth: mark.implicitHeight
        radius: mark.height / 2
        // The circle's own colours: read through its theme, the mark attaches none.
        color: indicator.Tapestra.Theme.textColor
        visible: indicator.control?.checked ?? false
        // Checked, it grows from 0.8 to full size; unchecked, it is gone at once.
        // A behaviour never animates while its item is being made, so a button
        // created checked shows its mark at full size at once.
        scale: indicator.control?.checked ? 1 : 0.8

        Behavior on scale {
            enabled: targetValue !== undefined && (indicator.control?.checked ?? false)
            ScaleAnimator {
                duration: Tapestra.Units.shortDuration
                easing.type: Easing.OutQuad
            }
        }
    }

    Impl.FocusRect {
        baseRadius: indicator.radius
        visible: indicator.control?.visualFocus ?? false
    }
}
