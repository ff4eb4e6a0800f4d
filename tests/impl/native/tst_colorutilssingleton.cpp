/*
 * Checks that the colour functions reached from QML through the Impl.OrvColorUtils singleton give
 * the same results as the C++ functions in the OrvColorUtils namespace, and that each QML engine
 * has its own singleton object. Both tests go through create(), which wraps a property declaration
 * in a small QML document and instantiates it. The forwarding test takes a QML expression and a
 * value computed in C++ from a data table, reads the QML result back as a property and compares
 * the two.
 */
#include <OrvColorUtils.h>

#include <QQmlComponent>
#include <QQmlEngine>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace
{
// The caller owns the object and must destroy it before the engine; the tests do so by declaring
// the engine first. A body that does not compile gives null, with the QML errors logged.
std::unique_ptr<QObject> create(QQmlEngine *engine, const QString &body)
{
    QQmlComponent component(engine);
    component.setData((u"import QtQml\nimport org.orvik.tamsel.impl as Impl\nQtObject { "_s + body + u" }"_s).toUtf8(),
                      QUrl(u"qrc:/tst_colorutilssingleton.qml"_s));
    std::unique_ptr<QObject> object(component.create());
    if (!object)
        qWarning() << component.errors();
    return object;
}
} // namespace

class tst_ColorUtilsSingleton : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void forwards_data();
    void forwards();
    void onePerEngine();
};

// Every entry, the shorter forms with the library's defaults.
void tst_ColorUtilsSingleton::forwards_data()
{
    QTest::addColumn<QString>("expression");
    QTest::addColumn<QVariant>("expected");

    // The same colours as the strings #3daee9 and #eff0f1 in the expressions; the two spellings
    // must be changed together.
    const QColor blue(0x3d, 0xae, 0xe9);
    const QColor background(0xef, 0xf0, 0xf1);
    using namespace OrvColorUtils;

    QTest::newRow("hue") << u"hue(\"#3daee9\")"_s << QVariant(hue(blue));
    QTest::newRow("chroma") << u"chroma(\"#3daee9\")"_s << QVariant(chroma(blue));
    QTest::newRow("luma") << u"luma(\"#3daee9\")"_s << QVariant(luma(blue));
    QTest::newRow("hcyColor/4") << u"hcyColor(0.55, 0.6, 0.4, 0.5)"_s << QVariant(hcyColor(0.55, 0.6, 0.4, 0.5));
    QTest::newRow("hcyColor/3") << u"hcyColor(0.55, 0.6, 0.4)"_s << QVariant(hcyColor(0.55, 0.6, 0.4, 1.0));
    QTest::newRow("contrastRatio") << u"contrastRatio(\"#3daee9\", \"#eff0f1\")"_s
                                   << QVariant(contrastRatio(blue, background));
    QTest::newRow("lighten/3") << u"lighten(\"#3daee9\", 0.2, 2.0)"_s << QVariant(lighten(blue, 0.2, 2.0));
    QTest::newRow("lighten/2") << u"lighten(\"#3daee9\", 0.2)"_s << QVariant(lighten(blue, 0.2, 1.0));
    // One argument in QML must equal the C++ call with 0.5 and 1.0 spelled out.
    QTest::newRow("lighten/1") << u"lighten(\"#3daee9\")"_s << QVariant(lighten(blue, 0.5, 1.0));
    QTest::newRow("darken/3") << u"darken(\"#3daee9\", 0.2, 0.5)"_s << QVariant(darken(blue, 0.2, 0.5));
    QTest::newRow("darken/2") << u"darken(\"#3daee9\", 0.2)"_s << QVariant(darken(blue, 0.2, 1.0));
    QTest::newRow("darken/1") << u"darken(\"#3daee9\")"_s << QVariant(darken(blue, 0.5, 1.0));
    QTest::newRow("shade/3") << u"shade(\"#3daee9\", 0.1, 0.2)"_s << QVariant(shade(blue, 0.1, 0.2));
    QTest::newRow("shade/2") << u"shade(\"#3daee9\", 0.1)"_s << QVariant(shade(blue, 0.1, 0.0));
    QTest::newRow("tint/3") << u"tint(\"#eff0f1\", \"#3daee9\", 0.4)"_s << QVariant(tint(background, blue, 0.4));
    QTest::newRow("tint/2") << u"tint(\"#eff0f1\", \"#3daee9\")"_s << QVariant(tint(background, blue, 0.3));
    QTest::newRow("mix/3") << u"mix(\"#eff0f1\", \"#3daee9\", 0.8)"_s << QVariant(mix(background, blue, 0.8));
    QTest::newRow("mix/2") << u"mix(\"#eff0f1\", \"#3daee9\")"_s << QVariant(mix(background, blue, 0.5));
}

void tst_ColorUtilsSingleton::forwards()
{
    QFETCH(QString, expression);
    QFETCH(QVariant, expected);

    QQmlEngine engine;
    auto object = create(&engine, u"property var value: Impl.OrvColorUtils.%1"_s.arg(expression));
    QVERIFY(object);
    const QVariant value = object->property("value");
    // The type of the C++ result selects the comparison: colours compare as QColor, while hue,
    // chroma, luma and contrast ratio compare as numbers.
    if (expected.metaType() == QMetaType::fromType<QColor>())
        QCOMPARE(value.value<QColor>(), expected.value<QColor>());
    else
        QCOMPARE(value.toDouble(), expected.toDouble());
}

// All three objects stay alive until the end, so differing addresses really mean two instances and
// not one address used again.
void tst_ColorUtilsSingleton::onePerEngine()
{
    QQmlEngine first;
    QQmlEngine second;
    const QString body = u"property QtObject utils: Impl.OrvColorUtils"_s;
    auto a = create(&first, body);
    auto b = create(&first, body);
    auto c = create(&second, body);
    QVERIFY(a && b && c);

    QObject *firstUtils = a->property("utils").value<QObject *>();
    QObject *secondUtils = c->property("utils").value<QObject *>();
    QVERIFY(firstUtils);
    QVERIFY(secondUtils);
    QCOMPARE(b->property("utils").value<QObject *>(), firstUtils);
    QVERIFY(firstUtils != secondUtils);
}

QTEST_MAIN(tst_ColorUtilsSingleton)

#include "tst_colorutilssingleton.moc"
