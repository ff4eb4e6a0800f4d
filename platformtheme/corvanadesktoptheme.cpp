#include "corvanadesktoptheme.h"

#include "stylesingleton.h"

#include <OrvIcon.h>
#include <OrvIconColors.h>

#include <Tapestra/Platform/platformthemeevents.h>

#include <QCoreApplication>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickRenderControl>
#include <QQuickWindow>

#include <QtQuick/private/qquickitem_p.h>

using namespace Tapestra::Platform;

namespace {
constexpr QQuickItemPrivate::ChangeTypes ItemChanges =
    QQuickItemPrivate::Enabled | QQuickItemPrivate::Visibility | QQuickItemPrivate::Destroyed;

// The singleton's copy while it lives; the font database's after it is gone at exit.
QFont systemFont(QFontDatabase::SystemFont type)
{
    StyleSingleton *style = StyleSingleton::instance();
    if (!style)
        return QFontDatabase::systemFont(type);
    return type == QFontDatabase::FixedFont ? style->fixedWidthFont() : style->smallFont();
}
}

CorvanaDesktopTheme::CorvanaDesktopTheme(QObject *parent)
    : PlatformTheme(parent)
{
    setSupportsIconColoring(true);

    if (auto item = qobject_cast<QQuickItem *>(parent)) {
        m_item.theme = this;
        m_item.item = item;
        QQuickItemPrivate::get(item)->addItemChangeListener(&m_item, ItemChanges);
        connect(item, &QQuickItem::windowChanged, this, &CorvanaDesktopTheme::syncWindow);
    }

    StyleSingleton *style = StyleSingleton::instance();
    if (style)
        style->addWatcher(this);

    setDefaultFont(QGuiApplication::font());
    // Looking them up starts the font configuration; few themes are ever asked for them.
    deferSystemFonts(systemFont);

    // With a window, syncWindow() has already synced the colours: once is enough.
    syncWindow();
    if (!m_window)
        syncColors();
}

CorvanaDesktopTheme::~CorvanaDesktopTheme()
{
    if (m_item.item)
        QQuickItemPrivate::get(m_item.item)->removeItemChangeListener(&m_item, ItemChanges);
    // At exit the singleton may already be gone; a theme destroyed after it leaves it alone.
    if (StyleSingleton *style = StyleSingleton::instance())
        style->removeWatcher(this);
}

void CorvanaDesktopTheme::ItemListener::itemEnabledChanged(QQuickItem *changed)
{
    // The signals of an item in destruction are not emitted either.
    if (!QQuickItemPrivate::get(changed)->inDestructor)
        theme->syncColors();
}

void CorvanaDesktopTheme::ItemListener::itemVisibilityChanged(QQuickItem *changed)
{
    if (!QQuickItemPrivate::get(changed)->inDestructor)
        theme->syncColors();
}

void CorvanaDesktopTheme::ItemListener::itemDestroyed(QQuickItem *)
{
    item = nullptr;
}

void CorvanaDesktopTheme::syncWindow()
{
    QQuickWindow *window = m_item.item ? m_item.item->window() : nullptr;
    QWindow *tracked = nullptr;
    if (window) {
        QWindow *renderWindow = QQuickRenderControl::renderWindowFor(window);
        tracked = renderWindow ? renderWindow : window;
    }
    m_window = tracked;
    if (!m_window)
        return;
    // The singleton runs syncWindow() on the window's scene-graph initialisation and
    // syncColors() on the tracked window's activation, for every theme concerned.
    if (StyleSingleton *style = StyleSingleton::instance())
        style->watchWindows(window, tracked);
    syncColors();
}

void CorvanaDesktopTheme::syncColors()
{
    if (QCoreApplication::closingDown())
        return;
    StyleSingleton *style = StyleSingleton::instance();
    if (!style)
        return;

    ColorGroup group = colorGroup();
    if (QQuickItem *item = m_item.item) {
        // An invisible item keeps what it has; it is synced when it shows.
        if (!item->isVisible())
            return;
        if (!item->isEnabled())
            group = Disabled;
        else if (m_window && !m_window->isActive() && m_window->isExposed())
            group = Inactive;
    }

    // The twenty colours of the pair are worked out once, by the singleton's cache, and
    // set together: one notification.
    setColors(style->colors(colorSet(), group));
}

bool CorvanaDesktopTheme::event(QEvent *event)
{
    using namespace PlatformThemeEvents;
    const QEvent::Type type = event->type();
    if (type == DataChangedEvent::type || type == ColorSetChangedEvent::type || type == ColorGroupChangedEvent::type)
        syncColors();
    return PlatformTheme::event(event);
}

QIcon CorvanaDesktopTheme::iconFromTheme(const QString &name, const QColor &customColor)
{
    if (customColor != Qt::transparent) {
        OrvIconColors colors;
        colors.setText(customColor);
        return Orvik::icon(name, colors);
    }
    return Orvik::icon(name);
}
