/*
 * Turns wheel events sent to a Flickable into direct moves of its content position. setTarget()
 * installs the handler as an event filter on the item; eventFilter() then picks out the wheel
 * events, handleWheel() converts each to a pixel distance, and scrollBy() clamps that distance and
 * applies it. Filtered wheel events stop here, so the Flickable's own wheel handling does not run
 * for them.
 */
#include "wheelhandler.h"

#include <QQuickItem>
#include <QWheelEvent>
#include <QtMath>

#include <QtQuick/private/qquickflickable_p.h>

WheelHandler::WheelHandler(QObject *parent)
    : QObject(parent)
{
}

WheelHandler::~WheelHandler()
{
    // The QPointer is null here if the item was destroyed before the handler.
    if (m_target)
        m_target->removeEventFilter(this);
}

QQuickItem *WheelHandler::target() const
{
    return m_target;
}

void WheelHandler::setTarget(QQuickItem *target)
{
    if (m_target == target)
        return;
    if (m_target)
        m_target->removeEventFilter(this);
    m_target = target;
    if (target) {
        // Another kind of item is still stored and filtered, but scrollBy() returns false for it
        // and eventFilter() lets its wheel events through.
        if (!qobject_cast<QQuickFlickable *>(target))
            qWarning("WheelHandler: the target %s is not a Flickable", target->metaObject()->className());
        target->installEventFilter(this);
    }
    Q_EMIT targetChanged();
}

qreal WheelHandler::verticalStepSize() const
{
    return m_verticalStep;
}

void WheelHandler::setVerticalStepSize(qreal step)
{
    // Negative, infinite and NaN steps all become 0, which stops notches from scrolling along this
    // axis.
    step = qIsFinite(step) ? qMax(0.0, step) : 0.0;
    if (qFuzzyCompare(m_verticalStep, step))
        return;
    m_verticalStep = step;
    Q_EMIT verticalStepSizeChanged();
}

qreal WheelHandler::horizontalStepSize() const
{
    return m_horizontalStep;
}

void WheelHandler::setHorizontalStepSize(qreal step)
{
    step = qIsFinite(step) ? qMax(0.0, step) : 0.0;
    if (qFuzzyCompare(m_horizontalStep, step))
        return;
    m_horizontalStep = step;
    Q_EMIT horizontalStepSizeChanged();
}

bool WheelHandler::isEnabled() const
{
    return m_enabled;
}

void WheelHandler::setEnabled(bool enabled)
{
    if (m_enabled == enabled)
        return;
    m_enabled = enabled;
    Q_EMIT enabledChanged();
}

bool WheelHandler::scrollBy(qreal dx, qreal dy)
{
    auto flickable = qobject_cast<QQuickFlickable *>(m_target.data());
    if (!flickable || !qIsFinite(dx) || !qIsFinite(dy))
        return false;

    bool moved = false;
    auto scroll = [&moved](qreal position, qreal delta, qreal start, qreal extent, qreal size, qreal before, qreal after) {
        // The content may be smaller than the view: then there is nowhere to go.
        const qreal minimum = start - before;
        // With start 0, no margins, extent 1000 and size 400 the range is 0 to 600, so position
        // 580 plus delta 60 ends at 600. With extent 300 the sum is -100, and qMax lifts it to 0
        // because qBound needs a maximum that is not below the minimum.
        const qreal maximum = qMax(minimum, start + extent + after - size);
        const qreal next = qBound(minimum, position + delta, maximum);
        // qFuzzyCompare is relative and matches 0 only with exactly 0; adding 1 to both sides lets
        // tiny differences near 0 count as no move.
        if (!qFuzzyCompare(next + 1, position + 1))
            moved = true;
        return next;
    };
    // Only an explicitly horizontal Flickable refuses vertical moves; the automatic directions
    // allow both axes.
    if (dy != 0 && flickable->flickableDirection() != QQuickFlickable::HorizontalFlick) {
        flickable->setContentY(scroll(flickable->contentY(), dy, flickable->originY(), flickable->contentHeight(),
                                      flickable->height(), flickable->topMargin(), flickable->bottomMargin()));
    }
    if (dx != 0 && flickable->flickableDirection() != QQuickFlickable::VerticalFlick) {
        flickable->setContentX(scroll(flickable->contentX(), dx, flickable->originX(), flickable->contentWidth(),
                                      flickable->width(), flickable->leftMargin(), flickable->rightMargin()));
    }
    return moved;
}

bool WheelHandler::handleWheel(QWheelEvent *event)
{
    QPointF pixels = event->pixelDelta();
    // Without a pixel delta the distance comes from the angle: 60 is half a notch, which at a step
    // of 60 gives 30 pixels.
    if (pixels.isNull()) {
        const QPointF notches = QPointF(event->angleDelta()) / 120.0;
        pixels = QPointF(notches.x() * m_horizontalStep, notches.y() * m_verticalStep);
    }
    if (event->modifiers() & Qt::ShiftModifier)
        pixels = QPointF(pixels.y(), pixels.x());
    // Wheel up (positive) moves the content toward its start.
    scrollBy(-pixels.x(), -pixels.y());
    return true;
}

bool WheelHandler::eventFilter(QObject *watched, QEvent *event)
{
    if (m_enabled && watched == m_target && event->type() == QEvent::Wheel
        && qobject_cast<QQuickFlickable *>(m_target.data())) {
        auto wheel = static_cast<QWheelEvent *>(event);
        handleWheel(wheel);
        // The event is consumed even when scrollBy() moved nothing, so an enclosing Flickable does
        // not take over at the end of the content.
        wheel->accept();
        return true;
    }
    return QObject::eventFilter(watched, event);
}
