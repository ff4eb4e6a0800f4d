// Themes may outlive the framework's process-wide objects: one attached to an object that
// is itself destroyed at exit, after the static objects, goes after them. This process
// makes such themes, a small tree of them, and exits; it must exit cleanly.

#include <Tapestra/Platform/platformtheme.h>

#include <QGuiApplication>
#include <QQuickItem>

#include <cstdio>
#include <cstdlib>

namespace {

QObject *s_object = nullptr;
QQuickItem *s_item = nullptr;

// Registered before the first theme exists, so it runs after the framework's static
// objects are destroyed.
void destroyLate()
{
    delete s_item;
    delete s_object;
    std::puts("themes destroyed after the framework's static objects");
}

} // namespace

int main(int argc, char **argv)
{
    std::atexit(destroyLate);
    QGuiApplication app(argc, argv);
    s_object = new QObject;
    auto child = new QObject(s_object);
    s_item = new QQuickItem;
    auto childItem = new QQuickItem(s_item);
    for (QObject *object : {s_object, child, static_cast<QObject *>(s_item), static_cast<QObject *>(childItem)}) {
        if (!Tapestra::Platform::PlatformTheme::get(object))
            return 2;
    }
    if (Tapestra::Platform::PlatformTheme::get(child)->parentTheme() != Tapestra::Platform::PlatformTheme::get(s_object))
        return 3;
    return 0;
}
