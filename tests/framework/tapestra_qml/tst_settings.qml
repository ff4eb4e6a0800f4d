import QtQuick
import QtTest
import org.orvik.tapestra as Tapestra

Item {
    id: root
    width: 200
    height: 200

    MouseArea {
        id: area
        anchors.fill: parent
    }

    TestCase {
        name: "Settings"
        when: windowShown

        function test_startupValuesFromTheEnvironment() {
            // TAPESTRA_TABLET_MODE=true, TAPESTRA_IS_MOBILE=0 for this suite.
            compare(Tapestra.Settings.tabletMode, true)
            compare(Tapestra.Settings.isMobile, false)
        }

        function test_writable() {
            Tapestra.Settings.tabletMode = false
            compare(Tapestra.Settings.tabletMode, false)
            Tapestra.Settings.isMobile = true
            compare(Tapestra.Settings.isMobile, true)
            Tapestra.Settings.isMobile = false
            Tapestra.Settings.tabletMode = true
        }

        function test_touchSetsMouseClears() {
            Tapestra.Settings.hasTransientTouchInput = false
            const touch = touchEvent(area)
            touch.press(0, area, 50, 50).commit()
            touch.release(0, area, 50, 50).commit()
            compare(Tapestra.Settings.hasTransientTouchInput, true)
            // The mouse events Qt makes from that touch do not count as a mouse.
            wait(20)
            compare(Tapestra.Settings.hasTransientTouchInput, true)

            mouseMove(area, 60, 60)
            compare(Tapestra.Settings.hasTransientTouchInput, false)
            touch.press(0, area, 50, 50).commit()
            touch.release(0, area, 50, 50).commit()
            compare(Tapestra.Settings.hasTransientTouchInput, true)
            mouseClick(area, 10, 10)
            compare(Tapestra.Settings.hasTransientTouchInput, false)
        }
    }
}
