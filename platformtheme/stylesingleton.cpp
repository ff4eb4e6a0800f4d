/*
 * Feeds every registered theme its colours and fonts from one shared object. A theme registers as
 * a watcher, then asks for the twenty colours of its colour set and group, which are computed on
 * the first request and cached. Changes to the application's font, font database or palette, and
 * events of watched windows, come in as signals or filtered events and are passed on by a walk
 * over the watchers. Cached values are dropped before such a walk, so that the themes read fresh
 * ones.
 */
#include "stylesingleton.h"

#include "corvanadesktoptheme.h"

#include <OrvColorUtils.h>

#include <QFontDatabase>
#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>

Q_GLOBAL_STATIC(StyleSingleton, s_styleSingleton)

StyleSingleton::StyleSingleton()
{
    // Without a QGuiApplication at the first instance() call there are no fonts or palette to
    // follow, and nothing is connected later.
    if (auto app = qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
        connect(app, &QGuiApplication::fontDatabaseChanged, this, &StyleSingleton::notifyWatchersConfigurationChange);
        app->installEventFilter(this);
    }
    // A process-wide default, not a setting of one window.
    QQuickWindow::setTextRenderType(QQuickWindow::QtTextRendering);
}

StyleSingleton::~StyleSingleton() = default;

StyleSingleton *StyleSingleton::instance()
{
    if (s_styleSingleton.isDestroyed())
        return nullptr;
    return s_styleSingleton();
}

// The reference points into the hash, so it holds only until the next insertion or clear.
const StyleSingleton::Palette &StyleSingleton::entry(int colorSet, int colorGroup)
{
    const QPair<int, int> key(colorSet, colorGroup);
    auto it = m_cache.find(key);
    if (it != m_cache.end())
        return *it;

    // Highlights never take inactive colours: the inactive entry selects with the active scheme.
    const auto group = QPalette::ColorGroup(colorGroup);
    const QPalette::ColorGroup selectionGroup = group == QPalette::Inactive ? QPalette::Active : group;
    // The cast to unsigned catches negative numbers too: -1 becomes a huge value and falls back to
    // Window. The cache key keeps the number as it was passed.
    const auto scheme = unsigned(colorSet) < unsigned(OrvColorScheme::NColorSets) ? OrvColorScheme::ColorSet(colorSet)
                                                                                 : OrvColorScheme::Window;
    const OrvColorScheme selection(selectionGroup, OrvColorScheme::Selection);
    const OrvColorScheme set(group, scheme);

    auto fg = [](const OrvColorScheme &s, OrvColorScheme::ForegroundRole role) { return s.foreground(role).color(); };
    auto bg = [](const OrvColorScheme &s, OrvColorScheme::BackgroundRole role) { return s.background(role).color(); };
    const QColor background = bg(set, OrvColorScheme::NormalBackground);
    const QColor highlight = bg(selection, OrvColorScheme::NormalBackground);
    // Buttons of the two stock grey alternates show a tint of the highlight instead.
    QColor alternate = bg(set, OrvColorScheme::AlternateBackground);
    if (colorSet == Tapestra::Platform::PlatformTheme::Button
        && (alternate == QColor::fromString("#bdc3c7") || alternate == QColor::fromString("#4d4d4d"))) {
        alternate = OrvColorUtils::tint(background, highlight, 0.4);
    }

    // In the order of the theme's setters.
    const Tapestra::Platform::PlatformTheme::Colors colors{
        fg(set, OrvColorScheme::NormalText),
        fg(set, OrvColorScheme::InactiveText),
        fg(selection, OrvColorScheme::NormalText),
        fg(set, OrvColorScheme::ActiveText),
        fg(set, OrvColorScheme::LinkText),
        fg(set, OrvColorScheme::VisitedText),
        fg(set, OrvColorScheme::NegativeText),
        fg(set, OrvColorScheme::NeutralText),
        fg(set, OrvColorScheme::PositiveText),
        highlight,
        background,
        alternate,
        bg(set, OrvColorScheme::ActiveBackground),
        bg(set, OrvColorScheme::LinkBackground),
        bg(set, OrvColorScheme::VisitedBackground),
        bg(set, OrvColorScheme::NegativeBackground),
        bg(set, OrvColorScheme::NeutralBackground),
        bg(set, OrvColorScheme::PositiveBackground),
        set.decoration(OrvColorScheme::HoverColor).color(),
        set.decoration(OrvColorScheme::FocusColor).color(),
    };
    return *m_cache.insert(key, Palette{selection, set, colors});
}

StyleSingleton::Palette StyleSingleton::loadPalette(int colorSet, int colorGroup)
{
    return entry(colorSet, colorGroup);
}

const Tapestra::Platform::PlatformTheme::Colors &StyleSingleton::colors(int colorSet, int colorGroup)
{
    return entry(colorSet, colorGroup).colors;
}

void StyleSingleton::addWatcher(CorvanaDesktopTheme *theme)
{
    // A slot of 0 or more means the theme is registered already; a second entry would make each
    // walk update it twice.
    if (theme->m_watcherSlot >= 0)
        return;
    theme->m_watcherSlot = m_watchers.size();
    m_watchers.append(theme);
}

void StyleSingleton::removeWatcher(CorvanaDesktopTheme *theme)
{
    const qsizetype slot = theme->m_watcherSlot;
    // Covers a theme that was never registered (slot -1) as well as a slot that holds another
    // theme.
    if (slot < 0 || slot >= m_watchers.size() || m_watchers.at(slot) != theme)
        return;
    // Nulled, not erased: erasing would shift the themes behind it, whose stored slots and any
    // running walk count on their positions.
    m_watchers[slot] = nullptr;
    theme->m_watcherSlot = -1;
    ++m_deadSlots;
    compactWatchers();
}

void StyleSingleton::compactWatchers()
{
    // With 10 slots, 5 dead ones stay (10 <= 10) and the sixth triggers the squeeze (12 > 10),
    // leaving 4. Waiting for a majority spreads the cost of renumbering over many removals.
    if (m_walking || m_deadSlots * 2 <= m_watchers.size())
        return;
    m_watchers.removeAll(nullptr);
    // The survivors have moved up, so each must learn its new slot before it can be removed again.
    for (qsizetype i = 0; i < m_watchers.size(); ++i)
        m_watchers.at(i)->m_watcherSlot = i;
    m_deadSlots = 0;
}

// A theme's update runs bindings, and a binding may destroy other themes (their slots turn
// null) or make new ones (appended past the end of this walk; they are up to date already).
template<typename Function>
void StyleSingleton::forEachWatcher(Function function)
{
    // A counter and not a flag, because an update may start another walk; the list may shrink only
    // when the outermost one has ended.
    ++m_walking;
    const qsizetype end = m_watchers.size();
    for (qsizetype i = 0; i < end; ++i) {
        if (CorvanaDesktopTheme *theme = m_watchers.at(i))
            function(theme);
    }
    --m_walking;
    // Does the squeezing that removals during the walk had to put off.
    compactWatchers();
}

void StyleSingleton::watchWindows(QQuickWindow *itemWindow, QWindow *trackedWindow)
{
    enum { SceneGraph = 1, Activation = 2 };
    auto watch = [this](QObject *window, int what) {
        int &watched = m_windows[window];
        // Forgetting a destroyed window matters because a new one may get the same address and
        // would otherwise pass for connected.
        if (watched == 0)
            connect(window, &QObject::destroyed, this, [this](QObject *gone) { m_windows.remove(gone); });
        // A window that is both item window and tracked window goes from 0 to 1, then to 3, and
        // gets one connection of each kind; later calls find both bits set and connect nothing.
        const bool first = !(watched & what);
        watched |= what;
        return first;
    };
    // The scene graph may start on the render thread: the handler runs queued, on this one,
    // and only compares the window's address.
    if (itemWindow && watch(itemWindow, SceneGraph)) {
        connect(itemWindow, &QQuickWindow::sceneGraphInitialized, this, [this, itemWindow] {
            forEachWatcher([itemWindow](CorvanaDesktopTheme *theme) {
                if (theme->m_item.item && theme->m_item.item->window() == itemWindow)
                    theme->syncWindow();
            });
        });
    }
    if (trackedWindow && watch(trackedWindow, Activation)) {
        connect(trackedWindow, &QWindow::activeChanged, this, [this, trackedWindow] {
            forEachWatcher([trackedWindow](CorvanaDesktopTheme *theme) {
                if (theme->m_window == trackedWindow)
                    theme->syncColors();
            });
        });
    }
}

QFont StyleSingleton::smallFont()
{
    // A flag is needed because a default-constructed QFont does not show whether it was fetched.
    if (!m_smallFontFetched) {
        m_smallFont = QFontDatabase::systemFont(QFontDatabase::SmallestReadableFont);
        m_smallFontFetched = true;
    }
    return m_smallFont;
}

QFont StyleSingleton::fixedWidthFont()
{
    if (!m_fixedWidthFontFetched) {
        m_fixedWidthFont = QFontDatabase::systemFont(QFontDatabase::FixedFont);
        m_fixedWidthFontFetched = true;
    }
    return m_fixedWidthFont;
}

void StyleSingleton::notifyWatchersConfigurationChange()
{
    // The fonts may have changed with the application font or the font database. A theme
    // that still defers a font looks the new one up when it is first asked for it.
    m_smallFontFetched = false;
    // Both flags fall before the walk: the first theme that needs a font fetches it, and the rest
    // share the result.
    m_fixedWidthFontFetched = false;
    forEachWatcher([this](CorvanaDesktopTheme *theme) {
        theme->setDefaultFont(QGuiApplication::font());
        if (!theme->isSystemFontDeferred(QFontDatabase::SmallestReadableFont))
            theme->setSmallFont(smallFont());
        if (!theme->isSystemFontDeferred(QFontDatabase::FixedFont))
            theme->setFixedWidthFont(fixedWidthFont());
    });
}

void StyleSingleton::refreshColors()
{
    // Must come before the walk, or syncColors() would read the old colours back from the cache.
    m_cache.clear();
    forEachWatcher([](CorvanaDesktopTheme *theme) { theme->syncColors(); });
}

bool StyleSingleton::eventFilter(QObject *watched, QEvent *event)
{
    // A filter on the application object sees the events of other objects too; only those sent to
    // the application itself count here.
    if (watched != QCoreApplication::instance())
        return false;
    if (event->type() == QEvent::ApplicationFontChange)
        notifyWatchersConfigurationChange();
    if (event->type() == QEvent::ApplicationPaletteChange)
        refreshColors();
    // False lets the event travel on to its normal handling.
    return false;
}
