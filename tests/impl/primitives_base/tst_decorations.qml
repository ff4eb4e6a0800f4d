import QtQuick
import QtQuick.Templates as T
import org.orvik.tapestra as Tapestra
import org.orvik.tamsel.impl as Impl
import PrimitivesTestSupport

Item {
    id: root
    width: 300
    height: 300

    Component {
        id: shadowedShape
        Item {
            property alias shadow: shadow
            width: 40
            height: 20
            Impl.SmallBoxShadow {
                id: shadow
            }
        }
    }

    Component {
        id: softShadows
        Item {
            property alias medium: medium
            property alias large: large
            width: 80
            height: 40
            visible: false
            Impl.MediumShadow {
                id: medium
            }
            Impl.LargeShadow {
                id: large
                radius: 7
            }
        }
    }

    Component {
        id: focusedShape
        Item {
            property alias ring: ring
            x: 50
            y: 50
            width: 100
            height: 30
            Impl.FocusRect {
                id: ring
            }
        }
    }

    Component {
        id: dims
        Item {
            property alias dim: dim
            property alias modal: modal
            Impl.OverlayDimBackground {
                id: dim
            }
            Impl.OverlayModalBackground {
                id: modal
            }
        }
    }

    Component {
        id: popup
        T.Popup {
            width: 50
            height: 50
            T.Overlay.modal: Impl.OverlayModalBackground {}
            T.Overlay.modeless: Impl.OverlayDimBackground {}
        }
    }

    PrimitiveTestCase {
        name: "Decorations"

        property int savedDuration

        function initTestCase() {
            savedDuration = Tapestra.Units.longDuration
        }
        function cleanup() {
            FrameworkLayer.setUnit("longDuration", savedDuration)
        }

        function test_smallBoxShadow() {
            const shape = createTemporaryObject(shadowedShape, root)
            const shadow = shape.shadow
            compare(shadow.y, 1)
            compare(shadow.x, 0)
            compare(shadow.width, 40)
            compare(shadow.height, 20)
            compare(shadow.z, -1)
            compareColor(shadow.color, Qt.rgba(0, 0, 0, 0.1), "10 % black")
            compare(shadow.border.width, 0)
            shape.height = 30
            compare(shadow.height, 30, "follows the shape")
        }

        function test_softShadows_data() {
            return [
                { tag: "medium", name: "medium", size: 9, offset: 2 },
                { tag: "large", name: "large", size: 15, offset: 3 },
            ]
        }
        function test_softShadows(data) {
            const host = createTemporaryObject(softShadows, root)
            const loader = host[data.name]
            verify(!loader.item, "no shadow while hidden")
            compare(loader.z, -1)
            host.visible = true
            verify(loader.item, "a shadow once shown")
            compare(loader.item.shadow.size, data.size)
            compare(loader.item.shadow.yOffset, data.offset)
            compareColor(loader.item.shadow.color, Qt.rgba(0, 0, 0, 0.2), "shadow colour")
            compareColor(loader.item.color, "transparent", "body")
            compare(loader.item.width, 80)
            compare(loader.item.height, 40)
            host.visible = false
            verify(!loader.item, "destroyed when hidden again")
        }

        function test_softShadowRadius() {
            const host = createTemporaryObject(softShadows, root, { visible: true })
            compare(host.medium.radius, Impl.Units.smallRadius)
            compare(host.medium.item.radius, Impl.Units.smallRadius)
            compare(host.large.item.radius, 7)
        }

        function test_softShadowOpacity() {
            const host = createTemporaryObject(softShadows, root, { visible: true })
            host.medium.opacity = 0.5
            tryCompare(host.medium.item, "opacity", 0.5)
        }

        function test_focusRect_data() {
            return [
                { tag: "square", baseRadius: 0, innerRadius: 0, outerRadius: 0 },
                { tag: "rounded", baseRadius: 3, innerRadius: 4, outerRadius: 5 },
            ]
        }
        function test_focusRect(data) {
            const shape = createTemporaryObject(focusedShape, root)
            const ring = shape.ring
            ring.baseRadius = data.baseRadius
            const inner = ring.item
            verify(inner)
            const outer = inner.children[0]
            compare(Qt.rect(inner.x, inner.y, inner.width, inner.height), Qt.rect(-1, -1, 102, 32))
            const outerInShape = outer.mapToItem(shape, 0, 0)
            compare(Qt.point(outerInShape.x, outerInShape.y), Qt.point(-2, -2))
            compare(Qt.size(outer.width, outer.height), Qt.size(104, 34))
            compare(inner.border.width, 1)
            compare(outer.border.width, 1)
            compare(inner.radius, data.innerRadius)
            compare(outer.radius, data.outerRadius)
            const focus = inner.Tapestra.Theme.focusColor
            compareColor(inner.border.color, withAlpha(focus, 0.42), "inner ring")
            compareColor(outer.border.color, withAlpha(focus, 0.28), "outer ring")
            compareColor(inner.color, "transparent", "inner fill")
            compareColor(outer.color, "transparent", "outer fill")
        }

        function test_focusColourAlpha() {
            const shape = createTemporaryObject(focusedShape, root)
            const inner = shape.ring.item
            verify(FrameworkLayer.setThemeColor(inner, "focusColor", Qt.rgba(1, 0, 0, 0.5)))
            verify(FrameworkLayer.setThemeColor(inner.children[0], "focusColor", Qt.rgba(1, 0, 0, 0.5)))
            compareColor(inner.border.color, Qt.rgba(1, 0, 0, 0.42), "inner ring keeps its own alpha")
            compareColor(inner.children[0].border.color, Qt.rgba(1, 0, 0, 0.28), "outer ring")
        }

        function test_focusRectLoadsWhileShown() {
            const shape = createTemporaryObject(focusedShape, root)
            const ring = shape.ring
            verify(ring.item)
            ring.visible = false
            verify(!ring.item, "no ring while hidden")
            ring.visible = true
            verify(ring.item, "recreated")
            shape.visible = false
            verify(!ring.item, "hidden with its shape")
        }

        // Only pixels show that the two rings sit outside the shape and do not overlap it.
        function test_focusRectPixels() {
            const shape = createTemporaryObject(focusedShape, root)
            const image = grabImage(root)
            const focus = shape.ring.item.Tapestra.Theme.focusColor
            const inside = image.pixel(60, 60)
            const innerBand = image.pixel(49, 60)
            const outerBand = image.pixel(48, 60)
            const beyond = image.pixel(47, 60)
            verify(sameColor(inside, beyond), "the shape itself is not painted: " + inside + " " + beyond)
            verify(!sameColor(innerBand, beyond), "inner ring at 1 unit outside")
            verify(!sameColor(outerBand, beyond), "outer ring at 2 units outside")
            verify(!sameColor(innerBand, outerBand), "two different strengths")
            // The inner ring is the stronger: nearer to the focus colour.
            const distance = (c) => Math.abs(c.r - focus.r) + Math.abs(c.g - focus.g) + Math.abs(c.b - focus.b)
            verify(distance(innerBand) < distance(outerBand))
        }

        // The toolkit's overlay creates the layer and fades it with the popup.
        function test_overlayLayers_data() {
            return [
                { tag: "modal", modal: true, dim: true, alpha: 0.4 },
                { tag: "modeless", modal: false, dim: true, alpha: 0.2 },
            ]
        }
        function test_overlayLayers(data) {
            verify(FrameworkLayer.setUnit("longDuration", 50))
            const dialog = createTemporaryObject(popup, root, { modal: data.modal, dim: data.dim })
            dialog.open()
            tryCompare(dialog, "opened", true)
            const overlay = dialog.T.Overlay.overlay
            const layer = overlay.children.find(c => c instanceof Rectangle && c !== dialog.background)
            verify(layer, "a dimming layer")
            compareColor(layer.color, Qt.rgba(0, 0, 0, data.alpha), "dim colour")
            compare(layer.width, overlay.width)
            tryCompare(layer, "opacity", 1)
            dialog.close()
            tryCompare(dialog, "visible", false)
        }

        function test_overlays_data() {
            return [
                { tag: "modeless", name: "dim", alpha: 0.2 },
                { tag: "modal", name: "modal", alpha: 0.4 },
            ]
        }
        function test_overlays(data) {
            const host = createTemporaryObject(dims, root)
            const layer = host[data.name]
            compareColor(layer.color, Qt.rgba(0, 0, 0, data.alpha), "colour")
            compare(layer.implicitWidth, 0)
            compare(layer.implicitHeight, 0)
            compare(layer.border.width, 0)
            layer.opacity = 0
            verify(layer.opacity > 0 || Tapestra.Units.longDuration <= 0, "fades instead of jumping")
            tryCompare(layer, "opacity", 0)
        }
    }
}
