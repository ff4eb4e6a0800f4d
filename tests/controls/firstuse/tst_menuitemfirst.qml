import QtQuick
import QtQuick.Controls
import QtTest

// A menu item made before any menu exists, as a combo box's delegates or an item on
// its own are: its reservations read no menu and it lays out like a plain item. The
// checks compare it with a menu item that has since been put in a menu.
TestCase {
    name: "MenuItemFirst"
    when: windowShown

    function init() {
        failOnWarning(/./)
    }

    Component {
        id: alone
        MenuItem {
            text: "Alone"
            checkable: true
        }
    }

    // Named so that it runs first: the point is that no menu has been made before it.
    function test_1_itemBeforeAnyMenu() {
        const item = createTemporaryObject(alone, this)
        verify(item)
        compare(item.menu, null)
        compare(item.__reserveSpaceForIndicator, false)
        compare(item.__reserveSpaceForIcon, false)
        compare(item.__reserveSpaceForArrow, false)
        verify(item.implicitWidth > 0)
    }

    function test_2_itemInAMenu() {
        // Made from text, so that compiling this file loads no menu type.
        const menu = Qt.createQmlObject('import QtQuick.Controls; Menu { MenuItem { text: "Plain" } '
                                        + 'MenuItem { text: "Checkable"; checkable: true } }', this)
        menu.open()
        tryCompare(menu, "opened", true)
        const plain = menu.itemAt(0)
        compare(plain.menu, menu)
        compare(plain.__reserveSpaceForIndicator, true, "room for the other item's indicator")
        compare(plain.__reserveSpaceForIcon, false)
        const checkable = menu.itemAt(1)
        checkable.checkable = false
        tryCompare(plain, "__reserveSpaceForIndicator", false)
        menu.destroy()
    }
}
