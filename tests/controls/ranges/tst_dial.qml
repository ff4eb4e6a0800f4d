import QtQuick
import QtQuick.Controls
import QtTest
import "../buttons"
import org.orvik.tapestra as Tapestra
import org.orvik.tamsel.impl as Impl
import PrimitivesTestSupport

Item {
    id: root
    width: 600
    height: 600

    Component {
        id: dialComponent
        Dial {}
    }
    Component {
        id: replacedBackgroundComponent
        Dial {
            background: Rectangle {
                x: 10
                implicitWidth: 60
                implicitHeight: 60
                color: "transparent"
            }
        }
    }

    ButtonTestCase {
        id: testCase
        name: "Dial"

        property int savedLongDuration
        property int savedShortDuration

        function initTestCase() {
            checkMetrics()
            compare(Impl.Units.grooveHeight, 6)
            savedLongDuration = Tapestra.Units.longDuration
            savedShortDuration = Tapestra.Units.shortDuration
        }
        function cleanup() {
            Tapestra.Settings.tabletMode = false
            Tapestra.Settings.hasTransientTouchInput = false
            verify(FrameworkLayer.setUnit("longDuration", savedLongDuration))
            verify(FrameworkLayer.setUnit("shortDuration", savedShortDuration))
        }

        function create(properties, component) {
            const control = createTemporaryObject(component ?? dialComponent, root, properties ?? {})
            verify(control)
            return control
        }
        function disc(control) { return control.handle.children[0] }
        function dot(control) { return disc(control).children[0] }
        function focusFrame(control) { return control.handle.children[1] }
        function sheen(control) { return control.handle.children[2] }

        function distance(a, b): real {
            const x = Qt.color(a), y = Qt.color(b)
            return Math.max(Math.abs(x.r - y.r), Math.abs(x.g - y.g), Math.abs(x.b - y.b))
        }

        function test_look() {
            const control = create()
            compare(control.implicitWidth, 100)
            compare(control.implicitHeight, 100)
            compare(control.Tapestra.Theme.colorSet, Tapestra.Theme.Button)
            compare(control.Tapestra.Theme.inherit, false)
            const background = control.background
            verify(background instanceof Impl.TamselDial)
            compare(background.grooveThickness, 6)
            compareColor(background.backgroundColor, control.Tapestra.Theme.backgroundColor, "groove")
            compareColor(background.backgroundBorderColor, Impl.Theme.separatorColor(), "groove border")
            compareColor(background.fillColor, control.Tapestra.Theme.alternateBackgroundColor, "arc")
            compareColor(background.fillBorderColor, control.Tapestra.Theme.focusColor, "arc border")

            const handle = control.handle
            compare(handle.grooveOffset, 24)
            compare(handle.implicitWidth, 78)
            compare(handle.implicitHeight, 78)
            compare(Qt.rect(handle.x, handle.y, handle.width, handle.height), Qt.rect(11, 11, 78, 78))
            compare(handle.radius, 39)
            compare(handle.border.width, 1)
            compareColor(handle.border.color, Impl.Theme.separatorColor(), "knob border")
            compare(handle.shadow.size, 9)
            compare(handle.shadow.yOffset, 2)
            compareColor(handle.shadow.color, Qt.rgba(0, 0, 0, 0.2), "shadow")
            compare(Qt.rect(disc(control).x, disc(control).y, disc(control).width, disc(control).height),
                    Qt.rect(1, 1, 76, 76))
            compare(disc(control).radius, 38)
            compare(dot(control).width, 4)
            compare(dot(control).radius, 2)
            // Centred across the disc, its centre 4 below the disc's top edge.
            compare(dot(control).x + 2, 38)
            compare(dot(control).y + 2, 4)
            compareColor(dot(control).color, control.Tapestra.Theme.focusColor, "dot")
            verify(!focusFrame(control).visible)
            verify(sheen(control).visible)
            compare(sheen(control).opacity, 1)
            compare(Qt.rect(sheen(control).x, sheen(control).y, sheen(control).width, sheen(control).height),
                    Qt.rect(1, 1, 76, 76))
        }

        // The knob extent: nearly all the room in a small dial, sized from the smaller side.
        function test_knobExtent_data() {
            return [
                { tag: "100 x 100", width: 100, height: 100, knob: 78, shadow: 9, offset: 2 },
                { tag: "60 x 60", width: 60, height: 60, knob: 50, shadow: 6, offset: 2 },
                { tag: "72 x 72", width: 72, height: 72, knob: 62, shadow: 7, offset: 2 },
                { tag: "73 x 73", width: 73, height: 73, knob: 51, shadow: 6, offset: 2 },
                { tag: "wide", width: 160, height: 100, knob: 78, shadow: 9, offset: 2 },
                { tag: "tall", width: 100, height: 200, knob: 78, shadow: 9, offset: 2 },
            ]
        }
        function test_knobExtent(data) {
            const control = create({ width: data.width, height: data.height })
            const handle = control.handle
            compare(handle.width, data.knob)
            compare(handle.height, data.knob)
            compare(handle.x, (data.width - data.knob) / 2)
            compare(handle.y, (data.height - data.knob) / 2)
            compare(handle.shadow.size, data.shadow)
            compare(handle.shadow.yOffset, data.offset)
        }

        // An application's own background still sizes and places the knob.
        function test_replacedBackground() {
            const control = create({}, replacedBackgroundComponent)
            compare(control.background.width, 60)
            compare(control.handle.width, 50)
            compare(control.handle.x, 10 + 5)
            compare(control.handle.y, 5)
            // Without the style's groove the dot follows the value at once.
            control.value = 1
            compare(disc(control).rotation, 140)
        }

        function test_inputMode() {
            const control = create()
            compare(control.inputMode, Dial.Vertical)
            Tapestra.Settings.tabletMode = true
            compare(control.inputMode, Dial.Circular)
            Tapestra.Settings.tabletMode = false
            compare(control.inputMode, Dial.Vertical)
        }

        // Dragged up and down on the desktop; around the centre in tablet mode.
        function test_dragging_data() {
            return [{ tag: "desktop", tablet: false }, { tag: "tablet", tablet: true }]
        }
        function test_dragging(data) {
            Tapestra.Settings.tabletMode = data.tablet
            const control = create({ value: 0.5 })
            if (data.tablet) {
                // A press at the left edge turns it to -90 degrees at once.
                mousePress(control, 2, 50)
                fuzzyCompare(control.angle, -90, 1)
                mouseRelease(control, 2, 50)
            } else {
                mousePress(control, 50, 50)
                compare(control.value, 0.5, "a press alone does not turn it")
                mouseMove(control, 50, 30)
                mouseMove(control, 50, 10)
                verify(control.value > 0.5, "up turns it up: " + control.value)
                mouseRelease(control, 50, 10)
            }
        }

        function test_disabled() {
            const control = create({ enabled: false })
            compare(control.handle.shadow.size, 0)
            compare(control.handle.shadow.yOffset, 2)
            verify(!sheen(control).visible)
            compareColor(dot(control).color, Impl.Theme.separatorColor(), "dot")
        }

        function test_keyboardFocus() {
            const control = create()
            control.forceActiveFocus(Qt.TabFocusReason)
            verify(control.visualFocus)
            verify(focusFrame(control).visible)
            compare(focusFrame(control).z, -1)
            tryVerify(() => sameColor(control.handle.border.color, control.Tapestra.Theme.focusColor), 2000)
        }

        // Pressed, the shadow fades out, the border lights up and the sheen fades;
        // released, shadow and border return at once and the sheen fades back.
        function test_press() {
            verify(FrameworkLayer.setUnit("shortDuration", 400))
            const control = create()
            const handle = control.handle
            const separator = Impl.Theme.separatorColor()
            const focus = control.Tapestra.Theme.focusColor
            mousePress(control, 50, 50)
            verify(control.pressed)
            wait(60)
            verify(handle.shadow.color.a > 0.005 && handle.shadow.color.a < 0.195,
                   "shadow fading: " + handle.shadow.color.a)
            verify(!sameColor(handle.border.color, separator) && !sameColor(handle.border.color, focus),
                   "border on its way: " + handle.border.color)
            tryCompare(sheen(control), "opacity", 0)
            tryVerify(() => handle.shadow.color.a === 0)
            mouseRelease(control, 50, 50)
            mouseMove(root, 590, 590)
            verify(!control.hovered && !control.pressed)
            compareColor(handle.shadow.color, Qt.rgba(0, 0, 0, 0.2), "shadow back at once")
            compareColor(handle.border.color, separator, "border back at once")
            tryCompare(sheen(control), "opacity", 1)
        }

        // With the desktop's animations off the sheen still follows the press.
        function test_sheenAtOnce() {
            const control = create()
            mousePress(control, 50, 50)
            if (Tapestra.Units.longDuration <= 1)
                compare(sheen(control).opacity, 0)
            else
                tryCompare(sheen(control), "opacity", 0)
            mouseRelease(control, 50, 50)
            mouseMove(root, 590, 590)
            if (Tapestra.Units.longDuration <= 1)
                compare(sheen(control).opacity, 1)
            else
                tryCompare(sheen(control), "opacity", 1)
        }

        // The arc and the dot glide to a new angle, or jump under touch input.
        function test_angleMotion_data() {
            return [{ tag: "mouse", touch: false }, { tag: "touch", touch: true }]
        }
        function test_angleMotion(data) {
            verify(FrameworkLayer.setUnit("longDuration", 2000))
            const control = create()
            Tapestra.Settings.hasTransientTouchInput = data.touch
            compare(control.angle, -140)
            control.value = 1
            compare(control.angle, 140)
            if (data.touch) {
                compare(control.background.angle, 140)
                compare(disc(control).rotation, 140)
                return
            }
            wait(80)
            // 800 degrees a second: part of the way.
            verify(control.background.angle > -140 && control.background.angle < 140,
                   "arc on its way: " + control.background.angle)
            verify(disc(control).rotation > -140 && disc(control).rotation < 140,
                   "dot on its way: " + disc(control).rotation)
            // One motion: the dot stays on the arc's end all the way.
            compare(disc(control).rotation, control.background.angle)
            tryCompare(control.background, "angle", 140)
            tryCompare(disc(control), "rotation", 140)
        }

        // The groove always spans -140 to 140 degrees and the arc starts at -140,
        // whatever start and end angles an application gives.
        function test_customAngles() {
            Tapestra.Settings.hasTransientTouchInput = true
            const control = create({ startAngle: -90, endAngle: 90, value: 0 })
            compare(control.angle, -90)
            waitForRendering(control)
            const image = grabImage(control)
            const pointAt = degrees => [Math.floor(50 + 47 * Math.sin(degrees * Math.PI / 180)),
                                        Math.floor(50 - 47 * Math.cos(degrees * Math.PI / 180))]
            const arc = control.Tapestra.Theme.alternateBackgroundColor
            const groove = control.Tapestra.Theme.backgroundColor
            const at = degrees => image.pixel(pointAt(degrees)[0], pointAt(degrees)[1])
            verify(distance(at(-120), arc) < distance(at(-120), groove), "arc from -140: " + at(-120))
            verify(distance(at(120), groove) < distance(at(120), arc), "groove to 140: " + at(120))
            verify(distance(at(120), groove) < 12 / 255, "groove to 140: " + at(120))
        }

        // The painted groove and value arc at a few angles: the groove spans -140 to 140
        // degrees, the arc runs from -140 to the angle.
        function test_pixels_data() {
            return [
                { tag: "minimum", value: 0, left: "groove", top: "groove", right: "groove" },
                { tag: "just before the top", value: 0.45, left: "arc", top: "groove", right: "groove" },
                { tag: "three quarters", value: 0.75, left: "arc", top: "arc", right: "groove" },
                { tag: "maximum", value: 1, left: "arc", top: "arc", right: "arc" },
                { tag: "maximum wide", value: 1, width: 160, left: "arc", top: "arc", right: "arc" },
            ]
        }
        function test_pixels(data) {
            Tapestra.Settings.hasTransientTouchInput = true
            const w = data.width ?? 100
            const control = create({ width: w, height: 100, value: data.value })
            compare(control.background.angle, -140 + 280 * data.value)
            // The disc turns the dot with the angle.
            compare(disc(control).rotation, -140 + 280 * data.value)
            waitForRendering(control)
            const image = grabImage(control)
            const colours = {
                groove: control.Tapestra.Theme.backgroundColor,
                arc: control.Tapestra.Theme.alternateBackgroundColor,
            }
            verify(!sameColor(colours.groove, colours.arc), "distinct colours to test with")
            // On the pen's middle line: a circle 94 across, centred, sized from the height.
            const cx = w / 2
            const points = { left: [cx - 47 + 0.5, 50], top: [cx, 3 + 0.5], right: [cx + 47 - 0.5, 50] }
            // The knob's soft shadow reaches over the groove a little: nearer the
            // expected colour than the other one, and close to it.
            for (const side of ["left", "top", "right"]) {
                const p = points[side]
                const pixel = image.pixel(Math.floor(p[0]), Math.floor(p[1]))
                const expected = colours[data[side]]
                const other = colours[data[side] === "arc" ? "groove" : "arc"]
                verify(distance(pixel, expected) < distance(pixel, other) && distance(pixel, expected) < 12 / 255,
                       side + ": got " + pixel + ", expected " + expected)
            }
            // The gap at the bottom: neither groove nor arc.
            const bottom = image.pixel(Math.floor(cx), 96)
            verify(!sameColor(bottom, colours.arc), "no arc in the gap")
        }
    }
}
