// Themes may outlive the plug-in's process-wide objects: one attached to an object that is
// itself destroyed at exit goes after them. This process makes such a theme and exits;
// it must exit cleanly.

#include <Tapestra/Platform/platformpluginfactory.h>
#include <Tapestra/Platform/platformtheme.h>

#include <QGuiApplication>
#include <QPluginLoader>
#include <QQuickItem>

#include <cstdio>
#include <cstdlib>

namespace {

QObject *s_lateObject = nullptr;
QQuickItem *s_lateItem = nullptr;

// Registered before the plug-in's singleton exists, so it runs after that is destroyed.
void destroyLate()
{
    delete s_lateItem;
    delete s_lateObject;
    std::puts("themes destroyed after the style singleton");
}

} // namespace

int main(int argc, char **argv)
{
    QObject frameworkFirst;
    {
        QGuiApplication app(argc, argv);
        // The framework's own static objects come first, so that they outlive the handler;
        // the singleton of the plug-in, made by its first theme below, comes after.
        new Tapestra::Platform::PlatformTheme(&frameworkFirst);
        std::atexit(destroyLate);

        QPluginLoader loader(QStringLiteral(TAMSEL_PLUGIN_FILE));
        auto factory = qobject_cast<Tapestra::Platform::PlatformPluginFactory *>(loader.instance());
        if (!factory) {
            std::fprintf(stderr, "cannot load %s\n", TAMSEL_PLUGIN_FILE);
            return 2;
        }
        s_lateObject = new QObject;
        s_lateItem = new QQuickItem;
        if (!factory->createPlatformTheme(s_lateObject) || !factory->createPlatformTheme(s_lateItem))
            return 3;
    }
    return 0;
}
