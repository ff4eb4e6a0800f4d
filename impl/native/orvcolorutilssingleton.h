/*
 * Declares the QML face of OrvColorUtils: a QObject without data whose invokable const functions
 * are registered under the name OrvColorUtils. Defaults for trailing arguments are set here.
 */
#pragma once

#include <QColor>
#include <QObject>
#include <QtQml/qqmlregistration.h>

// Only pointers to the engines appear below, so the declarations are enough.
class QQmlEngine;
class QJSEngine;

// The colour arithmetic of OrvColorUtils, callable from QML.
class OrvColorUtilsSingleton : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(OrvColorUtils)
    QML_SINGLETON

public:
    explicit OrvColorUtilsSingleton(QObject *parent = nullptr);

    // One instance per engine; the engine owns it.
    static OrvColorUtilsSingleton *create(QQmlEngine *qmlEngine, QJSEngine *jsEngine);

    Q_INVOKABLE qreal hue(const QColor &color) const;
    Q_INVOKABLE qreal chroma(const QColor &color) const;
    Q_INVOKABLE qreal luma(const QColor &color) const;
    // Without the fourth argument the colour is opaque.
    Q_INVOKABLE QColor hcyColor(qreal hue, qreal chroma, qreal luma, qreal alpha = 1.0) const;
    Q_INVOKABLE qreal contrastRatio(const QColor &color1, const QColor &color2) const;
    // A call may leave off the tail: lighten(c) passes 0.5 and 1.0 on explicitly.
    Q_INVOKABLE QColor lighten(const QColor &color, qreal amount = 0.5, qreal chromaInverseGain = 1.0) const;
    Q_INVOKABLE QColor darken(const QColor &color, qreal amount = 0.5, qreal chromaGain = 1.0) const;
    // With chromaAmount left out, only the luma amount is non-zero.
    Q_INVOKABLE QColor shade(const QColor &color, qreal lumaAmount, qreal chromaAmount = 0.0) const;
    Q_INVOKABLE QColor tint(const QColor &base, const QColor &color, qreal amount = 0.3) const;
    Q_INVOKABLE QColor mix(const QColor &color1, const QColor &color2, qreal bias = 0.5) const;
};
