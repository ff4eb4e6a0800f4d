#include "stylesingleton.h"

#include "corvanadesktoptheme.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QPointer>
#include <QQuickWindow>

Q_GLOBAL_STATIC(StyleSingleton, s_styleSingleton)

StyleSingleton::StyleSingleton()
{
    if (auto app = qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
        connect(app, &QGuiApplication::fontDatabaseChanged, this, &StyleSingleton::notifyWatchersConfigurationChange);
        app->installEventFilter(this);
    }
    QQuickWindow::setTextRenderType(QQuickWindow::QtTextRendering);
}

StyleSingleton::~StyleSingleton() = default;

StyleSingleton *StyleSingleton::instance()
{
    if (s_styleSingleton.isDestroyed())
        return nullptr;
    return s_styleSingleton();
}

StyleSingleton::Palette StyleSingleton::loadPalette(int colorSet, int colorGroup)
{
    const QPair<int, int> key(colorSet, colorGroup);
    const auto cached = m_cache.constFind(key);
    if (cached != m_cache.cend())
        return *cached;

    // Highlights never take inactive colours: the inactive entry selects with the active scheme.
    const auto group = QPalette::ColorGroup(colorGroup);
    const QPalette::ColorGroup selectionGroup = group == QPalette::Inactive ? QPalette::Active : group;
    const auto set = unsigned(colorSet) < unsigned(OrvColorScheme::NColorSets) ? OrvColorScheme::ColorSet(colorSet)
                                                                              : OrvColorScheme::Window;
    Palette palette{OrvColorScheme(selectionGroup, OrvColorScheme::Selection), OrvColorScheme(group, set)};
    m_cache.insert(key, palette);
    return palette;
}

void StyleSingleton::addWatcher(CorvanaDesktopTheme *theme)
{
    m_watchers.append(theme);
}

void StyleSingleton::removeWatcher(CorvanaDesktopTheme *theme)
{
    m_watchers.removeOne(theme);
}

// A theme's update runs bindings, and a binding may destroy other themes: walk a guarded copy.
static QList<QPointer<CorvanaDesktopTheme>> guarded(const QList<CorvanaDesktopTheme *> &themes)
{
    QList<QPointer<CorvanaDesktopTheme>> list;
    list.reserve(themes.size());
    for (CorvanaDesktopTheme *theme : themes)
        list.append(theme);
    return list;
}

void StyleSingleton::notifyWatchersConfigurationChange()
{
    for (const QPointer<CorvanaDesktopTheme> &theme : guarded(m_watchers)) {
        if (!theme)
            continue;
        theme->setDefaultFont(QGuiApplication::font());
        theme->setSmallFont(QFontDatabase::systemFont(QFontDatabase::SmallestReadableFont));
        theme->setFixedWidthFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    }
}

void StyleSingleton::refreshColors()
{
    m_cache.clear();
    for (const QPointer<CorvanaDesktopTheme> &theme : guarded(m_watchers)) {
        if (theme)
            theme->syncColors();
    }
}

bool StyleSingleton::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != QCoreApplication::instance())
        return false;
    if (event->type() == QEvent::ApplicationFontChange)
        notifyWatchersConfigurationChange();
    if (event->type() == QEvent::ApplicationPaletteChange)
        refreshColors();
    return false;
}
