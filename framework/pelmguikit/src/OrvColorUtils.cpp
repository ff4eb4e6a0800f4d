/*
 * Does colour arithmetic by unpacking a QColor into linear-light channels, changing it there and
 * encoding it back. Edits of lightness or chroma go through Hcy, whose conversion back to Linear
 * limits chroma to what the luma allows. Blends stay in Linear, since a mix of two in-range
 * colours is itself in range. Nothing is kept between calls.
 */
#include "OrvColorUtils.h"

#include <algorithm>
#include <cmath>

namespace
{
// Clamps to [lo, hi]; NaN reads as lo so that bad input never leaks out.
qreal bound(qreal value, qreal lo = 0.0, qreal hi = 1.0)
{
    // The test is negated because every comparison with NaN is false, which sends NaN into this
    // branch.
    if (!(value > lo))
        return lo;
    return value < hi ? value : hi;
}

qreal toLinear(qreal c)
{
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

qreal fromLinear(qreal c)
{
    c = bound(c);
    // Bounded again: rounding may step just past 1, which QColor rejects.
    return bound(c <= 0.0031308 ? c * 12.92 : 1.055 * std::pow(c, 1.0 / 2.4) - 0.055);
}

// The weights sum to 1, so adding the same amount to all three channels raises luma by exactly
// that amount; the conversion from Hcy relies on this.
constexpr qreal YR = 0.2126;
constexpr qreal YG = 0.7152;
constexpr qreal YB = 0.0722;

struct Linear
{
    qreal r = 0.0;
    qreal g = 0.0;
    qreal b = 0.0;
    qreal a = 1.0;

    qreal luma() const { return YR * r + YG * g + YB * b; }
};

Linear linear(const QColor &color)
{
    // The defaults of Linear are what make an invalid colour opaque black.
    if (!color.isValid())
        return {};
    const QColor rgb = color.toRgb();
    return {toLinear(rgb.redF()), toLinear(rgb.greenF()), toLinear(rgb.blueF()), rgb.alphaF()};
}

QColor encode(const Linear &c)
{
    return QColor::fromRgbF(float(fromLinear(c.r)), float(fromLinear(c.g)), float(fromLinear(c.b)),
                            float(bound(c.a)));
}

struct Hcy
{
    qreal h = 0.0;
    qreal c = 0.0;
    qreal y = 0.0;
    qreal a = 1.0;
};

Hcy hcy(const Linear &c)
{
    const qreal max = std::max({c.r, c.g, c.b});
    const qreal min = std::min({c.r, c.g, c.b});
    const qreal chroma = max - min;
    qreal h = 0.0;
    if (chroma > 0.0) {
        if (max == c.r)
            h = (c.g - c.b) / chroma;
        else if (max == c.g)
            h = (c.b - c.r) / chroma + 2.0;
        else
            h = (c.r - c.g) / chroma + 4.0;
        h /= 6.0;
        // Reds that lean to blue come out negative: (1, 0, 0.5) gives -0.5 / 6 = -0.083, which
        // becomes 0.917.
        if (h < 0.0)
            h += 1.0;
        // A tiny negative hue plus 1 can round to exactly 1, which is outside the range.
        if (h >= 1.0)
            h -= 1.0;
    }
    return {h, chroma, c.luma(), c.a};
}

qreal wrap(qreal h)
{
    if (!std::isfinite(h))
        return 0.0;
    // Subtracting the floor also wraps negative hues: -0.25 becomes 0.75.
    h -= std::floor(h);
    return h >= 1.0 ? 0.0 : h;
}

Linear linear(const Hcy &in)
{
    const qreal h = wrap(in.h) * 6.0;
    const qreal y = bound(in.y);
    // The corner of the colour hexagon at this hue, at full chroma.
    const qreal x = 1.0 - std::fabs(std::fmod(h, 2.0) - 1.0);
    qreal r = 0.0;
    qreal g = 0.0;
    qreal b = 0.0;
    switch (int(h)) {
    case 0: r = 1.0; g = x; break;
    case 1: r = x; g = 1.0; break;
    case 2: g = 1.0; b = x; break;
    case 3: g = x; b = 1.0; break;
    case 4: r = x; b = 1.0; break;
    default: r = 1.0; b = x; break;
    }
    const qreal unitLuma = YR * r + YG * g + YB * b; // in (0, 1) for every hue
    // The largest chroma that keeps every channel inside [0, 1] at this luma.
    const qreal maxChroma = std::min(y / unitLuma, (1.0 - y) / (1.0 - unitLuma));
    // For red at luma 0.5 and chroma 1, unitLuma is 0.2126 and the limit is 0.5 / 0.7874 = 0.635.
    // Then m is 0.365 and the result is (1, 0.365, 0.365), still at luma 0.5.
    const qreal c = std::min(bound(in.c), maxChroma);
    const qreal m = y - c * unitLuma;
    return {r * c + m, g * c + m, b * c + m, bound(in.a)};
}

QColor encode(const Hcy &c)
{
    return encode(linear(c));
}

// For gains and offsets, which have no fixed range: bound() alone would turn an infinite offset
// into a full step.
qreal finiteOrZero(qreal value)
{
    return std::isfinite(value) ? value : 0.0;
}
} // namespace

namespace OrvColorUtils
{
qreal hue(const QColor &color)
{
    return hcy(linear(color)).h;
}

qreal chroma(const QColor &color)
{
    return hcy(linear(color)).c;
}

qreal luma(const QColor &color)
{
    return linear(color).luma();
}

QColor hcyColor(qreal hue, qreal chroma, qreal luma, qreal alpha)
{
    return encode(Hcy{hue, chroma, luma, alpha});
}

qreal contrastRatio(const QColor &color1, const QColor &color2)
{
    const qreal y1 = luma(color1);
    const qreal y2 = luma(color2);
    return (std::max(y1, y2) + 0.05) / (std::min(y1, y2) + 0.05);
}

QColor lighten(const QColor &color, qreal amount, qreal chromaInverseGain)
{
    Hcy c = hcy(linear(color));
    // Luma 0.2 with amount 0.5 becomes 1 - 0.8 * 0.5 = 0.6.
    c.y = 1.0 - (1.0 - c.y) * (1.0 - bound(amount));
    const qreal gain = finiteOrZero(chromaInverseGain);
    if (gain > 0.0)
        c.c = bound(c.c / gain);
    return encode(c);
}

QColor darken(const QColor &color, qreal amount, qreal chromaGain)
{
    Hcy c = hcy(linear(color));
    c.y *= 1.0 - bound(amount);
    c.c = bound(c.c * finiteOrZero(chromaGain));
    return encode(c);
}

QColor shade(const QColor &color, qreal lumaAmount, qreal chromaAmount)
{
    Hcy c = hcy(linear(color));
    c.y = bound(c.y + finiteOrZero(lumaAmount));
    // When the new luma leaves too little room for this chroma, encode() lowers the chroma and
    // keeps the luma.
    c.c = bound(c.c + finiteOrZero(chromaAmount));
    return encode(c);
}

QColor tint(const QColor &base, const QColor &color, qreal amount)
{
    const Linear b = linear(base);
    const Linear c = linear(color);
    const qreal t = bound(amount);
    return encode(Linear{b.r + (c.r - b.r) * t, b.g + (c.g - b.g) * t, b.b + (c.b - b.b) * t, b.a});
}

QColor mix(const QColor &color1, const QColor &color2, qreal bias)
{
    const Linear a = linear(color1);
    const Linear b = linear(color2);
    const qreal t = bound(bias);
    // Channels are not weighted by alpha: opaque red and transparent black at 0.5 give linear red
    // 0.5 with alpha 0.5.
    return encode(Linear{a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
                         a.a + (b.a - a.a) * t});
}
} // namespace OrvColorUtils
