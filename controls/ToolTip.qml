import QtQuick
import QtQuick.Window
import QtQuick.Templates as T
import org.orvik.tapestra as Tapestra
import org.orvik.tamsel.impl as Impl

T.ToolTip {
    id: control

    // Lines of about 63.5 mm (2.5 in) on the screen. pixelDensity already counts
    // device-independent pixels per millimetre, so the device pixel ratio stays out.
    property real __preferredWidth: Screen.pixelDensity * 63.5

    Tapestra.Theme.colorSet: Tapestra.Theme.Tooltip
    Tapestra.Theme.inherit: false

    // The paddings first: the content width below makes the label, which the
    // paddings would otherwise lay out again (binding order: impl/README.md).
    padding: Tapestra.Units.mediumSpacing
    horizontalPadding: Impl.Units.mediumHorizontalPadding

    // As wide as the first line of the text broken at the preferred width. Widths
    // are rounded up so that the label never wraps or elides early; the extra
    // pixel keeps the box from leaving surplus room on the right.
    // A content item put in place of the label gives its own width, or that of its
    // only child; implicitContentWidth stays 0 while this binding sets the content width.
    contentWidth: (control.contentItem as ContentLabel)
                  ? Math.ceil((control.contentItem as ContentLabel).firstLineWidth) + 1
                  : control.__fallbackContentWidth()

    // An application's content item: read only when it is in place.
    function __fallbackContentWidth(): real {
        // Items from outside: their implicit widths have no final form to read.
        // qmllint disable compiler
        return Math.ceil(control.contentItem?.implicitWidth
                         || (control.contentChildren.length === 1 ? control.contentChildren[0].implicitWidth : 0))
        // qmllint enable compiler
    }

    x: parent ? Math.round((parent.width - implicitWidth) / 2) : 0
    y: -implicitHeight - Tapestra.Units.smallSpacing
    z: 999

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            contentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             contentHeight + topPadding + bottomPadding)

    closePolicy: T.Popup.CloseOnEscape | T.Popup.CloseOnPressOutsideParent | T.Popup.CloseOnReleaseOutsideParent

    delay: Tapestra.Units.toolTipDelay

    // The popup's transitions animate the popup item by name; an animator without
    // a target would finish at once.
    enter: Transition {
        NumberAnimation {
            property: "opacity"
            from: 0
            to: 1
            easing.type: Easing.OutCubic
            duration: Tapestra.Units.shortDuration
        }
    }
    exit: Transition {
        NumberAnimation {
            property: "opacity"
            from: 1
            to: 0
            easing.type: Easing.InCubic
            duration: Tapestra.Units.shortDuration
        }
    }

    contentItem: ContentLabel {
        text: control.text
        font: control.font
        preferredWidth: control.__preferredWidth
        // The tool tip's colours, read through it in place of the label's own theme.
        color: control.Tapestra.Theme.textColor
        linkColor: control.Tapestra.Theme.linkColor
    }

    background: Impl.StandardRectangle {
        implicitHeight: Impl.Units.mediumControlHeight
        implicitWidth: implicitHeight
        radius: Impl.Units.smallRadius
        // The tool tip's colours, read through it: the background needs no theme of its own.
        color: control.Tapestra.Theme.backgroundColor
        border.width: Impl.Units.smallBorder
        border.color: Impl.Theme.separatorColor()

        // Its default radius is the background's.
        Impl.LargeShadow {}
    }

    // The layers behind a tool tip that dims, attached the first time it does: a tool
    // tip seldom dims, and the components and the attached object would be made for
    // every one. Layers an application gave are kept.
    onDimChanged: {
        if (!control.dim || control.__overlaysSet)
            return
        control.__overlaysSet = true
        if (!control.T.Overlay.modal)
            control.T.Overlay.modal = Qt.createComponent("org.orvik.tamsel.impl", "OverlayModalBackground",
                                                         Component.PreferSynchronous, control)
        if (!control.T.Overlay.modeless)
            control.T.Overlay.modeless = Qt.createComponent("org.orvik.tamsel.impl", "OverlayDimBackground",
                                                            Component.PreferSynchronous, control)
    }
    property bool __overlaysSet: false

    // The label with the text that measures its first line; a component of its own for
    // the measuring text's id (README.md, deferred parts).
    component ContentLabel: Label {
        id: label

        final property real preferredWidth
        final readonly property Text widthSource: contentWidthSource
        // Read here, through the id, where the measuring text's type is known exactly.
        final readonly property real firstLineWidth: contentWidthSource.contentWidth

        wrapMode: Text.WordWrap

        // Lays out the first line only, at the preferred width: its contentWidth is
        // that line's width. Text metrics cannot wrap at words.
        Text {
            id: contentWidthSource

            visible: false
            width: label.preferredWidth
            maximumLineCount: 1
            text: label.text
            font: label.font
            wrapMode: label.wrapMode
            renderType: label.renderType
            horizontalAlignment: label.horizontalAlignment
            verticalAlignment: label.verticalAlignment
            elide: label.elide
            fontSizeMode: label.fontSizeMode
            lineHeight: label.lineHeight
            lineHeightMode: label.lineHeightMode
            minimumPixelSize: label.minimumPixelSize
            minimumPointSize: label.minimumPointSize
            style: label.style
            textFormat: label.textFormat
        }
    }
}
