/*
 * Checks the units made by the plug-in's factory: how four durations come from a base duration and
 * an animation factor in the configuration, when a change to the files is picked up, and that the
 * grid unit is even. The long duration is base times factor, rounded and kept in range; the others
 * are that value shifted, by two and one to the right and one to the left. Each test function or
 * data row starts with cleared locations and a new parent, so the files it writes are its whole
 * configuration.
 */
#include "platformtest.h"

#include <Tapestra/Platform/units.h>

#include <QFont>
#include <QGuiApplication>
#include <QSignalSpy>

#include <memory>

using namespace Tapestra::Platform;

namespace {

using Durations = QList<int>;

// In ascending order, which the expected lists below rely on.
Durations durations(const Units *units)
{
    return {units->veryShortDuration(), units->shortDuration(), units->longDuration(), units->veryLongDuration()};
}

QString globals()
{
    return PlatformTest::configFile(QStringLiteral("orvikglobals"));
}

QString corvanarc()
{
    return PlatformTest::configFile(QStringLiteral("corvanarc"));
}

// The file is named after the running application. Without a name set, Qt uses that of the
// executable.
QString appConfig()
{
    return PlatformTest::configFile(QCoreApplication::applicationName() + QStringLiteral("rc"));
}

} // namespace

class TestUnits : public QObject
{
    Q_OBJECT

private:
    // Fetched once and shared by all tests; not owned here.
    PlatformPluginFactory *m_factory = nullptr;

    // Owns the units a test creates. Resetting it in cleanup() destroys them before the next
    // init() clears the files.
    std::unique_ptr<QObject> m_parent;

    Units *units()
    {
        return m_factory->createUnits(m_parent.get());
    }

private Q_SLOTS:
    void initTestCase()
    {
        m_factory = PlatformTest::factory();
        QVERIFY(m_factory);
    }

    void init()
    {
        PlatformTest::clearLocations();
        m_parent = std::make_unique<QObject>();
    }

    void cleanup()
    {
        m_parent.reset();
    }

    void durationsFromConfiguration_data()
    {
        QTest::addColumn<QByteArray>("factor"); // empty: no such key
        QTest::addColumn<QByteArray>("base");
        QTest::addColumn<Durations>("expected");

        // Base 200 and factor 1 apply where a key is missing: 200 >> 2 = 50, 200 >> 1 = 100, 200
        // << 1 = 400.
        QTest::newRow("defaults") << QByteArray() << QByteArray() << Durations{50, 100, 200, 400};
        QTest::newRow("half") << QByteArray("0.5") << QByteArray() << Durations{25, 50, 100, 200};
        QTest::newRow("odd base") << QByteArray("1.0") << QByteArray("201") << Durations{50, 100, 201, 402};
        // The long duration never falls below 1, so no animation reads as 1 >> 2 = 0, 1 >> 1 = 0,
        // 1 and 1 << 1 = 2.
        QTest::newRow("zero") << QByteArray("0") << QByteArray() << Durations{0, 0, 1, 2};
        QTest::newRow("negative") << QByteArray("-2") << QByteArray("300") << Durations{0, 0, 1, 2};
        // 200 * 0.0075 = 1.5, which becomes 2. The shifts, by contrast, drop the remainder, as the
        // next row shows: 7 >> 1 = 3 and 7 >> 2 = 1.
        QTest::newRow("rounds half up") << QByteArray("0.0075") << QByteArray() << Durations{0, 1, 2, 4};
        QTest::newRow("rounds down") << QByteArray("1.0") << QByteArray("7") << Durations{1, 3, 7, 14};
        QTest::newRow("not a number") << QByteArray("nan") << QByteArray() << Durations{0, 0, 1, 2};
        // Text that is no number counts as a missing key and gives the default, while "nan" above
        // does parse and turns animations off.
        QTest::newRow("junk factor") << QByteArray("fast") << QByteArray() << Durations{50, 100, 200, 400};
        QTest::newRow("junk base") << QByteArray("2") << QByteArray("long") << Durations{100, 200, 400, 800};
        QTest::newRow("negative base") << QByteArray("1") << QByteArray("-500") << Durations{0, 0, 1, 2};

        // No conversion out of range, no overflowing shift. A factor that is infinite or
        // absurdly large is no factor at all, like not-a-number: no animations.
        const int max = std::numeric_limits<int>::max() / 2;
        // The long duration is capped at half the int range, 1073741823, so that doubling it gives
        // 2147483646, which still fits.
        const Durations longest{max >> 2, max >> 1, max, max << 1};
        const Durations off{0, 0, 1, 2};
        QTest::newRow("infinite") << QByteArray("inf") << QByteArray() << off;
        QTest::newRow("minus infinite") << QByteArray("-inf") << QByteArray() << off;
        QTest::newRow("huge factor") << QByteArray("1e300") << QByteArray() << off;
        QTest::newRow("largest factor") << QByteArray("1.7976931348623157e308") << QByteArray() << off;
        QTest::newRow("just too large") << QByteArray("100.5") << QByteArray() << off;
        // The limit itself is allowed: 200 * 100 = 20000. The row above, just past it, turns
        // animations off instead of being capped.
        QTest::newRow("slowest") << QByteArray("100") << QByteArray() << Durations{5000, 10000, 20000, 40000};
        QTest::newRow("huge base") << QByteArray("1") << QByteArray("2147483647") << longest;
        QTest::newRow("huge both") << QByteArray("100") << QByteArray("2147483647") << longest;
        // The factor is judged before the product is capped, so this gives no animations and not
        // the longest ones.
        QTest::newRow("huge factor, huge base") << QByteArray("1e10") << QByteArray("2147483647") << off;
        QTest::newRow("most negative base") << QByteArray("100") << QByteArray("-2147483648") << Durations{0, 0, 1, 2};
        // A base that does not fit an int is treated like junk, and the default of 200 applies.
        QTest::newRow("base beyond int") << QByteArray("1") << QByteArray("99999999999999999999") << Durations{50, 100, 200, 400};
        QTest::newRow("just below the limit") << QByteArray("1") << QByteArray::number(max - 1)
                                              << Durations{(max - 1) >> 2, (max - 1) >> 1, max - 1, (max - 1) << 1};
    }

    void durationsFromConfiguration()
    {
        QFETCH(QByteArray, factor);
        QFETCH(QByteArray, base);
        QFETCH(Durations, expected);
        // An empty column writes no file, so the key is really absent and not just empty.
        if (!factor.isEmpty())
            QVERIFY(PlatformTest::writeFile(globals(), "[Orvik]\nAnimationDurationFactor=" + factor + "\n"));
        if (!base.isEmpty())
            QVERIFY(PlatformTest::writeFile(corvanarc(), "[Units]\nlongDuration=" + base + "\n"));
        QCOMPARE(durations(units()), expected);
    }

    void applicationConfigurationWins()
    {
        QVERIFY(PlatformTest::writeFile(globals(), "[Orvik]\nAnimationDurationFactor=0.5\n"));
        QVERIFY(PlatformTest::writeFile(appConfig(), "[Orvik]\nAnimationDurationFactor=2\n"));
        // 200 * 2 = 400 for the long duration; the global factor would have given 100.
        QCOMPARE(durations(units()), Durations({100, 200, 400, 800}));
    }

    void followsTheFactor()
    {
        QVERIFY(PlatformTest::writeFile(globals(), "[Orvik]\nAnimationDurationFactor=1\nOther=1\n"));
        Units *u = units();
        QSignalSpy longChanged(u, &Units::longDurationChanged);
        QCOMPARE(u->longDuration(), 200);

        // The base duration is not watched: it counts only from the next factor change.
        QVERIFY(PlatformTest::writeFile(corvanarc(), "[Units]\nlongDuration=300\n"));
        // Another key of the group, or the key in another group: no recomputation.
        QVERIFY(PlatformTest::writeFile(globals(), "[Orvik]\nAnimationDurationFactor=1\nOther=2\n"));
        QVERIFY(PlatformTest::writeFile(appConfig(), "[Other]\nAnimationDurationFactor=3\n"));
        // Runs the event loop, so that an unwanted recomputation would have time to show up in the
        // value or the spy.
        QTest::qWait(300);
        QCOMPARE(u->longDuration(), 200);
        QCOMPARE(longChanged.count(), 0);

        // The factor itself, rewritten in place.
        {
            // The inner scope closes the file, and so flushes it, before the wait below.
            QFile file(globals());
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write("[Orvik]\nAnimationDurationFactor=0.5\nOther=2\n");
        }
        // The new base counts now: 300 * 0.5 = 150, with 150 >> 2 = 37 and 150 >> 1 = 75. The old
        // base would have given 100.
        QTRY_COMPARE(durations(u), Durations({37, 75, 150, 300}));

        // Replaced atomically, and in the application's own file, which wins.
        QVERIFY(PlatformTest::writeFile(appConfig(), "[Orvik]\nAnimationDurationFactor=0\n"));
        QTRY_COMPARE(durations(u), Durations({0, 0, 1, 2}));

        // Removing that file falls back to the global value again.
        QVERIFY(QFile::remove(appConfig()));
        QTRY_COMPARE(durations(u), Durations({37, 75, 150, 300}));

        // The watcher goes with the units.
        delete u;
        // With the units deleted, a change is written and the event loop runs once more. A watcher
        // left behind would now act on a destroyed object.
        QVERIFY(PlatformTest::writeFile(globals(), "[Orvik]\nAnimationDurationFactor=2\n"));
        QTest::qWait(100);
    }

    void evenGridUnit_data()
    {
        QTest::addColumn<int>("pixelSize");
        for (int size : {9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20})
            QTest::addRow("%d px", size) << size;
    }

    void evenGridUnit()
    {
        QFETCH(int, pixelSize);
        const QFont old = QGuiApplication::font();
        QFont font = old;
        font.setPixelSize(pixelSize);
        QGuiApplication::setFont(font);
        // The framework's own units under the same font give the value to compare with.
        const int base = Units().gridUnit();
        Units *u = units();
        const int unit = u->gridUnit();
        // Restored before the first check, because a failing QCOMPARE leaves the function and the
        // font would stay changed for later rows.
        QGuiApplication::setFont(old);
        // Odd units grow by one, even ones stay.
        QCOMPARE(unit, base + base % 2);
        // Checked for each font size, so the spacings must not depend on the font.
        QCOMPARE(u->smallSpacing(), 4);
        QCOMPARE(u->largeSpacing(), 8);
    }
};

QTEST_MAIN(TestUnits)
#include "tst_units.moc"
