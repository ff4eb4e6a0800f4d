import QtQuick
import QtQuick.Templates as T
import org.orvik.tapestra as Tapestra
import org.orvik.tamsel.impl as Impl

// The row of a list delegate, with a rounded inner rectangle inset by its own
// paddings that carries the highlight, press, hover and focus looks.
Impl.StandardRectangle {
    id: background

    property T.ItemDelegate control: background.parent as T.ItemDelegate

    // The background shows its control's colours, so it reads the control's theme
    // rather than attaching one of its own to every row.
    final readonly property Tapestra.Theme __theme: background.control ? background.control.Tapestra.Theme
                                                                 : background.Tapestra.Theme

    // Bindings read each object once: every property read is a lookup that the
    // binding also registers as a dependency, and a list has many rows.
    final readonly property bool highlight: {
        const control = background.control
        return !!control && (control.highlighted || control.down)
    }
    // A table view's own delegates (its content item's children) can have an attached
    // view: asking any other row would attach an object to it for nothing.
    readonly property bool useAlternatingColors: {
        const control = background.control
        if (!control)
            return false
        const tableView = control.parent?.parent as TableView ? control.TableView.view : null
        if (tableView && tableView.alternatingRows && background.__contextRow() % 2 === 1)
            return true
        return background.__theme.useAlternateBackgroundColor && background.__contextIndex() % 2 === 1
    }
    final readonly property color hoverColor: {
        const hoverColor = background.__theme.hoverColor
        return Qt.rgba(hoverColor.r, hoverColor.g, hoverColor.b, 0.3)
    }
    final readonly property color highlightColor: background.__theme.highlightColor
    readonly property color normalColor: background.useAlternatingColors ? background.__theme.alternateBackgroundColor
                                                                         : background.__theme.backgroundColor
    // Focus given by a view moving its current item also shows, not only keyboard focus.
    readonly property bool reallyFocus: {
        const control = background.control
        return !!control && (control.visualFocus
                             || (control.activeFocus && control.focusReason === Qt.OtherFocusReason))
    }

    final property real horizontalPadding: Tapestra.Units.smallSpacing
    final property real verticalPadding: Tapestra.Units.smallSpacing
    final property real cornerRadius: Impl.Units.smallRadius

    final readonly property bool __hoverLook: !!background.control?.hovered || background.reallyFocus

    // A view puts row and index into its delegate's context (outside a view they are
    // absent: -1). Names in a context have no type the compiler could know, so they are
    // read here, and only when a row asks whether it alternates.
    // qmllint disable compiler
    function __contextRow(): int {
        return typeof row === "number" ? row : -1 // qmllint disable unqualified
    }
    function __contextIndex(): int {
        return typeof index === "number" ? index : -1 // qmllint disable unqualified
    }
    // qmllint enable compiler

    color: background.normalColor

    // The inner rectangle is made only while it shows a look: an idle row draws its
    // colour alone and carries no inner rectangle or border for it.
    // Hidden while idle, as it has no size then.
    Loader {
        id: innerLoader

        active: background.highlight || background.__hoverLook
        visible: innerLoader.active
        sourceComponent: Impl.Theme.delegateInnerComponent
    }
}
