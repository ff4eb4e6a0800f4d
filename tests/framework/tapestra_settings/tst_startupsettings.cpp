#include <QQmlComponent>
#include <QQmlEngine>
#include <QTest>

#include <memory>

// The framework's settings as an application starts with them. The suite runs once per
// start-up configuration; EXPECTED_ALWAYS_SHOW_MNEMONICS says what that one must give.
class TestStartupSettings : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void alwaysShowMnemonics()
    {
        QQmlEngine engine;
        engine.addImportPath(QString::fromLocal8Bit(qgetenv("QML_IMPORT_PATH")));
        QQmlComponent component(&engine);
        component.setData("import QtQml\n"
                          "import org.orvik.tapestra as Tapestra\n"
                          "QtObject { readonly property bool always: Tapestra.Settings.alwaysShowMnemonics }\n",
                          QUrl());
        const std::unique_ptr<QObject> object(component.create());
        QVERIFY2(object, qPrintable(component.errorString()));
        QCOMPARE(object->property("always").toBool(), qgetenv("EXPECTED_ALWAYS_SHOW_MNEMONICS") == "1");
    }
};

QTEST_MAIN(TestStartupSettings)
#include "tst_startupsettings.moc"
