#pragma once

#include <QColor>
#include <QObject>
#include <QtQml/qqmlregistration.h>

class ColorUtilsFunctions;

// Colour helpers for QML: the singleton ColorUtils. Its functions come from an
// extension object, whose members no derived type can shadow: calls to them from
// QML are then compiled ahead of time.
class ColorUtils : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    QML_EXTENDED(ColorUtilsFunctions)

public:
    enum Brightness {
        Dark,
        Light,
    };
    Q_ENUM(Brightness)

    explicit ColorUtils(QObject *parent = nullptr);
};

// The functions of ColorUtils, created by the engine beside the singleton.
class ColorUtilsFunctions : public QObject
{
    Q_OBJECT

public:
    explicit ColorUtilsFunctions(QObject *parent = nullptr);

    /*! Light when the colour's perceived brightness is above the middle. */
    Q_INVOKABLE ColorUtils::Brightness brightnessForColor(const QColor &color) const;
    /*! The perceived brightness, 0 (black) to 1 (white). */
    Q_INVOKABLE qreal grayForColor(const QColor &color) const;
    /*! The colour \a ratio of the way from \a one to \a two, alpha included; ratio clamped to 0..1. */
    Q_INVOKABLE QColor linearInterpolation(const QColor &one, const QColor &two, double ratio) const;
    /*! \a targetColor with \a tintColor laid over it at \a alpha. */
    Q_INVOKABLE QColor tintWithAlpha(const QColor &targetColor, const QColor &tintColor, double alpha) const;
};
