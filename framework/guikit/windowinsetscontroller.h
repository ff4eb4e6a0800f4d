#pragma once

#include <QColor>
#include <QObject>
#include <QtQml/qqmlregistration.h>

// The colours of the system's status and navigation bars. On platforms that
// draw such bars under the application (Android) they follow these values;
// elsewhere the controller only keeps them, so that bindings stay uniform.
class WindowInsetsController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

    Q_PROPERTY(QColor statusBarBackgroundColor READ statusBarBackgroundColor WRITE setStatusBarBackgroundColor NOTIFY statusBarBackgroundColorChanged FINAL)
    Q_PROPERTY(QColor navigationBarBackgroundColor READ navigationBarBackgroundColor WRITE setNavigationBarBackgroundColor NOTIFY navigationBarBackgroundColorChanged FINAL)

public:
    explicit WindowInsetsController(QObject *parent = nullptr);

    QColor statusBarBackgroundColor() const;
    void setStatusBarBackgroundColor(const QColor &color);

    QColor navigationBarBackgroundColor() const;
    void setNavigationBarBackgroundColor(const QColor &color);

Q_SIGNALS:
    void statusBarBackgroundColorChanged();
    void navigationBarBackgroundColorChanged();

private:
    QColor m_statusBarBackgroundColor;
    QColor m_navigationBarBackgroundColor;
};
