import QtQuick
import QtQuick.Templates as T
import org.orvik.tapestra as Tapestra
import org.orvik.tamsel.impl as Impl

// One step button of a spin box: an arrow, a separator toward the text and a
// highlight that shows on press and fades after release. It reads the spin
// box's up or down object, not the control.
Item {
    id: indicator

    property QtObject button: null
    property bool mirrored: false
    property int alignment: Qt.AlignLeft
    property bool leftAligned: indicator.alignment === Qt.AlignLeft
    property bool rightAligned: indicator.alignment === Qt.AlignRight
    property real leftRadius: indicator.__onLeft ? Impl.Units.smallRadius : 0
    property real rightRadius: indicator.__onRight ? Impl.Units.smallRadius : 0

    // Mirroring swaps the ends.
    readonly property bool __onLeft: (indicator.leftAligned && !indicator.mirrored)
                                     || (indicator.rightAligned && indicator.mirrored)
    readonly property bool __onRight: (indicator.rightAligned && !indicator.mirrored)
                                      || (indicator.leftAligned && indicator.mirrored)
    // The spin box's up and down objects are of a type QML cannot name, so the
    // button's state is read through the spin box that holds it: the template
    // makes the indicator the spin box's child.
    readonly property bool __pressed: {
        const box = indicator.parent as T.SpinBox
        if (!box || !indicator.button)
            return false
        return indicator.button === box.up ? box.up.pressed : indicator.button === box.down && box.down.pressed
    }
    readonly property bool __hovered: {
        const box = indicator.parent as T.SpinBox
        if (!box || !indicator.button)
            return false
        return indicator.button === box.up ? box.up.hovered : indicator.button === box.down && box.down.hovered
    }
    readonly property bool __highlighted: indicator.__pressed || indicator.__hovered

    x: indicator.__onLeft ? 0 : (indicator.parent?.width ?? 0) - indicator.width
    height: indicator.parent?.height ?? 0
    implicitWidth: indicator.implicitHeight
    implicitHeight: Impl.Units.mediumControlHeight

    Impl.StandardRectangle {
        id: separator

        // Along the edge that faces the text.
        // Placed by bindings: an anchors object per part would cost more.
        x: indicator.__onLeft ? indicator.width - separator.width : 0
        y: Tapestra.Units.smallSpacing
        width: Impl.Units.smallBorder
        height: indicator.height - 2 * Tapestra.Units.smallSpacing
        // The spin box's colours: read the theme the box already has rather than
        // attach one to every separator.
        color: !indicator.__highlighted ? Impl.Theme.separatorColor()
             : indicator.parent ? indicator.parent.Tapestra.Theme.focusColor : indicator.Tapestra.Theme.focusColor

        // Into the highlight only; the gate as impl/README.md explains.
        Behavior on color {
            enabled: targetValue !== undefined && indicator.__highlighted
            ColorAnimation {
                duration: Tapestra.Units.shortDuration
                easing.type: Easing.OutCubic
            }
        }
    }

    Impl.StandardRectangle {
        id: pressedBg

        width: indicator.width
        height: indicator.height
        Tapestra.Theme.colorSet: Tapestra.Theme.Button
        Tapestra.Theme.inherit: false
        color: Tapestra.Theme.alternateBackgroundColor
        border.color: Tapestra.Theme.focusColor
        border.width: Impl.Units.smallBorder
        // Only the outer corners are round.
        topLeftRadius: indicator.leftRadius
        bottomLeftRadius: indicator.leftRadius
        topRightRadius: indicator.rightRadius
        bottomRightRadius: indicator.rightRadius

        // Full strength at once on press; after release a fade, then hidden. The
        // animator writes only its end value, so the highlight stays shown until
        // the fade ends. A 0 ms animator never writes its value: with animations
        // off, no animator.
        opacity: indicator.__pressed ? 1 : 0
        visible: pressedBg.opacity > 0
        Behavior on opacity {
            enabled: targetValue === 0 && Tapestra.Units.shortDuration > 0
            OpacityAnimator {
                duration: Tapestra.Units.shortDuration
                easing.type: Easing.OutCubic
            }
        }
    }

    Tapestra.Icon {
        id: arrow

        // Centred on whole pixels, as a centring anchor would be.
        x: Math.round((indicator.width - arrow.width) / 2)
        y: Math.round((indicator.height - arrow.height) / 2)
        implicitWidth: arrow.implicitHeight
        implicitHeight: Tapestra.Units.iconSizes.sizeForLabels
        // The arrows follow the role, not the end the button stands at.
        source: indicator.leftAligned ? "arrow-down" : "arrow-up"
    }
}
