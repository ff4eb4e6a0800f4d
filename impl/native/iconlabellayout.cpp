#include "iconlabellayout.h"

#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>

#include <algorithm>
#include <cmath>
#include <utility>

namespace
{
// Places size inside rect by flags; mirroring swaps left and right.
QRectF alignedRect(bool mirrored, Qt::Alignment flags, const QSizeF &size, const QRectF &rect)
{
    Qt::Alignment horizontal = flags & Qt::AlignHorizontal_Mask;
    if (mirrored) {
        if (horizontal & Qt::AlignRight)
            horizontal = Qt::AlignLeft;
        else if (horizontal & Qt::AlignLeft)
            horizontal = Qt::AlignRight;
    }
    qreal y = rect.y();
    if (flags & Qt::AlignVCenter)
        y += rect.height() * 0.5 - size.height() * 0.5;
    else if (flags & Qt::AlignBottom)
        y += rect.height() - size.height();
    qreal x = rect.x();
    if (horizontal & Qt::AlignRight)
        x += rect.width() - size.width();
    else if (horizontal & Qt::AlignHCenter)
        x += rect.width() * 0.5 - size.width() * 0.5;
    return QRectF(QPointF(x, y), size);
}

// Adds the centre on an axis that names no alignment of its own.
Qt::Alignment completed(Qt::Alignment alignment)
{
    if (!(alignment & Qt::AlignVertical_Mask))
        alignment |= Qt::AlignVCenter;
    if (!(alignment & Qt::AlignHorizontal_Mask))
        alignment |= Qt::AlignHCenter;
    return alignment;
}

void place(QQuickItem *item, const QRectF &rect)
{
    // Through the item's own geometry, so QML behaviours on x/y/width/height
    // do not animate the layout.
    item->setSize(rect.size());
    item->setPosition(rect.topLeft());
}
} // namespace

class IconLabelLayoutPrivate
{
public:
    explicit IconLabelLayoutPrivate(IconLabelLayout *q)
        : q(q)
    {
    }

    bool createIconItem();
    bool createLabelItem();
    bool removeIconItem();
    bool removeLabelItem();
    QQuickItem *createItem(QQmlComponent *component, const char *objectName, void (IconLabelLayoutPrivate::*push)(QQuickItem *));
    void syncItems();

    void pushIcon(QQuickItem *item);
    void pushLabel(QQuickItem *item);
    void refreshIcon();
    void refreshLabel();
    void updateHasIcon();
    void updateHasLabel();
    void updateAvailableWidth();
    void updateAvailableHeight();
    void updateImplicitSize();
    void relayout(bool implicitSize);
    void setPadding(qreal &field, qreal padding, void (IconLabelLayout::*changed)());
    void scheduleLayout();
    void ensureLayout();
    void computeRects();
    void applyLayout();
    void setIconRect(const QRectF &rect);
    void setLabelRect(const QRectF &rect);

    // The layout pass runs once a frame, at the polish: a change only marks it due.
    // The rectangles are also worked out on demand when read before it (without a
    // signal, which would reach the very binding reading them); the polish then
    // places the items and announces what changed.
    bool layoutDue = false;
    bool rectsDirty = false;
    bool iconRectChangePending = false;
    bool labelRectChangePending = false;

    // hasIcon and hasLabel are announced only once the layout has caught up, so
    // paddings that read them never see flags ahead of the implicit size.
    bool pendingHasIcon = false;
    bool pendingHasLabel = false;
    void flush();

    bool computeHasIcon() const
    {
        return display != IconLabelLayout::TextOnly && !icon.isEmpty();
    }
    bool computeHasLabel() const
    {
        return display != IconLabelLayout::IconOnly && !text.isEmpty();
    }

    IconLabelLayout *const q;

    QPointer<QQmlComponent> iconComponent;
    QPointer<QQmlComponent> labelComponent;
    QPointer<QQuickItem> iconItem;
    QPointer<QQuickItem> labelItem;

    Tamsel::QQuickIcon icon;
    QString text;
    QFont font;
    QColor color;
    QRectF iconRect;
    QRectF labelRect;
    qreal availableWidth = 0;
    qreal availableHeight = 0;
    qreal spacing = 0;
    qreal leftPadding = 0;
    qreal rightPadding = 0;
    qreal topPadding = 0;
    qreal bottomPadding = 0;
    qreal contentWidth = 0;
    qreal contentHeight = 0;
    Qt::Alignment alignment = Qt::AlignCenter;
    IconLabelLayout::Display display = IconLabelLayout::TextBesideIcon;
    bool hasIcon = false;
    bool hasLabel = false;
    bool mirrored = false;
    bool firstLayoutCompleted = false;
};

QQuickItem *IconLabelLayoutPrivate::createItem(QQmlComponent *component, const char *objectName,
                                               void (IconLabelLayoutPrivate::*push)(QQuickItem *))
{
    if (!component)
        return nullptr;
    QQmlEngine *engine = qmlEngine(component);
    if (!engine)
        engine = qmlEngine(q);
    // Begun and completed apart, so that the item has its parent and its values
    // before its own bindings run and before it lays its text out: once each.
    QObject *object = engine ? component->beginCreate(engine->rootContext()) : component->create();
    auto *item = qobject_cast<QQuickItem *>(object);
    if (item) {
        item->setParentItem(q);
        item->setObjectName(QString::fromLatin1(objectName));
        (this->*push)(item);
    }
    if (engine && object)
        component->completeCreate();
    if (!item) {
        // Not a scene item: of no use here, and nobody else owns it.
        delete object;
        return nullptr;
    }
    return item;
}

void IconLabelLayoutPrivate::pushIcon(QQuickItem *item)
{
    item->setProperty("source", icon.nameOrSource());
    item->setProperty("implicitWidth", icon.width());
    item->setProperty("implicitHeight", icon.height());
    item->setProperty("color", icon.color());
    item->setProperty("cache", icon.cache());
}

void IconLabelLayoutPrivate::pushLabel(QQuickItem *item)
{
    // The text last: a text item lays its text out again on each change of font
    // or alignment once it has one, so this order lays it out once.
    item->setProperty("font", font);
    item->setProperty("color", color);
    item->setProperty("horizontalAlignment", int(alignment & Qt::AlignHorizontal_Mask));
    item->setProperty("verticalAlignment", int(alignment & Qt::AlignVertical_Mask));
    item->setProperty("text", text);
}

bool IconLabelLayoutPrivate::createIconItem()
{
    if (iconItem)
        return false;
    iconItem = createItem(iconComponent, "iconItem", &IconLabelLayoutPrivate::pushIcon);
    return iconItem;
}

bool IconLabelLayoutPrivate::createLabelItem()
{
    if (labelItem)
        return false;
    labelItem = createItem(labelComponent, "labelItem", &IconLabelLayoutPrivate::pushLabel);
    return labelItem;
}

bool IconLabelLayoutPrivate::removeIconItem()
{
    if (!iconItem)
        return false;
    iconItem->deleteLater();
    iconItem.clear();
    return true;
}

bool IconLabelLayoutPrivate::removeLabelItem()
{
    if (!labelItem)
        return false;
    labelItem->deleteLater();
    labelItem.clear();
    return true;
}

// Until completion only the values and flags follow: the items are made once, at
// completion, for the display mode and the values the layout has then, so that a
// text-only layout never makes an icon item, nor an icon-only one a label item.
void IconLabelLayoutPrivate::syncItems()
{
    if (!q->isComponentComplete())
        return;
    if (hasIcon)
        createIconItem();
    else
        removeIconItem();
    if (hasLabel)
        createLabelItem();
    else
        removeLabelItem();
}

void IconLabelLayoutPrivate::refreshIcon()
{
    if (!q->isComponentComplete())
        return;
    const bool changed = hasIcon ? createIconItem() : removeIconItem();
    if (!changed && iconItem && !icon.isEmpty())
        pushIcon(iconItem);
    relayout(true);
}

void IconLabelLayoutPrivate::refreshLabel()
{
    if (!q->isComponentComplete())
        return;
    const bool changed = hasLabel ? createLabelItem() : removeLabelItem();
    if (!changed && labelItem)
        labelItem->setProperty("text", text);
    relayout(true);
}

void IconLabelLayoutPrivate::updateHasIcon()
{
    const bool value = computeHasIcon();
    if (value == hasIcon)
        return;
    hasIcon = value;
    pendingHasIcon = true;
}

void IconLabelLayoutPrivate::updateHasLabel()
{
    const bool value = computeHasLabel();
    if (value == hasLabel)
        return;
    hasLabel = value;
    pendingHasLabel = true;
}

void IconLabelLayoutPrivate::flush()
{
    if (std::exchange(pendingHasIcon, false))
        Q_EMIT q->hasIconChanged();
    if (std::exchange(pendingHasLabel, false))
        Q_EMIT q->hasLabelChanged();
}

void IconLabelLayoutPrivate::updateAvailableWidth()
{
    const qreal value = std::max<qreal>(0.0, (q->width() - leftPadding) - rightPadding);
    if (value == availableWidth)
        return;
    availableWidth = value;
    Q_EMIT q->availableWidthChanged();
}

void IconLabelLayoutPrivate::updateAvailableHeight()
{
    const qreal value = std::max<qreal>(0.0, (q->height() - topPadding) - bottomPadding);
    if (value == availableHeight)
        return;
    availableHeight = value;
    Q_EMIT q->availableHeightChanged();
}

void IconLabelLayoutPrivate::updateImplicitSize()
{
    const bool iconCounts = iconItem && hasIcon;
    const bool labelCounts = labelItem && hasLabel;
    const qreal iconWidth = iconCounts ? iconItem->implicitWidth() : 0.0;
    const qreal iconHeight = iconCounts ? iconItem->implicitHeight() : 0.0;
    qreal labelWidth = 0.0;
    qreal labelHeight = 0.0;
    qreal gap = 0.0;
    if (labelCounts) {
        labelWidth = std::ceil(labelItem->implicitWidth());
        labelHeight = std::ceil(labelItem->implicitHeight());
        gap = iconCounts && iconItem->implicitWidth() > 0 ? spacing : 0.0;
    }
    switch (display) {
    case IconLabelLayout::TextBesideIcon:
        contentWidth = (iconWidth + labelWidth) + gap;
        contentHeight = std::max(iconHeight, labelHeight);
        break;
    case IconLabelLayout::TextUnderIcon:
        contentWidth = std::max(iconWidth, labelWidth);
        contentHeight = (iconHeight + labelHeight) + gap;
        break;
    case IconLabelLayout::IconOnly:
    case IconLabelLayout::TextOnly:
    default:
        // Any other value asks for the larger of the two, as the single-item modes do.
        contentWidth = std::max(iconWidth, labelWidth);
        contentHeight = std::max(iconHeight, labelHeight);
        break;
    }
    q->setImplicitSize((contentWidth + leftPadding) + rightPadding,
                       (contentHeight + topPadding) + bottomPadding);
    updateAvailableWidth();
    updateAvailableHeight();
}

// After a change of the layout's own properties: the implicit size follows at once
// when the change can move it (the control's sizes read it and cannot wait for the
// frame), the items' places at the polish.
void IconLabelLayoutPrivate::relayout(bool implicitSize)
{
    if (!q->isComponentComplete())
        return;
    if (implicitSize)
        updateImplicitSize();
    scheduleLayout();
}

void IconLabelLayoutPrivate::setPadding(qreal &field, qreal padding, void (IconLabelLayout::*changed)())
{
    if (field == padding)
        return;
    field = padding;
    Q_EMIT (q->*changed)();
    relayout(true);
}

void IconLabelLayoutPrivate::scheduleLayout()
{
    if (!q->isComponentComplete())
        return;
    rectsDirty = true;
    layoutDue = true;
    // Outside a window no frame comes to lay it out: at once, then.
    if (q->window())
        q->polish();
    else
        ensureLayout();
}

void IconLabelLayoutPrivate::ensureLayout()
{
    if (!layoutDue || !q->isComponentComplete())
        return;
    // The items' implicit sizes are read again (a geometry change asks for it too);
    // what that sets off marks the layout due again and is covered by this pass.
    updateImplicitSize();
    layoutDue = false;
    computeRects();
    applyLayout();
}

void IconLabelLayoutPrivate::setIconRect(const QRectF &rect)
{
    // Whole pixels, so the icon is not resampled.
    const QRectF snapped = rect.toAlignedRect().toRectF();
    if (snapped == iconRect)
        return;
    iconRect = snapped;
    iconRectChangePending = true;
}

void IconLabelLayoutPrivate::setLabelRect(const QRectF &rect)
{
    if (rect == labelRect)
        return;
    labelRect = rect;
    labelRectChangePending = true;
}

// The rectangles for the current values; touches no item and emits nothing.
void IconLabelLayoutPrivate::computeRects()
{
    rectsDirty = false;
    const QRectF padded(mirrored ? rightPadding : leftPadding, topPadding, availableWidth, availableHeight);

    switch (display) {
    case IconLabelLayout::IconOnly:
        if (iconItem) {
            const QSizeF size(std::min(iconItem->implicitWidth(), availableWidth),
                              std::min(iconItem->implicitHeight(), availableHeight));
            setIconRect(alignedRect(mirrored, alignment, size, padded));
        }
        break;
    case IconLabelLayout::TextOnly:
        if (labelItem) {
            const QSizeF size(std::min(labelItem->implicitWidth(), availableWidth),
                              std::min(labelItem->implicitHeight(), availableHeight));
            setLabelRect(alignedRect(mirrored, alignment, size, padded));
        }
        break;
    case IconLabelLayout::TextUnderIcon: {
        QSizeF iconSize(0, 0);
        QSizeF textSize(0, 0);
        if (iconItem) {
            iconSize = QSizeF(std::min(iconItem->implicitWidth(), availableWidth),
                              std::min(iconItem->implicitHeight(), availableHeight));
        }
        qreal gap = 0;
        if (labelItem) {
            gap = iconSize.width() > 0 && iconSize.height() > 0 ? spacing : 0;
            textSize = QSizeF(std::min(labelItem->implicitWidth(), availableWidth),
                              std::min(labelItem->implicitHeight(), (availableHeight - iconSize.height()) - gap));
        }
        const QSizeF combinedSize(std::max(iconSize.width(), textSize.width()),
                                  (gap + iconSize.height()) + textSize.height());
        const QRectF combined = alignedRect(mirrored, alignment, combinedSize, padded);
        setIconRect(alignedRect(mirrored, Qt::AlignHCenter | Qt::AlignTop, iconSize, combined));
        setLabelRect(alignedRect(mirrored, Qt::AlignHCenter | Qt::AlignBottom, textSize, combined));
        break;
    }
    case IconLabelLayout::TextBesideIcon:
    default: {
        QSizeF iconSize(0, 0);
        QSizeF textSize(0, 0);
        if (iconItem) {
            iconSize = QSizeF(std::min(iconItem->implicitWidth(), availableWidth),
                              std::min(iconItem->implicitHeight(), availableHeight));
        }
        qreal gap = 0;
        if (labelItem) {
            gap = iconSize.width() > 0 && iconSize.height() > 0 ? spacing : 0;
            textSize = QSizeF(std::min(labelItem->implicitWidth(), (availableWidth - iconSize.width()) - gap),
                              std::min(labelItem->implicitHeight(), availableHeight));
        }
        const QSizeF combinedSize((gap + iconSize.width()) + textSize.width(),
                                  std::max(iconSize.height(), textSize.height()));
        const QRectF combined = alignedRect(mirrored, alignment, combinedSize, padded);
        setIconRect(alignedRect(mirrored, Qt::AlignLeft | Qt::AlignVCenter, iconSize, combined));
        setLabelRect(alignedRect(mirrored, Qt::AlignRight | Qt::AlignVCenter, textSize, combined));
        break;
    }
    }
}

// Gives the items the rectangles worked out last, then announces them.
void IconLabelLayoutPrivate::applyLayout()
{
    // An item exists only in the modes that show it, so each takes its rectangle.
    if (iconItem)
        place(iconItem, iconRect);
    if (labelItem)
        place(labelItem, labelRect);

    q->setBaselineOffset(labelItem ? labelItem->y() + labelItem->baselineOffset() : 0.0);

    if (!firstLayoutCompleted) {
        firstLayoutCompleted = true;
        if (iconItem)
            iconItem->setProperty("firstLayoutCompleted", true);
        if (labelItem)
            labelItem->setProperty("firstLayoutCompleted", true);
    }

    if (std::exchange(iconRectChangePending, false))
        Q_EMIT q->iconRectChanged();
    if (std::exchange(labelRectChangePending, false))
        Q_EMIT q->labelRectChanged();
}

IconLabelLayout::IconLabelLayout(QQuickItem *parent)
    : QQuickItem(parent)
    , d(std::make_unique<IconLabelLayoutPrivate>(this))
{
}

IconLabelLayout::~IconLabelLayout()
{
    // The layout owns the items it created; nothing else would delete them.
    delete d->iconItem.data();
    delete d->labelItem.data();
}

QQmlComponent *IconLabelLayout::iconComponent() const
{
    return d->iconComponent;
}

void IconLabelLayout::setIconComponent(QQmlComponent *component)
{
    if (d->iconComponent == component)
        return;
    d->iconComponent = component;
    d->refreshIcon();
    Q_EMIT iconComponentChanged();
}

QQmlComponent *IconLabelLayout::labelComponent() const
{
    return d->labelComponent;
}

void IconLabelLayout::setLabelComponent(QQmlComponent *component)
{
    if (d->labelComponent == component)
        return;
    d->labelComponent = component;
    d->refreshLabel();
    Q_EMIT labelComponentChanged();
}

bool IconLabelLayout::hasIcon() const
{
    return d->hasIcon;
}

bool IconLabelLayout::hasLabel() const
{
    return d->hasLabel;
}

Tamsel::QQuickIcon IconLabelLayout::icon() const
{
    return d->icon;
}

void IconLabelLayout::setIcon(const Tamsel::QQuickIcon &icon)
{
    if (d->icon == icon)
        return;
    d->icon = icon;
    d->updateHasIcon();
    d->refreshIcon();
    d->flush();
    Q_EMIT iconChanged();
}

QString IconLabelLayout::text() const
{
    return d->text;
}

void IconLabelLayout::setText(const QString &text)
{
    if (d->text == text)
        return;
    d->text = text;
    d->updateHasLabel();
    d->refreshLabel();
    d->flush();
    Q_EMIT textChanged(text);
}

QFont IconLabelLayout::font() const
{
    return d->font;
}

void IconLabelLayout::setFont(const QFont &font)
{
    if (d->font == font)
        return;
    d->font = font;
    if (d->labelItem)
        d->labelItem->setProperty("font", font);
    d->refreshLabel();
    Q_EMIT fontChanged(font);
}

QColor IconLabelLayout::color() const
{
    return d->color;
}

void IconLabelLayout::setColor(const QColor &color)
{
    if (d->color == color)
        return;
    d->color = color;
    if (d->labelItem)
        d->labelItem->setProperty("color", color);
    Q_EMIT colorChanged();
}

// Read before the polish, the rectangles are worked out for the values of now.
QRectF IconLabelLayout::iconRect() const
{
    if (d->rectsDirty)
        d->computeRects();
    return d->iconRect;
}

QRectF IconLabelLayout::labelRect() const
{
    if (d->rectsDirty)
        d->computeRects();
    return d->labelRect;
}

qreal IconLabelLayout::availableWidth() const
{
    return d->availableWidth;
}

qreal IconLabelLayout::availableHeight() const
{
    return d->availableHeight;
}

qreal IconLabelLayout::spacing() const
{
    return d->spacing;
}

void IconLabelLayout::setSpacing(qreal spacing)
{
    if (d->spacing == spacing)
        return;
    d->spacing = spacing;
    Q_EMIT spacingChanged();
    if (d->iconItem && d->labelItem)
        d->relayout(true);
}

qreal IconLabelLayout::leftPadding() const
{
    return d->leftPadding;
}

void IconLabelLayout::setLeftPadding(qreal padding)
{
    d->setPadding(d->leftPadding, padding, &IconLabelLayout::leftPaddingChanged);
}

qreal IconLabelLayout::rightPadding() const
{
    return d->rightPadding;
}

void IconLabelLayout::setRightPadding(qreal padding)
{
    d->setPadding(d->rightPadding, padding, &IconLabelLayout::rightPaddingChanged);
}

qreal IconLabelLayout::topPadding() const
{
    return d->topPadding;
}

void IconLabelLayout::setTopPadding(qreal padding)
{
    d->setPadding(d->topPadding, padding, &IconLabelLayout::topPaddingChanged);
}

qreal IconLabelLayout::bottomPadding() const
{
    return d->bottomPadding;
}

void IconLabelLayout::setBottomPadding(qreal padding)
{
    d->setPadding(d->bottomPadding, padding, &IconLabelLayout::bottomPaddingChanged);
}

bool IconLabelLayout::mirrored() const
{
    return d->mirrored;
}

void IconLabelLayout::setMirrored(bool mirrored)
{
    if (d->mirrored == mirrored)
        return;
    d->mirrored = mirrored;
    Q_EMIT mirroredChanged();
    d->scheduleLayout();
}

Qt::Alignment IconLabelLayout::alignment() const
{
    return d->alignment;
}

void IconLabelLayout::setAlignment(Qt::Alignment alignment)
{
    alignment = completed(alignment);
    if (d->alignment == alignment)
        return;
    d->alignment = alignment;
    if (d->labelItem) {
        d->labelItem->setProperty("horizontalAlignment", int(alignment & Qt::AlignHorizontal_Mask));
        d->labelItem->setProperty("verticalAlignment", int(alignment & Qt::AlignVertical_Mask));
    }
    Q_EMIT alignmentChanged();
    d->scheduleLayout();
}

IconLabelLayout::Display IconLabelLayout::display() const
{
    return d->display;
}

void IconLabelLayout::setDisplay(Display display)
{
    if (d->display == display)
        return;
    const Display old = d->display;
    d->display = display;
    Q_EMIT displayChanged();
    if ((old == IconOnly) != (display == IconOnly))
        Q_EMIT iconOnlyChanged();
    if ((old == TextOnly) != (display == TextOnly))
        Q_EMIT textOnlyChanged();
    if ((old == TextBesideIcon) != (display == TextBesideIcon))
        Q_EMIT textBesideIconChanged();
    if ((old == TextUnderIcon) != (display == TextUnderIcon))
        Q_EMIT textUnderIconChanged();
    d->updateHasIcon();
    d->updateHasLabel();
    d->syncItems();
    d->relayout(true);
    d->flush();
}

bool IconLabelLayout::iconOnly() const
{
    return d->display == IconOnly;
}

bool IconLabelLayout::textOnly() const
{
    return d->display == TextOnly;
}

bool IconLabelLayout::textBesideIcon() const
{
    return d->display == TextBesideIcon;
}

bool IconLabelLayout::textUnderIcon() const
{
    return d->display == TextUnderIcon;
}

// At once, whatever is due.
void IconLabelLayout::relayout()
{
    if (!isComponentComplete())
        return;
    d->layoutDue = true;
    d->ensureLayout();
}

void IconLabelLayout::componentComplete()
{
    QQuickItem::componentComplete();
    d->syncItems();
    // The first layout at once: the control's sizes and baseline read it as it is made.
    relayout();
    d->flush();
}

void IconLabelLayout::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    if (newGeometry != oldGeometry) {
        d->updateAvailableWidth();
        d->updateAvailableHeight();
        d->scheduleLayout();
    }
    QQuickItem::geometryChange(newGeometry, oldGeometry);
}

void IconLabelLayout::updatePolish()
{
    d->ensureLayout();
    QQuickItem::updatePolish();
}
