#pragma once

#include <QtQml/qqmlregistration.h>
#include <QtQuick/private/qquickrectangle_p.h>

// The native base of StandardRectangle. Its border is not snapped to
// device pixels, so that it keeps one width on every edge and along the curves
// under fractional scaling, and it has no width until one is set. A rectangle
// keeps its border in an object of its own that exists only once the border is
// read or written; these values are given to that object when it is made, so a
// rectangle that draws no border carries none.
class StandardRectangleBase : public QQuickRectangle
{
    Q_OBJECT
    QML_ELEMENT

    // Stands in for the rectangle's own: the border is made through this one.
    Q_PROPERTY(QQuickPen *border READ border CONSTANT FINAL)

public:
    explicit StandardRectangleBase(QQuickItem *parent = nullptr);

    QQuickPen *border();
    // Whether the border object exists yet.
    bool hasBorder() const;
};
