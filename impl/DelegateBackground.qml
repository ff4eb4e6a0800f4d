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
    readonly property Tapestra.Theme __theme: background.control ? background.control.Tapestra.Theme
                                                                 : background.Tapestra.Theme

    // Bindings read each object once: every property read is a lookup that the
    // binding also registers as a dependency, and a list has many rows.
    readonly property bool highlight: {
        const control = background.control
        return !!control && (control.highlighted || control.down)
    }
    // The view puts row and index into its delegate's context; outside a view
    // they are simply absent, hence the typeof tests. Only a table view's own
    // delegates (its content item's children) can have an attached view: asking
    // any other row would attach an object to it for nothing.
    readonly property bool useAlternatingColors: {
        const control = background.control
        const tableView = control?.parent?.parent as TableView ? control.TableView.view : null
        // qmllint disable unqualified
        if (tableView && tableView.alternatingRows && typeof row !== "undefined" && row % 2 === 1)
            return true
        return !!control && background.__theme.useAlternateBackgroundColor
            && typeof index !== "undefined" && index % 2 === 1
        // qmllint enable unqualified
    }
    readonly property color hoverColor: {
        const hoverColor = background.__theme.hoverColor
        return Qt.rgba(hoverColor.r, hoverColor.g, hoverColor.b, 0.3)
    }
    readonly property color highlightColor: background.__theme.highlightColor
    readonly property color normalColor: background.useAlternatingColors ? background.__theme.alternateBackgroundColor
                                                                         : background.__theme.backgroundColor
    // Focus given by a view moving its current item also shows, not only keyboard focus.
    readonly property bool reallyFocus: {
        const control = background.control
        return !!control && (control.visualFocus
                             || (control.activeFocus && control.focusReason === Qt.OtherFocusReason))
    }

    property real horizontalPadding: Tapestra.Units.smallSpacing
    property real verticalPadding: Tapestra.Units.smallSpacing
    property real cornerRadius: Impl.Units.smallRadius

    readonly property bool __hoverLook: !!background.control?.hovered || background.reallyFocus

    color: background.normalColor

    // Inset by the paddings, by geometry rather than an anchors object per row.
    // Split so that consecutive delegates' inner rectangles are one padding apart.
    Impl.StandardRectangle {
        id: inner

        readonly property real __top: Math.ceil(background.verticalPadding / 2)

        x: background.horizontalPadding
        y: inner.__top
        width: background.width - 2 * background.horizontalPadding
        height: background.height - inner.__top - Math.floor(background.verticalPadding / 2)
        radius: background.cornerRadius
        color: background.highlight ? background.highlightColor
             : background.__hoverLook ? background.hoverColor
             : background.normalColor
        border.width: 1
        border.color: background.highlight ? background.highlightColor
                    : background.__hoverLook ? background.__theme.hoverColor
                    : "transparent"
    }
}
