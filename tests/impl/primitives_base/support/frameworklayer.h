#pragma once

#include <QColor>
#include <QFont>
#include <QObject>
#include <QtQml/qqmlregistration.h>

// Writes the framework's units, theme colours and default font, which QML
// can only read, so that tests choose the metrics instead of the machine.
class FrameworkLayer : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    // A unit of Tapestra.Units by its QML name; false for an unknown name.
    Q_INVOKABLE bool setUnit(const QString &name, int value);
    // A colour of the theme attached to object, by its QML name.
    Q_INVOKABLE bool setThemeColor(QObject *object, const QString &name, const QColor &color);
    Q_INVOKABLE bool setDefaultFont(QObject *object, const QFont &font);
    // The theme attached to object, also for objects QML cannot attach to by name (singletons).
    Q_INVOKABLE QObject *theme(QObject *object);
};
