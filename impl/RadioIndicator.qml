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
    // At rest the separator of its own Button colours: the window's separator hardly shows
    // on the button fill of a dark scheme.
    border.color: indicator.__highlightBorder ? Tapestra.Theme.focusColor
                  : Impl.Theme.separatorColorHelper(Tapestra.Theme.backgroundColor, Tapestra.Theme.textColor, 0.3)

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

    // The mark, made the first time the button is checked, and the focus ring, made
    // the first time it has keyboard focus; both are kept. Most buttons of a group
    // are never checked, and few ever have focus.
    final readonly property bool __checked: indicator.control?.checked ?? false
    final readonly property bool __visualFocus: indicator.control?.visualFocus ?? false
    final property Item __mark: null
    final property Impl.FocusRect __focusRing: null
    // A mark made while the indicator is being made shows at full size at once.
    property bool __completed: false
    Component.onCompleted: indicator.__completed = true

    // From the types, so that no indicator holds a component; a component's
    // createObject has no final form to call.
    on__CheckedChanged: {
        if (!indicator.__checked || indicator.__mark)
            return
        // qmllint disable compiler
        const mark = Qt.createComponent("org.orvik.tamsel.impl", "RadioIndicator.Mark", Component.PreferSynchronous,
                                        indicator).createObject(indicator, {
            control: Qt.binding(() => indicator.control),
            __grown: !indicator.__completed
        }) as Mark
        // qmllint enable compiler
        indicator.__mark = mark
        mark.__grown = true
    }
    on__VisualFocusChanged: {
        if (indicator.__visualFocus && !indicator.__focusRing)
            indicator.__focusRing = Impl.Theme.createFocusRing(indicator, function(): real { return indicator.radius },
                                                               function(): bool { return indicator.__visualFocus })
    }

    // Reads the indicator as its parent, and its control: an inline component made
    // from its type cannot name the type that holds it.
    component Mark: Impl.StandardRectangle {
        id: mark

        required property T.AbstractButton control
        readonly property Impl.StandardRectangle __indicator: mark.parent as Impl.StandardRectangle
        readonly property bool __checked: mark.control?.checked ?? false
        // False while the mark shows the size it grows from, as it is made.
        final property bool __grown: false

        // Centred by geometry rather than an anchors object per button.
        x: ((mark.__indicator?.width ?? 0) - mark.width) / 2
        y: ((mark.__indicator?.height ?? 0) - mark.height) / 2
        // An odd size, so the centred dot has a centre pixel.
        implicitHeight: {
            let h = (mark.__indicator?.height ?? 0) * 0.4
            h -= h % 2
            return Math.round(h + 1)
        }
        implicitWidth: mark.implicitHeight
        radius: mark.height / 2
        // The circle's own colours: read through its theme, the mark attaches none.
        color: mark.__indicator?.Tapestra.Theme.textColor ?? "transparent"
        visible: mark.__checked
        // Checked, it grows from 0.8 to full size; unchecked, it is gone at once.
        scale: mark.__grown && mark.__checked ? 1 : 0.8

        Behavior on scale {
            enabled: targetValue !== undefined && mark.__checked
            ScaleAnimator {
                duration: Tapestra.Units.shortDuration
                easing.type: Easing.OutQuad
            }
        }
    }
}
