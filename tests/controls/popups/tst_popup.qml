import QtQuick
import QtQuick.Controls
import QtQuick.Templates as T
import QtTest
import org.orvik.tapestra as Tapestra
import org.orvik.tamsel.impl as Impl
import PrimitivesTestSupport

PopupTestCase {
    id: testCase
    name: "Popup"

    Component {
        id: popupComponent
        Popup {
            x: 10
            y: 10
        }
    }
    Component {
        id: contentComponent
        Item {
            implicitWidth: 100.5
            implicitHeight: 40
        }
    }

    function createPopup(properties) {
        const popup = createTemporaryObject(popupComponent, testCase, properties)
        verify(popup)
        return popup
    }

    function test_emptySize() {
        checkMetrics()
        const popup = createPopup()
        const pad = Impl.Units.veryLargeSpacing
        compare(pad, Math.trunc(largeSpacing * 1.5))
        compare(popup.topPadding, pad)
        compare(popup.leftPadding, pad)
        compare(popup.rightPadding, pad)
        compare(popup.bottomPadding, pad)
        compare(popup.implicitBackgroundWidth, 0)
        compare(popup.implicitBackgroundHeight, 0)
        compare(popup.implicitWidth, 2 * pad)
        compare(popup.implicitHeight, 2 * pad)
        compare(popup.background.clip, false)
    }

    function test_contentSize() {
        const popup = createPopup()
        contentComponent.createObject(popup.contentItem)
        const pad = Impl.Units.veryLargeSpacing
        // Not rounded.
        compare(popup.implicitWidth, 100.5 + 2 * pad)
        compare(popup.implicitHeight, 40 + 2 * pad)
        popup.padding = 3
        compare(popup.implicitWidth, 106.5)
    }

    // A border while nothing is dimmed; the dimming layer in its place while
    // the popup dims, the modal kind for a modal popup.
    function test_dimming_data() {
        return [
            { tag: "plain", modal: false, dim: false, border: 1, layer: "" },
            { tag: "modal", modal: true, dim: undefined, border: 0, layer: "modal" },
            { tag: "modal, not dimming", modal: true, dim: false, border: 1, layer: "" },
            { tag: "dimming", modal: false, dim: true, border: 0, layer: "dim" },
            { tag: "padding of its own", modal: false, dim: false, border: 1, layer: "", padding: 2 },
            { tag: "padding of its own, modal", modal: true, dim: undefined, border: 0, layer: "modal", padding: 2 },
        ]
    }
    function test_dimming(data) {
        const properties = { modal: data.modal }
        if (data.dim !== undefined)
            properties.dim = data.dim
        if (data.padding !== undefined)
            properties.padding = data.padding
        const popup = createPopup(properties)
        contentComponent.createObject(popup.contentItem)
        openAndWait(popup)
        const background = popup.background
        compare(background.border.width, data.border)
        compare(background.radius, Impl.Units.smallRadius)
        compare(background.color, background.Tapestra.Theme.backgroundColor)
        compareColor(background.border.color, Impl.Theme.separatorColor(), "border")
        const shadow = background.children[0]
        verify(shadow instanceof Impl.MediumShadow)
        compare(shadow.radius, background.radius)
        verify(shadow.item, "shadow shown with the popup")
        compare(shadow.item.width, background.width)

        const layers = dimLayers(popup)
        compare(layers.length, data.layer ? 1 : 0)
        if (data.layer) {
            compare(isModalLayer(layers[0]), data.layer === "modal")
            compareColor(layers[0].color, Qt.rgba(0, 0, 0, data.layer === "modal" ? 0.4 : 0.2), "layer")
            compare(layers[0].width, popup.T.Overlay.overlay.width)
            tryCompare(layers[0], "opacity", 1)
        }
        if (data.padding !== undefined)
            compare(popup.implicitWidth, 100.5 + 2 * data.padding)
        closeAndWait(popup)
        verify(!shadow.item, "no shadow while closed")
    }

    // modal and dim changed while the popup shows: the border and the kind of
    // layer follow at once.
    function test_dimmingSwitched() {
        const popup = createPopup()
        openAndWait(popup)
        compare(popup.background.border.width, 1)
        compare(dimLayers(popup).length, 0)

        popup.modal = true
        compare(popup.dim, true)
        compare(popup.background.border.width, 0)
        let layers = dimLayers(popup)
        compare(layers.length, 1)
        verify(isModalLayer(layers[0]))

        popup.modal = false
        popup.dim = true
        compare(popup.background.border.width, 0)
        tryVerify(() => dimLayers(popup).length === 1 && !isModalLayer(dimLayers(popup)[0]), 2000,
                  "a modeless layer in place of the modal one")

        popup.dim = false
        compare(popup.background.border.width, 1)
        tryCompare(dimLayers(popup), "length", 0)
        closeAndWait(popup)
    }

    // Opacity from 0 to 1 on opening, back on closing, over the short duration;
    // at once with animations off.
    function test_fade() {
        stretchDurations(300, 300)
        const popup = createPopup()
        const duration = Tapestra.Units.shortDuration
        const fadeIn = sample(popup, "opacity", () => popup.open(), () => popup.opened && popup.opacity === 1)
        const fadeOut = sample(popup, "opacity", () => popup.close(), () => !popup.visible)
        if (animationsOff) {
            verify(fadeIn.elapsed < 200, "opened at once: " + fadeIn.elapsed + " ms")
            verify(fadeOut.elapsed < 200, "closed at once: " + fadeOut.elapsed + " ms")
            return
        }
        verify(fadeIn.between(0, 1), "in-between opacities: " + fadeIn.values)
        verify(fadeIn.elapsed >= duration * 0.9, "fade-in took " + fadeIn.elapsed + " ms")
        verify(fadeOut.between(0, 1), "in-between opacities: " + fadeOut.values)
        verify(fadeOut.elapsed >= duration * 0.9, "fade-out took " + fadeOut.elapsed + " ms")
        // In-out: slow at both ends, so a quarter of the way in is well below a quarter.
        compare(popup.enter.animations[0].easing.type, Easing.InOutQuad)
        compare(popup.exit.animations[0].easing.type, Easing.InOutQuad)
    }

    // The dimming layer fades over the long duration. An animator leaves the
    // property alone until it ends, so the pixels show the way.
    function test_layerFade() {
        stretchDurations(50, 600)
        const popup = createPopup({ modal: true })
        const clear = grabImage(testCase).pixel(590, 390)
        const started = Date.now()
        popup.open()
        const layer = dimLayers(popup)[0]
        verify(layer)
        wait(animationsOff ? 50 : 250)
        const midway = grabImage(testCase).pixel(590, 390)
        tryCompare(layer, "opacity", 1)
        const elapsed = Date.now() - started
        wait(50)
        const dimmed = grabImage(testCase).pixel(590, 390)
        verify(!sameColor(clear, dimmed), "dimmed: " + clear + " " + dimmed)
        if (animationsOff) {
            verify(sameColor(midway, dimmed), "at once: " + midway + " " + dimmed)
        } else {
            verify(isBetween(midway, clear, dimmed), "half way: " + clear + " " + midway + " " + dimmed)
            verify(elapsed >= 500, "layer fade took " + elapsed + " ms")
        }
        closeAndWait(popup)
    }

    function isBetween(actual, from, to): bool {
        return !sameColor(actual, from) && !sameColor(actual, to)
    }
}
