import QtQuick
import QtQuick.Controls
import QtTest
import org.orvik.tapestra as Tapestra

// The desktop shows the dark scheme (CMakeLists.txt). The controls that read Qt's palette
// show it too, light on dark, by their colours and by their pixels; and the parts that
// have only a frame to show them keep it visible.
Item {
    id: root
    width: 400
    height: 300

    // The window's dark background behind the controls, as an application shows them.
    Component {
        id: paneComponent
        Pane {
            width: 360
            height: 260
            padding: 20
        }
    }

    Component {
        id: tumblerComponent
        Tumbler {
            model: 10
            visibleItemCount: 3
            currentIndex: 4
            height: 96
        }
    }

    Component {
        id: delayButtonComponent
        DelayButton {
            width: 200
            text: "Hold to confirm"
            delay: 0
        }
    }

    Component {
        id: checkBoxComponent
        CheckBox {
            text: "Unchecked"
        }
    }

    Component {
        id: radioButtonComponent
        RadioButton {
            text: "Unchecked"
        }
    }

    Component {
        id: switchComponent
        Switch {
            text: "Off"
        }
    }

    Component {
        id: splitViewComponent
        SplitView {
            width: 200
            height: 100
            Item { SplitView.preferredWidth: 100 }
            Item { SplitView.fillWidth: true }
        }
    }

    TestCase {
        id: testCase
        name: "DarkScheme"
        when: windowShown

        function init() {
            failOnWarning(/.?/)
        }

        // The control in a pane, which gives it the window's background.
        function createInPane(component, properties, paneProperties) {
            const pane = createTemporaryObject(paneComponent, root, paneProperties ?? {})
            verify(pane)
            const control = component.createObject(pane.contentItem, properties ?? {})
            verify(control)
            waitForRendering(pane)
            return { pane: pane, control: control }
        }

        function lightness(c): real {
            return Qt.color(c).hslLightness
        }

        // The relative luminance of a colour and the contrast ratio of two.
        function luminance(c): real {
            const channel = v => v <= 0.04045 ? v / 12.92 : Math.pow((v + 0.055) / 1.055, 2.4)
            const k = Qt.color(c)
            return 0.2126 * channel(k.r) + 0.7152 * channel(k.g) + 0.0722 * channel(k.b)
        }
        function contrast(a, b): real {
            const la = luminance(a)
            const lb = luminance(b)
            return (Math.max(la, lb) + 0.05) / (Math.min(la, lb) + 0.05)
        }

        // The pixel of `image` (a grab of `pane`) at a point of `item`.
        function pixelAt(image, pane, item, x, y) {
            const p = item.mapToItem(pane, x, y)
            return image.pixel(Math.floor(p.x), Math.floor(p.y))
        }

        // The lightest pixel of `image` inside `item`.
        function lightestIn(image, pane, item): real {
            const topLeft = item.mapToItem(pane, 0, 0)
            let lightest = 0
            for (let y = Math.ceil(topLeft.y); y < Math.floor(topLeft.y + item.height); ++y) {
                for (let x = Math.ceil(topLeft.x); x < Math.floor(topLeft.x + item.width); ++x)
                    lightest = Math.max(lightest, lightness(image.pixel(x, y)))
            }
            return lightest
        }

        function test_thePaletteIsDark() {
            const pane = createTemporaryObject(paneComponent, root)
            verify(lightness(pane.palette.window) < 0.25, "window " + pane.palette.window)
            verify(lightness(pane.palette.button) < 0.25, "button " + pane.palette.button)
            verify(lightness(pane.palette.text) > 0.8, "text " + pane.palette.text)
            verify(lightness(pane.palette.buttonText) > 0.8, "button text " + pane.palette.buttonText)
            // The framework's theme and the palette show the same scheme.
            compare(Qt.color(pane.palette.window), Qt.color(pane.Tapestra.Theme.backgroundColor))
        }

        function test_tumbler() {
            const made = createInPane(tumblerComponent)
            const tumbler = made.control
            const current = tumbler.currentItem
            verify(current)
            compare(current.text, "4")
            compare(Qt.color(current.color), Qt.color(tumbler.palette.text))
            verify(lightness(current.color) > 0.8, "number " + current.color)

            const image = grabImage(made.pane)
            const background = pixelAt(image, made.pane, current, 1, 1)
            verify(lightness(background) < 0.25, "behind the number " + background)
            verify(lightestIn(image, made.pane, current) > 0.75, "the number's pixels")
        }

        // The fill grows from the leading edge over the button's own colour: both dark, with
        // the light label over them; right to left the fill starts at the right.
        function test_delayButton_data() {
            return [
                { tag: "left to right", mirroring: "none" },
                { tag: "right to left, from the window", mirroring: "inherited" },
                { tag: "right to left, on the control", mirroring: "control" },
            ]
        }
        function test_delayButton(data) {
            const made = createInPane(delayButtonComponent, {},
                                      data.mirroring === "inherited"
                                      ? { "LayoutMirroring.enabled": true, "LayoutMirroring.childrenInherit": true } : {})
            const button = made.control
            if (data.mirroring === "control")
                button.LayoutMirroring.enabled = true
            compare(button.mirrored, data.mirroring !== "none")
            compare(Qt.color(button.background.color), Qt.color(button.palette.button))
            verify(lightness(button.background.color) < 0.3, "fill " + button.background.color)

            button.progress = 0.5
            waitForRendering(made.pane)
            const image = grabImage(made.pane)
            const background = button.background
            const y = background.height - 4
            const leading = pixelAt(image, made.pane, background, button.mirrored ? background.width - 4 : 4, y)
            const trailing = pixelAt(image, made.pane, background, button.mirrored ? 4 : background.width - 4, y)
            verify(lightness(leading) < 0.4 && lightness(trailing) < 0.3,
                   "fill " + leading + ", rest " + trailing)
            verify(!Qt.colorEqual(leading, trailing), "the progress shows")
            verify(Qt.colorEqual(trailing, button.palette.button), "the rest is the button colour: " + trailing)
            verify(lightestIn(image, made.pane, button.contentItem) > 0.75, "the label's pixels")
        }

        // An unchecked toggle shows by its frame alone: it stands out from its fill and
        // from the window behind, as in the light scheme. Points are on the indicator: the
        // frame's middle left (check box, radio) or the track's top edge beyond the handle
        // (switch, inset by a sixth of its height).
        function test_uncheckedToggleFrame_data() {
            return [
                { tag: "CheckBox", component: checkBoxComponent,
                  frame: i => [0.5, i.height / 2], fill: i => [i.width / 2, i.height / 2],
                  outside: i => [-3, i.height / 2] },
                { tag: "RadioButton", component: radioButtonComponent,
                  frame: i => [0.5, i.height / 2], fill: i => [i.width / 2, i.height / 2],
                  outside: i => [-3, i.height / 2] },
                { tag: "Switch", component: switchComponent,
                  frame: i => [i.width * 0.8, Math.floor(i.height / 6) + 0.5],
                  fill: i => [i.width * 0.8, i.height / 2],
                  outside: i => [i.width * 0.8, Math.floor(i.height / 6) - 2] },
            ]
        }

        function test_uncheckedToggleFrame(data) {
            const made = createInPane(data.component)
            const indicator = made.control.indicator
            const image = grabImage(made.pane)
            const at = point => pixelAt(image, made.pane, indicator, point[0], point[1])
            const frame = at(data.frame(indicator))
            const fill = at(data.fill(indicator))
            const outside = at(data.outside(indicator))
            verify(contrast(frame, fill) >= 1.4, "frame " + frame + " on the fill " + fill)
            verify(contrast(frame, outside) >= 1.6, "frame " + frame + " on the window " + outside)
            verify(lightness(frame) > lightness(fill), "a light frame on the dark fill")
        }

        function test_splitViewHandle() {
            const made = createInPane(splitViewComponent)
            const view = made.control
            const handle = view.handle
            verify(handle)
            // The handle made for the one split.
            let handleItem = null
            for (let i = 0; i < view.children.length; ++i) {
                if (view.children[i].color !== undefined && view.children[i].width < 20)
                    handleItem = view.children[i]
            }
            verify(handleItem, "the split's handle")
            compare(Qt.color(handleItem.color), Qt.color(view.palette.button))
            verify(lightness(handleItem.color) < 0.3, "handle " + handleItem.color)
        }
    }
}
