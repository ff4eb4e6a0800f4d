/*
 * Finds the factory that makes themes for a style, by turning the style name into a library file
 * name under tapestra/platform in Qt's library paths. findPlugin() keeps one result per name,
 * failures included, and calls loadPlugin() for a name it has not met or whose factory was
 * deleted. The first file that passes the checks wins; one that fails is logged and the search
 * goes on. Null means no plug-in, and the caller then falls back to BasicTheme.
 */
#include <Tapestra/Platform/platformpluginfactory.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QPluginLoader>
#include <QPointer>
#include <QQuickStyle>

Q_LOGGING_CATEGORY(lcTapestraPlatform, "tapestra.platform")

namespace Tapestra::Platform {

PlatformPluginFactory::PlatformPluginFactory(QObject *parent)
    : QObject(parent)
{
}

PlatformPluginFactory::~PlatformPluginFactory() = default;

namespace {

// A style name becomes a file name; one that could leave the plug-in folder
// is no name.
bool isSafePluginName(const QString &name)
{
    return !name.isEmpty() && !name.contains(u'/') && !name.contains(u'\\') && !name.startsWith(u'.')
        && !name.contains(QLatin1String(".."));
}

PlatformPluginFactory *loadPlugin(const QString &name)
{
    if (!isSafePluginName(name))
        return nullptr;

#if defined(Q_OS_WIN)
    const QString fileName = name + QStringLiteral(".dll");
#elif defined(Q_OS_DARWIN)
    const QString fileName = name + QStringLiteral(".dylib");
#else
    const QString fileName = name + QStringLiteral(".so");
#endif
    const QStringList paths = QCoreApplication::libraryPaths();
    for (const QString &path : paths) {
        const QString file = QDir(path).filePath(QStringLiteral("tapestra/platform/") + fileName);
        if (!QFileInfo(file).isFile())
            continue;
        QPluginLoader loader(file);
        // Reading the metadata runs no plug-in code, so a file with another interface, or none, is
        // turned away before instance() loads it.
        const QString iid = loader.metaData().value(QLatin1String("IID")).toString();
        if (iid != QLatin1String(TapestraPlatformPluginFactory_iid)) {
            qCWarning(lcTapestraPlatform, "Ignoring %s: its interface \"%s\" is not %s", qUtf8Printable(file),
                      qUtf8Printable(iid), TapestraPlatformPluginFactory_iid);
            continue;
        }
        QObject *instance = loader.instance();
        if (!instance) {
            qCWarning(lcTapestraPlatform, "Cannot load %s: %s", qUtf8Printable(file), qUtf8Printable(loader.errorString()));
            continue;
        }
        auto factory = qobject_cast<PlatformPluginFactory *>(instance);
        if (!factory && instance->metaObject()->inherits(&PlatformPluginFactory::staticMetaObject))
            factory = static_cast<PlatformPluginFactory *>(instance);
        if (!factory) {
            qCWarning(lcTapestraPlatform, "Ignoring %s: its instance is no PlatformPluginFactory", qUtf8Printable(file));
            continue;
        }
        // The loader's destructor does not unload the library, so the factory stays valid after
        // this return.
        return factory;
    }
    return nullptr;
}

} // namespace

PlatformPluginFactory *PlatformPluginFactory::findPlugin(const QString &pluginName)
{
    // Looked up once per name: themes are made by the thousand.
    struct Entry {
        QPointer<PlatformPluginFactory> factory;
        // Tells a factory that was deleted later (true, pointer null) from a name that never had
        // one (false), which is not searched for again.
        bool loaded = false;
    };
    static QHash<QString, Entry> plugins;

    // An empty name stands for the current Qt Quick style. The resolved name is the key, so both
    // ways of asking share one entry.
    const QString name = pluginName.isEmpty() ? QQuickStyle::name() : pluginName;
    auto it = plugins.find(name);
    if (it == plugins.end()) {
        PlatformPluginFactory *factory = loadPlugin(name);
        if (!factory) {
            qCWarning(lcTapestraPlatform, "No platform plug-in for style \"%s\"; using the basic theme from the application palette",
                      qUtf8Printable(name));
        }
        // A failure is stored too, so the search and the warning above happen once per name.
        it = plugins.insert(name, Entry{factory, factory != nullptr});
    } else if (it->loaded && !it->factory) {
        // Someone deleted the factory; the plug-in makes a new one.
        it->factory = loadPlugin(name);
    }
    return it->factory;
}

} // namespace Tapestra::Platform
