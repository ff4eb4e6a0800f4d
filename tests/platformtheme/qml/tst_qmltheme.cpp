/*
 * Runs one QML scene against the style's plug-in and checks that colours and durations reach its
 * bindings, at creation and after changes to the configuration files. One engine and one object
 * tree serve all the slots, and each slot goes on from the files the one before it left, so their
 * order matters: the first expects the light scheme, the second moves to the dark one and then to
 * a scheme of its own, and the third keeps that scheme while it changes the animation factor.
 */
#include "platformtest.h"

#include <OrvColorScheme.h>

#include <Tapestra/Platform/platformtheme.h>

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickStyle>

#include <memory>

namespace {

// The items bind attached values to properties of their own, which C++ can read by name. The
// button sets its colour set and turns inheritance off; the item inside it sets nothing but
// enabled, so it must take the Button set from its parent and the Disabled group from its own
// state.
const QByteArray Scene = R"(
import QtQuick
import org.orvik.tapestra as Tapestra

Item {
    property color windowBackground: Tapestra.Theme.backgroundColor
    property color windowText: Tapestra.Theme.textColor
    property string themeClass: ""
    property int longDuration: Tapestra.Units.longDuration
    property int shortDuration: Tapestra.Units.shortDuration
    property int gridUnit: Tapestra.Units.gridUnit

    property alias button: button
    property alias disabled: disabled

    Item {
        id: button
        Tapestra.Theme.colorSet: Tapestra.Theme.Button
        Tapestra.Theme.inherit: false
        property color background: Tapestra.Theme.backgroundColor
        property color alternate: Tapestra.Theme.alternateBackgroundColor

        Item {
            id: disabled
            enabled: false
            property color text: Tapestra.Theme.textColor
        }
    }
}
)";

// An unknown property name gives an invalid colour, which does not equal a valid expected one.
QColor colorOf(QObject *object, const char *name)
{
    return object->property(name).value<QColor>();
}

} // namespace

class TestQmlTheme : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<QQmlEngine> m_engine;
    std::unique_ptr<QObject> m_root;

private Q_SLOTS:
    void initTestCase()
    {
        PlatformTest::clearLocations();
        // The style is checked here, not set, so it has to be in place before this line.
        QCOMPARE(QQuickStyle::name(), QStringLiteral("org.orvik.tamsel"));
        // Written before the scene is created, so that the bindings start from the light scheme.
        QVERIFY(PlatformTest::writeFile(PlatformTest::configFile(QStringLiteral("orvikglobals")),
                                        "[General]\nColorScheme=TamselLight\n"));
        m_engine = std::make_unique<QQmlEngine>();
        QQmlComponent component(m_engine.get());
        // The scene comes from memory. The URL serves as its base address, and no file of that
        // name has to exist.
        component.setData(Scene, QUrl::fromLocalFile(QDir::currentPath() + QStringLiteral("/scene.qml")));
        QVERIFY2(component.isReady(), qPrintable(component.errorString()));
        // create() hands the object to the caller. The component may go at the end of this slot,
        // but the engine has to stay.
        m_root.reset(component.create());
        QVERIFY2(m_root, qPrintable(component.errorString()));
    }

    void cleanupTestCase()
    {
        // The objects go before the engine that evaluates their bindings.
        m_root.reset();
        m_engine.reset();
    }

    void themeFromThePlugin()
    {
        // The attached theme is the plug-in's, not the framework's basic one.
        auto theme = Tapestra::Platform::PlatformTheme::get(m_root.get(), false);
        QVERIFY(theme);
        QCOMPARE(theme->metaObject()->className(), "CorvanaDesktopTheme");

        // The expected colours come from OrvColorScheme for the same group and set, not from
        // literals, so this slot holds for whatever values the light scheme has.
        const OrvColorScheme window(QPalette::Active, OrvColorScheme::Window);
        QCOMPARE(colorOf(m_root.get(), "windowBackground"), window.background().color());
        QCOMPARE(colorOf(m_root.get(), "windowText"), window.foreground().color());
        QObject *button = m_root->property("button").value<QObject *>();
        QCOMPARE(colorOf(button, "background"), OrvColorScheme(QPalette::Active, OrvColorScheme::Button).background().color());
        QObject *disabled = m_root->property("disabled").value<QObject *>();
        QCOMPARE(colorOf(disabled, "text"), OrvColorScheme(QPalette::Disabled, OrvColorScheme::Button).foreground().color());
    }

    void schemeSwitchReachesBindings()
    {
        QVERIFY(PlatformTest::writeFile(PlatformTest::configFile(QStringLiteral("orvikglobals")),
                                        "[General]\nColorScheme=TamselDark\n"));
        PlatformTest::paletteChange();
        // A literal colour fails even if the binding and OrvColorScheme both stayed with the old
        // scheme. There is no waiting: the bindings must be up to date when paletteChange()
        // returns.
        QCOMPARE(colorOf(m_root.get(), "windowBackground"), QColor("#23272b"));
        QObject *button = m_root->property("button").value<QObject *>();
        QCOMPARE(colorOf(button, "background"), QColor("#30353a"));
        QObject *disabled = m_root->property("disabled").value<QObject *>();
        QCOMPARE(colorOf(disabled, "text"), OrvColorScheme(QPalette::Disabled, OrvColorScheme::Button).foreground().color());

        // A scheme of the user's own, with a stock button alternate: the tint toward the highlight.
        QVERIFY(PlatformTest::writeFile(PlatformTest::dataFile(QStringLiteral("color-schemes/Mine.colors")),
                                        "[Scheme]\nBase=TamselDark\n[Button]\nAlternateBackground=#4d4d4d\n"));
        // The scheme file is written before it is selected. It overrides the button's alternate
        // colour and takes the rest from TamselDark, which is why the background below is still
        // #30353a.
        QVERIFY(PlatformTest::writeFile(PlatformTest::configFile(QStringLiteral("orvikglobals")),
                                        "[General]\nColorScheme=Mine\n"));
        PlatformTest::paletteChange();
        QVERIFY(colorOf(button, "alternate") != QColor("#4d4d4d"));
        QCOMPARE(colorOf(button, "background"), QColor("#30353a"));
    }

    void unitsFollowTheConfiguration()
    {
        // No factor has been written so far, so this is the default duration.
        QCOMPARE(m_root->property("longDuration").toInt(), 200);
        QCOMPARE(m_root->property("gridUnit").toInt() % 2, 0);
        QVERIFY(PlatformTest::writeFile(PlatformTest::configFile(QStringLiteral("orvikglobals")),
                                        "[General]\nColorScheme=Mine\n[Orvik]\nAnimationDurationFactor=0.5\n"));
        // No palette change is sent here; the new factor arrives while QTRY_COMPARE runs the event
        // loop. 200 * 0.5 gives 100, and the short duration, half of that, must have changed by
        // then too.
        QTRY_COMPARE(m_root->property("longDuration").toInt(), 100);
        QCOMPARE(m_root->property("shortDuration").toInt(), 50);
    }
};

QTEST_MAIN(TestQmlTheme)
#include "tst_qmltheme.moc"
