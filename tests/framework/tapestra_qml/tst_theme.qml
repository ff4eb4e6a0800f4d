import QtQuick
import QtQuick.Controls
import QtTest
import org.orvik.tapestra as Tapestra

Item {
    id: root
    width: 300
    height: 300

    Component {
        id: treeComponent
        Item {
            id: top
            property alias middle: middle
            property alias leaf: leaf
            property alias popup: popup
            property alias popupContent: popupContent
            property alias binding: binding
            property alias plainObject: plainObject
            width: 100
            height: 100
            Tapestra.Theme.colorSet: Tapestra.Theme.View
            Tapestra.Theme.inherit: false
            Item {
                id: middle
                Item { id: leaf }
            }
            Popup {
                id: popup
                contentItem: Item { id: popupContent }
            }
            Binding {
                id: binding
                property int set: Tapestra.Theme.colorSet
            }
            QtObject {
                id: plainObject
                property int set: Tapestra.Theme.colorSet
            }
        }
    }

    Component {
        id: plainTree
        Item {
            property alias child: child
            property alias grandChild: grandChild
            Item {
                id: child
                Item { id: grandChild }
            }
        }
    }

    TestCase {
        name: "Theme"
        when: windowShown

        function test_inheritance() {
            const tree = createTemporaryObject(treeComponent, root)
            compare(tree.leaf.Tapestra.Theme.colorSet, Tapestra.Theme.View)
            // Popups: content -> popup item -> popup -> the item it was declared in.
            compare(tree.popupContent.Tapestra.Theme.colorSet, Tapestra.Theme.View)
            compare(tree.popup.Tapestra.Theme.colorSet, Tapestra.Theme.View)
            // Non-items follow their QObject parent.
            compare(tree.binding.set, Tapestra.Theme.View)
            compare(tree.plainObject.set, Tapestra.Theme.View)

            // A change reaches every inheriting descendant, synchronously.
            tree.Tapestra.Theme.colorSet = Tapestra.Theme.Header
            compare(tree.leaf.Tapestra.Theme.colorSet, Tapestra.Theme.Header)
            compare(tree.popupContent.Tapestra.Theme.colorSet, Tapestra.Theme.Header)
            compare(tree.binding.set, Tapestra.Theme.Header)
            compare(tree.plainObject.set, Tapestra.Theme.Header)

            // inherit false with a set of its own stops it.
            tree.middle.Tapestra.Theme.inherit = false
            tree.middle.Tapestra.Theme.colorSet = Tapestra.Theme.Button
            compare(tree.leaf.Tapestra.Theme.colorSet, Tapestra.Theme.Button)
            tree.middle.Tapestra.Theme.inherit = true
            compare(tree.leaf.Tapestra.Theme.colorSet, Tapestra.Theme.Header)
        }

        function test_lateAncestorAndReparenting() {
            const tree = createTemporaryObject(plainTree, root)
            // The grandchild's theme comes first, with nothing above it.
            compare(tree.grandChild.Tapestra.Theme.colorSet, Tapestra.Theme.Window)
            tree.Tapestra.Theme.inherit = false
            tree.Tapestra.Theme.colorSet = Tapestra.Theme.Selection
            compare(tree.grandChild.Tapestra.Theme.colorSet, Tapestra.Theme.Selection)
            // A theme appearing in between.
            tree.child.Tapestra.Theme.inherit = false
            tree.child.Tapestra.Theme.colorSet = Tapestra.Theme.Tooltip
            compare(tree.grandChild.Tapestra.Theme.colorSet, Tapestra.Theme.Tooltip)

            const other = createTemporaryObject(treeComponent, root)
            tree.grandChild.parent = other.middle
            compare(tree.grandChild.Tapestra.Theme.colorSet, Tapestra.Theme.View)
            tree.grandChild.parent = tree
            compare(tree.grandChild.Tapestra.Theme.colorSet, Tapestra.Theme.Selection)
        }

        function test_menuItemColorSet() {
            // -1 is no set: the object follows its parent.
            const tree = createTemporaryObject(treeComponent, root)
            tree.leaf.Tapestra.Theme.inherit = false
            tree.leaf.Tapestra.Theme.colorSet = -1
            compare(tree.leaf.Tapestra.Theme.colorSet, Tapestra.Theme.View)
            compare(tree.leaf.Tapestra.Theme.backgroundColor, tree.Tapestra.Theme.backgroundColor)
        }

        function test_disabledColorGroup() {
            const tree = createTemporaryObject(treeComponent, root)
            // A copy: a colour read from a property follows the property.
            const activeText = String(tree.leaf.Tapestra.Theme.textColor)
            compare(tree.leaf.Tapestra.Theme.colorGroup, Tapestra.Theme.Active)
            tree.middle.enabled = false
            compare(tree.leaf.Tapestra.Theme.colorGroup, Tapestra.Theme.Disabled)
            compare(tree.middle.Tapestra.Theme.colorGroup, Tapestra.Theme.Disabled)
            verify(!Qt.colorEqual(tree.leaf.Tapestra.Theme.textColor, activeText))
            compare(tree.Tapestra.Theme.colorGroup, Tapestra.Theme.Active)
            tree.middle.enabled = true
            compare(tree.leaf.Tapestra.Theme.colorGroup, Tapestra.Theme.Active)
            verify(Qt.colorEqual(tree.leaf.Tapestra.Theme.textColor, activeText))
        }

        function test_alternateBackgroundInherits() {
            const tree = createTemporaryObject(treeComponent, root)
            compare(tree.leaf.Tapestra.Theme.useAlternateBackgroundColor, false)
            tree.Tapestra.Theme.useAlternateBackgroundColor = true
            compare(tree.leaf.Tapestra.Theme.useAlternateBackgroundColor, true)
            tree.middle.Tapestra.Theme.useAlternateBackgroundColor = false
            compare(tree.leaf.Tapestra.Theme.useAlternateBackgroundColor, false)
        }

        function test_valuesAreThere() {
            const tree = createTemporaryObject(treeComponent, root)
            const theme = tree.leaf.Tapestra.Theme
            verify(theme.defaultFont.pointSize > 0 || theme.defaultFont.pixelSize > 0)
            verify(theme.frameContrast > 0 && theme.frameContrast < 1)
            for (const name of ["textColor", "disabledTextColor", "highlightedTextColor", "activeTextColor",
                                "linkColor", "visitedLinkColor", "negativeTextColor", "neutralTextColor",
                                "positiveTextColor", "backgroundColor", "alternateBackgroundColor",
                                "highlightColor", "activeBackgroundColor", "linkBackgroundColor",
                                "visitedLinkBackgroundColor", "negativeBackgroundColor",
                                "neutralBackgroundColor", "positiveBackgroundColor", "focusColor", "hoverColor"])
                verify(theme[name].a > 0, name)
        }
    }
}
