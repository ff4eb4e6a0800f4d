import QtQuick
import QtQuick.Templates as T
import org.orvik.tapestra as Tapestra
import org.orvik.tamsel.impl as Impl

T.Slider {
    id: control

    // Fingers need room around the groove.
    padding: Tapestra.Settings.tabletMode ? Tapestra.Units.mediumSpacing : 0

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitHandleWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             implicitHandleHeight + topPadding + bottomPadding)

    Tapestra.Theme.colorSet: Tapestra.Theme.Button
    Tapestra.Theme.inherit: false

    hoverEnabled: Application.styleHints.useHoverEffects

    handle: Impl.SliderHandle {
        control: control
    }

    // The fill lives in the background: the content item stays free for applications.
    background: Impl.SliderGroove {
        control: control
        startPosition: 0
        endPosition: control.position
    }
}
