/*
 * Declares a Qt Quick item that paints a rounded rectangle, with its border and shadow settings
 * kept in two small QObjects. QML reaches these as grouped properties, such as border.width, and
 * each group has a single changed() signal for all its values. The item's border and shadow
 * properties are CONSTANT, so an edit inside a group is announced by that group and not by the
 * item.
 */
#pragma once

#include <QColor>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

class BorderGroup : public QObject
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(qreal width READ width WRITE setWidth NOTIFY changed FINAL)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY changed FINAL)

public:
    explicit BorderGroup(QObject *parent = nullptr);

    qreal width() const { return m_width; }
    void setWidth(qreal width);
    QColor color() const { return m_color; }
    void setColor(const QColor &color);

    /* Both tests must hold: width 2 with the default black gives true, while width 0 or a colour
       of alpha 0 gives false. */
    bool isEnabled() const { return m_width > 0 && m_color.alpha() > 0; }

Q_SIGNALS:
    void changed();

private:
    qreal m_width = 0;
    QColor m_color = Qt::black;
};

class ShadowGroup : public QObject
{
    Q_OBJECT
    QML_ANONYMOUS
    /*! The blur size: how far the shadow reaches beyond the shape. */
    Q_PROPERTY(qreal size READ size WRITE setSize NOTIFY changed FINAL)
    Q_PROPERTY(qreal xOffset READ xOffset WRITE setXOffset NOTIFY changed FINAL)
    Q_PROPERTY(qreal yOffset READ yOffset WRITE setYOffset NOTIFY changed FINAL)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY changed FINAL)

public:
    explicit ShadowGroup(QObject *parent = nullptr);

    qreal size() const { return m_size; }
    void setSize(qreal size);
    qreal xOffset() const { return m_xOffset; }
    void setXOffset(qreal offset);
    qreal yOffset() const { return m_yOffset; }
    void setYOffset(qreal offset);
    QColor color() const { return m_color; }
    void setColor(const QColor &color);

    /* The offsets play no part: size 0 with xOffset 4 still gives false. */
    bool isEnabled() const { return m_size > 0 && m_color.alpha() > 0; }

Q_SIGNALS:
    void changed();

private:
    qreal m_size = 0;
    qreal m_xOffset = 0;
    qreal m_yOffset = 0;
    /* Alpha 0x33 is 51 of 255, so black at 20 % opacity. As it is above 0, setting a size alone is
       enough to make isEnabled() true. */
    QColor m_color = QColor(0, 0, 0, 0x33);
};

/*!
 * A filled rounded rectangle with a border and a soft shadow, drawn by the
 * scene graph: a shader on the hardware renderers, painted directly by the
 * software renderer. A shadow of size 0 or of a transparent colour is not
 * drawn. Children sit above it.
 */
class ShadowedRectangle : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged FINAL)
    Q_PROPERTY(qreal radius READ radius WRITE setRadius NOTIFY radiusChanged FINAL)
    Q_PROPERTY(BorderGroup *border READ border CONSTANT FINAL)
    Q_PROPERTY(ShadowGroup *shadow READ shadow CONSTANT FINAL)

public:
    explicit ShadowedRectangle(QQuickItem *parent = nullptr);
    ~ShadowedRectangle() override;

    QColor color() const;
    void setColor(const QColor &color);

    qreal radius() const;
    void setRadius(qreal radius);

    BorderGroup *border() const;
    ShadowGroup *shadow() const;

Q_SIGNALS:
    void colorChanged();
    void radiusChanged();

protected:
    /* With a threaded render loop this runs on the render thread while the GUI thread is blocked,
       which is why it may read the item's members. The node passed in is the one returned last
       time, or null at first. */
    QSGNode *updatePaintNode(QSGNode *node, UpdatePaintNodeData *data) override;
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;
    void itemChange(ItemChange change, const ItemChangeData &value) override;

private:
    QColor m_color = Qt::white;
    qreal m_radius = 0;
    /* Unlike the values above, the two group pointers have no initialiser, so the constructor must
       set both before anything reads them. */
    BorderGroup *m_border;
    ShadowGroup *m_shadow;
};
