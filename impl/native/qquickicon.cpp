/*
 * Stores an icon's description in implicitly shared data, with a bit mask that tells explicitly
 * set members from defaults. Setters and resets go through two helpers that write the value and
 * its bit together, detaching from other copies first. Getters read the shared data without
 * detaching, and copying an icon only shares the pointer until one side writes.
 */
#include "qquickicon.h"

namespace Tamsel
{
class QQuickIconPrivate : public QSharedData
{
public:
    // The initial values here must match those the reset functions pass to resetMember().
    QString name;
    QUrl source;
    int width = 0;
    int height = 0;
    QColor color = Qt::transparent;
    bool cache = true;
    // One ResolveProperty bit for each member set explicitly.
    quint32 resolveMask = 0;
};

namespace
{
// Setting an explicitly set member to its own value changes nothing (and
// does not detach); any other write, even of the default, marks it as set.
template<typename T>
void setMember(QSharedDataPointer<QQuickIconPrivate> &d, T QQuickIconPrivate::*member,
               const T &value, quint32 bit)
{
    // constData() reads without detaching, so a write that changes nothing keeps the data shared.
    const QQuickIconPrivate *current = d.constData();
    // On a new icon setWidth(0) passes this test, because the bit is clear, and the mask becomes
    // 0x04; a second setWidth(0) returns here.
    if ((current->resolveMask & bit) && current->*member == value)
        return;
    // The non-const data() makes a private copy if the data is shared, so other icons keep their
    // value.
    d.data()->*member = value;
    d->resolveMask |= bit;
}

template<typename T>
void resetMember(QSharedDataPointer<QQuickIconPrivate> &d, T QQuickIconPrivate::*member,
                 const T &defaultValue, quint32 bit)
{
    // Detaches without comparing first, even when the member already has its default.
    d.data()->*member = defaultValue;
    d->resolveMask &= ~bit;
}
} // namespace

QQuickIcon::QQuickIcon()
    : d(new QQuickIconPrivate)
{
}

// Defaulted here rather than in the header because QSharedDataPointer needs the complete private
// class.
QQuickIcon::QQuickIcon(const QQuickIcon &other) = default;
QQuickIcon &QQuickIcon::operator=(const QQuickIcon &other) = default;
QQuickIcon::~QQuickIcon() = default;

bool QQuickIcon::operator==(const QQuickIcon &other) const
{
    const QQuickIconPrivate *a = d.constData();
    const QQuickIconPrivate *b = other.d.constData();
    // Copies that still share their data are equal without comparing members.
    if (a == b)
        return true;
    // The mask is left out: a new icon equals one on which setWidth(0) was called, though their
    // masks differ.
    return a->name == b->name && a->source == b->source && a->width == b->width
        && a->height == b->height && a->color == b->color && a->cache == b->cache;
}

bool QQuickIcon::isEmpty() const
{
    return d->name.isEmpty() && d->source.isEmpty();
}

QString QQuickIcon::nameOrSource() const
{
    if (!d->name.isEmpty())
        return d->name;
    // An empty or malformed URL is not valid and falls through to the empty string.
    if (d->source.isValid())
        return d->source.toString();
    return {};
}

quint32 QQuickIcon::resolveMask() const
{
    return d->resolveMask;
}

QString QQuickIcon::name() const
{
    return d->name;
}

void QQuickIcon::setName(const QString &name)
{
    setMember(d, &QQuickIconPrivate::name, name, NameResolved);
}

void QQuickIcon::resetName()
{
    resetMember(d, &QQuickIconPrivate::name, QString(), NameResolved);
}

QUrl QQuickIcon::source() const
{
    return d->source;
}

void QQuickIcon::setSource(const QUrl &source)
{
    setMember(d, &QQuickIconPrivate::source, source, SourceResolved);
}

void QQuickIcon::resetSource()
{
    resetMember(d, &QQuickIconPrivate::source, QUrl(), SourceResolved);
}

int QQuickIcon::width() const
{
    return d->width;
}

void QQuickIcon::setWidth(int width)
{
    setMember(d, &QQuickIconPrivate::width, width, WidthResolved);
}

void QQuickIcon::resetWidth()
{
    resetMember(d, &QQuickIconPrivate::width, 0, WidthResolved);
}

int QQuickIcon::height() const
{
    return d->height;
}

void QQuickIcon::setHeight(int height)
{
    setMember(d, &QQuickIconPrivate::height, height, HeightResolved);
}

void QQuickIcon::resetHeight()
{
    resetMember(d, &QQuickIconPrivate::height, 0, HeightResolved);
}

QColor QQuickIcon::color() const
{
    return d->color;
}

void QQuickIcon::setColor(const QColor &color)
{
    setMember(d, &QQuickIconPrivate::color, color, ColorResolved);
}

void QQuickIcon::resetColor()
{
    resetMember(d, &QQuickIconPrivate::color, QColor(Qt::transparent), ColorResolved);
}

bool QQuickIcon::cache() const
{
    return d->cache;
}

void QQuickIcon::setCache(bool cache)
{
    setMember(d, &QQuickIconPrivate::cache, cache, CacheResolved);
}

void QQuickIcon::resetCache()
{
    resetMember(d, &QQuickIconPrivate::cache, true, CacheResolved);
}
} // namespace Tamsel
