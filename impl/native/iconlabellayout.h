/*
 * Declares a Quick item that arranges an icon and a label and reports the size they need. Setters
 * store a value, create or drop the affected item, update the implicit size when it can change,
 * and mark a layout pass due. That pass runs at the polish, or at once outside a window, and
 * places the items before announcing new rectangles. Before completion, setters only record values
 * and flags; completion then creates the items and runs the first pass.
 */
#pragma once

#include "qquickicon.h"

#include <QColor>
#include <QFont>
#include <QQuickItem>
#include <QRectF>
#include <QtQml/qqmlregistration.h>

#include <memory>

class QQmlComponent;
class IconLabelLayoutPrivate;

// Lays out an icon item and a label item, both created from the given
// components, inside its padded bounds: icon only, text only, text beside
// or under the icon. The items are made at completion for the display mode
// of then (never one that would be dropped at once); after a change the
// implicit size follows at once and the items' places at the next polish.
class IconLabelLayout : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(QQmlComponent *iconComponent READ iconComponent WRITE setIconComponent REQUIRED FINAL)
    Q_PROPERTY(QQmlComponent *labelComponent READ labelComponent WRITE setLabelComponent REQUIRED FINAL)
    Q_PROPERTY(bool hasIcon READ hasIcon NOTIFY hasIconChanged FINAL)
    Q_PROPERTY(bool hasLabel READ hasLabel NOTIFY hasLabelChanged FINAL)
    Q_PROPERTY(Tamsel::QQuickIcon icon READ icon WRITE setIcon NOTIFY iconChanged FINAL)
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    Q_PROPERTY(QFont font READ font WRITE setFont NOTIFY fontChanged)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
    Q_PROPERTY(QRectF iconRect READ iconRect NOTIFY iconRectChanged FINAL)
    Q_PROPERTY(QRectF labelRect READ labelRect NOTIFY labelRectChanged FINAL)
    Q_PROPERTY(qreal availableWidth READ availableWidth NOTIFY availableWidthChanged FINAL)
    Q_PROPERTY(qreal availableHeight READ availableHeight NOTIFY availableHeightChanged FINAL)
    Q_PROPERTY(qreal spacing READ spacing WRITE setSpacing NOTIFY spacingChanged FINAL)
    Q_PROPERTY(qreal leftPadding READ leftPadding WRITE setLeftPadding NOTIFY leftPaddingChanged FINAL)
    Q_PROPERTY(qreal rightPadding READ rightPadding WRITE setRightPadding NOTIFY rightPaddingChanged FINAL)
    Q_PROPERTY(qreal topPadding READ topPadding WRITE setTopPadding NOTIFY topPaddingChanged FINAL)
    Q_PROPERTY(qreal bottomPadding READ bottomPadding WRITE setBottomPadding NOTIFY bottomPaddingChanged FINAL)
    Q_PROPERTY(bool mirrored READ mirrored WRITE setMirrored NOTIFY mirroredChanged FINAL)
    Q_PROPERTY(Qt::Alignment alignment READ alignment WRITE setAlignment NOTIFY alignmentChanged FINAL)
    Q_PROPERTY(Display display READ display WRITE setDisplay NOTIFY displayChanged FINAL)
    Q_PROPERTY(bool iconOnly READ iconOnly NOTIFY iconOnlyChanged FINAL)
    Q_PROPERTY(bool textOnly READ textOnly NOTIFY textOnlyChanged FINAL)
    Q_PROPERTY(bool textBesideIcon READ textBesideIcon NOTIFY textBesideIconChanged FINAL)
    Q_PROPERTY(bool textUnderIcon READ textUnderIcon NOTIFY textUnderIconChanged FINAL)

public:
    // Numbered as AbstractButton.display, so a content item can bind to it.
    // Other values lay out as TextBesideIcon, hence the fixed underlying type.
    enum Display : int {
        IconOnly,
        TextOnly,
        TextBesideIcon,
        TextUnderIcon,
    };
    Q_ENUM(Display)

    explicit IconLabelLayout(QQuickItem *parent = nullptr);
    // Deletes both created items. It is defined in the source file because unique_ptr needs the
    // complete private type to destroy it.
    ~IconLabelLayout() override;

    QQmlComponent *iconComponent() const;
    void setIconComponent(QQmlComponent *component);

    QQmlComponent *labelComponent() const;
    void setLabelComponent(QQmlComponent *component);

    // True when the icon is not empty and the mode is not TextOnly. The flag flips before the
    // implicit size is updated, but its signal follows afterwards.
    bool hasIcon() const;
    bool hasLabel() const;

    Tamsel::QQuickIcon icon() const;
    void setIcon(const Tamsel::QQuickIcon &icon);

    QString text() const;
    // Empty text drops the label item, and later text creates a new one.
    void setText(const QString &text);

    QFont font() const;
    void setFont(const QFont &font);

    QColor color() const;
    void setColor(const QColor &color);

    // A read while a pass is due computes both rectangles for the current values; the items move
    // and the signals fire only in the pass itself.
    QRectF iconRect() const;
    QRectF labelRect() const;

    // Never negative: width 100 with side paddings 60 and 50 gives 0.
    qreal availableWidth() const;
    qreal availableHeight() const;

    qreal spacing() const;
    // The gap counts only with a label and an icon of some width. Without padding, an icon 16
    // wide, a label of 40.2 rounded up to 41 and spacing 6 ask for 63 beside each other.
    void setSpacing(qreal spacing);

    qreal leftPadding() const;
    // Mirroring swaps the side paddings: with left 10 and right 4, mirrored content starts at x 4.
    void setLeftPadding(qreal padding);

    qreal rightPadding() const;
    void setRightPadding(qreal padding);

    qreal topPadding() const;
    void setTopPadding(qreal padding);

    qreal bottomPadding() const;
    void setBottomPadding(qreal padding);

    bool mirrored() const;
    void setMirrored(bool mirrored);

    Qt::Alignment alignment() const;
    // An axis without a flag is centred before the comparison, so AlignLeft followed by AlignLeft
    // with AlignVCenter changes nothing and emits nothing.
    void setAlignment(Qt::Alignment alignment);

    Display display() const;
    // Emits displayChanged and then the signals of just those mode flags that flipped, before the
    // items are exchanged and the size is updated.
    void setDisplay(Display display);

    bool iconOnly() const;
    bool textOnly() const;
    bool textBesideIcon() const;
    bool textUnderIcon() const;

Q_SIGNALS:
    void iconComponentChanged();
    void labelComponentChanged();
    void hasIconChanged();
    void hasLabelChanged();
    void iconChanged();
    void textChanged(const QString &text);
    void fontChanged(const QFont &font);
    void colorChanged();
    // Several changes within one frame end in a single signal, sent after the items have been
    // placed.
    void iconRectChanged();
    void labelRectChanged();
    void availableWidthChanged();
    void availableHeightChanged();
    void spacingChanged();
    void topPaddingChanged();
    void leftPaddingChanged();
    void rightPaddingChanged();
    void bottomPaddingChanged();
    void mirroredChanged();
    void alignmentChanged();
    void displayChanged();
    void iconOnlyChanged();
    void textOnlyChanged();
    void textBesideIconChanged();
    void textUnderIconChanged();

public Q_SLOTS:
    // Runs the pass immediately instead of waiting for the polish; does nothing before completion.
    void relayout();

protected:
    // The base call comes first because the item creation and layout steps all return early until
    // the component counts as complete.
    void componentComplete() override;
    // Updates the available sizes before the base class handles the change, then schedules a pass.
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;
    void updatePolish() override;

private:
    // Lets the private class call the protected isComponentComplete().
    friend class IconLabelLayoutPrivate;
    std::unique_ptr<IconLabelLayoutPrivate> d;
};
