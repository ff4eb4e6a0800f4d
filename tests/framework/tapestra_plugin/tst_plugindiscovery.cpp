/*
 * Checks how the framework finds its platform plug-in by style name, and how often it asks the
 * plug-in's factory for new objects. Set-up registers the plug-in folder and picks the style
 * first, since the later lookups without a name depend on both. The tests then go from the
 * accepted plug-in, through creation counts per object and per engine, to names that must yield
 * null. The factory is shared between tests, so its counters carry over from one to the next.
 */
#include <Tapestra/Platform/platformpluginfactory.h>
#include <Tapestra/Platform/platformtheme.h>
#include <Tapestra/Platform/units.h>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QTest>

using namespace Tapestra::Platform;

class tst_PluginDiscovery : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        QCoreApplication::addLibraryPath(QStringLiteral(FAKE_PLUGIN_DIR));
        QQuickStyle::setStyle(QStringLiteral("org.orvik.fakegood"));
    }

    void findsThePluginOfTheStyle()
    {
        QTest::failOnWarning(QRegularExpression(".*"));
        PlatformPluginFactory *factory = PlatformPluginFactory::findPlugin();
        QVERIFY(factory);
        // The class lives in the plug-in, so it is recognised by its runtime class name instead of
        // a cast.
        QCOMPARE(factory->metaObject()->className(), "FakeFactory");
        QCOMPARE(PlatformPluginFactory::findPlugin(QStringLiteral("org.orvik.fakegood")), factory);

        // The framework's themes and units come from it.
        QObject object;
        PlatformTheme *theme = PlatformTheme::get(&object);
        QCOMPARE(theme->metaObject()->className(), "FakeTheme");
        QCOMPARE(theme->parent(), &object);
        QCOMPARE(theme->backgroundColor(), QColor(Qt::magenta));
        QCOMPARE(PlatformTheme::get(&object), theme);
    }

    void oneThemePerObjectOneUnitsPerEngine()
    {
        PlatformPluginFactory *factory = PlatformPluginFactory::findPlugin();
        QVERIFY(factory);
        // Read through the property system because only the base class is known here, and kept as
        // a starting value because an earlier test may have made themes already.
        const int themesBefore = factory->property("themesMade").toInt();
        const int unitsBefore = factory->property("unitsMade").toInt();

        QQmlEngine engine;
        QQmlComponent component(&engine);
        component.setData(R"(
            import QtQuick
            import org.orvik.tapestra as Tapestra
            Item {
                property color first: Tapestra.Theme.backgroundColor
                property int sets: Tapestra.Theme.colorSet
                property int grid: Tapestra.Units.gridUnit
                property int spacing: Tapestra.Units.smallSpacing
                Item { id: child; property color bg: Tapestra.Theme.backgroundColor }
                property color childColor: child.bg
            }
        )", QUrl());
        // Declared after the engine and the component, so the objects are destroyed before the
        // engine they run in.
        std::unique_ptr<QObject> root(component.create());
        QVERIFY2(root, qPrintable(component.errorString()));
        QCOMPARE(root->property("first").value<QColor>(), QColor(Qt::magenta));
        QCOMPARE(root->property("childColor").value<QColor>(), QColor(Qt::magenta));
        QCOMPARE(root->property("grid").toInt(), 42);
        // Two themes, one for the outer Item and one for the child: the reads of backgroundColor
        // and colorSet on the outer Item share one.
        QCOMPARE(factory->property("themesMade").toInt() - themesBefore, 2);
        QCOMPARE(factory->property("unitsMade").toInt() - unitsBefore, 1);

        // Another engine, its own units.
        QQmlEngine other;
        QQmlComponent otherComponent(&other);
        otherComponent.setData("import org.orvik.tapestra as Tapestra\nimport QtQml\nQtObject { property int grid: Tapestra.Units.gridUnit }", QUrl());
        std::unique_ptr<QObject> otherRoot(otherComponent.create());
        QVERIFY2(otherRoot, qPrintable(otherComponent.errorString()));
        QCOMPARE(otherRoot->property("grid").toInt(), 42);
        QCOMPARE(factory->property("unitsMade").toInt() - unitsBefore, 2);
    }

    void refusesAnotherInterface()
    {
        // The file is there, but it is not our kind of plug-in: one warning
        // for it, one for falling back, and then silence.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Ignoring .*org\\.orvik\\.fakewrong.*\"org\\.example\\.NotTheFactory\""));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("No platform plug-in for style \"org\\.orvik\\.fakewrong\""));
        QCOMPARE(PlatformPluginFactory::findPlugin(QStringLiteral("org.orvik.fakewrong")), nullptr);
        // Set only now, because the first lookup has to warn; from here a repeated warning for the
        // same name fails the test.
        QTest::failOnWarning(QRegularExpression(".*"));
        QCOMPARE(PlatformPluginFactory::findPlugin(QStringLiteral("org.orvik.fakewrong")), nullptr);
    }

    void namesThatAreNoFileNames_data()
    {
        QTest::addColumn<QString>("name");
        // Joined to the folder used in the next row, this leads back to the working plug-in, so a
        // null result shows that the name is refused and not merely missing.
        QTest::newRow("parent") << "../platform/org.orvik.fakegood";
        QTest::newRow("absolute") << FAKE_PLUGIN_DIR "/tapestra/platform/org.orvik.fakegood";
        QTest::newRow("hidden") << ".fakegood";
    }

    void namesThatAreNoFileNames()
    {
        QFETCH(QString, name);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("No platform plug-in"));
        QCOMPARE(PlatformPluginFactory::findPlugin(name), nullptr);
    }
};

QTEST_MAIN(tst_PluginDiscovery)

#include "tst_plugindiscovery.moc"
