import QtQuick
import QtQuick.Templates as T
import org.orvik.tapestra as Tapestra
import org.orvik.tamsel.impl as Impl

// The round knob of a slider, or of one end of a range slider, which passes
// that end's position and state.
Impl.StandardRectangle {
    id: handle

    property T.Control control: handle.parent as T.Control
    // A range slider passes its ends' own.
    property real position: handle.__slider?.position ?? 0
    property real visualPosition: handle.__slider?.visualPosition ?? 0
    property bool hovered: handle.control?.hovered ?? false
    property bool pressed: handle.__slider?.pressed ?? false
    property bool visualFocus: handle.control?.visualFocus ?? false
    property bool usePreciseHandle: false
    // No motion for the position a slider is created with.
    final property bool loaded: false

    readonly property T.Slider __slider: handle.control as T.Slider
    readonly property T.RangeSlider __rangeSlider: handle.control as T.RangeSlider
    readonly property bool __horizontal: handle.__slider?.horizontal ?? handle.__rangeSlider?.horizontal ?? false
    readonly property bool __vertical: handle.__slider?.vertical ?? handle.__rangeSlider?.vertical ?? false
    readonly property bool __highlightBorder: handle.pressed || handle.visualFocus || handle.hovered
    // The room the knob travels in along the slider's axis.
    readonly property real __travel: handle.__vertical
        ? (handle.control?.availableHeight ?? 0) - handle.height
        : (handle.control?.availableWidth ?? 0) - handle.width
    // The visual position the knob stands at: it glides after the value. Only the
    // position moves, so a resize or a change of padding places the knob at once.
    property real __shownPosition: handle.visualPosition
    // How far the knob still lags behind its value; the groove's fill keeps up by it.
    final readonly property real __lag: handle.__shownPosition - handle.visualPosition
    // The motion turns on once the event loop runs after the slider is made, so a
    // slider made at a position, or given one at once, does not glide there. The
    // first evaluation of this binding, at creation, calls its handler too.
    readonly property bool __hasControl: handle.control !== null

    on__HasControlChanged: Qt.callLater(handle.__load)
    function __load(): void {
        handle.loaded = handle.__hasControl
    }

    implicitWidth: handle.implicitHeight
    implicitHeight: Impl.Units.inlineControlHeight
    x: (handle.control?.leftPadding ?? 0) + (handle.__horizontal
        ? handle.__shownPosition * handle.__travel
        : ((handle.control?.availableWidth ?? 0) - handle.width) / 2)
    y: (handle.control?.topPadding ?? 0) + (handle.__vertical
        ? handle.__shownPosition * handle.__travel
        : ((handle.control?.availableHeight ?? 0) - handle.height) / 2)
    rotation: handle.__vertical && handle.usePreciseHandle ? -90 : 0
    radius: handle.height / 2
    // The knob shows its control's colours, so it reads the control's theme
    // rather than attaching one of its own.
    color: handle.control ? handle.control.Tapestra.Theme.backgroundColor : handle.Tapestra.Theme.backgroundColor
    border.width: Impl.Units.smallBorder
    border.color: !handle.__highlightBorder ? Impl.Theme.separatorColor()
                : handle.control ? handle.control.Tapestra.Theme.focusColor : handle.Tapestra.Theme.focusColor

    // Into the highlight only (the gate: impl/README.md).
    Behavior on border.color {
        enabled: targetValue !== undefined && handle.__highlightBorder
        ColorAnimation {
            duration: Tapestra.Units.shortDuration
            easing.type: Easing.OutCubic
        }
    }
    // Fingers jump; the mouse and keys glide at 800 pixels a second along the travel.
    Behavior on __shownPosition {
        enabled: handle.loaded && !Tapestra.Settings.hasTransientTouchInput
        SmoothedAnimation {
            duration: Tapestra.Units.longDuration
            velocity: 800 / Math.max(handle.__travel, 1)
        }
    }

    Impl.SmallBoxShadow {
        opacity: handle.pressed ? 0 : 1
        // The knob is its control's child: its own enabled is the control's.
        visible: handle.control !== null && handle.enabled
        radius: handle.radius
    }

    Impl.FocusRect {
        baseRadius: handle.radius
        visible: handle.visualFocus
    }

}
