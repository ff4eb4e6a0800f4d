/*
 * Checks how Orvik::icon turns names into icons and which names Orvik::isValidIconName refuses.
 * initTestCase writes a small theme into a temporary folder and makes it the current one before
 * the tests run, so they share its two pictures, one of a single colour and one of two. The
 * drawing tests ask for an icon by name, with or without an OrvIconColors, draw it mostly through
 * render and compare single pixels with the expected colours.
 */
#include <OrvIcon.h>
#include <OrvIconColors.h>

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Creates the parent folders first, as opening a file does not make them. Text already in the file
// is replaced, and a reader sees the new text once the helper returns, because the destructor of
// file closes it.
void writeFile(const QString &path, const QByteArray &text)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY2(file.open(QIODevice::WriteOnly | QIODevice::Truncate), qPrintable(path));
    file.write(text);
}

// A dark square in the middle of a transparent icon.
const QByteArray MonoSvg = "<svg xmlns='http://www.w3.org/2000/svg' width='16' height='16'>"
                           "<rect x='4' y='4' width='8' height='8' fill='#232629'/></svg>";
// Left half red, right half blue.
const QByteArray ColorSvg = "<svg xmlns='http://www.w3.org/2000/svg' width='16' height='16'>"
                            "<rect x='0' y='0' width='8' height='16' fill='#ff0000'/>"
                            "<rect x='8' y='0' width='8' height='16' fill='#0000ff'/></svg>";

// Scale 1.0 keeps the picture at 32 pixels whatever the screen's ratio, so one unit of the 16 unit
// SVGs covers two pixels. The dark square of MonoSvg, units 4 to 12, thus fills pixels 8 to 24:
// (16, 16) lies in it and (2, 2) outside.
QImage render(const QIcon &icon, QIcon::Mode mode = QIcon::Normal)
{
    return icon.pixmap(QSize(32, 32), 1.0, mode).toImage().convertToFormat(QImage::Format_ARGB32);
}

} // namespace

class TestIcons : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_root;

private Q_SLOTS:
    void initTestCase()
    {
        const QString theme = m_root.path() + QStringLiteral("/icons/tsttheme");
        // The tests ask for 32 pixels, which lies in the 8 to 512 range that the scalable folder
        // declares, though its nominal size is 16.
        writeFile(theme + QStringLiteral("/index.theme"),
                  "[Icon Theme]\nName=Test\nDirectories=scalable/actions\n\n"
                  "[scalable/actions]\nSize=16\nMinSize=8\nMaxSize=512\nType=Scalable\n");
        writeFile(theme + QStringLiteral("/scalable/actions/tst-mono.svg"), MonoSvg);
        writeFile(theme + QStringLiteral("/scalable/actions/tst-color.svg"), ColorSvg);
        // The same picture outside any theme, under names a path lookup would find.
        writeFile(m_root.path() + QStringLiteral("/loose/tst-mono.svg"), MonoSvg);
        QIcon::setThemeSearchPaths({m_root.path() + QStringLiteral("/icons")});
        QIcon::setThemeName(QStringLiteral("tsttheme"));
    }

    void plainIcon()
    {
        const QIcon icon = Orvik::icon(QStringLiteral("tst-mono"));
        QVERIFY(!icon.isNull());
        const QImage image = render(icon);
        QCOMPARE(image.pixelColor(16, 16), QColor("#232629"));
        QCOMPARE(image.pixelColor(2, 2).alpha(), 0);

        QVERIFY(Orvik::icon(QStringLiteral("tst-no-such-icon")).isNull());
        QVERIFY(Orvik::icon(QStringLiteral("tst-no-such-icon"), OrvIconColors(Qt::red)).isNull());
        QVERIFY(Orvik::icon(QString()).isNull());
    }

    void recolored()
    {
        OrvIconColors colors;
        colors.setText(QColor("#3daa55"));
        const QIcon icon = Orvik::icon(QStringLiteral("tst-mono"), colors);
        QVERIFY(!icon.isNull());
        QCOMPARE(icon.name(), QStringLiteral("tst-mono"));
        const QImage image = render(icon);
        QCOMPARE(image.pixelColor(16, 16), QColor("#3daa55"));
        QCOMPARE(image.pixelColor(2, 2).alpha(), 0);
        // Disabled: the same colour, fainter.
        const QColor disabled = render(icon, QIcon::Disabled).pixelColor(16, 16);
        const QColor green("#3daa55");
        // The tolerance allows for rounding where colours are stored multiplied by alpha. At alpha
        // 128, for example, the red 61 is kept as 31 and comes back as 62.
        QVERIFY2(qAbs(disabled.red() - green.red()) <= 2 && qAbs(disabled.green() - green.green()) <= 2
                     && qAbs(disabled.blue() - green.blue()) <= 2,
                 qPrintable(disabled.name()));
        QVERIFY(disabled.alpha() > 0 && disabled.alpha() < 255);
        // A translucent text colour gives a translucent icon.
        QCOMPARE(render(Orvik::icon(QStringLiteral("tst-mono"), OrvIconColors(QColor(0, 0, 255, 128)))).pixelColor(16, 16).alpha(),
                 128);
        // Painted directly, too.
        QImage painted(32, 32, QImage::Format_ARGB32_Premultiplied);
        // A new QImage holds undefined pixels, so it is cleared before the icon is drawn over it.
        painted.fill(Qt::transparent);
        QPainter painter(&painted);
        icon.paint(&painter, painted.rect());
        painter.end();
        QCOMPARE(painted.pixelColor(16, 16), QColor("#3daa55"));
    }

    void manyColoursKeepTheirs()
    {
        // Green must leave both halves alone: they span pixels 0 to 16 and 16 to 32, and the two
        // points sampled lie well inside them.
        const QImage image = render(Orvik::icon(QStringLiteral("tst-color"), OrvIconColors(Qt::green)));
        QCOMPARE(image.pixelColor(4, 16), QColor(Qt::red));
        QCOMPARE(image.pixelColor(28, 16), QColor(Qt::blue));
        // No colour given: no recolouring.
        QCOMPARE(render(Orvik::icon(QStringLiteral("tst-mono"), OrvIconColors())).pixelColor(16, 16), QColor("#232629"));
    }

    void pathLikeNames_data()
    {
        QTest::addColumn<QString>("name");
        const QString loose = m_root.path() + QStringLiteral("/loose/tst-mono.svg");
        QTest::newRow("absolute path") << loose;
        QTest::newRow("file url") << QUrl::fromLocalFile(loose).toString();
        QTest::newRow("resource") << QStringLiteral(":/qt-project.org/styles/commonstyle/images/up-16.png");
        QTest::newRow("qrc url") << QStringLiteral("qrc:/qt-project.org/styles/commonstyle/images/up-16.png");
        QTest::newRow("relative path") << QStringLiteral("scalable/actions/tst-mono");
        // From the theme folder this leads up and back down to the real tst-mono.svg, so a missing
        // file cannot explain the null icon.
        QTest::newRow("parent folder") << QStringLiteral("../tsttheme/scalable/actions/tst-mono");
        QTest::newRow("dots only") << QStringLiteral("..");
        QTest::newRow("dot") << QStringLiteral(".");
        QTest::newRow("trailing dots") << QStringLiteral("tst-mono..");
        QTest::newRow("backslash") << QStringLiteral("actions\\tst-mono");
        QTest::newRow("home") << QStringLiteral("~/tst-mono");
        QTest::newRow("encoded") << QStringLiteral("%2e%2e%2ftst-mono");
        QTest::newRow("control character") << QStringLiteral("tst-mono\n");
    }

    void pathLikeNames()
    {
        QFETCH(QString, name);
        QVERIFY(!Orvik::isValidIconName(name));
        QVERIFY(Orvik::icon(name).isNull());
        QVERIFY(Orvik::icon(name, OrvIconColors(Qt::red)).isNull());
    }

    void plainNames()
    {
        // Asks about the form of the name alone; the icons need not exist. A single dot inside a
        // name is fine, unlike the trailing dots refused above.
        for (const char *name : {"edit-copy", "go-next-symbolic", "tst-mono", "media_playback.start", "document-edit@2x"})
            QVERIFY2(Orvik::isValidIconName(QString::fromLatin1(name)), name);
    }
};

QTEST_MAIN(TestIcons)
#include "tst_icons.moc"
