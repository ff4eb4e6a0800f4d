/*
 * Declares a painted QML item, PaintedSymbol, that takes a colour and a symbol type and offers the
 * resulting pen width for bindings to read.
 */
#pragma once

#include <QColor>
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

#include <memory>

class PaintedSymbolItemPrivate;

// Strokes a check mark or an arrow as a three-point polyline.
class PaintedSymbolItem : public QQuickPaintedItem
{
    Q_OBJECT
    QML_NAMED_ELEMENT(PaintedSymbol)

    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
    Q_PROPERTY(qreal penWidth READ penWidth NOTIFY penWidthChanged)
    Q_PROPERTY(SymbolType symbolType READ symbolType WRITE setSymbolType NOTIFY symbolTypeChanged)

public:
    enum SymbolType : int {
        Checkmark,
        LeftArrow,
        RightArrow,
        UpArrow,
        DownArrow,
        // Equals the number of drawable symbols, 5, as long as it directly follows the last of
        // them.
        NSymbolTypes,
        // The initial type; it lies outside the range paint() accepts.
        None = 65535,
    };
    Q_ENUM(SymbolType)

    explicit PaintedSymbolItem(QQuickItem *parent = nullptr);
    // Defined in the source file, where the private class is complete, as unique_ptr needs for
    // deletion.
    ~PaintedSymbolItem() override;

    QColor color() const;
    void setColor(const QColor &color);

    // Read-only from outside: the width follows from the symbol.
    qreal penWidth() const;

    SymbolType symbolType() const;
    void setSymbolType(SymbolType symbolType);

    void paint(QPainter *painter) override;

Q_SIGNALS:
    void colorChanged();
    void penWidthChanged();
    void symbolTypeChanged();

protected:
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;

private:
    void setPenWidth(qreal width);
    void updatePenWidth();

    std::unique_ptr<PaintedSymbolItemPrivate> d;
};
