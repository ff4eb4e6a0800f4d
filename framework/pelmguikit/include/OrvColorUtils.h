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
// - hue(c): the hexagonal hue of the linear R, G, B as a fraction of a turn
//   in [0, 1): 0 red, 1/6 yellow, 1/3 green, 1/2 cyan, 2/3 blue, 5/6 magenta.
//   An achromatic colour (chroma 0) has hue 0.
// - hcyColor(h, c, y, a): the colour of hue h (wrapped into [0, 1)), chroma c
//   and luma y (both clamped to [0, 1]) in this HCY model. When the requested
//   chroma does not fit at that luma it is reduced to the largest chroma that
//   does, keeping hue and luma. Alpha a is clamped to [0, 1].
//   For every colour x, hcyColor(hue(x), chroma(x), luma(x)) gives x back
//   (within rounding).
// - contrastRatio(a, b): the WCAG 2 contrast ratio
//       (max(Ya, Yb) + 0.05) / (min(Ya, Yb) + 0.05),  in [1, 21].
//   Alpha is ignored.
//
// Every function that returns a colour keeps the alpha of its first colour
// argument, except mix(), which also mixes the alpha, and hcyColor(), which
// takes alpha as an argument. An invalid QColor is read as opaque black.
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

// Raises luma toward white: y' = 1 - (1 - y) * (1 - amount), amount clamped to
// [0, 1]. Chroma is divided by chromaInverseGain (values <= 0 leave it as is):
// c' = c * (1 - amount) ^ ... no: c' = c / chromaInverseGain when gain > 0.
// Keeps hue and alpha.
PELMGUIKIT_EXPORT QColor lighten(const QColor &color, qreal amount = 0.5, qreal chromaInverseGain = 1.0);
// Lowers luma toward black: y' = y * (1 - amount), amount clamped to [0, 1].
// Chroma is multiplied by chromaGain (c' = c * chromaGain, clamped).
// Keeps hue and alpha.
PELMGUIKIT_EXPORT QColor darken(const QColor &color, qreal amount = 0.5, qreal chromaGain = 1.0);
// Adds lumaAmount to luma and chromaAmount to chroma (both results clamped to
// [0, 1]); keeps hue and alpha.
PELMGUIKIT_EXPORT QColor shade(const QColor &color, qreal lumaAmount, qreal chromaAmount = 0.0);

// base tinted toward color by amount (clamped to [0, 1]): the linear-light
// mix of the two by amount, then given the luma of the straight mix of their
// lumas, y' = y(base) + (y(color) - y(base)) * amount, so that a tint keeps
// the base's brightness moving smoothly. amount 0 gives base, 1 gives color
// (in RGB). Keeps base's alpha.
PELMGUIKIT_EXPORT QColor tint(const QColor &base, const QColor &color, qreal amount = 0.3);
// Linear-light mix of the two colours, bias 0 giving color1 and 1 giving
// color2 (bias clamped to [0, 1]). Alpha is mixed linearly as well.
PELMGUIKIT_EXPORT QColor mix(const QColor &color1, const QColor &color2, qreal bias = 0.5);
}
