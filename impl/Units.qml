pragma Singleton

import QtQuick
import org.orvik.tapestra as Tapestra

// The style's own metrics, derived from the framework's default font and spacings.
// Integer members truncate toward zero (non-finite values give 0).
QtObject {
    id: units

    property int smallBorder: 1
    property int mediumBorder: units.smallBorder * 2
    property int largeBorder: units.smallBorder * 4

    property int smallRadius: Tapestra.Units.cornerRadius
    property int largeRadius: units.smallRadius * 2

    property int focusUnderlineThickness: units.smallBorder
    property int highlightLineThickness: units.smallRadius

    // Even heights keep grooves centred on whole pixels.
    property int grooveHeight: {
        const h = Math.floor(units.fontMetrics.height / 3)
        return h % 2 === 0 ? h : h + 1
    }
    property int thickGrooveHeight: {
        const h = Math.floor(units.fontMetrics.height / 1.5)
        return h % 2 === 0 ? h : h + 1
    }

    property int inlineControlHeight: units.fontMetrics.height
    property int smallControlHeight: units.fontMetrics.height + 2 * Tapestra.Units.smallSpacing
    property int mediumControlHeight: units.fontMetrics.height + 2 * Tapestra.Units.mediumSpacing
    property int largeControlHeight: units.fontMetrics.height + 2 * Tapestra.Units.largeSpacing

    // A full-width glyph narrower than the font is high widens the paddings
    // (CJK fonts); a wider one never narrows them below the spacings.
    property real horizontalPaddingRatio: Math.max(units.fontMetrics.height / units.fontMetrics.fullWidthCharWidth, 1)
    property int verySmallHorizontalPadding: Math.round(units.horizontalPaddingRatio * units.verySmallSpacing)
    property int smallHorizontalPadding: Math.round(units.horizontalPaddingRatio * Tapestra.Units.smallSpacing)
    property int mediumHorizontalPadding: Math.round(units.horizontalPaddingRatio * Tapestra.Units.mediumSpacing)
    property int largeHorizontalPadding: Math.round(units.horizontalPaddingRatio * Tapestra.Units.largeSpacing)

    property int verySmallSpacing: Tapestra.Units.smallSpacing * 0.5
    property int veryLargeSpacing: Tapestra.Units.largeSpacing * 1.5

    // What the metrics above read of the font, typed so that their bindings
    // compile. An object of this type may stand in for the measured one (tests
    // fix the metrics so).
    component Metrics: QtObject {
        final property real height
        final property real fullWidthCharWidth
    }

    property Metrics fontMetrics: Metrics {
        id: metrics

        // The framework's default font, read from the theme attached here.
        // Read through its id: an object of exactly this type, whose members the
        // compiled bindings look up directly.
        readonly property FontMetrics __measured: FontMetrics {
            id: measured

            font: metrics.Tapestra.Theme.defaultFont
        }

        readonly property font font: measured.font

        height: measured.height
        // Measured once: a glyph's ink width has no change signal.
        Component.onCompleted: metrics.fullWidthCharWidth = measured.tightBoundingRect("＿").width
    }

    // 4 for every whole 6 of size: 5 gives 0, 17 gives 8, 18 gives 12.
    function symbolSize(size: real): real {
        size -= size % 6
        return size - size / 3
    }
}
