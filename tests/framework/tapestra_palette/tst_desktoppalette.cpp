// The application's palette follows the desktop's colour scheme, as the desktop's own Qt
// integration keeps it: set when the framework starts unless the application has a palette
// of its own, changed with the scheme, and each change announced once.
//
// The program runs twice (CMakeLists.txt): as an application with no palette of its own,
// and with TAPESTRA_OWN_PALETTE=1 as one that sets its own before the framework starts.
// Either way the desktop is in the dark scheme when the application starts.

#include "platformtest.h"

#include <OrvColorScheme.h>

#include <Tapestra/Platform/platformtheme.h>

#include <QGuiApplication>
#include <QImage>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include <memory>

namespace {

const QString Light = QStringLiteral("TamselLight");
const QString Dark = QStringLiteral("TamselDark");

bool ownPaletteRun()
{
    return qEnvironmentVariableIntValue("TAPESTRA_OWN_PALETTE") == 1;
}

// The application's own palette: like neither scheme.
QPalette ownPalette()
{
    QPalette palette(QColor(0x80, 0x40, 0x20), QColor(0x20, 0x60, 0x30));
    palette.setColor(QPalette::Text, QColor(0xff, 0xee, 0x00));
    palette.setColor(QPalette::Highlight, QColor(0x20, 0x80, 0x80));
    return palette;
}

// Written by a rename, as the desktop's settings write it.
bool writeGlobals(const QByteArray &text)
{
    return PlatformTest::writeFile(PlatformTest::configFile(QStringLiteral("orvikglobals")), text);
}

QByteArray selecting(const QString &scheme)
{
    return "[General]\nColorScheme=" + scheme.toUtf8() + "\n";
}

QPalette schemePalette(const QString &scheme)
{
    return OrvColorScheme::createApplicationPalette(OrvColorScheme::schemeConfig(scheme));
}

QColor schemeWindow(const QString &scheme)
{
    return OrvColorScheme(QPalette::Active, OrvColorScheme::Window, OrvColorScheme::schemeConfig(scheme))
        .background().color();
}

// What the application's palette is once the desktop shows that scheme.
QPalette expectedPalette(const QString &scheme)
{
    return ownPaletteRun() ? ownPalette() : schemePalette(scheme);
}

// The palette changes the application object hears.
class PaletteChanges : public QObject
{
public:
    PaletteChanges() { QCoreApplication::instance()->installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == QCoreApplication::instance() && event->type() == QEvent::ApplicationPaletteChange)
            ++count;
        return false;
    }
};

// The lightness of the pixels of an item, in the window's image.
struct Lightness {
    int lightest = 0;
    int darkest = 255;
};

Lightness lightnessIn(const QImage &image, QQuickItem *item)
{
    Lightness range;
    const QRect rect = item->mapRectToScene(QRectF(0, 0, item->width(), item->height())).toAlignedRect()
                           .intersected(image.rect());
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        for (int x = rect.left(); x <= rect.right(); ++x) {
            const int l = image.pixelColor(x, y).lightness();
            range.lightest = std::max(range.lightest, l);
            range.darkest = std::min(range.darkest, l);
        }
    }
    return range;
}

// Whether a pixel of the item shows that colour (anti-aliased text shows it at its core).
bool showsColor(const QImage &image, QQuickItem *item, const QColor &color)
{
    const QRect rect = item->mapRectToScene(QRectF(0, 0, item->width(), item->height())).toAlignedRect()
                           .intersected(image.rect());
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        for (int x = rect.left(); x <= rect.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (qAbs(c.red() - color.red()) <= 8 && qAbs(c.green() - color.green()) <= 8
                && qAbs(c.blue() - color.blue()) <= 8)
                return true;
        }
    }
    return false;
}

int lightnessAt(const QImage &image, QQuickItem *item, QPointF point)
{
    return image.pixelColor(item->mapToScene(point).toPoint()).lightness();
}

const QByteArray Scene = R"(
import QtQuick
import QtQuick.Controls

Window {
    width: 240
    height: 220
    visible: true

    property alias tumbler: tumbler
    property alias delayButton: delayButton

    Pane {
        anchors.fill: parent
        Column {
            spacing: 8
            Tumbler {
                id: tumbler
                model: 10
                visibleItemCount: 3
                currentIndex: 4
                height: 96
            }
            DelayButton {
                id: delayButton
                text: "Hold"
            }
        }
    }
}
)";

} // namespace

class tst_DesktopPalette : public QObject
{
    Q_OBJECT

    std::unique_ptr<QObject> m_themed;
    Tapestra::Platform::PlatformTheme *m_theme = nullptr;
    PaletteChanges *m_changes = nullptr;

    // Selects a scheme as the desktop does and waits until the themes show it.
    void selectScheme(const QString &scheme)
    {
        QVERIFY(writeGlobals(selecting(scheme)));
        QTRY_COMPARE(m_theme->backgroundColor(), schemeWindow(scheme));
        // Anything still on its way comes now.
        QTest::qWait(100);
    }

private Q_SLOTS:
    void initTestCase()
    {
        QCOMPARE(QCoreApplication::testAttribute(Qt::AA_SetPalette), ownPaletteRun());
        const QPalette before = QGuiApplication::palette();
        m_changes = new PaletteChanges;
        QCOMPARE(m_changes->count, 0);
        // The framework starts with its first theme, here the platform plug-in's.
        m_themed = std::make_unique<QObject>();
        m_theme = Tapestra::Platform::PlatformTheme::get(m_themed.get(), true);
        QVERIFY(m_theme);
        QCOMPARE(m_theme->metaObject()->className(), "CorvanaDesktopTheme");
        QCOMPARE(m_changes->count, ownPaletteRun() ? 0 : 1);
        if (ownPaletteRun())
            QCOMPARE(QGuiApplication::palette(), before);
    }

    void cleanupTestCase()
    {
        m_themed.reset();
        delete m_changes;
    }

    void startsInTheDesktopScheme()
    {
        const QPalette palette = QGuiApplication::palette();
        QCOMPARE(palette, expectedPalette(Dark));
        QCOMPARE(m_theme->backgroundColor(), schemeWindow(Dark));
        if (!ownPaletteRun()) {
            // Light text on dark fills, in every group.
            for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
                for (const auto [fill, text] : {std::pair{QPalette::Window, QPalette::WindowText},
                                                std::pair{QPalette::Base, QPalette::Text},
                                                std::pair{QPalette::Button, QPalette::ButtonText}}) {
                    QVERIFY2(palette.color(group, fill).lightness() < 70, qPrintable(palette.color(group, fill).name()));
                    QVERIFY2(palette.color(group, text).lightness() > palette.color(group, fill).lightness() + 40,
                             qPrintable(palette.color(group, text).name()));
                }
            }
        }
    }

    void followsTheScheme_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QByteArray>("globals");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("announced");

        QTest::newRow("dark to light") << Dark << selecting(Light) << Light << true;
        QTest::newRow("light to dark") << Light << selecting(Dark) << Dark << true;
        QTest::newRow("to a scheme nobody has") << Dark << selecting(QStringLiteral("NoSuchScheme")) << Light << true;
        QTest::newRow("scheme written again") << Dark << selecting(Dark) << Dark << false;
        QTest::newRow("another key of the group") << Dark << QByteArray(selecting(Dark) + "Other=1\n") << Dark << false;
        QTest::newRow("another group") << Light << QByteArray(selecting(Light) + "[Orvik]\nAnimationDurationFactor=0.5\n")
                                       << Light << false;
        QTest::newRow("file removed") << Dark << QByteArray() << Light << true;
    }

    void followsTheScheme()
    {
        QFETCH(QString, from);
        QFETCH(QByteArray, globals);
        QFETCH(QString, shown);
        QFETCH(bool, announced);

        selectScheme(from);
        m_changes->count = 0;
        if (globals.isEmpty()) {
            QVERIFY(QFile::remove(PlatformTest::configFile(QStringLiteral("orvikglobals"))));
        } else {
            QVERIFY(writeGlobals(globals));
        }
        if (announced)
            QTRY_COMPARE(m_changes->count, 1);
        // Once only: answering the change sets nothing again.
        QTest::qWait(150);
        QCOMPARE(m_changes->count, announced ? 1 : 0);
        QCOMPARE(QGuiApplication::palette(), expectedPalette(shown));
        QCOMPARE(m_theme->backgroundColor(), schemeWindow(shown));
    }

    // What reads Qt's palette shows the scheme: light on dark in the dark scheme, and a
    // scheme switch at run time follows. An application's own palette stays.
    void controlsFollow_data()
    {
        QTest::addColumn<QString>("scheme");
        QTest::newRow("dark") << Dark;
        QTest::newRow("light") << Light;
        QTest::newRow("dark again") << Dark;
    }

    void controlsFollow()
    {
        QFETCH(QString, scheme);
        QQmlEngine engine;
        QQmlComponent component(&engine);
        component.setData(Scene, QUrl(QStringLiteral("file:///palette/scene.qml")));
        QVERIFY2(component.isReady(), qPrintable(component.errorString()));
        std::unique_ptr<QQuickWindow> window(qobject_cast<QQuickWindow *>(component.create()));
        QVERIFY(window);
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        auto *tumbler = window->property("tumbler").value<QQuickItem *>();
        auto *button = window->property("delayButton").value<QQuickItem *>();
        QVERIFY(tumbler && button);

        // The window made, the scheme switches under it.
        selectScheme(scheme);
        const QPalette expected = expectedPalette(scheme);
        auto *current = tumbler->property("currentItem").value<QQuickItem *>();
        auto *background = button->property("background").value<QQuickItem *>();
        auto *label = button->property("contentItem").value<QQuickItem *>();
        QVERIFY(current && background && label);
        QTRY_COMPARE(current->property("color").value<QColor>(), expected.color(QPalette::Text));
        QTRY_COMPARE(background->property("color").value<QColor>(), expected.color(QPalette::Button));

        // The pixels: the number against the pane, the label against the button's fill.
        window->update();
        const QImage image = window->grabWindow();
        QVERIFY(!image.isNull());
        const bool dark = !ownPaletteRun() && scheme == Dark;
        const Lightness number = lightnessIn(image, current);
        const int pane = lightnessAt(image, current, {1, 1});
        const int fill = lightnessAt(image, background, {3, background->height() / 2});
        const Lightness text = lightnessIn(image, label);
        if (ownPaletteRun()) {
            // Yellow digits; the own button colour.
            QVERIFY(showsColor(image, current, expected.color(QPalette::Text)));
            QCOMPARE(image.pixelColor(background->mapToScene({3, background->height() / 2}).toPoint()),
                     expected.color(QPalette::Button));
        } else if (dark) {
            QVERIFY2(pane < 70 && number.lightest > 180, qPrintable(QStringLiteral("%1 %2").arg(pane).arg(number.lightest)));
            QVERIFY2(fill < 70 && text.lightest > 180, qPrintable(QStringLiteral("%1 %2").arg(fill).arg(text.lightest)));
        } else {
            QVERIFY2(pane > 180 && number.darkest < 70, qPrintable(QStringLiteral("%1 %2").arg(pane).arg(number.darkest)));
            QVERIFY2(fill > 180 && text.darkest < 70, qPrintable(QStringLiteral("%1 %2").arg(fill).arg(text.darkest)));
        }
    }

    // A palette the application sets once the framework runs is its own too: a scheme
    // switch keeps it, and still reaches the themes.
    void paletteSetLaterIsKept()
    {
        if (ownPaletteRun())
            QSKIP("the application's palette is its own from the start");
        selectScheme(Dark);
        const QPalette schemes = QGuiApplication::palette();
        QPalette mine = ownPalette();
        QGuiApplication::setPalette(mine);
        m_changes->count = 0;
        QVERIFY(writeGlobals(selecting(Light)));
        QTRY_COMPARE(m_changes->count, 1);
        QTRY_COMPARE(m_theme->backgroundColor(), schemeWindow(Light));
        QTest::qWait(150);
        QCOMPARE(m_changes->count, 1);
        QCOMPARE(QGuiApplication::palette(), mine);

        // Given back the palette the framework set, the application follows the scheme again.
        QGuiApplication::setPalette(schemes);
        selectScheme(Dark);
        selectScheme(Light);
        QCOMPARE(QGuiApplication::palette(), schemePalette(Light));
    }
};

int main(int argc, char **argv)
{
    if (!writeGlobals(selecting(Dark)))
        return 1;
    if (ownPaletteRun())
        QGuiApplication::setPalette(ownPalette());
    QGuiApplication app(argc, argv);
    tst_DesktopPalette test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_desktoppalette.moc"
