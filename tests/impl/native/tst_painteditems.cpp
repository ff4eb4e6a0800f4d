/*
 * Checks two painted items, a symbol and a dial, by painting them into an image in memory, without
 * a window. The tests build an item from a QML snippet through create() and reach it by property
 * name, so they need no header of its class. render() then runs the item's paint(), and the
 * picture is compared bit for bit with one drawn here from the hand-worked coordinates of the data
 * rows, or probed at chosen pixels. Input that has nothing to show must leave the image blank, and
 * signal spies count the change notifications.
 */
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPainter>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickPaintedItem>
#include <QSignalSpy>
#include <QTest>

#include <cmath>
#include <memory>

using namespace Qt::StringLiterals;

namespace
{
// The symbolType of an item that sets none. symbolPenWidth() checks that and later writes the
// value back to clear the symbol.
constexpr int PaintedSymbolNone = 65535;

QImage blankImage(const QSize &size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised memory; without the fill, the blank checks and the image
    // comparisons would depend on chance.
    image.fill(Qt::transparent);
    return image;
}

// The painter is handed over in its default state, so the antialiasing the expected images use has
// to be switched on by paint() itself. The canvas is independent of the item's size: an item of
// zero size still gets pixels on which a stray stroke would show.
QImage render(QQuickPaintedItem *item, const QSize &canvas)
{
    QImage image = blankImage(canvas);
    QPainter painter(&image);
    item->paint(&painter);
    return image;
}

// Antialiased edges blend a little of the neighbouring pen in.
bool near(const QColor &actual, const QColor &expected)
{
    constexpr int tolerance = 8;
    return std::abs(actual.red() - expected.red()) <= tolerance
        && std::abs(actual.green() - expected.green()) <= tolerance
        && std::abs(actual.blue() - expected.blue()) <= tolerance
        && std::abs(actual.alpha() - expected.alpha()) <= tolerance;
}

// One faintly tinted pixel is enough to make this false, as the images are compared whole.
bool isBlank(const QImage &image)
{
    return image == blankImage(image.size());
}

// The match is exact, so a pixel that an antialiased edge covers in part does not count. A colour
// is found where a stroke covers a pixel fully.
bool containsColor(const QImage &image, const QColor &color)
{
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixelColor(x, y) == color)
                return true;
        }
    }
    return false;
}

// The symbol's width from a font height: even height, down to a multiple of
// 6, two thirds of it.
qreal symbolWidth(qreal fontHeight)
{
    // Adding the remainder rounds a whole odd height up: 17 becomes 18, and two thirds of that is
    // 12. A fraction is not evened out: 19.5 gets 1.5 added and becomes 21, the next step takes it
    // down to 18, and the width is 12 again.
    qreal s = fontHeight + std::fmod(fontHeight, 2.0);
    s -= std::fmod(s, 6.0);
    return s - s / 3;
}
} // namespace

// QTest runs the private slots as tests; a slot ending in _data fills the rows for the slot it is
// named after.
class tst_PaintedItems : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void symbol_data();
    void symbol();
    void symbolPaintsNothing_data();
    void symbolPaintsNothing();
    void symbolPenWidth();
    void symbolColor();
    void symbolImplicitSize();

    void dial_data();
    void dial();
    void dialDirection();
    void dialPaintsNothing_data();
    void dialPaintsNothing();
    void dialNotches();

private:
    std::unique_ptr<QQuickPaintedItem> create(const QString &qml);

    // Outlives the items, which the tests hold in local pointers and drop on return.
    QQmlEngine m_engine;
};

// Puts the imports in front, so a test passes just the item itself. The result is null, with the
// component's errors logged, if the snippet does not compile or its root is not a painted item;
// callers check it with QVERIFY before use. The caller owns the item.
std::unique_ptr<QQuickPaintedItem> tst_PaintedItems::create(const QString &qml)
{
    QQmlComponent component(&m_engine);
    component.setData((u"import QtQuick\nimport org.orvik.tamsel.impl as Impl\n"_s + qml).toUtf8(),
                      QUrl(u"qrc:/tst_painteditems.qml"_s));
    std::unique_ptr<QQuickPaintedItem> item(qobject_cast<QQuickPaintedItem *>(component.create()));
    if (!item)
        qWarning() << component.errors();
    return item;
}

// The box is what remains after one pen width is taken off every side, and the points are relative
// to shift, not to the item's corner. For the check mark, 14 - 2 * 2 = 10, the stroke starts half
// a pen in at x = 1 and ends at 10 - 1 = 9.
void tst_PaintedItems::symbol_data()
{
    QTest::addColumn<QString>("symbol");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<qreal>("penWidth");
    QTest::addColumn<QPointF>("shift");
    QTest::addColumn<QPointF>("p1");
    QTest::addColumn<QPointF>("p2");
    QTest::addColumn<QPointF>("p3");

    // 14 x 14 with a pen of 2: a 10 x 10 box, half pen 1.
    QTest::newRow("check mark") << u"Checkmark"_s << QSize(14, 14) << 2.0 << QPointF(2, 2) << QPointF(1, 6)
                                << QPointF(10.0 / 3, 10 / 1.2) << QPointF(9, 1 + 10.0 / 6);
    // Ten more pixels of width stretch just the x values: the box is 24 - 4 = 20 wide, so the low
    // point moves to 20 / 3 and the end to 20 - 1 = 19. The y values stay.
    QTest::newRow("check mark, wide") << u"Checkmark"_s << QSize(24, 14) << 2.0 << QPointF(2, 2) << QPointF(1, 6)
                                      << QPointF(20.0 / 3, 10 / 1.2) << QPointF(19, 1 + 10.0 / 6);
    // Arrows use a pen of 1.001: 10 x 10 leaves a box of 7.998, half pen 0.5005.
    QTest::newRow("down arrow") << u"DownArrow"_s << QSize(10, 10) << 1.001 << QPointF(1.001, 1.5015)
                                << QPointF(-0.5005, 1.9995) << QPointF(3.999, 6.499) << QPointF(8.4985, 1.9995);
    // 12 x 12: a box of 9.998.
    QTest::newRow("up arrow") << u"UpArrow"_s << QSize(12, 12) << 1.001 << QPointF(1.001, 1.5015)
                              << QPointF(-0.5005, 7.4985) << QPointF(4.999, 1.999) << QPointF(10.4985, 7.4985);
    // The box is again 9.998. The tip lies a quarter in, 9.998 / 4 = 2.4995, at half the height,
    // 4.999; the ends are inset by half a pen, at 0.5005 and 9.998 - 0.5005 = 9.4975.
    QTest::newRow("left arrow") << u"LeftArrow"_s << QSize(12, 12) << 1.001 << QPointF(1.001, 1.001)
                                << QPointF(9.998 / 1.5 - 0.5005, 0.5005) << QPointF(2.4995, 4.999)
                                << QPointF(9.998 / 1.5 - 0.5005, 9.4975);
    // Not the mirror of the left arrow: no inset at its ends.
    QTest::newRow("right arrow") << u"RightArrow"_s << QSize(12, 12) << 1.001 << QPointF(1.001, 1.001)
                                 << QPointF(9.998 / 3, 0) << QPointF(7.4985, 4.999) << QPointF(9.998 / 3, 9.998);
}

void tst_PaintedItems::symbol()
{
    QFETCH(QString, symbol);
    QFETCH(QSize, size);
    QFETCH(qreal, penWidth);
    QFETCH(QPointF, shift);
    QFETCH(QPointF, p1);
    QFETCH(QPointF, p2);
    QFETCH(QPointF, p3);

    auto item = create(u"Impl.PaintedSymbol { symbolType: Impl.PaintedSymbol.%1; color: \"#1d99f3\"; width: %2; height: %3 }"_s
                           .arg(symbol).arg(size.width()).arg(size.height()));
    QVERIFY(item);
    QCOMPARE(item->property("penWidth").toReal(), penWidth);

    QImage expected = blankImage(size);
    {
        // The painter lives in its own block so that it has finished with the image before the
        // comparison. Cap, join and render hint all shape the edge pixels and must agree with what
        // the item uses.
        QPainter painter(&expected);
        painter.translate(shift);
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(QBrush(QColor(0x1d, 0x99, 0xf3)), penWidth, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        painter.setRenderHint(QPainter::Antialiasing);
        const QPointF points[] = {p1, p2, p3};
        painter.drawPolyline(points, 3);
    }
    // Guards the comparison below: if the expected image were empty, an item that paints nothing
    // would pass.
    QVERIFY(!isBlank(expected));
    QCOMPARE(render(item.get(), size), expected);
}

void tst_PaintedItems::symbolPaintsNothing_data()
{
    QTest::addColumn<QString>("properties");
    QTest::addColumn<qreal>("penWidth");

    QTest::newRow("no symbol") << u"width: 14; height: 14"_s << 1.001;
    QTest::newRow("past the last symbol") << u"width: 14; height: 14; symbolType: Impl.PaintedSymbol.NSymbolTypes"_s
                                          << 1.001;
    QTest::newRow("unknown symbol") << u"width: 14; height: 14; property int unknown: 42; symbolType: unknown"_s << 1.001;
    // Exactly two pen widths wide: an empty box. The width is still that of the symbol.
    QTest::newRow("box of zero width") << u"width: 4; height: 14; symbolType: Impl.PaintedSymbol.Checkmark"_s << 2.0;
    // With no size at all the pen width is still 2.0, so it depends on the symbol and not on the
    // room for it.
    QTest::newRow("zero size") << u"width: 0; height: 0; symbolType: Impl.PaintedSymbol.Checkmark"_s << 2.0;
    QTest::newRow("negative height") << u"width: 14; height: -14; symbolType: Impl.PaintedSymbol.DownArrow"_s << 1.001;
}

void tst_PaintedItems::symbolPaintsNothing()
{
    QFETCH(QString, properties);
    QFETCH(qreal, penWidth);

    // The opaque colour makes any stroke visible, so a blank image means that nothing was drawn.
    auto item = create(u"Impl.PaintedSymbol { color: \"black\"; %1 }"_s.arg(properties));
    QVERIFY(item);
    QVERIFY(isBlank(render(item.get(), QSize(16, 16))));
    QCOMPARE(item->property("penWidth").toReal(), penWidth);
}

void tst_PaintedItems::symbolPenWidth()
{
    auto item = create(u"Impl.PaintedSymbol { width: 14; height: 14 }"_s);
    QVERIFY(item);
    QCOMPARE(item->property("symbolType").toInt(), PaintedSymbolNone);
    QCOMPARE(item->property("penWidth").toReal(), 1.001);
    // The spies are attached after creation, so the counts below start from 0 and cover just the
    // changes made here.
    QSignalSpy penWidth(item.get(), SIGNAL(penWidthChanged()));
    QSignalSpy symbolType(item.get(), SIGNAL(symbolTypeChanged()));

    // The width follows the symbol at once, before any paint, so that a
    // binding on it settles on the GUI thread.
    item->setProperty("symbolType", 0);
    QCOMPARE(symbolType.count(), 1);
    QCOMPARE(item->property("penWidth").toReal(), 2.0);
    QCOMPARE(penWidth.count(), 1);
    // Painting must not announce the width again; the count stays at 1.
    render(item.get(), QSize(14, 14));
    QCOMPARE(penWidth.count(), 1);

    // Symbols 4 and 1 share the width 1.001. Going from 0 to 4 changes it and is told, going from
    // 4 to 1 is not. Setting 1 twice is one change of symbol, which makes three in all: 0, 4, 1.
    item->setProperty("symbolType", 4);
    QCOMPARE(item->property("penWidth").toReal(), 1.001);
    QCOMPARE(penWidth.count(), 2);
    item->setProperty("symbolType", 1);
    QCOMPARE(penWidth.count(), 2);
    item->setProperty("symbolType", 1);
    QCOMPARE(symbolType.count(), 3);
    // No symbol keeps the last width.
    item->setProperty("symbolType", PaintedSymbolNone);
    QCOMPARE(item->property("penWidth").toReal(), 1.001);
    QCOMPARE(penWidth.count(), 2);
}

void tst_PaintedItems::symbolColor()
{
    auto item = create(u"Impl.PaintedSymbol { width: 14; height: 14; symbolType: Impl.PaintedSymbol.Checkmark; color: \"red\" }"_s);
    QVERIFY(item);
    QSignalSpy color(item.get(), SIGNAL(colorChanged()));
    // Writing the colour the item already has must stay silent.
    item->setProperty("color", QColor(Qt::red));
    QCOMPARE(color.count(), 0);
    item->setProperty("color", QColor(Qt::blue));
    QCOMPARE(color.count(), 1);
    const QImage image = render(item.get(), QSize(14, 14));
    // The pen of 2 is wide enough to cover some pixels fully, which the exact colour match needs.
    QVERIFY(containsColor(image, QColor(Qt::blue)));
    QVERIFY(!containsColor(image, QColor(Qt::red)));
}

void tst_PaintedItems::symbolImplicitSize()
{
    // The worked cases of the symbol width.
    QCOMPARE(symbolWidth(16), 8.0);
    QCOMPARE(symbolWidth(17), 12.0);
    QCOMPARE(symbolWidth(19.5), 12.0);
    QCOMPARE(symbolWidth(25), 16.0);

    const QFont original = QGuiApplication::font();
    for (int pixelSize : {9, 12, 15, 21}) {
        QFont font = original;
        font.setPixelSize(pixelSize);
        // The font has to be in place before the item is created, since the item takes its
        // implicit size from it then.
        QGuiApplication::setFont(font);
        // Keeps measuring the font at this size, also after the local font is doubled below.
        const QFontMetricsF metrics(font);
        auto item = create(u"Impl.PaintedSymbol {}"_s);
        QVERIFY(item);
        QCOMPARE(item->implicitHeight(), metrics.height());
        QCOMPARE(item->implicitWidth(), symbolWidth(metrics.height()));
        QCOMPARE(item->baselineOffset(), metrics.ascent());

        // Fixed at construction: a later font change only repaints.
        font.setPixelSize(pixelSize * 2);
        QGuiApplication::setFont(font);
        QCOMPARE(item->implicitHeight(), metrics.height());
    }
    // The font belongs to the whole application, so it is put back for the tests that follow.
    QGuiApplication::setFont(original);
}

// The angle runs from -140 to 140, and the span is -(angle + 140) * 16, in the sixteenths of a
// degree that drawArc() takes, negative for clockwise. Angle 0 gives -140 * 16 = -2240. The square
// is the shorter side less the groove, as the pen is centred on the arc: 100 - 6 = 94, starting at
// 3.
void tst_PaintedItems::dial_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<qreal>("groove");
    QTest::addColumn<qreal>("angle");
    QTest::addColumn<QRectF>("square");
    QTest::addColumn<int>("span");

    QTest::newRow("square, to the top") << QSize(100, 100) << 6.0 << 0.0 << QRectF(3, 3, 94, 94) << -2240;
    // Centred in a wide item, inset by half the groove.
    QTest::newRow("wide, full") << QSize(120, 80) << 4.0 << 140.0 << QRectF(22, 2, 76, 76) << -4480;
    // -2240.48 truncates toward zero.
    QTest::newRow("fraction of a degree") << QSize(100, 100) << 6.0 << 0.03 << QRectF(3, 3, 94, 94) << -2240;
    QTest::newRow("minimum") << QSize(100, 100) << 6.0 << -140.0 << QRectF(3, 3, 94, 94) << 0;
    // Below the minimum the value runs counter-clockwise into the gap.
    QTest::newRow("below minimum") << QSize(100, 100) << 6.0 << -160.0 << QRectF(3, 3, 94, 94) << 320;
    // The angle is not clamped: (170 + 140) * 16 = 4960 goes past the 4480 of the full groove.
    QTest::newRow("past maximum") << QSize(100, 100) << 6.0 << 170.0 << QRectF(3, 3, 94, 94) << -4960;
    // A groove of 2 leaves the inner pens at 0: the painter's cosmetic pen.
    QTest::newRow("thin groove") << QSize(60, 60) << 2.0 << 30.0 << QRectF(1, 1, 58, 58) << -2720;
}

void tst_PaintedItems::dial()
{
    QFETCH(QSize, size);
    QFETCH(qreal, groove);
    QFETCH(qreal, angle);
    QFETCH(QRectF, square);
    QFETCH(int, span);

    // Qt::green is the full green that QML calls "lime"; "green" in QML is a darker shade and
    // would not match.
    const QColor grooveBorder(Qt::red), grooveFill(Qt::green), valueBorder(Qt::blue), valueFill(Qt::yellow);
    auto item = create(u"Impl.TamselDial { width: %1; height: %2; grooveThickness: %3; angle: %4;"
                       u"backgroundBorderColor: \"red\"; backgroundColor: \"lime\";"
                       u"fillBorderColor: \"blue\"; fillColor: \"yellow\" }"_s
                           .arg(size.width()).arg(size.height()).arg(groove).arg(angle));
    QVERIFY(item);

    QImage expected = blankImage(size);
    {
        QPainter painter(&expected);
        const auto pen = [](const QColor &color, qreal width) {
            return QPen(QBrush(color), width, Qt::SolidLine, Qt::RoundCap, Qt::BevelJoin);
        };
        painter.setRenderHint(QPainter::Antialiasing);
        // Angles count from three o'clock, so -130 degrees is at the lower left, and 280 degrees
        // clockwise from there leave a gap of 80 at the bottom. Each arc is drawn twice, the
        // second time 2 thinner, which leaves a border of 1 on either side.
        painter.setPen(pen(grooveBorder, groove));
        painter.drawArc(square, -130 * 16, -280 * 16);
        painter.setPen(pen(grooveFill, groove - 2));
        painter.drawArc(square, -130 * 16, -280 * 16);
        // At the minimum no value arc is expected, not even a dot from the round cap.
        if (span != 0) {
            painter.setPen(pen(valueBorder, groove));
            painter.drawArc(square, -130 * 16, span);
            painter.setPen(pen(valueFill, groove - 2));
            painter.drawArc(square, -130 * 16, span);
        }
    }
    const QImage actual = render(item.get(), size);
    QCOMPARE(actual, expected);
    QCOMPARE(containsColor(actual, valueFill), span != 0);
}

void tst_PaintedItems::dialDirection()
{
    // At 0 degrees the value runs from the lower left over the left side up
    // to twelve o'clock; the right side shows the bare groove, the bottom is open.
    auto item = create(u"Impl.TamselDial { width: 100; height: 100; grooveThickness: 6; angle: 0;"
                       u"backgroundBorderColor: \"red\"; backgroundColor: \"lime\";"
                       u"fillBorderColor: \"blue\"; fillColor: \"yellow\" }"_s);
    QVERIFY(item);
    const QImage image = render(item.get(), QSize(100, 100));
    // The groove is 6 wide around x = 3, so it covers 0 to 6: column 3 lies in the fill and column
    // 0 in the border. The right side mirrors this with columns 96 and 99.
    QVERIFY(near(image.pixelColor(3, 49), QColor(Qt::yellow)));
    QVERIFY(near(image.pixelColor(0, 49), QColor(Qt::blue)));
    QVERIFY(near(image.pixelColor(49, 3), QColor(Qt::yellow)));
    QVERIFY(near(image.pixelColor(96, 49), QColor(Qt::green)));
    QVERIFY(near(image.pixelColor(99, 49), QColor(Qt::red)));
    QVERIFY(near(image.pixelColor(49, 96), QColor(Qt::transparent)));
    QVERIFY(near(image.pixelColor(49, 49), QColor(Qt::transparent)));
}

void tst_PaintedItems::dialPaintsNothing_data()
{
    QTest::addColumn<QString>("properties");

    QTest::newRow("defaults") << u"width: 100; height: 100"_s;
    // These rows have no room for the arc or no usable pen. In the last one the square would have
    // a side of 5 - 6 = -1.
    QTest::newRow("zero width") << u"width: 0; height: 100; grooveThickness: 6"_s;
    QTest::newRow("negative height") << u"width: 100; height: -100; grooveThickness: 6"_s;
    QTest::newRow("negative groove") << u"width: 100; height: 100; grooveThickness: -6"_s;
    QTest::newRow("groove wider than item") << u"width: 5; height: 100; grooveThickness: 6"_s;
}

void tst_PaintedItems::dialPaintsNothing()
{
    QFETCH(QString, properties);

    // Strong colours and an angle with a span of 140 degrees, so that anything drawn by mistake
    // would show.
    auto item = create(u"Impl.TamselDial { backgroundBorderColor: \"red\"; backgroundColor: \"lime\";"
                       u"fillBorderColor: \"blue\"; fillColor: \"yellow\"; angle: 0; %1 }"_s.arg(properties));
    QVERIFY(item);
    QVERIFY(isBlank(render(item.get(), QSize(100, 100))));
}

void tst_PaintedItems::dialNotches()
{
    auto item = create(u"Impl.TamselDial { width: 100; height: 100; grooveThickness: 6; angle: 30;"
                       u"backgroundBorderColor: \"red\"; backgroundColor: \"lime\" }"_s);
    QVERIFY(item);
    QCOMPARE(item->property("angle").toReal(), 30.0);
    // Taken before the notches are switched on, as the reference for the unchanged picture.
    const QImage before = render(item.get(), QSize(100, 100));

    QSignalSpy notches(item.get(), SIGNAL(notchesVisibleChanged()));
    QSignalSpy angle(item.get(), SIGNAL(angleChanged()));
    item->setProperty("notchesVisible", true);
    QCOMPARE(notches.count(), 1);
    item->setProperty("notchesVisible", true);
    QCOMPARE(notches.count(), 1);
    // Stored and notified, but not painted.
    QCOMPARE(render(item.get(), QSize(100, 100)), before);
    item->setProperty("angle", 30.0);
    QCOMPARE(angle.count(), 0);
}

// Fonts and Quick items need a GUI application, which this main creates.
QTEST_MAIN(tst_PaintedItems)

#include "tst_painteditems.moc"
