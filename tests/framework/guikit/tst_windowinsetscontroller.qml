import QtQuick
import QtTest
import org.orvik.guikit as GuiKit

TestCase {
    id: testCase
    name: "WindowInsetsController"

    property color footerColor: "#123456"

    // As a window binds it: the controller follows the bound colour.
    Binding {
        target: GuiKit.WindowInsetsController
        property: "navigationBarBackgroundColor"
        value: testCase.footerColor
    }

    SignalSpy {
        id: statusSpy
        target: GuiKit.WindowInsetsController
        signalName: "statusBarBackgroundColorChanged"
    }

    SignalSpy {
        id: navigationSpy
        target: GuiKit.WindowInsetsController
        signalName: "navigationBarBackgroundColorChanged"
    }

    function init() {
        statusSpy.clear()
        navigationSpy.clear()
    }

    function test_statusBar() {
        const controller = GuiKit.WindowInsetsController
        controller.statusBarBackgroundColor = "#eff0f1"
        compare(controller.statusBarBackgroundColor, Qt.color("#eff0f1"))
        compare(statusSpy.count, 1)
        // The same colour again notifies nobody.
        controller.statusBarBackgroundColor = Qt.rgba(0xef / 255, 0xf0 / 255, 0xf1 / 255, 1)
        compare(statusSpy.count, 1)
        compare(navigationSpy.count, 0)
    }

    function test_navigationBarFollowsBinding() {
        const controller = GuiKit.WindowInsetsController
        compare(controller.navigationBarBackgroundColor, Qt.color("#123456"))
        testCase.footerColor = "#2a2e32"
        compare(controller.navigationBarBackgroundColor, Qt.color("#2a2e32"))
        compare(navigationSpy.count, 1)
        compare(statusSpy.count, 0)
    }

    function test_oneControllerPerEngine() {
        const other = Qt.createQmlObject("import QtQml; import org.orvik.guikit; QtObject { property var controller: WindowInsetsController }",
                                         testCase)
        verify(other.controller === GuiKit.WindowInsetsController)
        other.destroy()
    }
}
