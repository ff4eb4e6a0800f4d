#pragma once

#include <QObject>
#include <QString>

#include <Tapestra/Platform/tapestraplatform_export.h>

namespace Tapestra::Platform {

class PlatformTheme;
class Units;

/*!
 * The interface of a platform plug-in. A plug-in library exports one subclass
 * (Q_PLUGIN_METADATA with the IID below, Q_INTERFACES of this class); the
 * framework asks it for one theme per themed object and one units object per
 * QML engine. Both creation operations return new objects owned by the given
 * parent.
 */
class TAPESTRAPLATFORM_EXPORT PlatformPluginFactory : public QObject
{
    Q_OBJECT

public:
    explicit PlatformPluginFactory(QObject *parent = nullptr);
    ~PlatformPluginFactory() override;

    /*! A new theme for \a parent, a child of it. */
    virtual PlatformTheme *createPlatformTheme(QObject *parent) = 0;

    /*! New units, a child of \a parent. */
    virtual Units *createUnits(QObject *parent) = 0;

    /*!
     * The factory of the platform plug-in for \a pluginName (the selected Qt
     * Quick Controls style's name when empty), or null when there is none.
     * The plug-in is looked up once per name: as the file
     * tapestra/platform/<name>.so under each library path, accepted only
     * when its metadata names this interface.
     */
    static PlatformPluginFactory *findPlugin(const QString &pluginName = QString());
};

} // namespace Tapestra::Platform

#define TapestraPlatformPluginFactory_iid "org.orvik.tapestra.PlatformPluginFactory"

Q_DECLARE_INTERFACE(Tapestra::Platform::PlatformPluginFactory, TapestraPlatformPluginFactory_iid)
