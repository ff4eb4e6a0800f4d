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
    // those of the footer, or of the window while it has none.
    Item {
        id: headerColor

        Tapestra.Theme.colorSet: Tapestra.Theme.Header
        Tapestra.Theme.inherit: false

        Binding {
            target: GuiKit.WindowInsetsController
            property: "statusBarBackgroundColor"
            // Read through the item: the same colours without a theme of its own.
            value: headerColor.Tapestra.Theme.backgroundColor
        }
    }

    Binding {
        target: GuiKit.WindowInsetsController
        property: "navigationBarBackgroundColor"
        value: window.footer ? window.footer.Tapestra.Theme.backgroundColor : window.Tapestra.Theme.backgroundColor
    }
}
