/*
 * Draws a check mark or an arrow with a pen whose width depends on the symbol. Setting the symbol
 * picks the width first, then schedules a repaint and reports the change; paint() only reads that
 * state and turns it into three points inside a box inset by the pen. The implicit size and the
 * baseline come from the application font, so the symbol lines up with text.
 */
#include "paintedsymbolitem.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPainter>
#include <QPen>

#include <cmath>

class PaintedSymbolItemPrivate
{
public:
    QColor color;
    // The stored form of width 1, so a first arrow causes no penWidthChanged.
    qreal penWidth = 1.001;
    PaintedSymbolItem::SymbolType symbolType = PaintedSymbolItem::None;
    QPen pen{QBrush(QColor(), Qt::SolidPattern), 1.001, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin};
    QFontMetricsF fontMetrics{QGuiApplication::font()};
};

PaintedSymbolItem::PaintedSymbolItem(QQuickItem *parent)
    : QQuickPaintedItem(parent)
    , d(std::make_unique<PaintedSymbolItemPrivate>())
{
    // The signal is the one font notification a scene item can reach without
    // filtering every event of the application.
    QT_WARNING_PUSH
    QT_WARNING_DISABLE_DEPRECATED
    connect(qGuiApp, &QGuiApplication::fontChanged, this, [this] {
        updatePenWidth();
        update();
    });
    QT_WARNING_POP

    // Same steps as the style's symbol size, on an even font height.
    const qreal h = d->fontMetrics.height();
    // For a height of 17 this gives 18, already a multiple of 6, and an implicit width of 18 - 6 =
    // 12. For 20 the next line cuts 20 to 18, again 12 wide.
    qreal s = h + std::fmod(h, 2.0);
    s = s - std::fmod(s, 6.0);
    setImplicitSize(s + s / -3.0, h);
    setBaselineOffset(d->fontMetrics.ascent());
}

PaintedSymbolItem::~PaintedSymbolItem() = default;

QColor PaintedSymbolItem::color() const
{
    return d->color;
}

void PaintedSymbolItem::setColor(const QColor &color)
{
    if (d->color == color)
        return;
    d->color = color;
    // paint() strokes with this pen and does not look at d->color, so both copies must change
    // together.
    d->pen.setColor(color);
    update();
    Q_EMIT colorChanged();
}

qreal PaintedSymbolItem::penWidth() const
{
    return d->penWidth;
}

void PaintedSymbolItem::setPenWidth(qreal width)
{
    // The second test treats the stored 1.001 as the requested 1; without it every update of an
    // arrow would emit penWidthChanged again.
    if (d->penWidth == width || (width == 1.0 && d->penWidth == 1.001))
        return;
    // A width of exactly 1 strokes blurry on half pixels; nudge it.
    d->penWidth = width == 1.0 ? 1.001 : width;
    d->pen.setWidthF(d->penWidth);
    // No repaint is scheduled here; setSymbolType() and the font handler call update() themselves.
    Q_EMIT penWidthChanged();
}

// Runs on the GUI thread whenever the symbol, size or font changes: the width
// drives bindings (the check indicator sizes itself from it), so it must not
// change inside paint(), which may run on the render thread.
void PaintedSymbolItem::updatePenWidth()
{
    switch (d->symbolType) {
    case Checkmark:
        setPenWidth(2.0);
        break;
    case LeftArrow:
    case RightArrow:
    case UpArrow:
    case DownArrow:
        setPenWidth(1.0);
        break;
    // None draws nothing, so the last width simply stays.
    default:
        break;
    }
}

PaintedSymbolItem::SymbolType PaintedSymbolItem::symbolType() const
{
    return d->symbolType;
}

void PaintedSymbolItem::setSymbolType(SymbolType symbolType)
{
    if (d->symbolType == symbolType)
        return;
    d->symbolType = symbolType;
    // Before the signal, so that a handler of symbolTypeChanged already reads the new pen width.
    updatePenWidth();
    update();
    Q_EMIT symbolTypeChanged();
}

void PaintedSymbolItem::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    if (newGeometry.size() != oldGeometry.size())
        updatePenWidth();
    QQuickPaintedItem::geometryChange(newGeometry, oldGeometry);
}

void PaintedSymbolItem::paint(QPainter *painter)
{
    const SymbolType type = d->symbolType;
    // Relies on the drawable symbols being numbered without gaps from Checkmark to DownArrow; None
    // and NSymbolTypes fall outside.
    if (int(type) < Checkmark || int(type) > DownArrow)
        return;

    const qreal pw = d->penWidth;
    const qreal hp = pw / 2;
    // The box left after one pen width on each side: a 12 by 18 item with the check mark's pen of
    // 2 leaves 8 by 14.
    const qreal bw = width() - 2 * pw;
    const qreal bh = height() - 2 * pw;
    if (std::min(bw, bh) <= 0)
        return;

    QPointF points[3];
    QPointF shift(pw, pw);
    switch (type) {
    case Checkmark:
        // In that 8 by 14 box the points are (1, 8), about (2.7, 11.7) and (7, 3.3).
        points[0] = QPointF(hp, hp + bh / 2);
        points[1] = QPointF(bw / 3, bh / 1.2);
        points[2] = QPointF(bw - hp, hp + bh / 6);
        break;
    case LeftArrow:
        points[0] = QPointF(bw / 1.5 - hp, hp);
        points[1] = QPointF(bw / 4, bh / 2);
        points[2] = QPointF(bw / 1.5 - hp, bh - hp);
        break;
    case RightArrow:
        points[0] = QPointF(bw / 3, 0);
        points[1] = QPointF(0.75 * bw, bh / 2);
        points[2] = QPointF(bw / 3, bh);
        break;
    case UpArrow:
        // The arms reach half a pen beyond the box on both sides, and the whole arrow moves down
        // by the same half.
        shift = QPointF(pw, pw + hp);
        points[0] = QPointF(-hp, 0.75 * bh);
        points[1] = QPointF(bw / 2, 0.25 * bh - hp);
        points[2] = QPointF(bw + hp, 0.75 * bh);
        break;
    case DownArrow:
    default:
        shift = QPointF(pw, pw + hp);
        points[0] = QPointF(-hp, 0.25 * bh);
        points[1] = QPointF(bw / 2, hp + 0.75 * bh);
        points[2] = QPointF(bw + hp, 0.25 * bh);
        break;
    }

    // The points are relative to the inset box, so the origin moves to its corner first.
    painter->translate(shift);
    painter->setBrush(Qt::NoBrush);
    painter->setPen(d->pen);
    painter->setRenderHint(QPainter::Antialiasing);
    painter->drawPolyline(points, 3);
}
