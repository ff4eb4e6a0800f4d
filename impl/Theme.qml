pragma Singleton

import QtQuick
import QtQuick.Templates as T
import org.orvik.tapestra as Tapestra
import org.orvik.tamsel.impl as Impl

// Separator colours. Functions rather than properties so that every call reads
// the framework theme again; a binding that calls one follows the colours it read.
// The theme read is the one attached to this singleton, not the caller's, so every
// caller gets the same colours: they are worked out once for each change of that
// theme and kept, and a call only reads the kept colour (and follows it).
//
// It also keeps components that every control would otherwise hold one of (the
// content's icon and label, the focus rings, a tool button's late background, the
// mnemonic shortcuts, the text cursor): one for the whole application
// instead of an object a control. What they make reads nothing of the context
// they are declared in, only its parents.
QtObject {
    id: theme

    readonly property color __separatorColor: {
        switch (Tapestra.Theme.colorSet) {
        case Tapestra.Theme.Button:
            return theme.separatorColorHelper(Tapestra.Theme.backgroundColor, Tapestra.Theme.textColor, 0.3)
        case Tapestra.Theme.Selection:
            return Tapestra.Theme.focusColor
        default:
            return theme.separatorColorHelper(Tapestra.Theme.backgroundColor, Tapestra.Theme.textColor, 0.2)
        }
    }
    readonly property color __buttonSeparatorColor: theme.separatorColorHelper(Tapestra.Theme.backgroundColor,
                                                                              Tapestra.Theme.textColor, 0.3)

    function separatorColorHelper(bg: color, fg: color, baseRatio: real): color {
        if (Tapestra.ColorUtils.brightnessForColor(bg) === Tapestra.ColorUtils.Light)
            return Tapestra.ColorUtils.linearInterpolation(bg, fg, baseRatio)
        // Dark backgrounds need less contrast for the same visible line.
        return Tapestra.ColorUtils.linearInterpolation(bg, fg, baseRatio / 2)
    }

    function separatorColor(): color {
        return theme.__separatorColor
    }

    function buttonSeparatorColor(): color {
        return theme.__buttonSeparatorColor
    }

    // The layout sets firstLayoutCompleted after its first pass, so nothing
    // animates while the control is being created.
    readonly property Component iconComponent: Component {
        Tapestra.Icon {
            id: iconItem

            property bool firstLayoutCompleted: false

            visible: iconItem.valid

            Behavior on opacity {
                enabled: iconItem.firstLayoutCompleted
                OpacityAnimator {
                    duration: Tapestra.Units.shortDuration
                }
            }
        }
    }

    readonly property Component labelComponent: Component {
        Text {
            id: labelItem

            property bool firstLayoutCompleted: false

            visible: labelItem.text.length > 0
            // The content's colours, read through its control's theme instead of a
            // theme of its own. The layout gives the label its parent before the
            // label's bindings first run, so this is worked out once.
            linkColor: {
                const layout = labelItem.parent as Impl.IconLabelContent
                const control = layout?.control as T.AbstractButton
                return control ? control.Tapestra.Theme.linkColor
                     : layout ? layout.Tapestra.Theme.linkColor : "transparent"
            }
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            elide: Text.ElideRight

            Behavior on x {
                enabled: labelItem.firstLayoutCompleted
                XAnimator {
                    duration: Tapestra.Units.shortDuration
                }
            }
            Behavior on y {
                enabled: labelItem.firstLayoutCompleted
                YAnimator {
                    duration: Tapestra.Units.shortDuration
                }
            }
            Behavior on opacity {
                enabled: labelItem.firstLayoutCompleted
                OpacityAnimator {
                    duration: Tapestra.Units.shortDuration
                }
            }
        }
    }

    // What firing a control's mnemonic does.
    enum MnemonicAction {
        Click,
        Toggle,
        Check,
        // Toggles while the control is checkable, clicks otherwise.
        ToggleOrClick
    }

    // A labelled control's mnemonic shortcut, made by the control once it is first
    // given a sequence and then kept: a control without a text or without a letter
    // holds none. A disabled or hidden control has no sequence, so its mnemonic does
    // nothing. An explicit "&x" in the text is left to the template's own mnemonic
    // handling; "&&" stands for a literal ampersand and names no mnemonic.
    readonly property Component mnemonicShortcutComponent: Component {
        Shortcut {
            id: mnemonicShortcut

            required property T.AbstractButton control
            required property int action

            sequence: mnemonicShortcut.control.Tapestra.MnemonicData.sequence
            enabled: mnemonicShortcut.control.text.indexOf("&") < 0
                     || !/(^|[^&])(&&)*&[^&]/.test(mnemonicShortcut.control.text)
            // The control comes as the template type, whose functions are not final:
            // there is no typed call. It runs only when the mnemonic fires.
            // qmllint disable compiler
            onActivated: {
                const target = mnemonicShortcut.control
                switch (mnemonicShortcut.action) {
                case Impl.Theme.MnemonicAction.Toggle:
                    target.toggle()
                    break
                case Impl.Theme.MnemonicAction.Check:
                    target.checked = true
                    break
                case Impl.Theme.MnemonicAction.ToggleOrClick:
                    if (target.checkable)
                        target.toggle()
                    else
                        target.clicked()
                    break
                default:
                    target.clicked()
                }
            }
            // qmllint enable compiler
        }
    }

    // Component's createObject is not final: no typed call. Runs once for a control.
    // qmllint disable compiler
    function createMnemonicShortcut(control: T.AbstractButton, action: int): Shortcut {
        return theme.mnemonicShortcutComponent.createObject(control, { control: control, action: action }) as Shortcut
    }
    // qmllint enable compiler

    // The text cursor of TextField and TextArea: the text item makes it as its own child.
    readonly property Component cursorDelegateComponent: Component {
        Impl.CursorDelegate {
            id: textCursor

            target: textCursor.parent
            visible: textCursor.targetActiveFocus && !textCursor.readOnly
                     && textCursor.selectionStart === textCursor.selectionEnd
        }
    }

    // A focus ring for a part that seldom has keyboard focus, made by the part on its
    // first focus and then kept, with its corner radius and visibility bound.
    readonly property Component focusRectComponent: Component {
        Impl.FocusRect {}
    }
    // Component's createObject is not final: no typed call. Runs once for a part.
    // qmllint disable compiler
    function createFocusRing(owner: Item, radius: var, shown: var): Impl.FocusRect {
        return theme.focusRectComponent.createObject(owner, {
            baseRadius: Qt.binding(radius),
            visible: Qt.binding(shown)
        }) as Impl.FocusRect
    }
    // qmllint enable compiler

    // The two rings of FocusRect, made inside it while it shows.
    readonly property Component focusRingComponent: Component {
        Impl.StandardRectangle {
            id: innerRing

            // The loader that made it: the focus rect, on the focused shape.
            readonly property real __baseRadius: (innerRing.parent as Impl.FocusRect)?.baseRadius ?? 0
            readonly property Item __shape: innerRing.parent?.parent ?? null

            x: -innerRing.border.width
            y: -innerRing.border.width
            width: (innerRing.__shape?.width ?? 0) + 2 * innerRing.border.width
            height: (innerRing.__shape?.height ?? 0) + 2 * innerRing.border.width
            color: "transparent"
            // Concentric with the shape's corners.
            radius: innerRing.__baseRadius > 0 ? innerRing.__baseRadius + innerRing.border.width : 0
            border.color: Qt.rgba(Tapestra.Theme.focusColor.r, Tapestra.Theme.focusColor.g,
                                  Tapestra.Theme.focusColor.b, 0.42)
            border.width: Impl.Units.mediumBorder / 2

            Impl.StandardRectangle {
                id: outerRing

                x: -outerRing.border.width
                y: -outerRing.border.width
                width: innerRing.width + 2 * outerRing.border.width
                height: innerRing.height + 2 * outerRing.border.width
                color: "transparent"
                radius: innerRing.radius > 0 ? innerRing.radius + outerRing.border.width : 0
                border.color: Qt.rgba(Tapestra.Theme.focusColor.r, Tapestra.Theme.focusColor.g,
                                      Tapestra.Theme.focusColor.b, 0.28)
                border.width: innerRing.border.width
            }
        }
    }

    // The soft shadow of popups, made inside MediumShadow (or LargeShadow) while it
    // shows; the loader holds its radius and reach.
    readonly property Component shadowComponent: Component {
        Tapestra.ShadowedRectangle {
            id: shadowItem

            readonly property Impl.MediumShadow __loader: shadowItem.parent as Impl.MediumShadow
            // The shadowed shape, which the loader does not size itself to.
            readonly property Item __shape: shadowItem.__loader?.parent ?? null

            width: shadowItem.__shape?.width ?? 0
            height: shadowItem.__shape?.height ?? 0
            radius: shadowItem.__loader?.radius ?? 0
            color: "transparent"
            shadow.color: "#33000000" // black at 20%
            shadow.size: shadowItem.__loader?.__shadowSize ?? 0
            shadow.yOffset: shadowItem.__loader?.__shadowYOffset ?? 0
            opacity: shadowItem.__loader?.opacity ?? 1

            Behavior on opacity {
                OpacityAnimator {
                    duration: Tapestra.Units.shortDuration
                    easing.type: Easing.OutCubic
                }
            }
        }
    }

    // The shadow of a menu, loaded only where the menu is not a window of its own.
    readonly property Component largeShadowComponent: Component {
        Impl.LargeShadow {}
    }

    // The line between a scroll bar that is always on and its content, made inside
    // the bar's background while that policy holds: down a vertical bar, along the
    // top of a horizontal one. The loader places it on the side of the content.
    readonly property Component scrollBarSeparatorComponent: Component {
        Tapestra.Separator {
            id: separator

            // Inside the loader of the bar's background.
            readonly property Item __background: separator.parent?.parent ?? null
            readonly property T.ScrollBar __bar: separator.__background?.parent as T.ScrollBar
            readonly property bool __vertical: separator.__bar?.orientation === Qt.Vertical

            weight: Tapestra.Separator.Weight.Light
            width: separator.__vertical ? separator.implicitWidth : (separator.__background?.width ?? 0)
            height: separator.__vertical ? (separator.__background?.height ?? 0) : separator.implicitHeight
        }
    }

    // The inner rectangle of a list row, made inside its DelegateBackground while the
    // row is highlighted, pressed, hovered or focused. Inset by the paddings, split so
    // that consecutive rows' inner rectangles are one padding apart.
    readonly property Component delegateInnerComponent: Component {
        Impl.StandardRectangle {
            id: inner

            readonly property Impl.DelegateBackground __background: inner.parent?.parent as Impl.DelegateBackground
            readonly property real __horizontalPadding: inner.__background?.horizontalPadding ?? 0
            readonly property real __verticalPadding: inner.__background?.verticalPadding ?? 0
            readonly property real __top: Math.ceil(inner.__verticalPadding / 2)
            readonly property bool __highlight: !!inner.__background?.highlight

            x: inner.__horizontalPadding
            y: inner.__top
            width: (inner.__background?.width ?? 0) - 2 * inner.__horizontalPadding
            height: (inner.__background?.height ?? 0) - inner.__top - Math.floor(inner.__verticalPadding / 2)
            radius: inner.__background?.cornerRadius ?? 0
            color: inner.__highlight ? inner.__background?.highlightColor ?? "transparent"
                                     : inner.__background?.hoverColor ?? "transparent"
            border.width: 1
            border.color: inner.__highlight ? inner.__background?.highlightColor ?? "transparent"
                                            : inner.__background?.__theme?.hoverColor ?? "transparent"
        }
    }

    // A tool button's background, made only once the button draws attention; it
    // fills the holder that stands in for it.
    readonly property Component buttonBackgroundComponent: Component {
        Impl.ButtonBackground {
            id: buttonBackground

            width: buttonBackground.parent?.width ?? 0
            height: buttonBackground.parent?.height ?? 0
        }
    }

    // A menu item's check and radio indicators, made inside its indicator loader.
    readonly property Component menuCheckIndicatorComponent: Component {
        Impl.CheckIndicator {
            id: menuCheck

            control: menuCheck.parent?.parent as T.AbstractButton
            checkState: menuCheck.control?.checked ? Qt.Checked : Qt.Unchecked
        }
    }
    readonly property Component menuRadioIndicatorComponent: Component {
        Impl.RadioIndicator {
            id: menuRadio

            control: menuRadio.parent?.parent as T.AbstractButton
        }
    }

    // The partial mark of CheckIndicator: three squares along its loader, in the
    // box's ink.
    readonly property Component partialCheckComponent: Component {
        Item {
            id: squares

            readonly property color __ink: (squares.parent?.parent as Impl.CheckIndicator)?.Tapestra.Theme.textColor
                                           ?? "transparent"

            width: squares.parent?.width ?? 0
            height: squares.parent?.height ?? 0

            Impl.StandardRectangle {
                width: squares.height
                height: squares.height
                color: squares.__ink
            }
            Impl.StandardRectangle {
                x: (squares.width - squares.height) / 2
                width: squares.height
                height: squares.height
                color: squares.__ink
            }
            Impl.StandardRectangle {
                x: squares.width - squares.height
                width: squares.height
                height: squares.height
                color: squares.__ink
            }
        }
    }

    // The reveal cover of CheckIndicator, made inside its loader at the first
    // reveal: it runs that reveal, and every later change of the box into a mark
    // restarts it from full cover.
    readonly property Component checkRevealComponent: Component {
        Impl.StandardRectangle {
            id: cover

            readonly property Impl.CheckIndicator __indicator: cover.parent?.parent as Impl.CheckIndicator
            readonly property Item __symbol: cover.__indicator?.__checkmark ?? null
            readonly property int __checkState: cover.__indicator?.checkState ?? Qt.Unchecked
            // The share of the symbol still covered: 1 when a reveal starts, 0 at rest.
            property real revealProgress: 0
            // From the symbol's full width down to nothing, linearly.
            final readonly property NumberAnimation animation: NumberAnimation {
                id: revealAnimation

                target: cover
                property: "revealProgress"
                from: 1
                to: 0
                duration: Tapestra.Units.shortDuration
                // The first reveal runs as the cover is made.
                running: true
            }

            antialiasing: true
            // The right edge on the symbol's, over its whole height.
            x: cover.visible && cover.__symbol ? cover.__symbol.x + cover.__symbol.width - cover.width : 0
            y: cover.visible && cover.__symbol ? cover.__symbol.y : 0
            width: cover.revealProgress > 0 && cover.__symbol ? cover.__symbol.width * cover.revealProgress : 0
            height: cover.visible && cover.__symbol ? cover.__symbol.height : 0
            visible: cover.width > 0
            // The box's fill, followed while it animates. No typed form: the indicator
            // offers its colour only as the rectangle's own, which a derived type may shadow.
            // qmllint disable compiler
            color: cover.__indicator?.color ?? "transparent"
            // qmllint enable compiler

            on__CheckStateChanged: {
                if (!Tapestra.Settings.isMobile
                        && (cover.__checkState === Qt.Checked || cover.__checkState === Qt.PartiallyChecked))
                    revealAnimation.restart()
            }
        }
    }
}
