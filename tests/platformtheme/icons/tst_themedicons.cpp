#include "platformtest.h"

#include <QGuiApplication>
#include <QImage>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QTemporaryDir>

#include <memory>

namespace {

// A button's theme; beside its icons, a disabled part with a theme of its own, as a
// disabled control has. Each icon is 32 pixels square, one beside the other.
const QByteArray Scene = R"(
import QtQuick
import org.orvik.tapestra as Tapestra

Item {
    id: root
    width: 240
    height: 40
    property url picture

    property color text: Tapestra.Theme.textColor
    property color disabledText: disabledBox.text
    property alias disabledBox: disabledBox

    Tapestra.Theme.colorSet: Tapestra.Theme.Button
    Tapestra.Theme.inherit: false

    Tapestra.Icon { x: 0; width: 32; height: 32; source: "window-close" }
    Item {
        id: disabledBox
        x: 40
        width: 32
        height: 32
        enabled: false
        property color text: Tapestra.Theme.textColor
        Tapestra.Icon { anchors.fill: parent; source: "window-close" }
    }
    Tapestra.Icon { x: 80; width: 32; height: 32; source: "window-close"; color: "#ff0000" }
    Tapestra.Icon { x: 120; width: 32; height: 32; source: root.picture }
    Tapestra.Icon { x: 160; width: 32; height: 32; source: root.picture; enabled: false }
}
)";

enum Slot { Plain, Disabled, Explicit, Picture, DisabledPicture };

bool near(const QColor &a, const QColor &b)
{
    return qAbs(a.red() - b.red()) <= 8 && qAbs(a.green() - b.green()) <= 8 && qAbs(a.blue() - b.blue()) <= 8;
}

} // namespace

class TestThemedIcons : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    std::unique_ptr<QQuickView> m_view;

    QObject *root() const { return m_view->rootObject(); }
    QColor rootColor(const char *name) const { return root()->property(name).value<QColor>(); }

    // The colour at the centre of the icon in that slot, where the cross of
    // window-close passes and the picture is red.
    QColor sample(Slot slot) const
    {
        const QImage image = m_view->grabWindow();
        const qreal dpr = image.devicePixelRatio();
        return image.pixelColor(QPoint(qRound((40 * slot + 16) * dpr), qRound(16 * dpr)));
    }

    void selectScheme(const QByteArray &name)
    {
        QVERIFY(PlatformTest::writeFile(PlatformTest::configFile(QStringLiteral("orvikglobals")),
                                        "[General]\nColorScheme=" + name + "\n"));
        PlatformTest::paletteChange();
    }

private Q_SLOTS:
    void initTestCase()
    {
        PlatformTest::clearLocations();
        // A picture of two colours: red, and a blue band.
        QImage picture(32, 32, QImage::Format_ARGB32);
        picture.fill(Qt::red);
        for (int y = 0; y < 32; ++y) {
            for (int x = 24; x < 32; ++x)
                picture.setPixelColor(x, y, Qt::blue);
        }
        const QString picturePath = m_dir.filePath(QStringLiteral("picture.png"));
        QVERIFY(picture.save(picturePath));

        m_view = std::make_unique<QQuickView>();
        m_view->setColor(Qt::white);
        const QByteArray importPath = qgetenv("QML_IMPORT_PATH");
        m_view->engine()->addImportPath(QString::fromLocal8Bit(importPath));
        const QString scene = m_dir.filePath(QStringLiteral("scene.qml"));
        {
            QFile file(scene);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(Scene);
        }
        m_view->setSource(QUrl::fromLocalFile(scene));
        QVERIFY2(root(), qPrintable(m_view->errors().isEmpty() ? QString() : m_view->errors().first().toString()));
        root()->setProperty("picture", QUrl::fromLocalFile(picturePath));
        m_view->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_view.get()));
    }

    void cleanupTestCase()
    {
        m_view.reset();
    }

    void iconsFollowTheScheme_data()
    {
        QTest::addColumn<QByteArray>("scheme");
        QTest::newRow("light") << QByteArray("TamselLight");
        QTest::newRow("dark") << QByteArray("TamselDark");
        // Back again: the switch works both ways while the application runs.
        QTest::newRow("light again") << QByteArray("TamselLight");
    }

    void iconsFollowTheScheme()
    {
        QFETCH(QByteArray, scheme);
        selectScheme(scheme);
        const QColor text = rootColor("text");
        const QColor disabledText = rootColor("disabledText");
        QVERIFY(text != disabledText);

        // Monochrome icons in the text colour of their theme, in its colour group.
        QTRY_VERIFY2(near(sample(Plain), text), qPrintable(sample(Plain).name() + u" for " + text.name()));
        QTRY_VERIFY2(near(sample(Disabled), disabledText),
                     qPrintable(sample(Disabled).name() + u" for " + disabledText.name()));
        // An explicit colour wins.
        QVERIFY(near(sample(Explicit), QColor(Qt::red)));
        // A picture keeps its colours; disabled, it takes the toolkit's disabled look.
        QVERIFY(near(sample(Picture), QColor(Qt::red)));
        const QColor faded = sample(DisabledPicture);
        QVERIFY2(!near(faded, QColor(Qt::red)), qPrintable(faded.name()));
        QVERIFY(faded.hsvSaturation() < 200);
    }

    void disablingAtRunTime()
    {
        selectScheme("TamselDark");
        auto box = root()->property("disabledBox").value<QQuickItem *>();
        box->setEnabled(true);
        QTRY_VERIFY(near(sample(Disabled), rootColor("text")));
        box->setEnabled(false);
        QTRY_VERIFY(near(sample(Disabled), rootColor("disabledText")));
    }
};

QTEST_MAIN(TestThemedIcons)
#include "tst_themedicons.moc"
