// Colour arithmetic shared by the style's modules and its platform plug-in.
//
// Colour model
// ------------
// All arithmetic works on the red, green and blue channels of a colour in
// linear light: each sRGB channel c in [0, 1] is decoded with the sRGB
// transfer curve
//     lin(c) = c / 12.92                      for c <= 0.04045
//     lin(c) = ((c + 0.055) / 1.055) ^ 2.4    otherwise
// and encoded back with its inverse. Results are clamped to the sRGB gamut.
//
// - luma(c): the relative luminance of WCAG 2 (Rec. 709 weights),
//       Y = 0.2126 R + 0.7152 G + 0.0722 B     (linear R, G, B), in [0, 1].
// - chroma(c): max(R, G, B) - min(R, G, B) in linear light, in [0, 1].
// - hue(c): the hexagonal hue of the linear R, G, B as a fraction of a turn,
//   in [0, 1): 0 red, 1/6 yellow, 1/3 green, 1/2 cyan, 2/3 blue, 5/6 magenta.
//   A grey (chroma 0) has hue 0.
// - hcyColor(h, c, y, a): the colour of hue h (wrapped into [0, 1)), chroma c
//   and luma y (both clamped to [0, 1]) in this model. When chroma c does not
//   fit at luma y it is reduced to the largest chroma that does, keeping hue
//   and luma. Alpha a is clamped to [0, 1].
//   For every colour x, hcyColor(hue(x), chroma(x), luma(x)) gives x back
//   within rounding.
// - contrastRatio(a, b): the WCAG 2 contrast ratio
//       (max(Ya, Yb) + 0.05) / (min(Ya, Yb) + 0.05), in [1, 21].
//   Alpha is ignored.
//
// Functions that return a colour keep the alpha of their first colour, except
// mix(), which mixes the alphas too, and hcyColor(), which takes alpha as an
// argument. An invalid QColor reads as opaque black; a NaN argument reads as 0.
#pragma once

#include <QtCore/qglobal.h>
#include <QtGui/QColor>

#if defined(PELMGUIKIT_LIBRARY)
#  define PELMGUIKIT_EXPORT Q_DECL_EXPORT
#else
#  define PELMGUIKIT_EXPORT Q_DECL_IMPORT
#endif

namespace OrvColorUtils
{
// Hue as a fraction of a turn, [0, 1); 0 for greys.
PELMGUIKIT_EXPORT qreal hue(const QColor &color);
// Linear-light chroma, [0, 1].
PELMGUIKIT_EXPORT qreal chroma(const QColor &color);
// Relative luminance (WCAG 2), [0, 1].
PELMGUIKIT_EXPORT qreal luma(const QColor &color);
// The colour of the given hue, chroma and luma (see above).
PELMGUIKIT_EXPORT QColor hcyColor(qreal hue, qreal chroma, qreal luma, qreal alpha = 1.0);

// WCAG 2 contrast ratio of the two colours, [1, 21].
PELMGUIKIT_EXPORT qreal contrastRatio(const QColor &color1, const QColor &color2);

// Moves luma toward white by amount (clamped to [0, 1]):
//     y' = 1 - (1 - y) * (1 - amount),
// and divides chroma by chromaInverseGain (c' = c / gain, clamped; a gain of
// 0 or less leaves chroma as it is). Keeps hue and alpha.
// lighten(c, 0) is c, lighten(c, 1) is white.
PELMGUIKIT_EXPORT QColor lighten(const QColor &color, qreal amount = 0.5, qreal chromaInverseGain = 1.0);
// Moves luma toward black by amount (clamped to [0, 1]):
//     y' = y * (1 - amount),
// and multiplies chroma by chromaGain (c' = c * gain, clamped to [0, 1]).
// Keeps hue and alpha. darken(c, 0) is c, darken(c, 1) is black.
PELMGUIKIT_EXPORT QColor darken(const QColor &color, qreal amount = 0.5, qreal chromaGain = 1.0);
// Adds lumaAmount to luma and chromaAmount to chroma (each result clamped to
// [0, 1]); keeps hue and alpha.
PELMGUIKIT_EXPORT QColor shade(const QColor &color, qreal lumaAmount, qreal chromaAmount = 0.0);

// base tinted toward color by amount (clamped to [0, 1]): the linear-light
// mix (1 - amount) * base + amount * color of the red, green and blue
// channels, so luma moves linearly from base's to color's. Keeps base's alpha.
// tint(b, c, 0) is b; tint(b, c, 1) is c with b's alpha.
PELMGUIKIT_EXPORT QColor tint(const QColor &base, const QColor &color, qreal amount = 0.3);
// Linear-light mix (1 - bias) * color1 + bias * color2 (bias clamped to
// [0, 1]); alpha is mixed linearly as well.
PELMGUIKIT_EXPORT QColor mix(const QColor &color1, const QColor &color2, qreal bias = 0.5);
}
