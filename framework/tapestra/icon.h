#pragma once

#include <QColor>
#include <QIcon>
#include <QImage>
#include <QPointer>
#include <QQuickItem>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

/*!
 * Shows an icon scaled into its box, keeping its aspect ratio.
 *
 * source is an icon-theme name ("edit-copy"), a URL ("qrc:/a.svg",
 * "file:///x.png", or a url value), a QIcon or an image. A name is only ever
 * looked up in the icon theme: one with a path separator, "..", a scheme the
 * item does not load, or an absolute path gives no icon and opens no file.
 * URLs load from qrc: and file: only, and only files named as images.
 * color, when not transparent, recolours a monochrome icon (or any icon with
 * isMask set) to that colour. Without one, such an icon takes the text colour
 * of its theme (the nearest Tapestra.Theme above it) in that theme's current
 * colour group, and follows it: schemes, disabled and inactive colours. An icon
 * of several colours keeps its own, in the toolkit's disabled look while the
 * item is disabled.
 */
namespace Tapestra::Platform {
class PlatformTheme;
}

class Icon : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(QVariant source READ source WRITE setSource NOTIFY sourceChanged FINAL)
    Q_PROPERTY(QString fallback READ fallback WRITE setFallback NOTIFY fallbackChanged FINAL)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged FINAL)
    Q_PROPERTY(bool cache READ cache WRITE setCache NOTIFY cacheChanged FINAL)
    Q_PROPERTY(bool isMask READ isMask WRITE setIsMask NOTIFY isMaskChanged FINAL)
    Q_PROPERTY(bool valid READ valid NOTIFY validChanged FINAL)
    Q_PROPERTY(qreal paintedWidth READ paintedWidth NOTIFY paintedAreaChanged FINAL)
    Q_PROPERTY(qreal paintedHeight READ paintedHeight NOTIFY paintedAreaChanged FINAL)

public:
    explicit Icon(QQuickItem *parent = nullptr);
    ~Icon() override;

    QVariant source() const;
    void setSource(const QVariant &source);

    QString fallback() const;
    void setFallback(const QString &fallback);

    QColor color() const;
    void setColor(const QColor &color);

    bool cache() const;
    void setCache(bool cache);

    bool isMask() const;
    void setIsMask(bool mask);

    bool valid() const;
    qreal paintedWidth() const;
    qreal paintedHeight() const;

Q_SIGNALS:
    void sourceChanged();
    void fallbackChanged();
    void colorChanged();
    void cacheChanged();
    void isMaskChanged();
    void validChanged();
    void paintedAreaChanged();

protected:
    void componentComplete() override;
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;
    void itemChange(ItemChange change, const ItemChangeData &value) override;
    void updatePolish() override;
    QSGNode *updatePaintNode(QSGNode *node, UpdatePaintNodeData *data) override;

private:
    void resolve();
    QIcon themeIcon(const QString &name, bool *recoloured, QString *cacheName) const;
    QIcon iconForSource(const QVariant &source, bool *recoloured, QString *cacheName) const;
    bool wantsColor() const;
    // The theme whose text colour a monochrome icon takes when no colour is set.
    Tapestra::Platform::PlatformTheme *colorTheme();
    void forgetColorTheme();

    QVariant m_source;
    QString m_fallback;
    QColor m_color = Qt::transparent;
    QIcon m_icon;
    QString m_cacheName; // what the icon shows, for the shared image cache
    QImage m_image;
    QPointer<Tapestra::Platform::PlatformTheme> m_colorTheme;
    QMetaObject::Connection m_colorThemeConnection;
    qreal m_paintedWidth = 0;
    qreal m_paintedHeight = 0;
    bool m_cache = true;
    bool m_isMask = false;
    bool m_valid = false;
    bool m_recoloured = false; // the platform theme did it
    bool m_imageChanged = false;
};
