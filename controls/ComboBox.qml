pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Window
import QtQuick.Templates as T
import org.orvik.tapestra as Tapestra
import org.orvik.tamsel.impl as Impl

T.ComboBox {
    id: control

    // The arrow zone beside the content: the arrow with a spacing on each side.
    readonly property real __indicatorMargin: !!control.indicator && control.indicator.visible
                                              && control.indicator.width > 0
                                              ? control.spacing + control.indicator.width + control.spacing : 0
    // What the implicit width counts of the content; an application may put the
    // widest entry's width here.
    property real __widestImplicitContentWidth: control.implicitContentWidth
    readonly property bool __isContentItemTextInput: !!(control.contentItem as TextInput)

    // The arrow has no term of its own: its room lies in the paddings.
    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            control.__widestImplicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             implicitContentHeight + topPadding + bottomPadding,
                             implicitIndicatorHeight + topPadding + bottomPadding)

    // Editable like a text field, otherwise a button.
    Tapestra.Theme.colorSet: control.editable ? Tapestra.Theme.View : Tapestra.Theme.Button
    Tapestra.Theme.inherit: false

    spacing: Tapestra.Units.mediumSpacing
    hoverEnabled: Application.styleHints.useHoverEffects
    leftPadding: horizontalPadding + (control.mirrored ? control.__indicatorMargin : 0)
    rightPadding: horizontalPadding + (control.mirrored ? 0 : control.__indicatorMargin)

    // The field does not mirror its paddings itself: the text keeps its room on the
    // side away from the arrow. It mirrors with the box, also when mirroring is set
    // on the box alone, so that its text stands on that side too.
    contentItem: TextField {
        LayoutMirroring.enabled: control.mirrored
        leftPadding: control.mirrored ? 0 : Impl.Units.mediumHorizontalPadding
        rightPadding: control.mirrored ? Impl.Units.mediumHorizontalPadding : 0
        text: control.editable ? control.editText : control.displayText
        enabled: control.editable
        autoScroll: control.editable
        readOnly: control.down || !control.editable
        inputMethodHints: control.inputMethodHints
        validator: control.validator
        // Read on the box: the field is disabled whenever the box is not editable.
        color: control.Tapestra.Theme.textColor
        background: null
    }

    indicator: Tapestra.Icon {
        x: control.mirrored ? control.leftPadding - control.spacing - width
                            : control.leftPadding + control.availableWidth + control.spacing
        y: control.topPadding + (control.availableHeight - height) / 2
        implicitWidth: implicitHeight
        implicitHeight: Tapestra.Units.iconSizes.sizeForLabels
        source: "arrow-down"
    }

    background: DefaultBackground {
        control: control
    }

    // The default part, with its ids: see README.md (deferred parts).
    component DefaultBackground: Impl.ComboBoxBackground {
        id: box

        // Only an editable box has them: the separator between the text and the
        // arrow, as high as the text, and the arrow zone's pressed look inside it.
        Loader {
            active: control.editable

            sourceComponent: Impl.StandardRectangle {
                id: separator

                // Placed by bindings rather than anchors, so that mirroring set on the
                // box alone moves it too.
                x: control.mirrored ? control.leftPadding - separator.width
                                    : box.width - control.rightPadding
                // A text input's paddings are not final in Qt, so no typed lookup reaches
                // them; only an editable box makes the separator.
                // qmllint disable compiler
                y: control.topPadding
                   + (control.__isContentItemTextInput ? (control.contentItem as TextInput).topPadding : 0)
                width: Impl.Units.smallBorder
                height: box.height - separator.y - control.bottomPadding
                        - (control.__isContentItemTextInput ? (control.contentItem as TextInput).bottomPadding : 0)
                // qmllint enable compiler
                // Lit by the arrow zone, not by hovering the text.
                color: control.down || ((control.hovered || control.visualFocus)
                                        && !((control.contentItem as T.TextField)?.hovered
                                             ?? (control.contentItem as T.Control)?.hovered ?? false))
                       ? control.Tapestra.Theme.focusColor : Impl.Theme.separatorColor()

                // The gate as impl/README.md explains.
                Behavior on color {
                    enabled: targetValue !== undefined && (control.down || control.hovered)
                    ColorAnimation {
                        duration: Tapestra.Units.shortDuration
                        easing.type: Easing.OutCubic
                    }
                }

                // The arrow zone while pressed, over the separator; only its outer
                // corners are round.
                Impl.StandardRectangle {
                    id: pressedBg

                    property real leftRadius: control.mirrored ? pressedBg.radius : 0
                    property real rightRadius: control.mirrored ? 0 : pressedBg.radius

                    radius: box.radius
                    topLeftRadius: pressedBg.leftRadius
                    bottomLeftRadius: pressedBg.leftRadius
                    topRightRadius: pressedBg.rightRadius
                    bottomRightRadius: pressedBg.rightRadius
                    // From the separator to the box's outer edge, over the box's height.
                    x: control.mirrored ? -separator.x : 0
                    y: -separator.y
                    width: control.mirrored ? separator.x + separator.width
                                            : box.width - separator.x
                    height: box.height
                    Tapestra.Theme.colorSet: Tapestra.Theme.Button
                    Tapestra.Theme.inherit: false
                    color: Tapestra.Theme.alternateBackgroundColor
                    border.color: Tapestra.Theme.focusColor
                    border.width: Impl.Units.smallBorder
                    // Full strength at once on press; after release a fade, then hidden (the
                    // animator writes only its end value; with animations off, none runs).
                    opacity: control.down ? 1 : 0
                    visible: pressedBg.opacity > 0
                    Behavior on opacity {
                        enabled: targetValue === 0 && Tapestra.Units.shortDuration > 0
                        OpacityAnimator {
                            duration: Tapestra.Units.shortDuration
                            easing.type: Easing.OutCubic
                        }
                    }
                }
            }
        }
    }

    // Entries keep no room for check marks, icons or submenu arrows.
    delegate: MenuItem {
        required property var model
        required property int index

        implicitWidth: leftPadding + implicitContentWidth + rightPadding
        width: parent ? parent.width : implicitWidth
        text: model[control.textRole]
        highlighted: control.highlightedIndex === index
        hoverEnabled: control.hoverEnabled
        __reserveSpaceForIndicator: false
        __reserveSpaceForIcon: false
        __reserveSpaceForArrow: false
    }

    // Centred under the box and never narrower than it; inside the window's safe area.
    popup: Menu {
        // No overlay (outside a window): each side falls back to the menu's margins.
        readonly property Item __overlay: control.T.Overlay.overlay

        y: control.height
        x: (control.width - width) / 2
        implicitWidth: contentWidth + leftPadding + rightPadding
        width: Math.max(control.width, implicitWidth)
        padding: Tapestra.Units.smallSpacing
        // The box keeps the keyboard: it moves the highlight and takes the choice.
        focus: false
        topMargin: __overlay ? __overlay.SafeArea.margins.top : undefined
        leftMargin: __overlay ? __overlay.SafeArea.margins.left : undefined
        rightMargin: __overlay ? __overlay.SafeArea.margins.right : undefined
        bottomMargin: __overlay ? __overlay.SafeArea.margins.bottom : undefined
        delegate: control.delegate

        // No id in the popup: one would have the popup built with every box.
        contentItem: ListView {
            implicitHeight: contentHeight
            // A vertical list leaves its content width unknown: the widest entry sets it.
            // An item's list of children is not final in Qt, so no typed lookup reaches
            // it; this runs only for an open list.
            // qmllint disable compiler
            implicitWidth: {
                const items = (contentItem as Item).children
                let width = 0
                for (let i = 0; i < items.length; ++i) {
                    if (items[i].visible)
                        width = Math.max(width, items[i].implicitWidth)
                }
                return width
            }
            // qmllint enable compiler
            model: control.delegateModel
            currentIndex: control.highlightedIndex
            highlightMoveDuration: Tapestra.Units.shortDuration
            highlightMoveVelocity: Tapestra.Units.gridUnit * 20
            highlight: Impl.ListViewHighlight {
                currentIndex: control.highlightedIndex
                count: control.count
                alwaysCurveCorners: true
            }
            // Flicks, and clips, only while the list is taller than its window.
            interactive: Window.window
                         ? contentHeight + control.topPadding + control.bottomPadding
                           > Window.height
                         : false
            clip: interactive
            keyNavigationWraps: true

            T.ScrollBar.vertical: ScrollBar {}
        }
    }

    // Steps one entry per 15 degrees of wheel rotation while the popup is closed.
    WheelHandler {
        target: control
        enabled: control.count > 1 && !(control.popup?.visible ?? false)
        acceptedDevices: PointerDevice.Mouse | PointerDevice.TouchPad
        onWheel: {
            const r = rotation
            if (r >= 15) {
                control.decrementCurrentIndex()
                rotation = 0
            } else if (r <= -15) {
                control.incrementCurrentIndex()
                rotation = 0
            } else if ((r > 0 && control.currentIndex === 0)
                       || (r < 0 && control.currentIndex === control.count - 1)) {
                // Rotation toward an end that cannot move does not build up.
                rotation = 0
            }
        }
    }
}
