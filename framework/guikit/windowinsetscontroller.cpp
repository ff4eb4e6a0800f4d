/*
 * Stores two independent colours, both invalid QColor values until first set, and emits a colour's
 * change signal only when its value really differs.
 */
#include "windowinsetscontroller.h"

WindowInsetsController::WindowInsetsController(QObject *parent)
    : QObject(parent)
{
}

QColor WindowInsetsController::statusBarBackgroundColor() const
{
    return m_statusBarBackgroundColor;
}

void WindowInsetsController::setStatusBarBackgroundColor(const QColor &color)
{
    if (m_statusBarBackgroundColor == color)
        return;
    // The new colour is stored before the signal goes out, so a handler that reads the property
    // back gets the new value.
    m_statusBarBackgroundColor = color;
    Q_EMIT statusBarBackgroundColorChanged();
}

QColor WindowInsetsController::navigationBarBackgroundColor() const
{
    return m_navigationBarBackgroundColor;
}

void WindowInsetsController::setNavigationBarBackgroundColor(const QColor &color)
{
    if (m_navigationBarBackgroundColor == color)
        return;
    m_navigationBarBackgroundColor = color;
    Q_EMIT navigationBarBackgroundColorChanged();
}
