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
        // The separator of the track's own Button colours, as the check box's frame.
        border.color: Impl.Theme.separatorColorHelper(indicator.Tapestra.Theme.backgroundColor,
                                                      indicator.Tapestra.Theme.textColor, 0.3)
    }

    // The fill, made the first time the handle leaves the track's start far enough
    // for it to show, and kept: a switch that is never turned on makes none. From its
    // type, so that no indicator holds a component; a component's createObject has no
    // final form to call.
    final property Impl.StandardRectangle fill: null
    readonly property bool __fillShown: {
        const centre = handle.x + handle.width / 2
        const length = indicator.__fillFromRight ? background.x + background.width - centre : centre - background.x
        return length > handle.width / 2
    }
    on__FillShownChanged: {
        if (!indicator.__fillShown || indicator.fill)
            return
        // qmllint disable compiler
        indicator.fill = Qt.createComponent("org.orvik.tamsel.impl", "SwitchIndicator.Fill", Component.PreferSynchronous,
                                            indicator).createObject(indicator, {
            track: background,
            handle: handle,
            fromRight: Qt.binding(() => indicator.__fillFromRight)
        }) as Fill
        // qmllint enable compiler
    }

    Impl.StandardRectangle {
        id: handle

        // Over the fill, which is made after it.
        z: 1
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
            visible: !!indicator.control && enabled
            radius: handle.radius
        }

        // The focus ring, made the first time the switch has keyboard focus and kept:
        // few switches ever have focus.
        final readonly property bool __visualFocus: indicator.control?.visualFocus ?? false
        final property Impl.FocusRect focusRing: null
        on__VisualFocusChanged: {
            if (handle.__visualFocus && !handle.focusRing)
                handle.focusRing = Impl.Theme.createFocusRing(handle, function(): real { return handle.radius },
                                                              function(): bool { return handle.__visualFocus })
        }

        Component.onCompleted: handle.loaded = true
    }

    // Bound to the handle's centre, so it follows the handle's motion frame by frame.
    // Geometry, not anchors: an application that mirrors its whole window would
    // mirror the anchors a second time, on top of the mirrored visual position.
    component Fill: Impl.StandardRectangle {
        id: fillEffectRect

        required property Impl.StandardRectangle track
        required property Impl.StandardRectangle handle
        required property bool fromRight
        readonly property real __handleCentre: fillEffectRect.handle.x + fillEffectRect.handle.width / 2
        // The indicator's colours, read through its theme.
        readonly property Item __indicator: fillEffectRect.parent

        x: fillEffectRect.fromRight ? fillEffectRect.__handleCentre : fillEffectRect.track.x
        y: fillEffectRect.track.y
        width: fillEffectRect.fromRight ? fillEffectRect.track.x + fillEffectRect.track.width - fillEffectRect.__handleCentre
                                        : fillEffectRect.__handleCentre - fillEffectRect.track.x
        height: fillEffectRect.track.height
        visible: fillEffectRect.width > fillEffectRect.handle.width / 2
        radius: fillEffectRect.height / 2
        color: fillEffectRect.__indicator?.Tapestra.Theme.alternateBackgroundColor ?? "transparent"
        border.width: Impl.Units.smallBorder
        border.color: fillEffectRect.__indicator?.Tapestra.Theme.focusColor ?? "transparent"
    }
}
