/*
 * Checks the colour arithmetic of OrvColorUtils, which works on linear light while QColor holds
 * sRGB-encoded channels. The measures luma, chroma and hue are first pinned to known numbers, then
 * hcyColor has to rebuild colours from them. The adjusting and mixing functions are judged largely
 * through those same measures, so a wrong measure shows up in several tests at once. Colours are
 * compared with a tolerance of one 8-bit step and plain numbers to within 1e-4. The tests change
 * no shared state and can run in any order.
 */
#include <OrvColorUtils.h>

#include <QTest>

#include <cmath>
#include <limits>

namespace
{
// Channels within one step of 8 bits: results pass through sRGB encoding.
bool sameColor(const QColor &a, const QColor &b, float tolerance = 1.0f / 255)
{
    // Alpha counts like the other channels, so colours that differ just in opacity are unequal.
    // The default tolerance is about 0.0039: 0.735357 still matches 188/255, which is 0.737255.
    return std::fabs(a.redF() - b.redF()) <= tolerance && std::fabs(a.greenF() - b.greenF()) <= tolerance
        && std::fabs(a.blueF() - b.blueF()) <= tolerance && std::fabs(a.alphaF() - b.alphaF()) <= tolerance;
}

// A macro and not a function, so that a failure returns from the test itself and reports the
// caller's line. The arguments are expanded more than once and should have no side effects.
#define COMPARE_COLOR(actual, expected) \
    QVERIFY2(sameColor(actual, expected), \
             qPrintable(QStringLiteral("%1 != %2").arg((actual).name(QColor::HexArgb), (expected).name(QColor::HexArgb))))

// The tolerance is absolute, whatever the size of the numbers. A NaN result fails, because
// comparing it with 1e-4 is false.
#define COMPARE_REAL(actual, expected) QVERIFY2(std::fabs((actual) - (expected)) < 1e-4, \
    qPrintable(QStringLiteral("%1 != %2").arg(actual).arg(expected)))

// Linear light 0.5 encoded with the sRGB curve: 1.055 * 0.5^(1/2.4) - 0.055.
constexpr float MidGrey = 0.735357f;
// The expected result wherever black and white meet halfway in linear light.
const QColor midGrey = QColor::fromRgbF(MidGrey, MidGrey, MidGrey);
}

class tst_OrvColorUtils : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void measures_data();
    void measures();
    void hcyRoundTrip_data();
    void hcyRoundTrip();
    void hcyOutOfGamut();
    void contrastRatio_data();
    void contrastRatio();
    void lightenDarkenShade();
    void tintAndMix();
    void badInput();
};

void tst_OrvColorUtils::measures_data()
{
    QTest::addColumn<QColor>("color");
    QTest::addColumn<qreal>("luma");
    QTest::addColumn<qreal>("chroma");
    QTest::addColumn<qreal>("hue");

    // Greys have no chroma and therefore no real hue; the expected value for them is 0.
    QTest::newRow("black") << QColor(Qt::black) << 0.0 << 0.0 << 0.0;
    QTest::newRow("white") << QColor(Qt::white) << 1.0 << 0.0 << 0.0;
    // Alpha does not count: transparent black measures as black.
    QTest::newRow("transparent") << QColor(Qt::transparent) << 0.0 << 0.0 << 0.0;
    QTest::newRow("invalid reads as black") << QColor() << 0.0 << 0.0 << 0.0;
    // sRGB 128 is 0.21586 in linear light.
    QTest::newRow("grey 128") << QColor(128, 128, 128) << 0.215861 << 0.0 << 0.0;
    // For full primaries, luma is the sum of the weights of the channels that are lit: yellow is
    // 0.2126 + 0.7152 = 0.9278. Hue is a fraction of a turn starting at red, so yellow at 60 of
    // 360 degrees is 1/6. Chroma is the largest linear channel minus the smallest.
    QTest::newRow("red") << QColor(Qt::red) << 0.2126 << 1.0 << 0.0;
    QTest::newRow("yellow") << QColor(Qt::yellow) << 0.9278 << 1.0 << 1.0 / 6;
    QTest::newRow("green") << QColor(0, 255, 0) << 0.7152 << 1.0 << 1.0 / 3;
    QTest::newRow("cyan") << QColor(Qt::cyan) << 0.7874 << 1.0 << 0.5;
    QTest::newRow("blue") << QColor(Qt::blue) << 0.0722 << 1.0 << 2.0 / 3;
    QTest::newRow("magenta") << QColor(Qt::magenta) << 0.2848 << 1.0 << 5.0 / 6;
    // Half-transparent dark red: linear red 0.21586, other channels 0.
    QTest::newRow("translucent dark red") << QColor(128, 0, 0, 128) << 0.2126 * 0.215861 << 0.215861 << 0.0;
    // A colour given in another colour model is measured through RGB.
    QTest::newRow("hsv blue") << QColor::fromHsv(240, 255, 255) << 0.0722 << 1.0 << 2.0 / 3;
}

void tst_OrvColorUtils::measures()
{
    QFETCH(QColor, color);
    QFETCH(qreal, luma);
    QFETCH(qreal, chroma);
    QFETCH(qreal, hue);

    COMPARE_REAL(OrvColorUtils::luma(color), luma);
    COMPARE_REAL(OrvColorUtils::chroma(color), chroma);
    COMPARE_REAL(OrvColorUtils::hue(color), hue);
}

void tst_OrvColorUtils::hcyRoundTrip_data()
{
    QTest::addColumn<QColor>("color");

    // Black and white have no chroma, so their hue must not matter. Red and magenta sit at corners
    // of the RGB cube, where the least excess chroma would be cut. The remaining rows lie at less
    // extreme places.
    QTest::newRow("black") << QColor(Qt::black);
    QTest::newRow("white") << QColor(Qt::white);
    QTest::newRow("red") << QColor(Qt::red);
    QTest::newRow("magenta") << QColor(Qt::magenta);
    QTest::newRow("selection blue") << QColor(0x3d, 0xae, 0xe9);
    QTest::newRow("dark background") << QColor(0x23, 0x26, 0x29);
    QTest::newRow("olive") << QColor(128, 128, 0);
    QTest::newRow("pink") << QColor(255, 192, 203);
}

void tst_OrvColorUtils::hcyRoundTrip()
{
    QFETCH(QColor, color);

    // Takes the colour apart into three numbers and builds it again. Magenta, for example, passes
    // through hue 5/6, chroma 1 and luma 0.2848.
    const QColor back = OrvColorUtils::hcyColor(OrvColorUtils::hue(color), OrvColorUtils::chroma(color),
                                                OrvColorUtils::luma(color));
    COMPARE_COLOR(back, color);
    // No alpha is passed above, so this pins the default to fully opaque.
    QCOMPARE(back.alphaF(), 1.0f);
}

void tst_OrvColorUtils::hcyOutOfGamut()
{
    // Chroma that does not fit at a luma is reduced; hue and luma are kept.
    COMPARE_COLOR(OrvColorUtils::hcyColor(0.3, 1.0, 0.0), QColor(Qt::black));
    // At luma 1 there is room for white alone, so the requested chroma has to fall to 0 whatever
    // the hue.
    COMPARE_COLOR(OrvColorUtils::hcyColor(0.3, 1.0, 1.0), QColor(Qt::white));
    // Full blue has a luma of just 0.0722, so reaching 0.5 needs white added. With chroma c the
    // blue channel is 0.5 + 0.9278 * c, which stays within 1 up to c of about 0.539. Red and green
    // are then about 0.461.
    const QColor paleBlue = OrvColorUtils::hcyColor(2.0 / 3, 1.0, 0.5);
    COMPARE_REAL(OrvColorUtils::luma(paleBlue), 0.5);
    COMPARE_REAL(OrvColorUtils::hue(paleBlue), 2.0 / 3);
    QVERIFY(OrvColorUtils::chroma(paleBlue) < 1.0);
    // Full red sits exactly at its own luma; the hue wraps around a turn.
    COMPARE_COLOR(OrvColorUtils::hcyColor(0.0, 1.0, 0.2126), QColor(Qt::red));
    COMPARE_COLOR(OrvColorUtils::hcyColor(1.0, 1.0, 0.2126), QColor(Qt::red));
    // A hue of -1/3 is the same as 2/3, which is blue.
    COMPARE_COLOR(OrvColorUtils::hcyColor(-1.0 / 3, 1.0, 0.0722), QColor(Qt::blue));
    // Alpha is taken as given and clamped.
    QCOMPARE(OrvColorUtils::hcyColor(0, 0, 0.5, 0.25).alpha(), 64);
    // Clamped to 1 and so stored as 255, while 0.25 in the line above is 63.75 and rounds to 64.
    QCOMPARE(OrvColorUtils::hcyColor(0, 0, 0.5, 3.0).alpha(), 255);
    // With chroma 0 the hue has no effect, and luma 0.5 becomes linear 0.5 in the three channels.
    COMPARE_COLOR(OrvColorUtils::hcyColor(0, 0, 0.5), midGrey);
}

void tst_OrvColorUtils::contrastRatio_data()
{
    QTest::addColumn<QColor>("color1");
    QTest::addColumn<QColor>("color2");
    QTest::addColumn<qreal>("ratio");

    // The ratio is (lighter luma + 0.05) / (darker luma + 0.05), here 1.05 / 0.05 = 21. The next
    // row swaps the colours and expects the same, so argument order must not matter.
    QTest::newRow("black on white") << QColor(Qt::black) << QColor(Qt::white) << 21.0;
    QTest::newRow("white on black") << QColor(Qt::white) << QColor(Qt::black) << 21.0;
    QTest::newRow("same colour") << QColor(0x3d, 0xae, 0xe9) << QColor(0x3d, 0xae, 0xe9) << 1.0;
    // The usual minimum for body text: #777 on white is just under 4.5.
    QTest::newRow("#777 on white") << QColor(0x77, 0x77, 0x77) << QColor(Qt::white) << 1.05 / (0.184475 + 0.05);
    QTest::newRow("transparent counts as black") << QColor(Qt::transparent) << QColor(Qt::white) << 21.0;
    // Red's luma of 0.2126 plus 0.05 gives 0.2626, for a ratio of about 5.25.
    QTest::newRow("red on black") << QColor(Qt::red) << QColor(Qt::black) << 0.2626 / 0.05;
}

void tst_OrvColorUtils::contrastRatio()
{
    QFETCH(QColor, color1);
    QFETCH(QColor, color2);
    QFETCH(qreal, ratio);

    COMPARE_REAL(OrvColorUtils::contrastRatio(color1, color2), ratio);
}

void tst_OrvColorUtils::lightenDarkenShade()
{
    const QColor blue(0x3d, 0xae, 0xe9);

    // Amount 0 changes nothing, 1 goes all the way; 0.5 halves the distance.
    COMPARE_COLOR(OrvColorUtils::lighten(blue, 0.0), blue);
    COMPARE_COLOR(OrvColorUtils::lighten(blue, 1.0), QColor(Qt::white));
    // Called without an amount, so this also pins the default to 0.5: black moves halfway to white
    // in linear light.
    COMPARE_COLOR(OrvColorUtils::lighten(Qt::black), midGrey);
    // Lightening shrinks the distance to white. The blue has a luma of about 0.371, so half of the
    // remaining 0.629 is left and the result is about 0.686.
    COMPARE_REAL(OrvColorUtils::luma(OrvColorUtils::lighten(blue, 0.5)),
                 1.0 - (1.0 - OrvColorUtils::luma(blue)) * 0.5);
    COMPARE_COLOR(OrvColorUtils::darken(blue, 0.0), blue);
    COMPARE_COLOR(OrvColorUtils::darken(blue, 1.0), QColor(Qt::black));
    COMPARE_COLOR(OrvColorUtils::darken(Qt::white), midGrey);
    // Darkening scales luma towards 0: about 0.371 * 0.75 = 0.279.
    COMPARE_REAL(OrvColorUtils::luma(OrvColorUtils::darken(blue, 0.25)), OrvColorUtils::luma(blue) * 0.75);
    // Hue is kept; the gains scale chroma (a lighter colour may hold less of it).
    COMPARE_REAL(OrvColorUtils::hue(OrvColorUtils::darken(blue, 0.3)), OrvColorUtils::hue(blue));
    COMPARE_REAL(OrvColorUtils::chroma(OrvColorUtils::darken(blue, 0.0, 0.5)), OrvColorUtils::chroma(blue) * 0.5);
    // lighten divides chroma by its gain where darken multiplies, so 2.0 here has the same effect
    // as 0.5 above.
    COMPARE_REAL(OrvColorUtils::chroma(OrvColorUtils::lighten(blue, 0.0, 2.0)), OrvColorUtils::chroma(blue) * 0.5);
    // A gain of 0 removes the colour but not the brightness, leaving the grey of equal luma.
    COMPARE_COLOR(OrvColorUtils::darken(blue, 0.0, 0.0),
                  OrvColorUtils::hcyColor(0, 0, OrvColorUtils::luma(blue)));

    COMPARE_COLOR(OrvColorUtils::shade(Qt::black, 0.5), midGrey);
    // shade adds its amount to luma instead of scaling it: about 0.371 - 0.1 = 0.271.
    COMPARE_REAL(OrvColorUtils::luma(OrvColorUtils::shade(blue, -0.1)), OrvColorUtils::luma(blue) - 0.1);
    // The sum would be about 2.37, so luma is clamped to 1 and the result is white.
    COMPARE_COLOR(OrvColorUtils::shade(blue, 2.0), QColor(Qt::white));
    // The third argument is added to chroma, not multiplied. A gain could not give a grey any
    // chroma.
    COMPARE_REAL(OrvColorUtils::chroma(OrvColorUtils::shade(midGrey, 0.0, 0.2)), 0.2);

    // The colour's alpha survives, also for a fully transparent one.
    const QColor translucent(0x3d, 0xae, 0xe9, 64);
    QCOMPARE(OrvColorUtils::lighten(translucent).alpha(), 64);
    QCOMPARE(OrvColorUtils::darken(translucent).alpha(), 64);
    QCOMPARE(OrvColorUtils::shade(translucent, 0.1).alpha(), 64);
    QCOMPARE(OrvColorUtils::lighten(Qt::transparent).alpha(), 0);
}

void tst_OrvColorUtils::tintAndMix()
{
    const QColor background(0xef, 0xf0, 0xf1);
    const QColor highlight(0x3d, 0xae, 0xe9);

    COMPARE_COLOR(OrvColorUtils::tint(background, highlight, 0.0), background);
    COMPARE_COLOR(OrvColorUtils::tint(background, highlight, 1.0), highlight);
    // Luma is linear in linear light: a tint moves it by the same fraction.
    const qreal y0 = OrvColorUtils::luma(background);
    const qreal y1 = OrvColorUtils::luma(highlight);
    // Luma goes from about 0.870 towards 0.371, so 0.4 of the way is about 0.671.
    COMPARE_REAL(OrvColorUtils::luma(OrvColorUtils::tint(background, highlight, 0.4)), y0 + (y1 - y0) * 0.4);
    // Pins the default tint amount to 0.3.
    COMPARE_COLOR(OrvColorUtils::tint(background, highlight), OrvColorUtils::tint(background, highlight, 0.3));
    // The base's alpha is kept, the tint colour's is not used.
    QCOMPARE(OrvColorUtils::tint(QColor(0, 0, 0, 0), Qt::white, 1.0), QColor(255, 255, 255, 0));

    // Pins the default bias to 0.5 and the mixing to linear light; averaging the encoded channels
    // would give 0.5 instead of 0.735.
    COMPARE_COLOR(OrvColorUtils::mix(Qt::black, Qt::white), midGrey);
    COMPARE_COLOR(OrvColorUtils::mix(Qt::black, Qt::white, 0.0), QColor(Qt::black));
    COMPARE_COLOR(OrvColorUtils::mix(Qt::black, Qt::white, 1.0), QColor(Qt::white));
    // Red and blue are each halved in linear light and then encoded, while green stays 0.
    COMPARE_COLOR(OrvColorUtils::mix(Qt::red, Qt::blue), QColor::fromRgbF(MidGrey, 0, MidGrey));
    // Bias out of range is clamped; alpha is mixed too.
    COMPARE_COLOR(OrvColorUtils::mix(Qt::black, Qt::white, 7.0), QColor(Qt::white));
    // Channels are mixed without weighting them by alpha: the black behind Qt::transparent still
    // pulls white down to mid grey, and alpha becomes (0 + 1) / 2.
    COMPARE_COLOR(OrvColorUtils::mix(Qt::transparent, Qt::white),
                  QColor::fromRgbF(MidGrey, MidGrey, MidGrey, 0.5f));
}

void tst_OrvColorUtils::badInput()
{
    // NaN and infinities never leak into a colour.
    const qreal nan = std::numeric_limits<qreal>::quiet_NaN();
    const qreal inf = std::numeric_limits<qreal>::infinity();
    // NaN counts as 0 in the four arguments, alpha included, so the result is transparent black
    // and not the opaque default.
    COMPARE_COLOR(OrvColorUtils::hcyColor(nan, nan, nan, nan), QColor(0, 0, 0, 0));
    // An infinite hue also falls back to 0, which at this chroma and luma is red.
    COMPARE_COLOR(OrvColorUtils::hcyColor(inf, 1.0, 0.2126), QColor(Qt::red));
    COMPARE_COLOR(OrvColorUtils::lighten(Qt::black, nan, nan), QColor(Qt::black));
    // The unusable amount must leave the luma alone. White has no chroma, so the infinite gain has
    // nothing to scale.
    COMPARE_COLOR(OrvColorUtils::darken(Qt::white, -inf, inf), QColor(Qt::white));
    COMPARE_COLOR(OrvColorUtils::shade(midGrey, nan, nan), midGrey);
    // A NaN bias acts as 0 and returns the first colour; it does not fall back to the default of
    // 0.5.
    COMPARE_COLOR(OrvColorUtils::mix(Qt::black, Qt::white, nan), QColor(Qt::black));
    QVERIFY(OrvColorUtils::lighten(QColor()).isValid());
    // An invalid colour takes part as opaque black, in line with how the measures read it.
    COMPARE_COLOR(OrvColorUtils::mix(QColor(), Qt::white, 0.0), QColor(Qt::black));
}

// QColor arithmetic needs no GUI application, so the test runs with a core application and no
// display.
QTEST_GUILESS_MAIN(tst_OrvColorUtils)

#include "tst_orvcolorutils.moc"
