#pragma once

#include <OrvColorScheme.h>

#include <Tapestra/Platform/platformtheme.h>

#include <QFont>
#include <QHash>
#include <QList>
#include <QObject>

class CorvanaDesktopTheme;
class QQuickWindow;
class QWindow;

// The one object of the process behind every theme: it caches the colour schemes per
// colour set and colour group, and carries application font and palette changes into
// the registered themes.
class StyleSingleton : public QObject
{
    Q_OBJECT

public:
    // The two schemes of a (colour set, colour group) pair, and the twenty colours a theme
    // of that pair shows, worked out once for all of them. The schemes are implicitly
    // shared: a copy of an entry is cheap.
    struct Palette {
        OrvColorScheme selectionScheme;
        OrvColorScheme setScheme;
        Tapestra::Platform::PlatformTheme::Colors colors;
    };

    StyleSingleton();
    ~StyleSingleton() override;

    // Null once the singleton has been destroyed at exit: themes that outlive it leave it alone.
    static StyleSingleton *instance();

    Palette loadPalette(int colorSet, int colorGroup);
    // The colours of loadPalette(colorSet, colorGroup), without a copy.
    const Tapestra::Platform::PlatformTheme::Colors &colors(int colorSet, int colorGroup);

    void addWatcher(CorvanaDesktopTheme *theme);
    void removeWatcher(CorvanaDesktopTheme *theme);

    void refreshColors();

    // One connection per window serves every theme: the scene-graph initialisation of an
    // item's window runs syncWindow() on the themes of its items, the activation of a
    // tracked window runs syncColors() on the themes that track it.
    void watchWindows(QQuickWindow *itemWindow, QWindow *trackedWindow);

    // The system's smallest readable and fixed-width fonts. The font database answers each
    // query with a font-configuration match, so each is fetched once per font change, and
    // only when a theme is first asked for it.
    QFont smallFont();
    QFont fixedWidthFont();

    bool eventFilter(QObject *watched, QEvent *event) override;

public Q_SLOTS:
    void notifyWatchersConfigurationChange();

private:
    const Palette &entry(int colorSet, int colorGroup);
    template<typename Function>
    void forEachWatcher(Function function);
    void compactWatchers();

    // Registration order. Each theme knows its slot, and a removed theme leaves its slot
    // null, so that removal is constant time and a walk over the list survives themes
    // destroyed on the way. Null slots are squeezed out once they outnumber the themes and
    // no walk is running.
    QList<CorvanaDesktopTheme *> m_watchers;
    qsizetype m_deadSlots = 0;
    int m_walking = 0;

    QHash<QPair<int, int>, Palette> m_cache;
    // Windows connected so far: bit 1 scene-graph initialisation, bit 2 activation.
    QHash<QObject *, int> m_windows;
    QFont m_smallFont;
    QFont m_fixedWidthFont;
    bool m_smallFontFetched = false;
    bool m_fixedWidthFontFetched = false;
};
