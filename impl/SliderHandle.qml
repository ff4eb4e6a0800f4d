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
    property bool loaded: false

    // The knob shows its control's colours, so it reads the control's theme
    // rather than attaching one of its own.
    readonly property Tapestra.Theme __theme: handle.control ? handle.control.Tapestra.Theme : handle.Tapestra.Theme
    readonly property T.Slider __slider: handle.control as T.Slider
    readonly property T.RangeSlider __rangeSlider: handle.control as T.RangeSlider
    readonly property bool __horizontal: handle.__slider?.horizontal ?? handle.__rangeSlider?.horizontal ?? false
    readonly property bool __vertical: handle.__slider?.vertical ?? handle.__rangeSlider?.vertical ?? false
    readonly property bool __highlightBorder: handle.pressed || handle.visualFocus || handle.hovered
    readonly property bool __smoothMotion: handle.loaded && !Tapestra.Settings.hasTransientTouchInput

    implicitWidth: handle.implicitHeight
    implicitHeight: Impl.Units.inlineControlHeight
    // The visual position is mirrored already.
    LayoutMirroring.enabled: false
    x: (handle.control?.leftPadding ?? 0) + (handle.__horizontal
        ? handle.visualPosition * ((handle.control?.availableWidth ?? 0) - handle.width)
        : ((handle.control?.availableWidth ?? 0) - handle.width) / 2)
    y: (handle.control?.topPadding ?? 0) + (handle.__vertical
        ? handle.visualPosition * ((handle.control?.availableHeight ?? 0) - handle.height)
        : ((handle.control?.availableHeight ?? 0) - handle.height) / 2)
    rotation: handle.__vertical && handle.usePreciseHandle ? -90 : 0
    radius: handle.height / 2
    color: handle.__theme.backgroundColor
    border.width: Impl.Units.smallBorder
    border.color: handle.__highlightBorder ? handle.__theme.focusColor : Impl.Theme.separatorColor()

    // Into the highlight only. Reading targetValue re-evaluates the gate at the
    // write itself, in the new state, whatever order the bindings run in.
    Behavior on border.color {
        enabled: targetValue !== undefined && handle.__highlightBorder
        ColorAnimation {
            duration: Tapestra.Units.shortDuration
            easing.type: Easing.OutCubic
        }
    }
    // Fingers jump; the mouse and keys glide, together with the groove's fill.
    Behavior on x {
        enabled: handle.__smoothMotion
        SmoothedAnimation {
            duration: Tapestra.Units.longDuration
            velocity: 800
        }
    }
    Behavior on y {
        enabled: handle.__smoothMotion
        SmoothedAnimation {
            duration: Tapestra.Units.longDuration
            velocity: 800
        }
    }

    Impl.SmallBoxShadow {
        opacity: handle.pressed ? 0 : 1
        visible: handle.control?.enabled ?? false
        radius: handle.radius
    }

    Impl.FocusRect {
        baseRadius: handle.radius
        visible: handle.visualFocus
    }

    // The template places the handle just after the slider completes; glide only after that.
    Timer {
        interval: 1
        running: true
        onTriggered: handle.loaded = true
    }
}
