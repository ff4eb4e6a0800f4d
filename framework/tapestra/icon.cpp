#include "icon.h"

#include <Tapestra/Platform/platformtheme.h>

#include "iconname_p.h"

#include <QCache>
#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QUrl>

#include <algorithm>
#include <cmath>

using Tapestra::Platform::PlatformTheme;

namespace {

// The largest side, in device pixels, an icon is rendered at; a larger box shows it at this size.
constexpr qreal MaxIconPixels = 2048;

// Rendered images, shared by every Icon that shows the same thing.
QCache<QString, QImage> &imageCache()
{
    static QCache<QString, QImage> cache(16 * 1024 * 1024);
    return cache;
}

// A theme to ask for icons when no item above has one; it never themes
// anything itself.
PlatformTheme *sharedIconTheme()
{
    static QObject *owner = [] {
        auto o = new QObject;
        o->setObjectName(QStringLiteral("TapestraIconThemeOwner"));
        return o;
    }();
    return PlatformTheme::get(owner, true);
}

// Only local URLs load: a resource or a file the application named.
QString localPathForUrl(const QUrl &url)
{
    if (!url.isValid())
        return QString();
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("qrc"))
        return QLatin1Char(':') + url.path();
    if (scheme == QLatin1String("file"))
        return url.toLocalFile();
    return QString();
}

// Only files that say they are images are opened; "file:///etc/passwd" is not.
bool hasImageSuffix(const QString &path)
{
    static const QStringList suffixes = {QStringLiteral("svg"), QStringLiteral("svgz"), QStringLiteral("png"),
                                         QStringLiteral("jpg"), QStringLiteral("jpeg"), QStringLiteral("gif"),
                                         QStringLiteral("bmp"), QStringLiteral("ico"), QStringLiteral("webp"),
                                         QStringLiteral("xpm")};
    return suffixes.contains(QFileInfo(path).suffix().toLower());
}

bool hasScheme(const QString &text)
{
    const int colon = text.indexOf(u':');
    if (colon <= 0)
        return false;
    for (int i = 0; i < colon; ++i) {
        const QChar c = text.at(i);
        if (!(c.isLetterOrNumber() || c == u'+' || c == u'-' || c == u'.') || c.unicode() > 127)
            return false;
    }
    return text.at(0).isLetter();
}

bool isMonochrome(const QImage &image)
{
    // One colour at varying opacity: every visible pixel has the same hue and
    // lightness within a little rounding.
    int minR = 255, minG = 255, minB = 255, maxR = 0, maxG = 0, maxB = 0;
    bool any = false;
    for (int y = 0; y < image.height(); ++y) {
        auto line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = line[x];
            const int a = qAlpha(p);
            if (a < 64)
                continue; // edges carry too little colour to judge
            const QRgb u = qUnpremultiply(p);
            minR = qMin(minR, qRed(u));
            maxR = qMax(maxR, qRed(u));
            minG = qMin(minG, qGreen(u));
            maxG = qMax(maxG, qGreen(u));
            minB = qMin(minB, qBlue(u));
            maxB = qMax(maxB, qBlue(u));
            any = true;
            if (maxR - minR > 24 || maxG - minG > 24 || maxB - minB > 24)
                return false;
        }
    }
    return any;
}

void recolour(QImage &image, const QColor &color)
{
    const QRgb c = color.rgba();
    for (int y = 0; y < image.height(); ++y) {
        auto line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const int a = qAlpha(line[x]) * qAlpha(c) / 255;
            line[x] = qPremultiply(qRgba(qRed(c), qGreen(c), qBlue(c), a));
        }
    }
}

// Grey of the same lightness at half the opacity: a picture that is plainly not in use.
void fadeToGrey(QImage &image)
{
    for (int y = 0; y < image.height(); ++y) {
        auto line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb u = qUnpremultiply(line[x]);
            const int grey = qGray(u);
            line[x] = qPremultiply(qRgba(grey, grey, grey, qAlpha(u) / 2));
        }
    }
}

QString colorKey(const QColor &color)
{
    return color.isValid() ? color.name(QColor::HexArgb) : QString();
}

} // namespace

Icon::Icon(QQuickItem *parent)
    : QQuickItem(parent)
{
    setFlag(ItemHasContents, true);
    setImplicitSize(32, 32);
    connect(this, &QQuickItem::smoothChanged, this, &QQuickItem::update);
}

Icon::~Icon() = default;

QVariant Icon::source() const
{
    return m_source;
}

void Icon::setSource(const QVariant &source)
{
    if (m_source == source)
        return;
    m_source = source;
    Q_EMIT sourceChanged();
    resolve();
}

QString Icon::fallback() const
{
    return m_fallback;
}

void Icon::setFallback(const QString &fallback)
{
    if (m_fallback == fallback)
        return;
    m_fallback = fallback;
    Q_EMIT fallbackChanged();
    resolve();
}

QColor Icon::color() const
{
    return m_color;
}

void Icon::setColor(const QColor &color)
{
    if (m_color == color)
        return;
    m_color = color;
    Q_EMIT colorChanged();
    // A theme that recolours needs asking again; otherwise only the image changes.
    resolve();
}

bool Icon::cache() const
{
    return m_cache;
}

void Icon::setCache(bool cache)
{
    if (m_cache == cache)
        return;
    m_cache = cache;
    Q_EMIT cacheChanged();
}

bool Icon::isMask() const
{
    return m_isMask;
}

void Icon::setIsMask(bool mask)
{
    if (m_isMask == mask)
        return;
    m_isMask = mask;
    Q_EMIT isMaskChanged();
    polish();
}

bool Icon::valid() const
{
    return m_valid;
}

qreal Icon::paintedWidth() const
{
    return m_paintedWidth;
}

qreal Icon::paintedHeight() const
{
    return m_paintedHeight;
}

bool Icon::wantsColor() const
{
    return m_color.isValid() && m_color.alpha() > 0;
}

QIcon Icon::themeIcon(const QString &name, bool *recoloured, QString *cacheName) const
{
    if (!Tapestra::Platform::isPlainIconName(name))
        return QIcon();
    *cacheName = QLatin1String("t:") + QIcon::themeName() + u':' + name;
    // The nearest theme knows the desktop's icons; it need not be made for this.
    PlatformTheme *theme = nullptr;
    for (QQuickItem *item = const_cast<Icon *>(this); item && !theme; item = item->parentItem())
        theme = PlatformTheme::get(item, false);
    if (!theme)
        theme = sharedIconTheme();
    if (!theme)
        return QIcon::fromTheme(name);
    if (theme->supportsIconColoring() && wantsColor()) {
        *recoloured = true;
        *cacheName += u'|' + colorKey(m_color);
        return theme->iconFromTheme(name, m_color);
    }
    return theme->iconFromTheme(name);
}

QIcon Icon::iconForSource(const QVariant &source, bool *recoloured, QString *cacheName) const
{
    *recoloured = false;
    auto fromPath = [cacheName](const QString &path) {
        if (path.isEmpty() || !hasImageSuffix(path) || !QFileInfo(path).isFile())
            return QIcon();
        *cacheName = QLatin1String("u:") + path;
        return QIcon(path);
    };
    switch (source.metaType().id()) {
    case QMetaType::QIcon: {
        const QIcon icon = source.value<QIcon>();
        *cacheName = QLatin1String("k:") + QString::number(icon.cacheKey());
        return icon;
    }
    case QMetaType::QImage:
    case QMetaType::QPixmap: {
        const QIcon icon(source.metaType().id() == QMetaType::QImage ? QPixmap::fromImage(source.value<QImage>())
                                                                     : source.value<QPixmap>());
        *cacheName = QLatin1String("k:") + QString::number(icon.cacheKey());
        return icon;
    }
    case QMetaType::QUrl:
        return fromPath(localPathForUrl(source.toUrl()));
    default:
        break;
    }
    const QString text = source.toString();
    if (text.isEmpty())
        return QIcon();
    if (hasScheme(text)) // a URL in text form, as controls hand their icon source on
        return fromPath(localPathForUrl(QUrl(text)));
    return themeIcon(text, recoloured, cacheName);
}

void Icon::resolve()
{
    bool recoloured = false;
    QString cacheName;
    QIcon icon = iconForSource(m_source, &recoloured, &cacheName);
    if (icon.isNull() && !m_fallback.isEmpty())
        icon = themeIcon(m_fallback, &recoloured, &cacheName);
    m_icon = icon;
    m_cacheName = icon.isNull() ? QString() : cacheName;
    m_recoloured = recoloured;
    const bool valid = !icon.isNull();
    if (valid != m_valid) {
        m_valid = valid;
        Q_EMIT validChanged();
    }
    polish();
}

void Icon::componentComplete()
{
    QQuickItem::componentComplete();
    polish();
}

void Icon::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size())
        polish();
}

void Icon::itemChange(ItemChange change, const ItemChangeData &value)
{
    if (change == ItemDevicePixelRatioHasChanged || change == ItemEnabledHasChanged) {
        polish();
    } else if (change == ItemSceneChange) {
        forgetColorTheme();
        polish();
    } else if (change == ItemParentHasChanged) {
        // Another theme may answer, and give another colour.
        forgetColorTheme();
        if (wantsColor())
            resolve();
        else
            polish();
    }
    QQuickItem::itemChange(change, value);
}

PlatformTheme *Icon::colorTheme()
{
    if (m_colorTheme)
        return m_colorTheme;
    // The theme of the control the icon shows in, where there is one; its own otherwise.
    PlatformTheme *theme = nullptr;
    for (QQuickItem *item = this; item && !theme; item = item->parentItem())
        theme = PlatformTheme::get(item, false);
    if (!theme)
        theme = PlatformTheme::get(this, true);
    m_colorTheme = theme;
    if (theme)
        m_colorThemeConnection = connect(theme, &PlatformTheme::colorsChanged, this, [this] {
            if (!wantsColor())
                polish();
        });
    return theme;
}

void Icon::forgetColorTheme()
{
    disconnect(m_colorThemeConnection);
    m_colorTheme = nullptr;
}

void Icon::updatePolish()
{
    QQuickItem::updatePolish();

    QImage image;
    const qreal dpr = window() ? window()->effectiveDevicePixelRatio() : qApp->devicePixelRatio();
    // The box in device pixels: nothing for a size that is not a positive finite number,
    // and no more than the largest image worth drawing for an icon, so that no size of
    // the item overflows the conversion to whole pixels.
    const qreal w = width() * dpr;
    const qreal h = height() * dpr;
    const bool drawable = std::isfinite(w) && std::isfinite(h) && w >= 1 && h >= 1;
    const QSize box = drawable ? QSize(int(std::min(w, MaxIconPixels)), int(std::min(h, MaxIconPixels))) : QSize();
    if (!m_icon.isNull() && drawable) {
        // A colour of the icon's own, else the theme's text colour: monochrome icons follow
        // the scheme and the colour group like the text beside them.
        QColor colour;
        if (wantsColor()) {
            if (!m_recoloured)
                colour = m_color;
        } else if (PlatformTheme *theme = colorTheme()) {
            colour = theme->textColor();
        }
        const bool disabled = !isEnabled();
        const QString key = m_cacheName.isEmpty() ? QString()
            : m_cacheName + u'|' + QString::number(box.width()) + u'x' + QString::number(box.height()) + u'|'
                + colorKey(colour) + (m_isMask ? u"|m" : u"") + (disabled ? u"|d" : u"");
        if (m_cache && !key.isEmpty()) {
            if (const QImage *cached = imageCache().object(key))
                image = *cached;
        }
        if (image.isNull()) {
            // The pixmap for the box in device pixels, kept to its aspect ratio.
            image = m_icon.pixmap(box, 1.0).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
            const bool monochrome = !image.isNull() && (m_isMask || isMonochrome(image));
            if (monochrome && colour.isValid() && colour.alpha() > 0) {
                recolour(image, colour);
            } else if (!monochrome && disabled && !image.isNull()) {
                // A picture of its own colours: the toolkit's disabled look, where it has
                // one (a widget style); a Qt Quick application's gives the icon unchanged,
                // so then it fades to grey.
                const QImage toolkit = m_icon.pixmap(box, 1.0, QIcon::Disabled).toImage().convertToFormat(
                    QImage::Format_ARGB32_Premultiplied);
                if (!toolkit.isNull() && toolkit != image)
                    image = toolkit;
                else
                    fadeToGrey(image);
            }
            if (m_cache && !key.isEmpty() && !image.isNull())
                imageCache().insert(key, new QImage(image), qMax<qsizetype>(1, image.sizeInBytes()));
        }
        image.setDevicePixelRatio(dpr);
    }

    const qreal pw = image.isNull() ? 0 : image.width() / dpr;
    const qreal ph = image.isNull() ? 0 : image.height() / dpr;
    m_image = image;
    m_imageChanged = true;
    if (!qFuzzyCompare(pw + 1, m_paintedWidth + 1) || !qFuzzyCompare(ph + 1, m_paintedHeight + 1)) {
        m_paintedWidth = pw;
        m_paintedHeight = ph;
        Q_EMIT paintedAreaChanged();
    }
    update();
}

QSGNode *Icon::updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *)
{
    if (m_image.isNull() || width() <= 0 || height() <= 0) {
        delete oldNode;
        return nullptr;
    }
    auto node = static_cast<QSGImageNode *>(oldNode);
    if (!node) {
        node = window()->createImageNode();
        node->setOwnsTexture(true);
        m_imageChanged = true;
    }
    if (m_imageChanged) {
        node->setTexture(window()->createTextureFromImage(m_image));
        m_imageChanged = false;
    }
    node->setFiltering(smooth() ? QSGTexture::Linear : QSGTexture::Nearest);
    node->setMipmapFiltering(QSGTexture::None);
    const QSizeF size(m_paintedWidth, m_paintedHeight);
    // Whole pixels keep a small icon crisp (rounded as reals: the box may be far wider than an int).
    const QPointF origin(std::round((width() - size.width()) / 2), std::round((height() - size.height()) / 2));
    node->setRect(QRectF(origin, size));
    return node;
}
