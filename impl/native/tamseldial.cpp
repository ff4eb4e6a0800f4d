#include "tamseldial.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPen>

#include <algorithm>
#include <cmath>

struct TamselDialPrivate
{
    QColor backgroundBorderColor;
    QColor backgroundColor;
    QColor fillBorderColor;
    QColor fillColor;
    qreal angle = -140;
    qreal grooveThickness = 0;
    bool notchesVisible = false;
};

namespace
{
// The groove runs clockwise from the lower left over the top to the lower
// right (angles in sixteenths of a degree, counter-clockwise positive).
constexpr int GrooveStart = -130 * 16;
constexpr int GrooveSpan = -280 * 16;
constexpr qreal FullTurn = 360 * 16;

QPen pen(const QColor &color, qreal width)
{
    return QPen(QBrush(color, Qt::SolidPattern), width, Qt::SolidLine, Qt::RoundCap, Qt::BevelJoin);
}
} // namespace

TamselDial::TamselDial(QQuickItem *parent)
    : QQuickPaintedItem(parent)
    , d(std::make_unique<TamselDialPrivate>())
{
    // The signal is the one font notification a scene item can reach without
    // filtering every event of the application.
    QT_WARNING_PUSH
    QT_WARNING_DISABLE_DEPRECATED
    connect(qGuiApp, &QGuiApplication::fontChanged, this, [this] { update(); });
    QT_WARNING_POP
}

TamselDial::~TamselDial() = default;

QColor TamselDial::backgroundBorderColor() const
{
    return d->backgroundBorderColor;
}

void TamselDial::setBackgroundBorderColor(const QColor &color)
{
    if (d->backgroundBorderColor == color)
        return;
    d->backgroundBorderColor = color;
    update();
    Q_EMIT backgroundBorderColorChanged();
}

QColor TamselDial::backgroundColor() const
{
    return d->backgroundColor;
}

void TamselDial::setBackgroundColor(const QColor &color)
{
    if (d->backgroundColor == color)
        return;
    d->backgroundColor = color;
    update();
    Q_EMIT backgroundColorChanged();
}

QColor TamselDial::fillBorderColor() const
{
    return d->fillBorderColor;
}

void TamselDial::setFillBorderColor(const QColor &color)
{
    if (d->fillBorderColor == color)
        return;
    d->fillBorderColor = color;
    update();
    Q_EMIT fillBorderColorChanged();
}

QColor TamselDial::fillColor() const
{
    return d->fillColor;
}

void TamselDial::setFillColor(const QColor &color)
{
    if (d->fillColor == color)
        return;
    d->fillColor = color;
    update();
    Q_EMIT fillColorChanged();
}

qreal TamselDial::angle() const
{
    return d->angle;
}

void TamselDial::setAngle(qreal angle)
{
    if (d->angle == angle)
        return;
    d->angle = angle;
    update();
    Q_EMIT angleChanged();
}

qreal TamselDial::grooveThickness() const
{
    return d->grooveThickness;
}

void TamselDial::setGrooveThickness(qreal thickness)
{
    if (d->grooveThickness == thickness)
        return;
    d->grooveThickness = thickness;
    update();
    Q_EMIT grooveThicknessChanged();
}

bool TamselDial::notchesVisible() const
{
    return d->notchesVisible;
}

void TamselDial::setNotchesVisible(bool visible)
{
    if (d->notchesVisible == visible)
        return;
    d->notchesVisible = visible;
    update();
    Q_EMIT notchesVisibleChanged();
}

void TamselDial::paint(QPainter *painter)
{
    const qreal g = d->grooveThickness;
    if (!(width() > 0 && height() > 0 && g > 0))
        return;

    // Centred and inset so that a pen of width g stays inside the item.
    const QRectF r = boundingRect();
    const qreal side = std::min(r.width() - g, r.height() - g);
    if (side <= 0)
        return;
    const QRectF square(r.x() + r.width() * 0.5 - side * 0.5, r.y() + r.height() * 0.5 - side * 0.5, side, side);

    // The inner pens leave a one-pixel outline on each side; a groove thinner
    // than 2 gets the painter's cosmetic pen rather than a negative width.
    const qreal inner = std::max<qreal>(0, g - 2);

    painter->setRenderHint(QPainter::Antialiasing);

    painter->setPen(pen(d->backgroundBorderColor, g));
    painter->drawArc(square, GrooveStart, GrooveSpan);
    painter->setPen(pen(d->backgroundColor, inner));
    painter->drawArc(square, GrooveStart, GrooveSpan);

    if (!std::isfinite(d->angle))
        return;
    // More than a full turn looks the same as a full turn.
    const int span = int(std::clamp((-140 - d->angle) * 16, -FullTurn, FullTurn));
    painter->setPen(pen(d->fillBorderColor, g));
    painter->drawArc(square, GrooveStart, span);
    painter->setPen(pen(d->fillColor, inner));
    painter->drawArc(square, GrooveStart, span);
}
