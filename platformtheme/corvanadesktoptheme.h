#pragma once

#include <Tapestra/Platform/platformtheme.h>

#include <QPointer>
#include <QWindow>

#include <QtQuick/private/qquickitemchangelistener_p.h>

class StyleSingleton;

// The theme of one object: its colours from the desktop's colour schemes for its colour
// set and effective colour group, the desktop's fonts, and icons recoloured on request.
class CorvanaDesktopTheme : public Tapestra::Platform::PlatformTheme
{
    Q_OBJECT

public:
    explicit CorvanaDesktopTheme(QObject *parent);
    ~CorvanaDesktopTheme() override;

    Q_INVOKABLE QIcon iconFromTheme(const QString &name, const QColor &customColor = Qt::transparent) override;

    // Recomputes all twenty colours.
    void syncColors();
    // Follows the activation of the item's window (its render window when rendered off screen).
    void syncWindow();

protected:
    bool event(QEvent *event) override;

private:
    friend class StyleSingleton;

    // The item's enabled and visible state reach the theme through the item's own list
    // of listeners: cheaper than a connection per theme and signal.
    class ItemListener : public QQuickItemChangeListener
    {
    public:
        void itemEnabledChanged(QQuickItem *item) override;
        void itemVisibilityChanged(QQuickItem *item) override;
        void itemDestroyed(QQuickItem *item) override;

        CorvanaDesktopTheme *theme = nullptr;
        QQuickItem *item = nullptr; // the parent item, until it is destroyed
    };

    ItemListener m_item;
    QPointer<QWindow> m_window;
    qsizetype m_watcherSlot = -1; // in StyleSingleton's list of watchers
};
