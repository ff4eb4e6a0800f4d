// What the tests and the benchmark share: the fixed list of the style's controls, the heap
// in use and a flush of deferred deletes.
#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QStringList>

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer runtime's own count (its header is not always installed).
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#elif defined(__GLIBC__)
#include <malloc.h>
#endif

namespace tamsel {

// Every control of the style, styled or still taken from the fallback style.
inline const QStringList &allControls()
{
    static const QStringList names{
        QStringLiteral("AbstractButton"), QStringLiteral("ApplicationWindow"), QStringLiteral("BusyIndicator"),
        QStringLiteral("Button"), QStringLiteral("ButtonGroup"), QStringLiteral("CheckBox"),
        QStringLiteral("CheckDelegate"), QStringLiteral("ComboBox"), QStringLiteral("Container"),
        QStringLiteral("Control"), QStringLiteral("DelayButton"), QStringLiteral("Dial"),
        QStringLiteral("Dialog"), QStringLiteral("DialogButtonBox"), QStringLiteral("Drawer"),
        QStringLiteral("Frame"), QStringLiteral("GroupBox"), QStringLiteral("HorizontalHeaderView"),
        QStringLiteral("ItemDelegate"), QStringLiteral("Label"), QStringLiteral("Menu"),
        QStringLiteral("MenuBar"), QStringLiteral("MenuBarItem"), QStringLiteral("MenuItem"),
        QStringLiteral("MenuSeparator"), QStringLiteral("MobileTextActionsToolBar"), QStringLiteral("Page"),
        QStringLiteral("PageIndicator"), QStringLiteral("Pane"), QStringLiteral("Popup"),
        QStringLiteral("ProgressBar"), QStringLiteral("RadioButton"), QStringLiteral("RadioDelegate"),
        QStringLiteral("RangeSlider"), QStringLiteral("RoundButton"), QStringLiteral("ScrollBar"),
        QStringLiteral("ScrollIndicator"), QStringLiteral("ScrollView"), QStringLiteral("Slider"),
        QStringLiteral("SpinBox"), QStringLiteral("SplitView"), QStringLiteral("StackView"),
        QStringLiteral("SwipeDelegate"), QStringLiteral("SwipeView"), QStringLiteral("Switch"),
        QStringLiteral("SwitchDelegate"), QStringLiteral("TabBar"), QStringLiteral("TabButton"),
        QStringLiteral("TextArea"), QStringLiteral("TextField"), QStringLiteral("ToolBar"),
        QStringLiteral("ToolButton"), QStringLiteral("ToolSeparator"), QStringLiteral("ToolTip"),
        QStringLiteral("Tumbler"), QStringLiteral("VerticalHeaderView")};
    return names;
}

// Bytes the process holds on the heap (the sanitizer's own count under AddressSanitizer),
// or -1 where neither is there.
inline qint64 heapInUse()
{
#if defined(__SANITIZE_ADDRESS__)
    return qint64(__sanitizer_get_current_allocated_bytes());
#elif defined(__GLIBC__)
    const struct mallinfo2 info = mallinfo2();
    return qint64(info.uordblks + info.hblkhd);
#else
    return -1;
#endif
}

// Deletes what deleteLater() queued, also what those deletions queue in turn.
inline void flushDeletes()
{
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
}

} // namespace tamsel
