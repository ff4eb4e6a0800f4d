import QtQuick
import QtQuick.Templates as T
import org.orvik.tapestra as Tapestra
import org.orvik.tamsel.impl as Impl

T.PageIndicator {
    id: control

    padding: Tapestra.Units.mediumSpacing
    spacing: Tapestra.Units.mediumSpacing

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             implicitContentHeight + topPadding + bottomPadding)

    delegate: Impl.StandardRectangle {
        id: dot

        required property int index
        // The template hands each dot its press state as a context property,
        // which it can set only on the context of an unbound delegate; such a
        // delegate reaches the control through that context too.
        // qmllint disable unqualified compiler
        readonly property bool __current: dot.index === control.currentIndex
        readonly property bool __pressed: pressed
        // qmllint enable unqualified compiler

        // An even size keeps the dot round on whole pixels.
        implicitHeight: {
            const h = Impl.Units.inlineControlHeight / 2
            return h - h % 2
        }
        implicitWidth: dot.implicitHeight
        radius: dot.height / 2
        color: Tapestra.Theme.textColor
        opacity: dot.__current ? 1 : dot.__pressed ? 0.67 : 0.33

        // Without animations the dot takes its opacity at once (impl/README.md).
        Behavior on opacity {
            enabled: Tapestra.Units.shortDuration > 0
            OpacityAnimator {
                duration: Tapestra.Units.shortDuration
            }
        }
    }

    contentItem: Row {
        spacing: control.spacing
        // Right to left also when only the control is mirrored.
        LayoutMirroring.enabled: control.mirrored

        Repeater {
            model: control.count
            delegate: control.delegate
        }
    }
}
