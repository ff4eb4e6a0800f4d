/*
 * Supplies one fixed, read-only list of control type names to whatever includes it. The list is
 * built on the first call and every later call hands back the same object, so callers can loop
 * over it without copying.
 */
#pragma once

#include <QStringList>

// Every control of the style, styled or still taken from the fallback style.
inline const QStringList &allControls()
{
    // Being a static inside an inline function, this is one object per program even when several
    // sources include the header, and C++ makes its first construction thread-safe. The names are
    // bare type names without a module prefix, in alphabetical order with no duplicates; keeping
    // that order makes a missing or doubled entry easy to spot.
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
    // The reference stays valid until static objects are destroyed at exit, so code running that
    // late must not use it.
    return names;
}
