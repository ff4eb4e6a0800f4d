/*
 * Looks names up in the icon theme and, given a valid text colour, wraps the icon found in an
 * engine that repaints it. A name has to pass the validity check before the theme is asked, and a
 * null result goes back unwrapped. The engine renders the wrapped icon, tests its pixels for a
 * single colour, and then either fills the shape or leaves the picture alone. Painting and pixmap
 * requests both go through scaledPixmap, so they share one small cache per engine.
 */
#include "OrvIcon.h"

#include <QHash>
#include <QIconEngine>
#include <QImage>
#include <QPainter>
#include <QPixmap>

namespace {

// Pixels this opaque decide whether an icon is of one colour; softer ones are edges.
constexpr int OpaqueAlpha = 128;
// Channel spread that still counts as one colour (antialiasing, colour rounding).
constexpr int ColorTolerance = 40;
// A disabled recoloured icon shows at this opacity.
constexpr qreal DisabledOpacity = 0.45;

// Each opaque pixel is compared with the first opaque one, not with its neighbour, so a gradient
// cannot pass in small steps: with a reference red of 100, 140 passes and 141 fails. An image
// without any opaque pixel counts as monochrome.
bool isMonochrome(const QImage &image)
{
    // This format is not premultiplied, so a half transparent pixel still shows its full colour to
    // the comparison.
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    bool haveReference = false;
    int r0 = 0, g0 = 0, b0 = 0;
    for (int y = 0; y < argb.height(); ++y) {
        const QRgb *line = reinterpret_cast<const QRgb *>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x) {
            const QRgb p = line[x];
            if (qAlpha(p) < OpaqueAlpha)
                continue;
            if (!haveReference) {
                r0 = qRed(p), g0 = qGreen(p), b0 = qBlue(p);
                haveReference = true;
            } else if (qAbs(qRed(p) - r0) > ColorTolerance || qAbs(qGreen(p) - g0) > ColorTolerance
                       || qAbs(qBlue(p) - b0) > ColorTolerance) {
                return false;
            }
        }
    }
    return true;
}

// Draws the themed icon and, where it is monochrome, paints its shape in one colour.
class RecolorEngine : public QIconEngine
{
public:
    RecolorEngine(const QIcon &icon, const QColor &color)
        : m_icon(icon)
        , m_color(color)
    {
    }

    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return scaledPixmap(size, mode, state, 1.0);
    }

    QPixmap scaledPixmap(const QSize &size, QIcon::Mode mode, QIcon::State state, qreal scale) override
    {
        if (size.isEmpty())
            return QPixmap();
        // The colour is not part of the key because m_color stays the same for the engine's
        // lifetime.
        const QString key = QStringLiteral("%1x%2@%3/%4/%5")
                                .arg(size.width()).arg(size.height()).arg(scale).arg(int(mode)).arg(int(state));
        const auto cached = m_cache.constFind(key);
        if (cached != m_cache.cend())
            return *cached;

        // Normal mode is asked for even when the icon is disabled, so that the test and the fill
        // work on the undimmed shape.
        QPixmap plain = m_icon.pixmap(size, scale, QIcon::Normal, state);
        QPixmap result;
        if (plain.isNull()) {
            result = plain;
        } else {
            QImage image = plain.toImage();
            if (!isMonochrome(image)) {
                // An icon of several colours is a picture; it keeps its colours.
                result = m_icon.pixmap(size, scale, mode, state);
            } else {
                image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
                QPainter painter(&image);
                // SourceIn takes the colour from the fill and multiplies its alpha by the one
                // already there: under an opaque fill, an edge pixel of alpha 128 keeps 128.
                painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
                QColor color = m_color;
                if (mode == QIcon::Disabled)
                    color.setAlphaF(color.alphaF() * DisabledOpacity);
                painter.fillRect(image.rect(), color);
                painter.end();
                result = QPixmap::fromImage(image);
                // paint divides by this ratio: 32 pixels at ratio 2 are 16 logical ones.
                result.setDevicePixelRatio(plain.devicePixelRatio());
            }
        }
        // The whole cache goes once it holds 16 entries, which bounds it without tracking use.
        // Null results are stored too.
        if (m_cache.size() >= 16)
            m_cache.clear();
        m_cache.insert(key, result);
        return result;
    }

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        if (rect.isEmpty())
            return;
        const qreal scale = painter->device() ? painter->device()->devicePixelRatio() : 1.0;
        const QPixmap pm = scaledPixmap(rect.size(), mode, state, scale);
        if (pm.isNull())
            return;
        // The pixmap may be smaller than asked; centre it like QIcon does.
        const QSize logical = (QSizeF(pm.size()) / pm.devicePixelRatio()).toSize();
        // A 16x16 result in a 24x24 rectangle keeps its size; a larger one is scaled down to fit.
        QRect target(QPoint(), logical.boundedTo(rect.size()));
        target.moveCenter(rect.center());
        painter->drawPixmap(target, pm);
    }

    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return m_icon.actualSize(size, mode, state);
    }

    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return m_icon.availableSizes(mode, state);
    }

    QString iconName() override { return m_icon.name(); }
    bool isNull() override { return m_icon.isNull(); }
    QString key() const override { return QStringLiteral("OrvRecolorEngine"); }
    // The copy starts with an empty cache and renders again on demand.
    QIconEngine *clone() const override { return new RecolorEngine(m_icon, m_color); }

private:
    QIcon m_icon;
    QColor m_color;
    QHash<QString, QPixmap> m_cache;
};

} // namespace

namespace Orvik {

bool isValidIconName(const QString &name)
{
    if (name.isEmpty() || name.size() > 255 || name.startsWith(u'.') || name.contains(QStringLiteral("..")))
        return false;
    for (const QChar c : name) {
        if (c == u'/' || c == u'\\' || c == u':' || c == u'~' || c == u'%' || c.unicode() < 0x20 || c.unicode() == 0x7f)
            return false;
    }
    return true;
}

QIcon icon(const QString &name)
{
    // The overload with colours relies on an unknown name giving a null icon here.
    if (!isValidIconName(name) || !QIcon::hasThemeIcon(name))
        return QIcon();
    return QIcon::fromTheme(name);
}

QIcon icon(const QString &name, const OrvIconColors &colors)
{
    QIcon plain = icon(name);
    if (plain.isNull() || !colors.text().isValid())
        return plain;
    // The QIcon takes ownership of the engine.
    return QIcon(new RecolorEngine(plain, colors.text()));
}

} // namespace Orvik
