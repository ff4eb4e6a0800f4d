/*
 * Finds the target object anew at each call and writes to it through one of its C++ setters. Unit
 * writes go to the Units object of the engine that this object belongs to; the other calls go to
 * the PlatformTheme that get() returns for the object passed in. The two tables from QML name to
 * setter are static, so they are built once and shared by later calls. A failed call writes
 * nothing and reports it by false, or by null from theme().
 */
#include "frameworklayer.h"

#include <QQmlEngine>

#include <Tapestra/Platform/platformtheme.h>
#include <Tapestra/Platform/units.h>

using Tapestra::Platform::PlatformTheme;
using Tapestra::Platform::Units;

bool FrameworkLayer::setUnit(const QString &name, int value)
{
    // The same object that Tapestra.Units shows in this engine.
    QQmlEngine *engine = qmlEngine(this);
    // qmlEngine() gives null for an object that no QML engine made, and the call then ends in
    // false.
    Units *units = engine ? Units::forEngine(engine) : nullptr;
    static const QHash<QString, void (Units::*)(int)> setters = {
        {QStringLiteral("gridUnit"), &Units::setGridUnit},
        {QStringLiteral("smallSpacing"), &Units::setSmallSpacing},
        {QStringLiteral("mediumSpacing"), &Units::setMediumSpacing},
        {QStringLiteral("largeSpacing"), &Units::setLargeSpacing},
        {QStringLiteral("cornerRadius"), &Units::setCornerRadius},
        {QStringLiteral("veryShortDuration"), &Units::setVeryShortDuration},
        {QStringLiteral("shortDuration"), &Units::setShortDuration},
        {QStringLiteral("longDuration"), &Units::setLongDuration},
        {QStringLiteral("veryLongDuration"), &Units::setVeryLongDuration},
    };
    // A name missing from the table yields a null member pointer, which must be tested before the
    // call through it.
    const auto setter = setters.value(name);
    if (!units || !setter)
        return false;
    (units->*setter)(value);
    return true;
}

bool FrameworkLayer::setThemeColor(QObject *object, const QString &name, const QColor &color)
{
    PlatformTheme *theme = object ? PlatformTheme::get(object) : nullptr;
    static const QHash<QString, void (PlatformTheme::*)(const QColor &)> setters = {
        {QStringLiteral("textColor"), &PlatformTheme::setTextColor},
        {QStringLiteral("linkColor"), &PlatformTheme::setLinkColor},
        {QStringLiteral("backgroundColor"), &PlatformTheme::setBackgroundColor},
        {QStringLiteral("alternateBackgroundColor"), &PlatformTheme::setAlternateBackgroundColor},
        {QStringLiteral("highlightColor"), &PlatformTheme::setHighlightColor},
        {QStringLiteral("hoverColor"), &PlatformTheme::setHoverColor},
        {QStringLiteral("focusColor"), &PlatformTheme::setFocusColor},
    };
    // As in setUnit, a null setter marks an unknown name.
    const auto setter = setters.value(name);
    if (!theme || !setter)
        return false;
    (theme->*setter)(color);
    return true;
}

bool FrameworkLayer::setDefaultFont(QObject *object, const QFont &font)
{
    PlatformTheme *theme = object ? PlatformTheme::get(object) : nullptr;
    if (!theme)
        return false;
    theme->setDefaultFont(font);
    return true;
}

QObject *FrameworkLayer::theme(QObject *object)
{
    return object ? PlatformTheme::get(object) : nullptr;
}
