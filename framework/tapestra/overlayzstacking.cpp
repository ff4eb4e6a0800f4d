/*
 * Works out a stacking value for the popup it is attached to, from the popup's layer and the popup
 * that encloses it. Construction picks a layer from the popup's class; update() then finds the
 * enclosing popup and takes the larger of the layer's base and one more than that popup's z. This
 * runs again when the popup is reparented, is about to show or gets another layer, and when the
 * enclosing popup's z changes. On an object that is not a popup only the layer counts.
 */
#include "overlayzstacking.h"

#include <QQuickItem>

#include <QtQuickTemplates2/private/qquickdialog_p.h>
#include <QtQuickTemplates2/private/qquickdrawer_p.h>
#include <QtQuickTemplates2/private/qquickmenu_p.h>
#include <QtQuickTemplates2/private/qquickpopup_p.h>
#include <QtQuickTemplates2/private/qquickpopupitem_p_p.h>
#include <QtQuickTemplates2/private/qquicktooltip_p.h>

namespace {
// Room for popups nested in popups within one layer.
constexpr qreal layerStep = 100;

// FullScreen and Notification are never chosen here; they apply only through setLayer().
OverlayZStackingAttached::Layer defaultLayer(QQuickPopup *popup)
{
    if (qobject_cast<QQuickToolTip *>(popup))
        return OverlayZStackingAttached::ToolTip;
    if (qobject_cast<QQuickMenu *>(popup))
        return OverlayZStackingAttached::Menu;
    if (qobject_cast<QQuickDialog *>(popup))
        return OverlayZStackingAttached::Dialog;
    if (qobject_cast<QQuickDrawer *>(popup))
        return OverlayZStackingAttached::Drawer;
    return OverlayZStackingAttached::DefaultLowest;
}
} // namespace

OverlayZStackingAttached::OverlayZStackingAttached(QObject *parent)
    : QObject(parent)
    , m_popup(qobject_cast<QQuickPopup *>(parent))
{
    if (m_popup) {
        m_layer = defaultLayer(m_popup);
        connect(m_popup, &QQuickPopup::parentChanged, this, &OverlayZStackingAttached::update);
        // The popup's place may have changed while it was closed.
        connect(m_popup, &QQuickPopup::aboutToShow, this, &OverlayZStackingAttached::update);
    }
    update();
}

OverlayZStackingAttached::~OverlayZStackingAttached() = default;

OverlayZStackingAttached *OverlayZStackingAttached::qmlAttachedProperties(QObject *object)
{
    return new OverlayZStackingAttached(object);
}

qreal OverlayZStackingAttached::z() const
{
    return m_z;
}

OverlayZStackingAttached::Layer OverlayZStackingAttached::layer() const
{
    return m_layer;
}

void OverlayZStackingAttached::setLayer(Layer layer)
{
    if (m_layerSet && m_layer == layer)
        return;
    m_layerSet = true;
    if (m_layer != layer) {
        m_layer = layer;
        Q_EMIT layerChanged();
    }
    update();
}

QQuickPopup *OverlayZStackingAttached::parentPopup() const
{
    if (!m_popup)
        return nullptr;
    // Walks up the visual parents, not the QObject parents, so the nearest enclosing popup wins;
    // the popup's own item is skipped.
    for (QQuickItem *item = m_popup->parentItem(); item; item = item->parentItem()) {
        if (auto popupItem = qobject_cast<QQuickPopupItem *>(item)) {
            auto d = static_cast<QQuickPopupItemPrivate *>(QQuickItemPrivate::get(popupItem));
            if (d->popup && d->popup != m_popup)
                return d->popup;
        }
    }
    return nullptr;
}

void OverlayZStackingAttached::update()
{
    QQuickPopup *parent = parentPopup();
    if (parent != m_parentPopup) {
        // The old link must go first, or a popup this one has left would keep triggering the
        // calculation.
        disconnect(m_parentZConnection);
        m_parentPopup = parent;
        if (parent)
            m_parentZConnection = connect(parent, &QQuickPopup::zChanged, this, &OverlayZStackingAttached::update);
    }
    // Above the popup it was opened from, and never below its own layer.
    const qreal base = m_layer * layerStep;
    // A menu (base 400) inside a dialog at z 300 gets max(400, 301) = 400; a dialog (base 300)
    // opened from that menu gets max(300, 401) = 401.
    const qreal z = parent ? qMax(base, parent->z() + 1) : base;
    if (qFuzzyCompare(z + 1, m_z + 1))
        return;
    m_z = z;
    Q_EMIT zChanged();
}
