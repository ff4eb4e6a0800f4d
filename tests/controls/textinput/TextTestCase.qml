import QtQuick
import QtTest
import "../popups"
import org.orvik.tapestra as Tapestra
import org.orvik.tamsel as Style
import org.orvik.tamsel.impl as Impl
import PrimitivesTestSupport

// The popups' fixture (fixed metrics, stretchable durations) with the text
// controls' parts found by type, and tablet mode put back after every test.
PopupTestCase {
    id: testCase

    // In place of the popups' own, which it repeats.
    function cleanup() {
        verify(FrameworkLayer.setUnit("shortDuration", savedDurations.short))
        verify(FrameworkLayer.setUnit("longDuration", savedDurations.long))
        verify(FrameworkLayer.setUnit("veryLongDuration", savedDurations.veryLong))
        Tapestra.Settings.hasTransientTouchInput = false
        Tapestra.Settings.tabletMode = false
    }

    function childOfType(item, test) {
        for (let i = 0; i < item.children.length; ++i) {
            if (test(item.children[i]))
                return item.children[i]
        }
        return null
    }
    function textActionsBar(control) {
        return childOfType(control, c => c instanceof Style.MobileTextActionsToolBar)
    }
    function cursorHandles(control) {
        return control.children.filter(c => c instanceof Impl.CursorHandle)
    }
    function cursorDelegate(control) {
        return childOfType(control, c => c instanceof Impl.CursorDelegate)
    }
    function placeholderOf(control) {
        return childOfType(control, c => c instanceof Style.Label)
    }
    function focusRing(background) {
        return childOfType(background, c => c instanceof Impl.FocusRect)
    }
}
