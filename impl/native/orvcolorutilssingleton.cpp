/*
 * Forwards each colour call to the function of the same name in OrvColorUtils and returns its
 * result unchanged. The object holds no state of its own, so calls can come in any order and one
 * instance serves every caller. Arguments are passed on as they come; range checks, if wanted, do
 * not happen at this level.
 */
#include "orvcolorutilssingleton.h"

#include <OrvColorUtils.h>

OrvColorUtilsSingleton::OrvColorUtilsSingleton(QObject *parent)
    : QObject(parent)
{
}

OrvColorUtilsSingleton *OrvColorUtilsSingleton::create(QQmlEngine *, QJSEngine *)
{
    // Both engine arguments are ignored and the object gets no parent, so ownership passes to
    // whoever calls create().
    return new OrvColorUtilsSingleton;
}

qreal OrvColorUtilsSingleton::hue(const QColor &color) const
{
    // The qualified name matters here and in the functions below: a plain hue(color) would find
    // this member again and recurse without end.
    return OrvColorUtils::hue(color);
}

qreal OrvColorUtilsSingleton::chroma(const QColor &color) const
{
    return OrvColorUtils::chroma(color);
}

qreal OrvColorUtilsSingleton::luma(const QColor &color) const
{
    return OrvColorUtils::luma(color);
}

QColor OrvColorUtilsSingleton::hcyColor(qreal hue, qreal chroma, qreal luma, qreal alpha) const
{
    // The parameters hide the members hue(), chroma() and luma() inside this body.
    return OrvColorUtils::hcyColor(hue, chroma, luma, alpha);
}

qreal OrvColorUtilsSingleton::contrastRatio(const QColor &color1, const QColor &color2) const
{
    return OrvColorUtils::contrastRatio(color1, color2);
}

QColor OrvColorUtilsSingleton::lighten(const QColor &color, qreal amount, qreal chromaInverseGain) const
{
    return OrvColorUtils::lighten(color, amount, chromaInverseGain);
}

QColor OrvColorUtilsSingleton::darken(const QColor &color, qreal amount, qreal chromaGain) const
{
    return OrvColorUtils::darken(color, amount, chromaGain);
}

QColor OrvColorUtilsSingleton::shade(const QColor &color, qreal lumaAmount, qreal chromaAmount) const
{
    return OrvColorUtils::shade(color, lumaAmount, chromaAmount);
}

QColor OrvColorUtilsSingleton::tint(const QColor &base, const QColor &color, qreal amount) const
{
    return OrvColorUtils::tint(base, color, amount);
}

QColor OrvColorUtilsSingleton::mix(const QColor &color1, const QColor &color2, qreal bias) const
{
    return OrvColorUtils::mix(color1, color2, bias);
}
