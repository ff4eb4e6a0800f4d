/*
 * Brightness and colour blends, worked out channel by channel in RGB from the arguments alone, so
 * calls need no order. Non-finite ratios and alphas become 0 before the arithmetic.
 */
#include "colorutils.h"

#include <QtMath>

ColorUtils::ColorUtils(QObject *parent)
    : QObject(parent)
{
}

ColorUtilsFunctions::ColorUtilsFunctions(QObject *parent)
    : QObject(parent)
{
}

qreal ColorUtilsFunctions::grayForColor(const QColor &color) const
{
    const QColor c = color.toRgb();
    // Rec. 601 weights on the stored channels: the eye's brightness, cheaply.
    return 0.299 * c.redF() + 0.587 * c.greenF() + 0.114 * c.blueF();
}

ColorUtils::Brightness ColorUtilsFunctions::brightnessForColor(const QColor &color) const
{
    if (!color.isValid())
        return ColorUtils::Dark;
    // Pure green, at 0.587, is Light and pure red, at 0.299, Dark; exactly 0.5 stays Dark.
    return grayForColor(color) > 0.5 ? ColorUtils::Light : ColorUtils::Dark;
}

QColor ColorUtilsFunctions::linearInterpolation(const QColor &one, const QColor &two, double ratio) const
{
    // Infinity also becomes 0, not 1, as this runs before the clamp.
    if (!qIsFinite(ratio))
        ratio = 0;
    ratio = qBound(0.0, ratio, 1.0);
    // An invalid end counts as transparent black: halfway to opaque white gives mid grey at half
    // opacity.
    const QColor a = one.isValid() ? one.toRgb() : QColor(Qt::transparent);
    const QColor b = two.isValid() ? two.toRgb() : QColor(Qt::transparent);
    auto lerp = [ratio](float x, float y) { return x + (y - x) * ratio; };
    return QColor::fromRgbF(lerp(a.redF(), b.redF()), lerp(a.greenF(), b.greenF()), lerp(a.blueF(), b.blueF()),
                            lerp(a.alphaF(), b.alphaF()));
}

QColor ColorUtilsFunctions::tintWithAlpha(const QColor &targetColor, const QColor &tintColor, double alpha) const
{
    if (!qIsFinite(alpha))
        alpha = 0;
    // The tint's own opacity scales the strength: 0.5 with a half-opaque tint mixes in 0.25.
    const double a = qBound(0.0, alpha, 1.0) * tintColor.toRgb().alphaF();
    const QColor t = targetColor.toRgb();
    const QColor c = tintColor.toRgb();
    auto over = [a](float x, float y) { return x * (1 - a) + y * a; };
    // An opaque target stays opaque; one at 0.5 with a = 0.5 ends at 0.75.
    return QColor::fromRgbF(over(t.redF(), c.redF()), over(t.greenF(), c.greenF()), over(t.blueF(), c.blueF()),
                            t.alphaF() + a * (1 - t.alphaF()));
}
