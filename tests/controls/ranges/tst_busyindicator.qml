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
        id: busyComponent
        BusyIndicator {}
    }
    Component {
        id: hiddenWindowComponent
        Window {
            width: 100
            height: 100
            visible: false
            property alias spinner: spinner
            BusyIndicator {
                id: spinner
            }
        }
    }
    Component {
        id: groupComponent
        Item {}
    }

    ButtonTestCase {
        id: testCase
        name: "BusyIndicator"

        property int savedLongDuration
        property int savedShortDuration

        function initTestCase() {
            savedLongDuration = Tapestra.Units.longDuration
            savedShortDuration = Tapestra.Units.shortDuration
        }
        function cleanup() {
            verify(FrameworkLayer.setUnit("longDuration", savedLongDuration))
            verify(FrameworkLayer.setUnit("shortDuration", savedShortDuration))
        }

        function create(properties, parentItem) {
            const control = createTemporaryObject(busyComponent, parentItem ?? root, properties ?? {})
            verify(control)
            return control
        }
        function icon(control) { return control.contentItem.children[0] }
        function animationsOff(): bool {
            return Tapestra.Units.longDuration <= 1
        }
        // The wall clock's phase of a turn of 2000 ms, in degrees.
        function clockAngle(): real {
            return (Date.now() % 2000) / 2000 * 360
        }
        function angleDistance(a, b): real {
            const d = Math.abs(((a - b) % 360 + 360) % 360)
            return Math.min(d, 360 - d)
        }

        function test_look() {
            const control = create()
            const g = Tapestra.Units.gridUnit
            compare(control.padding, 0)
            compare(control.hoverEnabled, false)
            compare(control.background, null)
            compare(control.implicitWidth, 2 * g)
            compare(control.implicitHeight, 2 * g)
            compare(icon(control).source, "process-working-symbolic")
            compare(icon(control).width, 2 * g)
            compare(icon(control).height, 2 * g)
            verify(icon(control).smooth)
            verify(control.contentItem.visible)
            compare(control.contentItem.animationShouldBeRunning, !animationsOff())
        }

        // A content item that is not square draws a square icon of the smaller side, centred.
        function test_nonSquare() {
            const control = create({ width: 100, height: 40 })
            compare(Qt.rect(icon(control).x, icon(control).y, icon(control).width, icon(control).height),
                    Qt.rect(30, 0, 40, 40))
        }

        // Every spinner shows the wall clock's angle, whenever it was started. An
        // animator writes its angle back when it stops: hiding both stops them together.
        function test_phaseAgreement() {
            if (animationsOff())
                skip("no turning with animations off")
            const group = createTemporaryObject(groupComponent, root)
            const first = create({}, group)
            wait(330)
            const second = create({}, group)
            wait(270)
            group.visible = false
            const expected = clockAngle()
            verify(!first.contentItem.animationShouldBeRunning)
            const a = icon(first).rotation, b = icon(second).rotation
            verify(a !== 0 && b !== 0, "both turned: " + a + ", " + b)
            verify(angleDistance(a, b) < 8, "same angle: " + a + " and " + b)
            verify(angleDistance(a, expected) < 15, "the wall clock's angle: " + a + ", clock " + expected)
        }

        // With the desktop's animations off the spinner shows but does not turn.
        function test_noTurningWithoutAnimations() {
            verify(FrameworkLayer.setUnit("longDuration", 1))
            const control = create()
            verify(control.contentItem.visible)
            verify(!control.contentItem.animationShouldBeRunning)
            wait(100)
            compare(icon(control).rotation, 0)
            verify(FrameworkLayer.setUnit("longDuration", 200))
            verify(control.contentItem.animationShouldBeRunning)
            wait(100)
            verify(FrameworkLayer.setUnit("longDuration", 1))
            verify(icon(control).rotation !== 0, "turned while animations were on")
        }

        // A spinner in a hidden window does not turn; showing the window starts it.
        function test_hiddenWindow() {
            const window = createTemporaryObject(hiddenWindowComponent, root)
            const spinner = window.spinner
            verify(spinner.contentItem.visible, "its items count as visible")
            verify(!spinner.contentItem.animationShouldBeRunning)
            window.show()
            tryVerify(() => spinner.contentItem.animationShouldBeRunning === !animationsOff())
            window.hide()
            verify(!spinner.contentItem.animationShouldBeRunning)
        }

        // Stopped, it fades out and only then hides.
        function test_fadeOut() {
            verify(FrameworkLayer.setUnit("shortDuration", 300))
            const control = create()
            waitForRendering(control)
            control.running = false
            verify(control.contentItem.visible, "visible while fading out")
            tryVerify(() => !control.contentItem.visible, 2000)
            compare(control.contentItem.opacity, 0)
            control.running = true
            verify(control.contentItem.visible)
            tryCompare(control.contentItem, "opacity", 1)
        }

        // Without a short duration the opacity changes at once.
        function test_noFade() {
            verify(FrameworkLayer.setUnit("shortDuration", 0))
            const control = create()
            control.running = false
            verify(!control.contentItem.visible)
            compare(control.contentItem.opacity, 0)
            control.running = true
            verify(control.contentItem.visible)
            compare(control.contentItem.opacity, 1)
        }
    }
}
