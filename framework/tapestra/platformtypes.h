#pragma once

#include <QJSEngine>
#include <QQmlEngine>
#include <QtQml/qqml.h>
#include <QtQml/qqmlregistration.h>

#include <Tapestra/Platform/platformtheme.h>
#include <Tapestra/Platform/units.h>

// The platform library's classes as the module's QML types.

// A foreign type's attached properties come from the class itself; the
// platform library keeps QML macros out of its headers, so say it here.
QML_DECLARE_TYPEINFO(Tapestra::Platform::PlatformTheme, QML_HAS_ATTACHED_PROPERTIES)

class ThemeForeign
{
    Q_GADGET
    QML_FOREIGN(Tapestra::Platform::PlatformTheme)
    QML_NAMED_ELEMENT(Theme)
    QML_UNCREATABLE("Theme is an attached property")
    QML_ATTACHED(Tapestra::Platform::PlatformTheme)

public:
    // One theme per object, made through the platform plug-in when there is one.
    static Tapestra::Platform::PlatformTheme *qmlAttachedProperties(QObject *object)
    {
        return Tapestra::Platform::PlatformTheme::qmlAttachedProperties(object);
    }
};

class UnitsForeign
{
    Q_GADGET
    QML_FOREIGN(Tapestra::Platform::Units)
    QML_NAMED_ELEMENT(Units)
    QML_SINGLETON

public:
    // One units object per engine, made through the platform plug-in when
    // there is one; the engine is its parent and owner.
    static Tapestra::Platform::Units *create(QQmlEngine *engine, QJSEngine *)
    {
        auto units = Tapestra::Platform::Units::forEngine(engine);
        QJSEngine::setObjectOwnership(units, QJSEngine::CppOwnership);
        return units;
    }
};

class IconSizesForeign
{
    Q_GADGET
    QML_FOREIGN(Tapestra::Platform::IconSizes)
    QML_ANONYMOUS
};
