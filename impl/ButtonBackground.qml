import QtQuick
import QtQuick.Templates as T
import org.orvik.tapestra as Tapestra
import org.orvik.tamsel.impl as Impl

Impl.StandardRectangle {
    id: background

    property T.AbstractButton control: background.parent as T.AbstractButton

    // The group that the control's attached ButtonGroup.group names. Read through the
    // watcher: reading the attached property here would attach an object to every
    // button, and the templates would then never take a button that joined through
    // addButton() out of its group when it is destroyed.
    property T.ButtonGroup buttonGroup: background.__groupWatcher.group as T.ButtonGroup
    readonly property Impl.ButtonGroupWatcher __groupWatcher: Impl.ButtonGroupWatcher {
        id: groupWatcher

        button: background.control
    }
    // Buttons whose parent lays them out with no gap touch and form one segmented row.
    // The watcher finds a spacing on any kind of parent, by name, once it is asked:
    // only a grouped button's corners ask.
    readonly property alias zeroOrLessSpacing: groupWatcher.zeroOrLessSpacing
    // The corners follow the group's own list. Qt lists the buttons joined through
    // the attached property last joined first, so in a row the first of the list
    // is the rightmost button and rounds its right-hand corners.
    property bool isInButtonGroup: background.buttonGroup !== null
    property bool isFirstInButtonGroup: background.isInButtonGroup
        && background.buttonGroup.buttons[0] === background.control
    property bool isLastInButtonGroup: background.isInButtonGroup
        && background.buttonGroup.buttons[background.buttonGroup.buttons.length - 1] === background.control
    property real leftRadius: !background.isInButtonGroup
        || (background.isLastInButtonGroup && background.zeroOrLessSpacing) ? background.radius : 0
    property real rightRadius: !background.isInButtonGroup
        || (background.isFirstInButtonGroup && background.zeroOrLessSpacing) ? background.radius : 0

    // Only buttons have flat and highlighted; a delay button has neither.
    readonly property bool __flat: (background.control as T.Button)?.flat ?? false
    readonly property bool __highlighted: (background.control as T.Button)?.highlighted ?? false

    // The background shows its control's colours, so it reads the control's theme
    // rather than attaching one of its own to every button.
    readonly property Tapestra.Theme __theme: background.control ? background.control.Tapestra.Theme
                                                                 : background.Tapestra.Theme

    // Bindings read each object once: every property read is a lookup that the
    // binding also registers as a dependency, and a button is made of many.
    property color flatColor: {
        const backgroundColor = background.__theme.backgroundColor
        return Qt.rgba(backgroundColor.r, backgroundColor.g, backgroundColor.b, 0)
    }
    property bool highlightBackground: {
        const control = background.control
        return !!control && (control.down || control.checked)
    }
    // The background's own enabled is false whenever its control is disabled.
    property bool highlightBorder: {
        const control = background.control
        return !!control && background.enabled && (control.down || control.checked || background.__highlighted
                                                || control.visualFocus || control.hovered)
    }

    radius: Impl.Units.smallRadius
    topLeftRadius: background.leftRadius
    bottomLeftRadius: background.leftRadius
    topRightRadius: background.rightRadius
    bottomRightRadius: background.rightRadius

    implicitWidth: background.implicitHeight
    implicitHeight: Impl.Units.mediumControlHeight

    // Unlike the border, this does not ask for enabled: a disabled flat button
    // still shows while it is down or checked.
    visible: {
        const control = background.control
        return !background.__flat || control.down || control.checked || background.__highlighted
            || control.visualFocus || control.hovered
    }
    // A background made only once its control draws attention (a flat tool button's)
    // starts from the flat look at rest and sets this when made, so it fades in as
    // one made at creation would.
    final property bool __settled: true

    color: !background.__settled ? background.flatColor
         : background.highlightBackground ? background.__theme.alternateBackgroundColor
         : background.__flat ? background.flatColor
         : background.__theme.backgroundColor
    border.color: !background.__settled ? "transparent"
                : background.highlightBorder ? background.__theme.focusColor
                : background.__flat ? "transparent"
                : Impl.Theme.separatorColor()
    border.width: Impl.Units.smallBorder

    // Animate only into the highlighted look (the gate's form: impl/README.md).
    Behavior on color {
        enabled: targetValue !== undefined && background.highlightBackground
        ColorAnimation {
            duration: Tapestra.Units.shortDuration
            easing.type: Easing.OutCubic
        }
    }
    Behavior on border.color {
        enabled: targetValue !== undefined && background.highlightBorder
        ColorAnimation {
            duration: Tapestra.Units.shortDuration
            easing.type: Easing.OutCubic
        }
    }

    Impl.SmallBoxShadow {
        opacity: background.control?.down ? 0 : 1
        visible: !!background.control && !background.__flat && enabled
        radius: background.radius
    }

    Impl.FocusRect {
        baseRadius: background.radius
        visible: background.control?.visualFocus ?? false
    }
}
