import QtQuick
import QtTest
import org.orvik.tapestra as Tapestra

Rectangle {
    id: root
    width: 200
    height: 200
    color: "white"

    Component {
        id: iconComponent
        Tapestra.Icon {
            width: 32
            height: 32
        }
    }

    TestCase {
        name: "Icon"
        when: windowShown

        function test_names() {
            const icon = createTemporaryObject(iconComponent, root, { source: "edit-copy" })
            verify(icon.valid)
            icon.source = "no-such-icon-here"
            verify(!icon.valid)
            icon.fallback = "edit-paste"
            verify(icon.valid)
        }

        function test_namesThatLookLikePaths_data() {
            return [
                { tag: "absolute", source: "/usr/share/icons/hicolor/index.theme" },
                { tag: "relative", source: "../../../etc/passwd" },
                { tag: "sub folder", source: "actions/edit-copy" },
                { tag: "resource path", source: ":/icons/tapestra-fallback/actions/edit-copy.svg" },
                { tag: "file url of no image", source: "file:///etc/passwd" },
                { tag: "remote", source: "https://example.org/edit-copy.svg" },
                { tag: "data", source: "data:image/svg+xml;base64,PHN2Zy8+" },
                { tag: "image provider", source: "image://theme/edit-copy" },
                { tag: "dot-dot name", source: "..edit-copy" },
            ]
        }

        function test_namesThatLookLikePaths(data) {
            const icon = createTemporaryObject(iconComponent, root, { source: data.source })
            verify(!icon.valid)
            waitForRendering(icon)
            compare(icon.paintedWidth, 0)
        }

        function test_urls() {
            const icon = createTemporaryObject(iconComponent, root,
                                               { source: "qrc:/icons/tapestra-fallback/actions/edit-copy.svg" })
            verify(icon.valid)
            icon.source = Qt.resolvedUrl("qrc:/icons/tapestra-fallback/actions/edit-cut.svg")
            verify(icon.valid)
        }

        function test_recolouring() {
            const icon = createTemporaryObject(iconComponent, root, { source: "window-close" })
            waitForRendering(icon)
            let image = grabImage(icon)
            // The cross passes through the centre.
            verify(image.red(16, 16) < 100 && image.green(16, 16) < 100)
            compare(icon.paintedWidth, 32)

            icon.color = "red"
            waitForRendering(icon)
            image = grabImage(icon)
            verify(image.red(16, 16) > 200 && image.green(16, 16) < 60 && image.blue(16, 16) < 60)

            // A transparent colour leaves the icon as it is.
            icon.color = "transparent"
            waitForRendering(icon)
            image = grabImage(icon)
            verify(image.red(16, 16) < 100)
        }

        function test_sizes() {
            const icon = createTemporaryObject(iconComponent, root, { source: "window-close", width: 0 })
            waitForRendering(root)
            compare(icon.paintedWidth, 0)
            // Not square: the icon keeps its aspect, centred.
            icon.width = 64
            icon.height = 32
            tryCompare(icon, "paintedWidth", 32)
            compare(icon.paintedHeight, 32)
        }
    }
}
