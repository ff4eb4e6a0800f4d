/*
 * Checks the icon value type: which members count as set, what makes an icon empty or equal to
 * another, and whether copies stay independent. Every setter marks its member with a bit in
 * resolveMask() and the matching reset clears it, while equality looks at the values and not at
 * the marks. The data rows cover single icons; the other tests walk one icon or a pair through a
 * sequence of sets, copies and resets, where the order of the steps matters.
 */
#include "qquickicon.h"

#include <QTest>

using namespace Qt::StringLiterals;
using Tamsel::QQuickIcon;

// The mask values used throughout are 0x01 for the name, 0x02 for the source, 0x04 for the width,
// 0x08 for the height, 0x10 for the colour and 0x20 for the cache.
class tst_QQuickIcon : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void values_data();
    void values();
    void copiesDetach();
    void sameValueAfterSetIsNoChange();
    void reset();
};

// Each row sets the members that are not null and checks what the icon says.
void tst_QQuickIcon::values_data()
{
    QTest::addColumn<QVariant>("name");
    QTest::addColumn<QVariant>("source");
    QTest::addColumn<QVariant>("width");
    QTest::addColumn<QVariant>("color");
    QTest::addColumn<QVariant>("cache");
    QTest::addColumn<bool>("empty");
    QTest::addColumn<bool>("equalsDefault");
    QTest::addColumn<QString>("nameOrSource");
    QTest::addColumn<quint32>("resolveMask");

    // An invalid variant means that the setter is not called. It differs from QVariant(QString()),
    // which is valid and does call the setter, with a null string.
    const QVariant unset;
    QTest::newRow("default") << unset << unset << unset << unset << unset << true << true << QString() << 0u;
    // Size, colour and cache do not make an icon.
    QTest::newRow("width only") << unset << unset << QVariant(22) << unset << unset << true << false << QString() << 0x04u;
    QTest::newRow("name") << QVariant(u"edit-copy"_s) << unset << unset << unset << unset << false << false
                          << u"edit-copy"_s << 0x01u;
    QTest::newRow("source") << unset << QVariant(QUrl(u"qrc:/icons/copy.svg"_s)) << unset << unset << unset << false
                            << false << u"qrc:/icons/copy.svg"_s << 0x02u;
    // Both bits are set, 0x01 + 0x02 = 0x03, even though the source is not what nameOrSource()
    // returns.
    QTest::newRow("name wins over source") << QVariant(u"edit-copy"_s) << QVariant(QUrl(u"qrc:/icons/copy.svg"_s))
                                           << unset << unset << unset << false << false << u"edit-copy"_s << 0x03u;
    QTest::newRow("source text is pretty-decoded")
        << unset << QVariant(QUrl(u"file:///tmp/my%20icon.png"_s)) << unset << unset << unset << false << false
        << u"file:///tmp/my icon.png"_s << 0x02u;
    // An invalid URL is still a source: the icon is not empty, but names nothing.
    QTest::newRow("invalid source") << unset << QVariant(QUrl(u"http://exa mple.org"_s, QUrl::StrictMode)) << unset
                                    << unset << unset << false << false << QString() << 0x02u;
    // Defaults set explicitly are marked as set, yet the icon still equals a default one.
    QTest::newRow("default values set explicitly") << QVariant(QString()) << QVariant(QUrl()) << QVariant(0)
                                                   << QVariant(QColor(Qt::transparent)) << QVariant(true) << true
                                                   << true << QString() << 0x37u;
    QTest::newRow("colour") << unset << unset << unset << QVariant(QColor(Qt::red)) << unset << true << false
                            << QString() << 0x10u;
    QTest::newRow("no cache") << unset << unset << unset << unset << QVariant(false) << true << false << QString()
                              << 0x20u;
}

void tst_QQuickIcon::values()
{
    QFETCH(QVariant, name);
    QFETCH(QVariant, source);
    QFETCH(QVariant, width);
    QFETCH(QVariant, color);
    QFETCH(QVariant, cache);
    QFETCH(bool, empty);
    QFETCH(bool, equalsDefault);
    QFETCH(QString, nameOrSource);
    QFETCH(quint32, resolveMask);

    QQuickIcon icon;
    if (name.isValid())
        icon.setName(name.toString());
    if (source.isValid())
        icon.setSource(source.toUrl());
    // One column drives both width and height, so the rows list the width's bit alone and the
    // height's is added here. The row with explicit defaults expects 0x37 and is checked against
    // 0x37 | 0x08 = 0x3f.
    if (width.isValid()) {
        icon.setWidth(width.toInt());
        icon.setHeight(width.toInt());
        resolveMask |= 0x08;
    }
    if (color.isValid())
        icon.setColor(color.value<QColor>());
    if (cache.isValid())
        icon.setCache(cache.toBool());

    QCOMPARE(icon.isEmpty(), empty);
    QCOMPARE(icon == QQuickIcon(), equalsDefault);
    // Checked apart from ==, so that the two operators cannot contradict each other.
    QCOMPARE(icon != QQuickIcon(), !equalsDefault);
    QCOMPARE(icon.nameOrSource(), nameOrSource);
    QCOMPARE(icon.resolveMask(), resolveMask);
    QVERIFY(icon == icon);
    const QQuickIcon copy = icon;
    QVERIFY(copy == icon);
}

void tst_QQuickIcon::copiesDetach()
{
    QQuickIcon original;
    original.setName(u"document-open"_s);
    original.setWidth(16);

    QQuickIcon copy = original;
    copy.setName(u"document-save"_s);
    // Clears the width and its bit in the copy; the original must keep 16 and the mask 0x01 + 0x04
    // = 0x05.
    copy.resetWidth();
    QCOMPARE(original.name(), u"document-open"_s);
    QCOMPARE(original.width(), 16);
    QCOMPARE(original.resolveMask(), quint32(0x05));
    QCOMPARE(copy.name(), u"document-save"_s);
    QCOMPARE(copy.width(), 0);
    QVERIFY(copy != original);

    // Assignment shares again, also onto itself.
    copy = original;
    QVERIFY(copy == original);
    // Self-assignment through a reference, which compilers do not warn about as they may for the
    // plain form. The icon must not let go of its data before it has taken it over, or the name
    // would be lost.
    const QQuickIcon &same = copy;
    copy = same;
    QCOMPARE(copy.name(), u"document-open"_s);
}

void tst_QQuickIcon::sameValueAfterSetIsNoChange()
{
    QQuickIcon icon;
    icon.setColor(Qt::blue);
    // Copied between the two identical sets, so the second one runs on an icon that has a living
    // copy. It must leave value, mask and equality as they were, and the later change to green
    // must not reach the copy.
    const QQuickIcon snapshot = icon;
    icon.setColor(Qt::blue);
    QCOMPARE(icon.color(), QColor(Qt::blue));
    QCOMPARE(icon.resolveMask(), quint32(0x10));
    QVERIFY(icon == snapshot);
    icon.setColor(Qt::green);
    QCOMPARE(snapshot.color(), QColor(Qt::blue));
}

void tst_QQuickIcon::reset()
{
    QQuickIcon icon;
    icon.setName(u"go-next"_s);
    icon.setSource(QUrl(u"qrc:/next.png"_s));
    icon.setWidth(22);
    icon.setHeight(24);
    icon.setColor(Qt::red);
    icon.setCache(false);
    // All six members are set: 0x01 + 0x02 + 0x04 + 0x08 + 0x10 + 0x20 = 0x3f. Taking the colour
    // away leaves 0x2f.
    QCOMPARE(icon.resolveMask(), quint32(0x3f));

    icon.resetColor();
    QCOMPARE(icon.color(), QColor(Qt::transparent));
    QCOMPARE(icon.resolveMask(), quint32(0x2f));
    // With the name gone the source, hidden behind it until now, comes through.
    icon.resetName();
    QCOMPARE(icon.nameOrSource(), u"qrc:/next.png"_s);
    icon.resetSource();
    icon.resetWidth();
    icon.resetHeight();
    icon.resetCache();
    QCOMPARE(icon.resolveMask(), quint32(0));
    QVERIFY(icon.isEmpty());
    QVERIFY(icon == QQuickIcon());
}

// Strings, URLs and colours work without an application object, so none is created.
QTEST_APPLESS_MAIN(tst_QQuickIcon)

#include "tst_quickicon.moc"
