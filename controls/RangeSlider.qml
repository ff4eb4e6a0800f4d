import QtQuick
import QtQuick.Templates as T
import org.orvik.tapestra as Tapestra
import org.orvik.tamsel.impl as Impl

T.RangeSlider {
    id: control

    // Fingers need room around the groove.
    padding: Tapestra.Settings.tabletMode ? Tapestra.Units.mediumSpacing : 0

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            Math.max(first.implicitHandleWidth, second.implicitHandleWidth)
                            + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             Math.max(first.implicitHandleHeight, second.implicitHandleHeight)
                             + topPadding + bottomPadding)

    Tapestra.Theme.colorSet: Tapestra.Theme.Button
    Tapestra.Theme.inherit: false

    // Each knob lights up for its own hover and press, and shows its focus
    // frame whenever it holds the focus.
    first.handle: Impl.SliderHandle {
        control: control
        position: control.first.position
        visualPosition: control.first.visualPosition
        hovered: control.first.hovered
        pressed: control.first.pressed
        visualFocus: activeFocus
    }
    second.handle: Impl.SliderHandle {
        control: control
        position: control.second.position
        visualPosition: control.second.visualPosition
        hovered: control.second.hovered
        pressed: control.second.pressed
        visualFocus: activeFocus
    }

    background: Impl.SliderGroove {
        control: control
        startPosition: control.first.position
        endPosition: control.second.position
    }
}
