/*
 * Declares a painted item that draws two arcs over each other, the full groove and the value arc,
 * each as a wide border stroke under a narrower fill stroke. The setters ignore an equal value;
 * otherwise they store it, request a repaint and then emit the change signal.
 */
#pragma once

#include <QColor>
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

#include <memory>

struct TamselDialPrivate;

// Paints a dial's round groove and the arc that shows its value.
class TamselDial : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(QColor backgroundBorderColor READ backgroundBorderColor WRITE setBackgroundBorderColor NOTIFY backgroundBorderColorChanged FINAL)
    Q_PROPERTY(QColor backgroundColor READ backgroundColor WRITE setBackgroundColor NOTIFY backgroundColorChanged FINAL)
    Q_PROPERTY(QColor fillBorderColor READ fillBorderColor WRITE setFillBorderColor NOTIFY fillBorderColorChanged FINAL)
    // Shadows the painted item's own fill (the texture's background, left
    // transparent here): for the dial it is the colour of the value arc.
#if QT_VERSION >= QT_VERSION_CHECK(6, 10, 0)
    Q_PROPERTY(QColor fillColor READ fillColor WRITE setFillColor NOTIFY fillColorChanged OVERRIDE)
#else
    Q_PROPERTY(QColor fillColor READ fillColor WRITE setFillColor NOTIFY fillColorChanged)
#endif
    Q_PROPERTY(qreal angle READ angle WRITE setAngle NOTIFY angleChanged FINAL)
    Q_PROPERTY(qreal grooveThickness READ grooveThickness WRITE setGrooveThickness NOTIFY grooveThicknessChanged FINAL)
    Q_PROPERTY(bool notchesVisible READ notchesVisible WRITE setNotchesVisible NOTIFY notchesVisibleChanged FINAL)

public:
    explicit TamselDial(QQuickItem *parent = nullptr);
    // Out of line because the private struct is incomplete here.
    ~TamselDial() override;

    QColor backgroundBorderColor() const;
    void setBackgroundBorderColor(const QColor &color);

    QColor backgroundColor() const;
    void setBackgroundColor(const QColor &color);

    QColor fillBorderColor() const;
    void setFillBorderColor(const QColor &color);

    QColor fillColor() const;
    void setFillColor(const QColor &color);

    // Degrees, clockwise positive with 0 at the top. The value arc starts at -140, where it is
    // empty; 0 gives a span of 140 degrees and 140 fills the whole groove.
    qreal angle() const;
    void setAngle(qreal angle);

    // The width of the border strokes; the fill strokes are 2 narrower. At the initial 0 nothing
    // is painted.
    qreal grooveThickness() const;
    void setGrooveThickness(qreal thickness);

    bool notchesVisible() const;
    void setNotchesVisible(bool visible);

    // Fits the arcs into a centred square: a 100 by 80 item with a groove of 6 gives a side of 74.
    // A non-finite angle leaves only the groove.
    void paint(QPainter *painter) override;

Q_SIGNALS:
    void backgroundBorderColorChanged();
    void backgroundColorChanged();
    void fillBorderColorChanged();
    void fillColorChanged();
    void angleChanged();
    void grooveThicknessChanged();
    void notchesVisibleChanged();

private:
    std::unique_ptr<TamselDialPrivate> d;
};
