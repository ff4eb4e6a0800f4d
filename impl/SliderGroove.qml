import QtQuick
import QtQuick.Templates as Templates
import org.orvik.tapestra as Tapestra
import org.orvik.tamsel.impl as Impl

// The groove of sliders and range sliders, with the fill between the start
// and end positions. It runs from handle centre to handle centre at the two
// ends of the travel, one groove radius further, so its round ends lie under
// the handles.
Impl.StandardRectangle {
    id: groove

    // No default: the slider sets it.
    property Templates.Control control
    readonly property Templates.Slider __slider: groove.control as Templates.Slider
    readonly property Templates.RangeSlider __rangeSlider: groove.control as Templates.RangeSlider

    property real startPosition: groove.__rangeSlider?.first.position ?? 0
    property real endPosition: groove.__rangeSlider?.second.position ?? groove.__slider?.position ?? 0
    readonly property bool isRangeSlider: groove.__rangeSlider !== null
    readonly property Item __firstHandle: groove.isRangeSlider ? groove.__rangeSlider.first.handle
                                                               : groove.__slider?.handle ?? null
    readonly property Item __secondHandle: groove.isRangeSlider ? groove.__rangeSlider.second.handle
                                                                : groove.__firstHandle
    readonly property real handleWidth: groove.__firstHandle?.width ?? 0
    readonly property real handleHeight: groove.__firstHandle?.height ?? 0
    readonly property real secondHandleWidth: groove.__secondHandle?.width ?? 0
    readonly property real secondHandleHeight: groove.__secondHandle?.height ?? 0
    readonly property bool horizontal: groove.__rangeSlider?.horizontal ?? groove.__slider?.horizontal ?? false
    readonly property bool vertical: groove.__rangeSlider?.vertical ?? groove.__slider?.vertical ?? false

    // The template mirrors the handles of a horizontal slider, so the fill
    // then runs from the right end to meet them.
    readonly property bool __fillFromRight: groove.horizontal && (groove.control?.mirrored ?? false)

    x: (groove.control?.leftPadding ?? 0) + (groove.horizontal
        ? (groove.control?.mirrored ? groove.secondHandleWidth : groove.handleWidth) / 2 - groove.radius
        : ((groove.control?.availableWidth ?? 0) - groove.width) / 2)
    y: (groove.control?.topPadding ?? 0) + (groove.vertical
        ? groove.secondHandleHeight / 2 - groove.radius
        : ((groove.control?.availableHeight ?? 0) - groove.height) / 2)
    implicitWidth: groove.horizontal ? 200 : Impl.Units.grooveHeight
    implicitHeight: groove.vertical ? 200 : Impl.Units.grooveHeight
    width: groove.horizontal
           ? (groove.control?.availableWidth ?? 0) - groove.handleWidth / 2 - groove.secondHandleWidth / 2
             + Impl.Units.grooveHeight
           : groove.implicitWidth
    height: groove.vertical
            ? (groove.control?.availableHeight ?? 0) - groove.handleHeight / 2 - groove.secondHandleHeight / 2
              + Impl.Units.grooveHeight
            : groove.implicitHeight
    radius: Impl.Units.grooveHeight / 2
    // The groove and its fill show the control's colours, so they read the
    // control's theme rather than attaching one each.
    color: groove.control ? groove.control.Tapestra.Theme.backgroundColor : groove.Tapestra.Theme.backgroundColor
    border.width: Impl.Units.smallBorder
    border.color: Impl.Theme.separatorColor()

    Impl.StandardRectangle {
        id: fill

        // The style's handles glide after the value; the fill's ends move with
        // them by as much as they still lag, so both use one motion.
        readonly property Impl.SliderHandle __startHandle: groove.isRangeSlider
            ? groove.__firstHandle as Impl.SliderHandle : null
        readonly property Impl.SliderHandle __endHandle: groove.__secondHandle as Impl.SliderHandle
        // Distances of the fill's ends from the groove's start and end, over the travel
        // of a handle's centre: the groove less one groove height. A handle's visual
        // position, and so its lag, runs against the position right to left and upward.
        readonly property real __startMargin: (groove.startPosition
            + (groove.vertical || groove.__fillFromRight ? -1 : 1) * (fill.__startHandle?.__lag ?? 0))
            * ((groove.horizontal ? groove.width : groove.height) - Impl.Units.grooveHeight)
        readonly property real __endMargin: (1 - groove.endPosition
            - (groove.vertical || groove.__fillFromRight ? -1 : 1) * (fill.__endHandle?.__lag ?? 0))
            * ((groove.horizontal ? groove.width : groove.height) - Impl.Units.grooveHeight)
        // Moves once the handle at its end does.
        readonly property bool loaded: fill.__endHandle?.loaded ?? false

        // Placed by geometry, not by anchor margins: an application that mirrors its
        // whole window would mirror the margins a second time.
        x: !groove.horizontal ? 0 : groove.__fillFromRight ? fill.__endMargin : fill.__startMargin
        y: groove.vertical ? fill.__endMargin : 0
        width: groove.horizontal ? groove.width - fill.__startMargin - fill.__endMargin : groove.width
        height: groove.vertical ? groove.height - fill.__startMargin - fill.__endMargin : groove.height
        radius: groove.radius
        color: groove.control ? groove.control.Tapestra.Theme.alternateBackgroundColor
                              : groove.Tapestra.Theme.alternateBackgroundColor
        border.width: Impl.Units.smallBorder
        border.color: groove.control ? groove.control.Tapestra.Theme.focusColor : groove.Tapestra.Theme.focusColor
    }
}
