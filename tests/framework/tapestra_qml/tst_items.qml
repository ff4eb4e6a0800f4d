import QtQuick
import QtQuick.Controls
import QtTest
import org.orvik.tapestra as Tapestra

Item {
    id: root
    width: 300
    height: 300

    Component {
        id: separatorComponent
        Tapestra.Separator {}
    }

    Component {
        id: headingComponent
        Tapestra.Heading { text: "Title" }
    }

    Component {
        id: flickableComponent
        Flickable {
            id: flick
            width: 100
            height: 100
            contentWidth: 400
            contentHeight: 1000
            property alias handler: handler
            Tapestra.WheelHandler {
                id: handler
                target: flick
            }
        }
    }

    Component {
        id: nestedPopups
        Popup {
            property alias inner: inner
            contentItem: Item {
                implicitWidth: 50
                implicitHeight: 50
                Popup { id: inner }
            }
        }
    }

    TestCase {
        name: "Items"
        when: windowShown

        function test_separator() {
            const normal = createTemporaryObject(separatorComponent, root, { width: 100 })
            const light = createTemporaryObject(separatorComponent, root,
                                                { width: 100, weight: Tapestra.Separator.Weight.Light })
            compare(normal.height, 1)
            compare(normal.implicitWidth, 1)
            const bg = normal.Tapestra.Theme.backgroundColor
            const text = normal.Tapestra.Theme.textColor
            // Between background and text, the light one nearer the background.
            const distance = (c) => Math.abs(c.r - bg.r) + Math.abs(c.g - bg.g) + Math.abs(c.b - bg.b)
            verify(distance(normal.color) > distance(light.color))
            verify(distance(light.color) > 0)
        }

        function test_heading() {
            const one = createTemporaryObject(headingComponent, root, { level: 1 })
            const two = createTemporaryObject(headingComponent, root, { level: 2 })
            const five = createTemporaryObject(headingComponent, root, { level: 5 })
            verify(one.font.pointSize > two.font.pointSize)
            verify(two.font.pointSize > five.font.pointSize)
            compare(five.font.pointSize, five.Tapestra.Theme.defaultFont.pointSize)
            compare(one.color, one.Tapestra.Theme.textColor)
            one.elide = Text.ElideRight
            one.width = 10
            verify(one.truncated)
        }

        function test_wheelHandler() {
            const flick = createTemporaryObject(flickableComponent, root)
            mouseWheel(flick, 50, 50, 0, -120)
            compare(flick.contentY, flick.handler.verticalStepSize)
            mouseWheel(flick, 50, 50, 0, 120)
            compare(flick.contentY, 0)
            // Never past the start or the end.
            mouseWheel(flick, 50, 50, 0, 1200)
            compare(flick.contentY, 0)
            for (let i = 0; i < 30; ++i)
                mouseWheel(flick, 50, 50, 0, -120)
            compare(flick.contentY, 900)
            // Shift turns a vertical wheel sideways.
            mouseWheel(flick, 50, 50, 0, -120, Qt.NoButton, Qt.ShiftModifier)
            compare(flick.contentX, flick.handler.horizontalStepSize)
        }

        function test_overlayZStacking() {
            const outer = createTemporaryObject(nestedPopups, root)
            outer.open()
            outer.inner.open()
            tryCompare(outer.inner, "opened", true)
            verify(outer.inner.Tapestra.OverlayZStacking.z > outer.Tapestra.OverlayZStacking.z)
        }

        function test_colorUtils() {
            compare(Tapestra.ColorUtils.brightnessForColor("white"), Tapestra.ColorUtils.Light)
            compare(Tapestra.ColorUtils.brightnessForColor("#202020"), Tapestra.ColorUtils.Dark)
            verify(Qt.colorEqual(Tapestra.ColorUtils.linearInterpolation("black", "white", 0), "black"))
            verify(Qt.colorEqual(Tapestra.ColorUtils.linearInterpolation("black", "white", 1), "white"))
            const half = Tapestra.ColorUtils.linearInterpolation("#000000", "#ffffff", 0.5)
            fuzzyCompare(half.r, 0.5, 0.01)
            const alpha = Tapestra.ColorUtils.linearInterpolation("transparent", "#ff0000", 0.5)
            fuzzyCompare(alpha.a, 0.5, 0.01)
            // Ratios outside 0 to 1 are clamped.
            verify(Qt.colorEqual(Tapestra.ColorUtils.linearInterpolation("black", "white", 7), "white"))
        }

        function test_units() {
            const units = Tapestra.Units
            verify(units.gridUnit > 0)
            verify(units.smallSpacing > 0 && units.mediumSpacing >= units.smallSpacing && units.largeSpacing >= units.mediumSpacing)
            verify(units.cornerRadius >= 0)
            verify(units.shortDuration > 0 && units.longDuration > units.shortDuration && units.veryLongDuration > units.longDuration)
            verify(units.toolTipDelay > 0)
            compare(units.iconSizes.smallMedium, 22)
            verify([16, 22, 32, 48, 64, 128].indexOf(units.iconSizes.sizeForLabels) >= 0)
        }
    }
}
