#pragma once

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

class QQuickPopup;

/*!
 * A stacking value for popups, attached in QML as Tapestra.OverlayZStacking
 * and read as a popup's z: a popup opened from inside another popup stacks
 * above it (its z is one more), whatever their opening order; a popup opened
 * from the window has z 0 plus the layer's base.
 */
class OverlayZStackingAttached : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(OverlayZStacking)
    QML_UNCREATABLE("OverlayZStacking is an attached property")
    QML_ATTACHED(OverlayZStackingAttached)

    Q_PROPERTY(qreal z READ z NOTIFY zChanged FINAL)
    /*! What kind of popup this is; later layers stack above earlier ones. */
    Q_PROPERTY(OverlayZStackingAttached::Layer layer READ layer WRITE setLayer NOTIFY layerChanged FINAL)

public:
    enum Layer {
        DefaultLowest = 0,
        Drawer,
        FullScreen,
        Dialog,
        Menu,
        Notification,
        ToolTip,
    };
    Q_ENUM(Layer)

    explicit OverlayZStackingAttached(QObject *parent = nullptr);
    ~OverlayZStackingAttached() override;

    static OverlayZStackingAttached *qmlAttachedProperties(QObject *object);

    qreal z() const;
    Layer layer() const;
    void setLayer(Layer layer);

Q_SIGNALS:
    void zChanged();
    void layerChanged();

private:
    void update();
    QQuickPopup *parentPopup() const;

    QPointer<QQuickPopup> m_popup;
    QPointer<QQuickPopup> m_parentPopup;
    QMetaObject::Connection m_parentZConnection;
    Layer m_layer = DefaultLowest;
    bool m_layerSet = false;
    qreal m_z = 0;
};
