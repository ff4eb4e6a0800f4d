import QtQuick
import QtTest
import org.orvik.tamsel.impl as Impl

// A test case with colour comparisons that tolerate the 8-bit rounding of colours.
TestCase {
    when: windowShown

    // Every warning is a fault here: binding loops, failed bindings, bad anchors. A
    // test case with an init() of its own asks for the same.
    function init() {
        failOnWarning(/./)
    }

    function sameColor(actual, expected): bool {
        const a = Qt.color(actual)
        const e = Qt.color(expected)
        const tolerance = 1.5 / 255
        return Math.abs(a.r - e.r) <= tolerance && Math.abs(a.g - e.g) <= tolerance
            && Math.abs(a.b - e.b) <= tolerance && Math.abs(a.a - e.a) <= tolerance
    }

    function compareColor(actual, expected, message) {
        verify(sameColor(actual, expected),
               (message ?? "") + ": got " + Qt.color(actual) + ", expected " + Qt.color(expected))
    }

    // The frame of a toggle's indicator at rest: the separator of its own Button colours.
    function toggleRestBorder(theme): color {
        return Impl.Theme.separatorColorHelper(theme.backgroundColor, theme.textColor, 0.3)
    }

    // property may be a path such as "border.color".
    function valueAt(object, property) {
        return property.split(".").reduce((value, name) => value[name], object)
    }

    function tryCompareColor(object, property, expected, message) {
        tryVerify(() => sameColor(valueAt(object, property), expected), 2000,
                  (message ?? property) + ": got " + Qt.color(valueAt(object, property))
                  + ", expected " + Qt.color(expected))
    }

    // A colour strictly between two others: an animation caught mid-way.
    function isBetween(actual, from, to): bool {
        return !sameColor(actual, from) && !sameColor(actual, to)
    }

    function withAlpha(c, alpha) {
        const color = Qt.color(c)
        return Qt.rgba(color.r, color.g, color.b, alpha)
    }
}
