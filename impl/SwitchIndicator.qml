import QtQuick
import QtQuick.Templates as T
import org.orvik.tapestra as Tapestra
import org.orvik.tamsel.impl as Impl

// The switch: a rounded track, a fill from the track's start to the handle's
// centre, and a round handle at the control's visual position.
Item {
    id: indicator

    // The size first (binding order: impl/README.md).
    implicitHeight: Impl.Units.inlineControlHeight
    implicitWidth: indicator.implicitHeight * 2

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

    // Only the switch templates have a visual position.
    readonly property real __visualPosition: (indicator.control as T.Switch)?.visualPosition
                                             ?? (indicator.control as T.SwitchDelegate)?.visualPosition ?? 0
    // The template mirrors the visual position with the layout, so the track
    // starts on the right then; this is the control's mirroring, not the placement's.
    readonly property bool __fillFromRight: indicator.control?.mirrored ?? false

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

    // The parts read their colours through this theme: they attach none of their own.
    Tapestra.Theme.colorSet: Tapestra.Theme.Button
    Tapestra.Theme.inherit: false

    Impl.StandardRectangle {
        id: background

        // Inset on every side by a sixth of the height, by geometry rather than an
        // anchors object per switch.
        readonly property real __margin: Math.floor(indicator.height / 6)

        x: background.__margin
        y: background.__margin
        width: indicator.width - 2 * background.__margin
        height: indicator.height - 2 * background.__margin
        radius: background.height / 2
        color: indicator.Tapestra.Theme.backgroundColor
        border.width: Impl.Units.smallBorder
        border.color: Impl.Theme.separatorColor()
    }

    // Bound to the handle's centre, so it follows the handle's motion frame by frame.
    // Geometry, not anchors: an application that mirrors its whole window would
    // mirror the anchors a second time, on top of the mirrored visual position.
    Impl.StandardRectangle {
        id: fillEffectRect

        readonly property real __handleCentre: handle.x + handle.width / 2

        x: indicator.__fillFromRight ? fillEffectRect.__handleCentre : background.x
        y: background.y
        width: indicator.__fillFromRight ? background.x + background.width - fillEffectRect.__handleCentre
                                         : fillEffectRect.__handleCentre - background.x
        height: background.height
        visible: fillEffectRect.width > handle.width / 2
        radius: fillEffectRect.height / 2
        color: indicator.Tapestra.Theme.alternateBackgroundColor
        border.width: Impl.Units.smallBorder
        border.color: indicator.Tapestra.Theme.focusColor
    }

    Impl.StandardRectangle {
        id: handle

        readonly property bool __highlightBorder: {
            const control = indicator.control
            return !!control && (control.down || control.visualFocus || control.hovered)
        }
        // No motion for the position a switch is created with.
        property bool loaded: false

        // The position, which reads the width, before it (binding order: impl/README.md).
        x: Math.max(0, Math.min(indicator.width - handle.width,
                                indicator.__visualPosition * indicator.width - handle.width / 2))
        width: handle.height
        height: indicator.height
        radius: handle.height / 2
        color: indicator.Tapestra.Theme.backgroundColor
        border.width: Impl.Units.smallBorder
        border.color: handle.__highlightBorder ? indicator.Tapestra.Theme.focusColor : Impl.Theme.separatorColor()

        // Into the highlight only (the gate's form: impl/README.md).
        Behavior on border.color {
            enabled: targetValue !== undefined && handle.__highlightBorder
            ColorAnimation {
                duration: Tapestra.Units.shortDuration
                easing.type: Easing.OutCubic
            }
        }
        // Not gated on touch input: the switch glides for fingers too. Off with the
        // desktop's animations: at a duration of 0 the smoothed animation would still
        // glide at its default velocity.
        Behavior on x {
            enabled: handle.loaded && Tapestra.Units.shortDuration > 0
            SmoothedAnimation {
                duration: Tapestra.Units.shortDuration
            }
        }

        Impl.SmallBoxShadow {
            opacity: indicator.control?.down ? 0 : 1
            visible: indicator.control?.enabled ?? false
            radius: handle.radius
        }

        // The focus ring, made the first time the switch has keyboard focus and kept:
        // few switches ever have focus. From its type, so that no handle holds a
        // component; a component's createObject has no final form to call.
        final readonly property bool __visualFocus: indicator.control?.visualFocus ?? false
        final property Impl.FocusRect focusRing: null
        on__VisualFocusChanged: {
            if (!handle.__visualFocus || handle.focusRing)
                return
            // qmllint disable compiler
            handle.focusRing = Qt.createComponent("org.orvik.tamsel.impl", "FocusRect", Component.PreferSynchronous,
                                                  handle).createObject(handle, {
                baseRadius: Qt.binding(() => handle.radius),
                visible: Qt.binding(() => handle.__visualFocus)
            }) as Impl.FocusRect
            // qmllint enable compiler
        }

        Component.onCompleted: handle.loaded = true
    }
}
