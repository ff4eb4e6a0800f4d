import QtQml
import QtQuick
import QtQuick.Templates as T
import org.orvik.tapestra as Tapestra
import org.orvik.guikit as GuiKit

T.ApplicationWindow {
    id: window

    Tapestra.Theme.colorSet: Tapestra.Theme.Window

    color: Tapestra.Theme.backgroundColor

    // The system bars: the status bar in the Header colours, the navigation bar in
    // those of the footer, or of the window while it has none. Each colour is written
    // to the controller at every change, from the window's creation on, as a binding
    // without a condition would keep it, without a binding object for it.
    readonly property color __navigationBarColor: window.footer ? window.footer.Tapestra.Theme.backgroundColor
                                                                : window.Tapestra.Theme.backgroundColor
    // The controller's module gives the compiler no colour type for its properties.
    // qmllint disable compiler
    on__NavigationBarColorChanged: GuiKit.WindowInsetsController.navigationBarBackgroundColor = window.__navigationBarColor
    // qmllint enable compiler

    // A plain object that carries the Header colours: no item to hold them.
    QtObject {
        id: headerColor

        Tapestra.Theme.colorSet: Tapestra.Theme.Header
        Tapestra.Theme.inherit: false

        readonly property color __color: headerColor.Tapestra.Theme.backgroundColor
        // qmllint disable compiler
        on__ColorChanged: GuiKit.WindowInsetsController.statusBarBackgroundColor = headerColor.__color
        // qmllint enable compiler
    }
}
