#pragma once

#include <OrvColorScheme.h>

#include <QHash>
#include <QList>
#include <QObject>

class CorvanaDesktopTheme;

// The one object of the process behind every theme: it caches the colour schemes per
// colour set and colour group, and carries application font and palette changes into
// the registered themes.
class StyleSingleton : public QObject
{
    Q_OBJECT

public:
    struct Palette {
        OrvColorScheme selectionScheme;
        OrvColorScheme setScheme;
    };

    StyleSingleton();
    ~StyleSingleton() override;

    // Null once the singleton has been destroyed at exit: themes that outlive it leave it alone.
    static StyleSingleton *instance();

    Palette loadPalette(int colorSet, int colorGroup);

    void addWatcher(CorvanaDesktopTheme *theme);
    void removeWatcher(CorvanaDesktopTheme *theme);

    void refreshColors();

    bool eventFilter(QObject *watched, QEvent *event) override;

public Q_SLOTS:
    void notifyWatchersConfigurationChange();

private:
    QList<CorvanaDesktopTheme *> m_watchers;
    QHash<QPair<int, int>, Palette> m_cache;
};
