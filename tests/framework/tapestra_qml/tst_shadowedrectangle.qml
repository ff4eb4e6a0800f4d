import QtQuick
import QtTest
import org.orvik.tapestra as Tapestra

Rectangle {
    id: root
    width: 120
    height: 120
    color: "white"

    Component {
        id: rectComponent
        Tapestra.ShadowedRectangle {
            x: 30
            y: 30
            width: 60
            height: 40
            color: "red"
        }
    }

    TestCase {
        name: "ShadowedRectangle"
        when: windowShown

        function brightness(image, x, y) {
            return image.red(x, y) + image.green(x, y) + image.blue(x, y)
        }

        function test_shadowPresentAndAbsent_data() {
            return [
                { tag: "shadow", size: 10, color: "black", shadow: true },
                { tag: "size 0", size: 0, color: "black", shadow: false },
                { tag: "negative size", size: -5, color: "black", shadow: false },
                { tag: "transparent", size: 10, color: "transparent", shadow: false },
            ]
        }

        function test_shadowPresentAndAbsent(data) {
            const rect = createTemporaryObject(rectComponent, root,
                                               { "shadow.size": data.size, "shadow.color": data.color })
            waitForRendering(root)
            const image = grabImage(root)
            // The body in its colour.
            verify(image.red(60, 50) > 240 && image.green(60, 50) < 20)
            // Just outside the body, and far away.
            const near = brightness(image, 60, 73)
            const far = brightness(image, 5, 5)
            compare(far, 765)
            if (data.shadow)
                verify(near < 700, "near " + near)
            else
                compare(near, 765)
        }

        function test_offsetMovesTheShadowDown() {
            const rect = createTemporaryObject(rectComponent, root,
                                               { "shadow.size": 8, "shadow.color": "black", "shadow.yOffset": 6 })
            waitForRendering(root)
            const image = grabImage(root)
            verify(brightness(image, 60, 73) < brightness(image, 60, 27))
        }

        function test_borderRadiusAndChildren() {
            const rect = createTemporaryObject(rectComponent, root,
                                               { radius: 12, "border.width": 4, "border.color": "blue" })
            const child = createTemporaryQmlObject("import QtQuick; Rectangle { x: 20; y: 15; width: 10; height: 10; color: 'lime' }", rect)
            waitForRendering(root)
            const image = grabImage(root)
            // Border inside the edge, body within, a rounded corner outside.
            verify(image.blue(31, 50) > 200 && image.red(31, 50) < 60)
            verify(image.red(45, 50) > 200 && image.blue(45, 50) < 60)
            compare(brightness(image, 31, 31), 765)
            // Children stand above it.
            verify(image.green(55, 50) > 200 && image.red(55, 50) < 60)
        }

        function test_transparentBodyLeavesTheShadowOutside() {
            const rect = createTemporaryObject(rectComponent, root,
                                               { color: "transparent", "shadow.size": 10, "shadow.color": "black" })
            waitForRendering(root)
            const image = grabImage(root)
            compare(brightness(image, 60, 50), 765)
            verify(brightness(image, 60, 73) < 700)
        }
    }
}
