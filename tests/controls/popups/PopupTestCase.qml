import QtQuick
import QtTest
import "../buttons"
import QtQuick.Templates as T
import org.orvik.tapestra as Tapestra
import org.orvik.tamsel.impl as Impl
import PrimitivesTestSupport

// The buttons' fixed metrics in a shown window, and durations that a test may
// stretch to sample motion part of the way. In the run with the desktop's
// animations off every duration starts at 0 or 1 and motion must end at once.
ButtonTestCase {
    id: testCase

    width: 600
    height: 400
    visible: true

    property bool animationsOff
    property var savedDurations

    Component.onCompleted: {
        savedDurations = { short: Tapestra.Units.shortDuration, long: Tapestra.Units.longDuration,
                           veryLong: Tapestra.Units.veryLongDuration }
        animationsOff = savedDurations.long <= 1
    }

    function cleanup() {
        verify(FrameworkLayer.setUnit("shortDuration", savedDurations.short))
        verify(FrameworkLayer.setUnit("longDuration", savedDurations.long))
        verify(FrameworkLayer.setUnit("veryLongDuration", savedDurations.veryLong))
        Tapestra.Settings.hasTransientTouchInput = false
    }

    // Durations long enough to catch motion in the middle; kept as they are
    // when animations are off.
    function stretchDurations(short, long) {
        if (animationsOff)
            return
        verify(FrameworkLayer.setUnit("shortDuration", short))
        verify(FrameworkLayer.setUnit("longDuration", long))
    }

    // Records a property's values from start() until done() holds.
    function sample(object, property, start, done) {
        const values = []
        const record = () => values.push(object[property])
        object[property + "Changed"].connect(record)
        const started = Date.now()
        start()
        tryVerify(done, 5000)
        const elapsed = Date.now() - started
        object[property + "Changed"].disconnect(record)
        return { values: values, elapsed: elapsed, between: (a, b) => values.some(v => v > a && v < b) }
    }

    // The dimming layers the overlay holds for the popup: an empty list, or one
    // layer and whether it is the modal kind.
    function dimLayers(popup) {
        const overlay = popup.T.Overlay.overlay
        return overlay.children.filter(c => c instanceof Impl.OverlayDimBackground)
    }
    function isModalLayer(layer): bool {
        return layer instanceof Impl.OverlayModalBackground
    }

    function openAndWait(popup) {
        popup.open()
        tryCompare(popup, "opened", true)
    }
    function closeAndWait(popup) {
        popup.close()
        tryCompare(popup, "visible", false)
    }
}
