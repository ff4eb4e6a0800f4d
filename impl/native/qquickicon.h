#pragma once

#include <QColor>
#include <QMetaType>
#include <QSharedDataPointer>
#include <QString>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

namespace Tamsel
{
class QQuickIconPrivate;

// The icon of an icon-and-label layout: a theme name or an image URL, a
// requested size, a colour and a caching flag. Implicitly shared; it also
// records which members were set explicitly.
class QQuickIcon
{
    Q_GADGET

    Q_PROPERTY(QString name READ name WRITE setName RESET resetName FINAL)
    Q_PROPERTY(QUrl source READ source WRITE setSource RESET resetSource FINAL)
    Q_PROPERTY(int width READ width WRITE setWidth RESET resetWidth FINAL)
    Q_PROPERTY(int height READ height WRITE setHeight RESET resetHeight FINAL)
    Q_PROPERTY(QColor color READ color WRITE setColor RESET resetColor FINAL)
    Q_PROPERTY(bool cache READ cache WRITE setCache RESET resetCache FINAL)
    // No name of its own: known to QML only as the type of IconLabelLayout.icon.
    QML_ANONYMOUS

public:
    QQuickIcon();
    QQuickIcon(const QQuickIcon &other);
    QQuickIcon &operator=(const QQuickIcon &other);
    ~QQuickIcon();

    bool operator==(const QQuickIcon &other) const;
    bool operator!=(const QQuickIcon &other) const { return !(*this == other); }

    bool isEmpty() const;

    QString name() const;
    void setName(const QString &name);
    void resetName();

    QUrl source() const;
    void setSource(const QUrl &source);
    void resetSource();

    int width() const;
    void setWidth(int width);
    void resetWidth();

    int height() const;
    void setHeight(int height);
    void resetHeight();

    QColor color() const;
    void setColor(const QColor &color);
    void resetColor();

    bool cache() const;
    void setCache(bool cache);
    void resetCache();

    // The name when set, else the URL's display text, else empty: what an
    // icon item takes as its source.
    QString nameOrSource() const;

    // Which members were set explicitly.
    enum ResolveProperty : quint32 {
        NameResolved = 0x01,
        SourceResolved = 0x02,
        WidthResolved = 0x04,
        HeightResolved = 0x08,
        ColorResolved = 0x10,
        CacheResolved = 0x20,
    };
    quint32 resolveMask() const;

private:
    QSharedDataPointer<QQuickIconPrivate> d;
};
} // namespace Tamsel
