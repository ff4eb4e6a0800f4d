import QtQuick
import QtTest
import org.orvik.tapestra as Tapestra
import org.orvik.tamsel as Tamsel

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

    Component {
        id: buttonComponent
        Tamsel.Button {
            icon.name: "edit-copy"
            icon.width: 16
            icon.height: 16
        }
    }

    TestCase {
        name: "Icon"
        when: windowShown

        function initTestCase() {
            // The suite runs without a platform plug-in: the framework says so once, at the first theme.
            createTemporaryObject(buttonComponent, root)
        }

        function init() {
            failOnWarning(/.?/)
        }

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

        // Sizes far outside what a picture can have neither overflow nor draw a giant image:
        // nothing for a size that is no positive number, else the icon fitted into what is left.
        function test_sizesOutOfRange_data() {
            return [
                { tag: "infinite width", width: Infinity, height: 32, painted: 0 },
                { tag: "infinite height", width: 32, height: -Infinity, painted: 0 },
                { tag: "negative", width: -32, height: 32, painted: 0 },
                { tag: "below a pixel", width: 0.5, height: 32, painted: 0 },
                { tag: "wider than an int", width: 3e9, height: 32, painted: 32 },
                { tag: "far too tall", width: 32, height: 1e10, painted: 32 },
                { tag: "both huge", width: 1e12, height: 1e12, painted: 2048 },
            ]
        }

        function test_sizesOutOfRange(data) {
            const icon = createTemporaryObject(iconComponent, root,
                                               { source: "window-close", width: data.width, height: data.height })
            waitForRendering(root)
            compare(icon.paintedWidth, data.painted)
            compare(icon.paintedHeight, data.painted)
        }

        function test_buttonsOfHugeSize_data() {
            return [
                { tag: "infinite width", width: Infinity, height: 40 },
                { tag: "huge height", width: 100, height: 1e10 },
            ]
        }

        function test_buttonsOfHugeSize(data) {
            const button = createTemporaryObject(buttonComponent, root, { width: data.width, height: data.height })
            waitForRendering(root)
            const icon = findIcon(button.contentItem)
            verify(icon)
            compare(icon.paintedWidth, button.icon.width)
            compare(icon.paintedHeight, button.icon.height)
        }

        function findIcon(item) {
            for (let i = 0; i < item.children.length; ++i) {
                if (item.children[i] instanceof Tapestra.Icon)
                    return item.children[i]
            }
            return null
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
