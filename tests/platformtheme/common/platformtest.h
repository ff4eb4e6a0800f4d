#pragma once

// What the plug-in's tests share: the plug-in's factory, loaded as the framework loads it,
// and files written into the test's private XDG folders.

#include <Tapestra/Platform/platformpluginfactory.h>
#include <Tapestra/Platform/platformtheme.h>

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QPluginLoader>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTest>

namespace PlatformTest {

inline Tapestra::Platform::PlatformPluginFactory *factory()
{
    QPluginLoader loader(QStringLiteral(TAMSEL_PLUGIN_FILE));
    return qobject_cast<Tapestra::Platform::PlatformPluginFactory *>(loader.instance());
}

// A theme the plug-in makes for `owner`, in a colour set of its own and, unless -1, a
// colour group of its own.
inline Tapestra::Platform::PlatformTheme *theme(Tapestra::Platform::PlatformPluginFactory *factory,
                                                QObject *owner, int set, int group = -1)
{
    using Tapestra::Platform::PlatformTheme;
    PlatformTheme *theme = factory->createPlatformTheme(owner);
    theme->setColorSet(PlatformTheme::ColorSet(set));
    if (group >= 0)
        theme->setColorGroup(PlatformTheme::ColorGroup(group));
    return theme;
}

// Written by a rename, as editors and settings tools do.
inline bool writeFile(const QString &path, const QByteArray &text)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(text);
    return file.commit();
}

inline QString configFile(const QString &name)
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + u'/' + name;
}

inline QString dataFile(const QString &name)
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + u'/' + name;
}

// Starts from empty configuration and data folders.
inline void clearLocations()
{
    for (auto location : {QStandardPaths::GenericConfigLocation, QStandardPaths::GenericDataLocation}) {
        QDir dir(QStandardPaths::writableLocation(location));
        dir.removeRecursively();
        dir.mkpath(QStringLiteral("."));
    }
}

// What the application object hears when the desktop's palette changes: the plug-in
// reads its colour schemes again.
inline void paletteChange()
{
    QEvent change(QEvent::ApplicationPaletteChange);
    QCoreApplication::sendEvent(QCoreApplication::instance(), &change);
}

} // namespace PlatformTest
