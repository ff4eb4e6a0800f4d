import QtQuick
import org.orvik.tapestra as Tapestra
import org.orvik.tamsel.impl as Impl
import PrimitivesTestSupport

Item {
    id: root
    width: 300
    height: 300

    // Stands in for the metrics of a font, so the figures do not depend on the machine's fonts.
    Component {
        id: fakeMetrics
        Impl.Units.Metrics {}
    }
    Component {
        id: callerComponent
        Item {
            property int set
            readonly property color separator: Impl.Theme.separatorColor()
            Tapestra.Theme.colorSet: set
            Tapestra.Theme.inherit: false
        }
    }
    Component {
        id: rectangle
        Impl.StandardRectangle {}
    }

    PrimitiveTestCase {
        id: testCase
        name: "Metrics"

        property var savedMetrics
        property var savedUnits: ({})
        readonly property var unitNames: ["smallSpacing", "mediumSpacing", "largeSpacing", "cornerRadius"]

        function initTestCase() {
            savedMetrics = Impl.Units.fontMetrics
            for (const name of unitNames)
                savedUnits[name] = Tapestra.Units[name]
        }
        property var savedColors: ({})
        readonly property var colorNames: ["backgroundColor", "textColor", "focusColor"]

        property QtObject substitute

        function init() {
            failOnWarning(/./)
            const theme = FrameworkLayer.theme(Impl.Theme)
            for (const name of colorNames)
                savedColors[name] = theme[name]
        }
        function cleanup() {
            for (const name of colorNames)
                FrameworkLayer.setThemeColor(Impl.Theme, name, savedColors[name])
            Impl.Units.fontMetrics = savedMetrics
            substitute?.destroy()
            substitute = null
            for (const name of unitNames)
                FrameworkLayer.setUnit(name, savedUnits[name])
        }

        function useMetrics(height, fullWidth, small, medium, large, radius) {
            // Kept until cleanup has put the real metrics back.
            substitute = fakeMetrics.createObject(testCase, { height: height, fullWidthCharWidth: fullWidth })
            Impl.Units.fontMetrics = substitute
            verify(FrameworkLayer.setUnit("smallSpacing", small))
            verify(FrameworkLayer.setUnit("mediumSpacing", medium))
            verify(FrameworkLayer.setUnit("largeSpacing", large))
            verify(FrameworkLayer.setUnit("cornerRadius", radius))
        }

        function test_units_data() {
            return [
                { tag: "17 over 16", height: 17, fullWidth: 16, spacings: [4, 6, 8], radius: 5,
                  expect: { mediumBorder: 2, largeBorder: 4, smallRadius: 5, largeRadius: 10,
                            highlightLineThickness: 5, focusUnderlineThickness: 1,
                            grooveHeight: 6, thickGrooveHeight: 12, inlineControlHeight: 17,
                            smallControlHeight: 25, mediumControlHeight: 29, largeControlHeight: 33,
                            horizontalPaddingRatio: 1.0625, verySmallSpacing: 2, veryLargeSpacing: 12,
                            verySmallHorizontalPadding: 2, smallHorizontalPadding: 4,
                            mediumHorizontalPadding: 6, largeHorizontalPadding: 9 } },
                // The framework's corner radius is a whole number; 4.5 arrives as 4.
                { tag: "16.8 over 20", height: 16.8, fullWidth: 20, spacings: [5, 7, 9], radius: 4,
                  expect: { smallRadius: 4, largeRadius: 8, grooveHeight: 6, thickGrooveHeight: 12,
                            inlineControlHeight: 16, smallControlHeight: 26, mediumControlHeight: 30,
                            largeControlHeight: 34, horizontalPaddingRatio: 1, verySmallSpacing: 2,
                            veryLargeSpacing: 13, verySmallHorizontalPadding: 2, smallHorizontalPadding: 5,
                            mediumHorizontalPadding: 7, largeHorizontalPadding: 9 } },
                { tag: "18 over 12", height: 18, fullWidth: 12, spacings: [4, 6, 8], radius: 3,
                  expect: { grooveHeight: 6, thickGrooveHeight: 12, horizontalPaddingRatio: 1.5,
                            verySmallHorizontalPadding: 3, smallHorizontalPadding: 6,
                            mediumHorizontalPadding: 9, largeHorizontalPadding: 12 } },
                { tag: "15 high", height: 15, fullWidth: 15, spacings: [4, 6, 8], radius: 3,
                  expect: { grooveHeight: 6, thickGrooveHeight: 10, horizontalPaddingRatio: 1 } },
                { tag: "zero-width glyph", height: 17, fullWidth: 0, spacings: [4, 6, 8], radius: 5,
                  expect: { horizontalPaddingRatio: Infinity, verySmallHorizontalPadding: 0,
                            smallHorizontalPadding: 0, mediumHorizontalPadding: 0, largeHorizontalPadding: 0,
                            inlineControlHeight: 17, mediumControlHeight: 29, grooveHeight: 6 } },
                { tag: "no font at all", height: 0, fullWidth: 0, spacings: [4, 6, 8], radius: 5,
                  expect: { verySmallHorizontalPadding: 0, smallHorizontalPadding: 0,
                            mediumHorizontalPadding: 0, largeHorizontalPadding: 0, inlineControlHeight: 0,
                            grooveHeight: 0, mediumControlHeight: 12 } },
            ]
        }
        function test_units(data) {
            useMetrics(data.height, data.fullWidth, data.spacings[0], data.spacings[1], data.spacings[2],
                       data.radius)
            for (const member in data.expect)
                compare(Impl.Units[member], data.expect[member], member)
        }

        function test_nanRatio() {
            useMetrics(0, 0, 4, 6, 8, 5)
            verify(isNaN(Impl.Units.horizontalPaddingRatio), "0 / 0 stays not-a-number, not raised to 1")
        }

        function test_followsFramework() {
            useMetrics(17, 16, 4, 6, 8, 5)
            const metrics = Impl.Units.fontMetrics
            metrics.height = 21
            compare(Impl.Units.inlineControlHeight, 21)
            compare(Impl.Units.mediumControlHeight, 33)
            compare(Impl.Units.grooveHeight, 8)
            verify(FrameworkLayer.setUnit("mediumSpacing", 10))
            compare(Impl.Units.mediumControlHeight, 41)
            compare(Impl.Units.mediumHorizontalPadding, 13) // 21 / 16 * 10 = 13.125
            verify(FrameworkLayer.setUnit("cornerRadius", 7))
            compare(Impl.Units.smallRadius, 7)
            compare(Impl.Units.largeRadius, 14)
            compare(Impl.Units.highlightLineThickness, 7)
        }

        function test_writtenMemberPropagates() {
            useMetrics(17, 16, 4, 6, 8, 5)
            const saved = Impl.Units.smallBorder
            Impl.Units.smallBorder = 3
            compare(Impl.Units.mediumBorder, 6)
            compare(Impl.Units.largeBorder, 12)
            compare(Impl.Units.focusUnderlineThickness, 3)
            Impl.Units.smallBorder = saved
            compare(Impl.Units.mediumBorder, 2)
        }

        // The real metrics object: the default font's height, the glyph measured once.
        function test_realFontMetrics() {
            const metrics = savedMetrics
            compare(metrics.font.family, Tapestra.Theme.defaultFont.family)
            compare(Impl.Units.inlineControlHeight, Math.trunc(metrics.height))
            const measured = metrics.fullWidthCharWidth
            verify(measured >= 0)
            const ratio = Impl.Units.horizontalPaddingRatio
            verify(ratio >= 1 || isNaN(ratio) || ratio === Infinity)
        }

        // The default font of the framework, changed at run time.
        function test_defaultFontChange() {
            const metrics = savedMetrics
            const font = metrics.font
            const measured = metrics.fullWidthCharWidth
            const before = Impl.Units.inlineControlHeight
            try {
                verify(FrameworkLayer.setDefaultFont(metrics, Qt.font({ family: font.family, pixelSize: 60 })))
                compare(metrics.font.pixelSize, 60)
                verify(Impl.Units.inlineControlHeight > before)
                compare(Impl.Units.inlineControlHeight, Math.trunc(metrics.height))
                compare(Impl.Units.mediumControlHeight,
                        Math.trunc(metrics.height + 2 * Tapestra.Units.mediumSpacing))
                const third = Math.floor(metrics.height / 3)
                compare(Impl.Units.grooveHeight, third % 2 ? third + 1 : third)
                compare(metrics.fullWidthCharWidth, measured, "measured once, at creation")
            } finally {
                FrameworkLayer.setDefaultFont(metrics, font)
            }
        }

        function mix(bg, fg, ratio) {
            return Tapestra.ColorUtils.linearInterpolation(bg, fg, ratio)
        }

        function test_separatorColors_data() {
            return [
                { tag: "light window", set: Tapestra.Theme.Window, bg: "#ffffff", fg: "#000000", ratio: 0.2 },
                { tag: "light view", set: Tapestra.Theme.View, bg: "#eeeeee", fg: "#101010", ratio: 0.2 },
                { tag: "light button", set: Tapestra.Theme.Button, bg: "#ffffff", fg: "#000000", ratio: 0.3 },
                { tag: "dark window", set: Tapestra.Theme.Window, bg: "#202020", fg: "#ffffff", ratio: 0.1 },
                { tag: "dark button", set: Tapestra.Theme.Button, bg: "#202020", fg: "#ffffff", ratio: 0.15 },
                { tag: "selection", set: Tapestra.Theme.Selection, bg: "#ffffff", fg: "#000000", focus: true },
            ]
        }
        function test_separatorColors(data) {
            const theme = FrameworkLayer.theme(Impl.Theme)
            const savedSet = theme.colorSet
            const savedInherit = theme.inherit
            try {
                theme.inherit = false
                theme.colorSet = data.set
                verify(FrameworkLayer.setThemeColor(Impl.Theme, "backgroundColor", data.bg))
                verify(FrameworkLayer.setThemeColor(Impl.Theme, "textColor", data.fg))
                verify(FrameworkLayer.setThemeColor(Impl.Theme, "focusColor", "#3daee9"))
                const expected = data.focus ? Qt.color("#3daee9") : mix(data.bg, data.fg, data.ratio)
                compareColor(Impl.Theme.separatorColor(), expected, "separator")
                // The button separator takes the button ratio whatever the set.
                const light = data.bg !== "#202020"
                compareColor(Impl.Theme.buttonSeparatorColor(), mix(data.bg, data.fg, light ? 0.3 : 0.15),
                             "button separator")
                compareColor(Impl.Theme.separatorColorHelper(data.bg, data.fg, 0.4),
                             mix(data.bg, data.fg, light ? 0.4 : 0.2), "helper")
            } finally {
                theme.colorSet = savedSet
                theme.inherit = savedInherit
            }
        }

        // The singleton's own theme decides, not the caller's.
        function test_separatorIgnoresCaller() {
            const selection = createTemporaryObject(callerComponent, root, { set: Tapestra.Theme.Selection })
            const window = createTemporaryObject(callerComponent, root, { set: Tapestra.Theme.Window })
            compareColor(selection.separator, window.separator, "same colour for every caller")
            compareColor(selection.separator, Impl.Theme.separatorColor(), "the singleton's")
            // A binding that calls it follows the colours it read.
            verify(FrameworkLayer.setThemeColor(Impl.Theme, "backgroundColor", "#102030"))
            compareColor(window.separator, Impl.Theme.separatorColor(), "re-evaluated")
        }

        function test_symbolSize_data() {
            return [
                { size: 0, expected: 0 }, { size: 5, expected: 0 }, { size: 6, expected: 4 },
                { size: 11, expected: 4 }, { size: 12, expected: 8 }, { size: 17, expected: 8 },
                { size: 18, expected: 12 }, { size: 23, expected: 12 }, { size: 24, expected: 16 },
                { size: 16.5, expected: 8 }, { size: -7, expected: -4 },
            ].map(row => Object.assign(row, { tag: String(row.size) }))
        }
        function test_symbolSize(data) {
            compare(Impl.Units.symbolSize(data.size), data.expected)
        }

        function test_standardRectangle() {
            const plain = createTemporaryObject(rectangle, root, { width: 20, height: 10 })
            compare(plain.border.width, 0)
            compare(plain.border.pixelAligned, false)
            compareColor(plain.color, "white", "the Rectangle default colour")
            compare(plain.radius, 0)

            // A border of equal width on all four edges.
            const framed = createTemporaryObject(rectangle, root,
                { width: 20, height: 10, color: "white", "border.width": 1, "border.color": "black" })
            const image = grabImage(framed)
            for (const [x, y] of [[0, 5], [19, 5], [10, 0], [10, 9]])
                compareColor(image.pixel(x, y), "black", "edge at " + x + "," + y)
            for (const [x, y] of [[1, 5], [18, 5], [10, 1], [10, 8]])
                compareColor(image.pixel(x, y), "white", "inside at " + x + "," + y)
        }
    }
}
