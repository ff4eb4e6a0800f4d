/*
 * Gives the rectangle's border object its starting values at the moment border() first makes it.
 */
#include "standardrectanglebase.h"

#include <QtQuick/private/qquickrectangle_p_p.h>

StandardRectangleBase::StandardRectangleBase(QQuickItem *parent)
    : QQuickRectangle(parent)
{
}

QQuickPen *StandardRectangleBase::border()
{
    // Asked first: the base call makes the pen, after which hasBorder() is true either way.
    const bool made = hasBorder();
    QQuickPen *pen = QQuickRectangle::border();
    if (!made) {
        // Before any value of the user's is written to it.
        pen->setPixelAligned(false);
        pen->setWidth(0);
    }
    return pen;
}

bool StandardRectangleBase::hasBorder() const
{
    const auto *d = static_cast<const QQuickRectanglePrivate *>(QQuickItemPrivate::get(this));
    return d->pen != nullptr;
}
