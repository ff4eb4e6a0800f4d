#pragma once

#include <Tapestra/Platform/platformtheme.h>

#include <QPointer>
#include <QWindow>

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
    QPointer<QWindow> m_window;
};
