import QtQuick
import QtTest
import org.orvik.tapestra as Tapestra
import org.orvik.tamsel.impl as Impl

// The framework's spacings as they are, and the style's font metrics fixed so that no
// figure depends on the machine's fonts: a font 18 high over a full-width glyph 12
// wide, a padding ratio of 1.5, so that the text-edge paddings differ from the
// spacings they scale.
TestCase {
    id: testCase
    when: windowShown

    readonly property int fontHeight: 18
    readonly property int smallSpacing: Tapestra.Units.smallSpacing
    readonly property int mediumSpacing: Tapestra.Units.mediumSpacing
    readonly property int largeSpacing: Tapestra.Units.largeSpacing
    readonly property int cornerRadius: Tapestra.Units.cornerRadius
    readonly property int mediumHorizontalPadding: Math.round(1.5 * mediumSpacing)
    readonly property int largeHorizontalPadding: Math.round(1.5 * largeSpacing)
    readonly property int verySmallSpacing: Math.trunc(smallSpacing / 2)
    readonly property int mediumControlHeight: fontHeight + 2 * mediumSpacing

    property var savedMetrics

    Component {
        id: fakeMetrics
        Impl.Units.Metrics {}
    }

    Component.onCompleted: {
        savedMetrics = Impl.Units.fontMetrics
        Impl.Units.fontMetrics = fakeMetrics.createObject(testCase, { height: fontHeight, fullWidthCharWidth: 12 })
    }
    Component.onDestruction: Impl.Units.fontMetrics = savedMetrics

    // Every warning is a fault here: binding loops, failed bindings, bad anchors.
    function init() {
        failOnWarning(/.*/)
    }

    function checkMetrics() {
        compare(Impl.Units.inlineControlHeight, fontHeight, "fixed metrics in place")
        compare(Impl.Units.mediumHorizontalPadding, mediumHorizontalPadding, "fixed metrics in place")
        compare(Impl.Units.largeHorizontalPadding, largeHorizontalPadding, "fixed metrics in place")
        compare(Impl.Units.mediumControlHeight, mediumControlHeight, "fixed metrics in place")
        compare(Impl.Units.smallRadius, cornerRadius)
        verify(mediumHorizontalPadding !== mediumSpacing && largeHorizontalPadding !== largeSpacing,
               "the text-edge units differ from the spacings")
        verify(cornerRadius > 2, "a corner radius to test with")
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

    // A container whose children are laid out right to left.
    Component {
        id: mirroredContainer
        Item {
            width: 600
            height: 200
            LayoutMirroring.enabled: true
            LayoutMirroring.childrenInherit: true
        }
    }
    function mirroredParent(parentItem) {
        return createTemporaryObject(mirroredContainer, parentItem)
    }

    // The style's mnemonic Shortcut, made once the control is first given a sequence
    // (assigned at the next turn of the event loop) and kept: null while it has had none.
    function shortcutOf(control) {
        wait(0)
        const shortcut = control.__mnemonicShortcut ?? null
        if (String(control.Tapestra.MnemonicData.sequence) !== "")
            verify(shortcut, "a control with a mnemonic sequence holds a Shortcut")
        if (shortcut)
            verify("nativeText" in shortcut && "sequence" in shortcut, "the mnemonic's object is a Shortcut")
        return shortcut
    }
}
