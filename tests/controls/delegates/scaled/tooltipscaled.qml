import QtQuick
import QtQuick.Controls
import QtQuick.Window
import QtTest
import org.orvik.tamsel.impl as Impl

// Run with QT_SCALE_FACTOR=2: the tool tip's lines keep their length on the screen.
TestCase {
    id: testCase
    name: "ToolTipScaled"
    width: 300
    height: 200
    visible: true
    when: windowShown

    // Every warning is a fault here: binding loops, failed bindings, bad anchors.
    function init() {
        failOnWarning(/./)
    }

    Component {
        id: tipComponent
        ToolTip {
            text: "Words that go on and on, far beyond what one line of a tool tip holds, so that it wraps"
        }
    }

    function test_preferredWidth() {
        compare(Screen.devicePixelRatio, 2)
        const tip = createTemporaryObject(tipComponent, testCase)
        verify(tip)
        // Offscreen screens have 100 physical dots per inch: 2.5 in is 250 device
        // pixels at every ratio, here 125 device-independent ones.
        fuzzyCompare(tip.__preferredWidth * Screen.devicePixelRatio, 250, 0.01)
        fuzzyCompare(tip.__preferredWidth, 125, 0.01)
        verify(tip.contentWidth <= Math.ceil(tip.__preferredWidth) + 1, tip.contentWidth)
        verify(tip.implicitWidth <= 125 + 1 + 2 * Impl.Units.mediumHorizontalPadding)
    }
}
