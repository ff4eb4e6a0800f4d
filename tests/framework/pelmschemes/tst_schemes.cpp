/*
 * Tests how OrvColorScheme finds a colour: in a scheme file, in the built-in scheme beneath it, or
 * by fading for the disabled group. init points the four XDG variables at folders that belong to
 * the current test function. Tests then write a desktop choice with selectScheme, or a scheme file
 * with customScheme, and read colours back, often through fg and bg. The files have to be written
 * before the scheme that should show them is built. Two tests look at the reading itself, one by
 * counting file opens and one with a FIFO in place of the file.
 */
#include <OrvColorScheme.h>
#include <OrvColorUtils.h>
#include <OrvConfigGroup.h>

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTest>

#include <QThread>

#include <memory>

#include <fcntl.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Rewrites the file in place through one open. OpenCounter relies on both: its watch stays with
// the same file, and a test has just that open to discard before it counts.
void writeFile(const QString &path, const QByteArray &text)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY2(file.open(QIODevice::WriteOnly | QIODevice::Truncate), qPrintable(path));
    file.write(text);
}

// With no configuration given, the scheme built is the desktop's own choice, so the result follows
// the last selectScheme call.
QColor fg(QPalette::ColorGroup g, OrvColorScheme::ColorSet s, OrvColorScheme::ForegroundRole r = OrvColorScheme::NormalText,
          const OrvSharedConfigPtr &c = {})
{
    return OrvColorScheme(g, s, c).foreground(r).color();
}

QColor bg(QPalette::ColorGroup g, OrvColorScheme::ColorSet s, OrvColorScheme::BackgroundRole r = OrvColorScheme::NormalBackground,
          const OrvSharedConfigPtr &c = {})
{
    return OrvColorScheme(g, s, c).background(r).color();
}

constexpr QPalette::ColorGroup Active = QPalette::Active;
constexpr QPalette::ColorGroup Inactive = QPalette::Inactive;
constexpr QPalette::ColorGroup Disabled = QPalette::Disabled;

// Counts the times files are opened, through the system's own file events.
class OpenCounter
{
public:
    // Non-blocking, so that the read in take() fails at once when no event is waiting and ends its
    // loop.
    OpenCounter() : m_fd(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {}
    ~OpenCounter()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    // The path must exist already, as inotify attaches the watch to the file itself and not to its
    // name. Gives false if the constructor got no descriptor or the watch could not be added.
    bool watch(const QString &path)
    {
        return m_fd >= 0 && inotify_add_watch(m_fd, QFile::encodeName(path).constData(), IN_OPEN) >= 0;
    }
    // The opens since the last call.
    int take()
    {
        int opens = 0;
        alignas(inotify_event) char buffer[4096];
        for (;;) {
            // An empty queue gives -1 here, and so does an error; both end the count.
            const ssize_t n = ::read(m_fd, buffer, sizeof buffer);
            if (n <= 0)
                return opens;
            for (ssize_t at = 0; at < n;) {
                const auto event = reinterpret_cast<const inotify_event *>(buffer + at);
                if (event->mask & IN_OPEN)
                    ++opens;
                // Records vary in length: len bytes of name follow the fixed part, and the next
                // event starts after them.
                at += ssize_t(sizeof(inotify_event) + event->len);
            }
        }
    }

private:
    int m_fd;
};

} // namespace

class TestSchemes : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_root;
    QString m_config, m_data, m_dataDirs;

    void selectScheme(const QByteArray &name)
    {
        writeFile(m_config + QStringLiteral("/orvikglobals"), "[General]\nColorScheme=" + name + "\n");
    }

    // Each call overwrites the one Custom.colors in the user's data folder and loads it by its
    // scheme name, so a test may call it again with another text.
    OrvSharedConfigPtr customScheme(const QByteArray &text)
    {
        writeFile(m_data + QStringLiteral("/color-schemes/Custom.colors"), text);
        return OrvColorScheme::schemeConfig(QStringLiteral("Custom"));
    }

private Q_SLOTS:
    void init()
    {
        // The data row is not part of the path, so rows of one test share a folder and each
        // rewrites the files it needs.
        const QString base = m_root.path() + u'/' + QTest::currentTestFunction();
        m_config = base + QStringLiteral("/config");
        m_data = base + QStringLiteral("/data");
        m_dataDirs = base + QStringLiteral("/data-dirs");
        qputenv("XDG_CONFIG_HOME", m_config.toUtf8());
        // Set although no test puts a file there: left unset, the standard default would bring in
        // the machine's own configuration folder.
        qputenv("XDG_CONFIG_DIRS", (base + QStringLiteral("/config-dirs")).toUtf8());
        qputenv("XDG_DATA_HOME", m_data.toUtf8());
        qputenv("XDG_DATA_DIRS", m_dataDirs.toUtf8());
    }

    void desktopScheme()
    {
        // No configuration at all: the light scheme.
        QCOMPARE(OrvColorScheme::desktopSchemeName(), QStringLiteral("TamselLight"));
        QCOMPARE(bg(Active, OrvColorScheme::View), QColor("#ffffff"));
        QCOMPARE(fg(Active, OrvColorScheme::Window), QColor("#1c2024"));
        QCOMPARE(bg(Active, OrvColorScheme::Selection), QColor("#6b9ef0"));

        selectScheme("TamselDark");
        QCOMPARE(OrvColorScheme::desktopSchemeName(), QStringLiteral("TamselDark"));
        QCOMPARE(bg(Active, OrvColorScheme::View), QColor("#1b1e21"));
        QCOMPARE(fg(Active, OrvColorScheme::Window), QColor("#e8eaed"));

        // A name that is a path, or names nothing, gives the default scheme and reads no file.
        writeFile(m_data + QStringLiteral("/evil.colors"), "[View]\nBackground=#ff0000\n");
        // "../evil" leads from the color-schemes folder to the evil.colors just written, whose red
        // would show if the name were followed. The dark scheme was chosen before, so the white
        // background also proves that the new choice was seen.
        for (const QByteArray &name : {QByteArray("../evil"), QByteArray("/etc/passwd"), QByteArray("NoSuchScheme"), QByteArray("")}) {
            selectScheme(name);
            QCOMPARE(bg(Active, OrvColorScheme::View), QColor("#ffffff"));
        }
    }

    void desktopSchemeReadOncePerChange()
    {
        // What a start-up builds: two schemes for each of six colour set and group pairs.
        auto buildStartupSchemes = [] {
            // i picks both the set and the group: 0 is set 0 in the active group, 1 is set 1 in
            // the inactive one, and so on. With the selection beside it that makes twelve schemes.
            for (int i = 0; i < 6; ++i) {
                const OrvColorScheme selection(i % 2 ? Inactive : Active, OrvColorScheme::Selection);
                const OrvColorScheme set(i % 2 ? Inactive : Active, OrvColorScheme::ColorSet(i));
            }
        };
        const QString globals = m_config + QStringLiteral("/orvikglobals");
        const QString scheme = m_data + QStringLiteral("/color-schemes/Custom.colors");
        selectScheme("Custom");
        writeFile(scheme, "[View]\nBackground=#102030\n");
        OpenCounter opens;
        // Both files exist by now, which watch() needs, and the opens made by writing them came
        // before the watch and are not counted.
        QVERIFY(opens.watch(globals));
        QVERIFY(opens.watch(scheme));

        buildStartupSchemes();
        // The global configuration, once, and the scheme file, once.
        QCOMPARE(opens.take(), 2);
        QCOMPARE(bg(Active, OrvColorScheme::View), QColor("#102030"));
        buildStartupSchemes();
        QCOMPARE(opens.take(), 0);

        // A changed scheme file is read again, once, and shows.
        writeFile(scheme, "[View]\nBackground=#405060\n");
        opens.take(); // the write's own
        buildStartupSchemes();
        QCOMPARE(opens.take(), 1);
        QCOMPARE(bg(Active, OrvColorScheme::View), QColor("#405060"));

        // So is a changed choice of scheme; a built-in one opens no file.
        selectScheme("TamselDark");
        opens.take();
        buildStartupSchemes();
        QCOMPARE(opens.take(), 1);
        QCOMPARE(bg(Active, OrvColorScheme::View), QColor("#1b1e21"));
        selectScheme("Custom");
        QCOMPARE(bg(Active, OrvColorScheme::View), QColor("#405060"));
    }

    void fifoInPlaceOfTheSchemeFile()
    {
        // Nothing writes to it: a reader that opened it as a file would wait for ever.
        const QString scheme = m_data + QStringLiteral("/color-schemes/Custom.colors");
        QDir().mkpath(QFileInfo(scheme).absolutePath());
        const QByteArray native = QFile::encodeName(scheme);
        QCOMPARE(::mkfifo(native.constData(), 0600), 0);
        selectScheme("Custom");
        QColor view;
        // Runs in a thread of its own so that the test can give up waiting. The thread writes to
        // view, which the test reads only after the thread has ended.
        std::unique_ptr<QThread> reader(QThread::create([&view] { view = bg(Active, OrvColorScheme::View); }));
        reader->start();
        const bool finished = reader->wait(3000);
        if (!finished) {
            // Opening the writing end releases a reader blocked in its own open, and closing it
            // again gives that reader the end of the file. O_NONBLOCK makes this open fail rather
            // than wait when no reader is there.
            const int fd = ::open(native.constData(), O_WRONLY | O_NONBLOCK);
            if (fd >= 0)
                ::close(fd);
            // Without a time limit, because the thread must be over before its object and view go
            // out of scope.
            reader->wait();
        }
        QVERIFY2(finished, "reading the scheme waited in the FIFO");
        // The FIFO holds no scheme: the default one.
        QCOMPARE(view, QColor("#ffffff"));
    }

    void builtinContrast_data()
    {
        QTest::addColumn<QString>("scheme");
        QTest::addColumn<int>("set");
        for (const QString &scheme : OrvColorScheme::builtinSchemes()) {
            for (int set = 0; set < OrvColorScheme::NColorSets; ++set)
                QTest::addRow("%s/%d", qPrintable(scheme), set) << scheme << set;
        }
    }

    void builtinContrast()
    {
        QFETCH(QString, scheme);
        QFETCH(int, set);
        const OrvSharedConfigPtr config = OrvColorScheme::schemeConfig(scheme);
        const auto s = OrvColorScheme::ColorSet(set);
        const OrvColorScheme active(Active, s, config);
        const OrvColorScheme disabled(Disabled, s, config);
        const QColor base = active.background().color();

        // Readable text; dimmed and disabled text visible but weaker.
        const qreal text = OrvColorUtils::contrastRatio(active.foreground().color(), base);
        QVERIFY2(text >= 4.5, qPrintable(QString::number(text)));
        const qreal inactive = OrvColorUtils::contrastRatio(active.foreground(OrvColorScheme::InactiveText).color(), base);
        QVERIFY2(inactive >= 3.0 && inactive < text, qPrintable(QString::number(inactive)));
        // Disabled text is measured against the disabled background, not against base, as the two
        // groups may differ.
        const qreal off = OrvColorUtils::contrastRatio(disabled.foreground().color(), disabled.background().color());
        QVERIFY2(off >= 1.8 && off < text, qPrintable(QString::number(off)));
        // Goes by the order of the enumeration: a role placed between LinkText and
        // NForegroundRoles is checked here without further change.
        for (int role = OrvColorScheme::LinkText; role < OrvColorScheme::NForegroundRoles; ++role) {
            const qreal c = OrvColorUtils::contrastRatio(active.foreground(OrvColorScheme::ForegroundRole(role)).color(), base);
            QVERIFY2(c >= 3.0, qPrintable(QStringLiteral("role %1: %2").arg(role).arg(c)));
        }
        // Text on the set's alternate background stays readable too.
        QVERIFY(OrvColorUtils::contrastRatio(active.foreground().color(), active.background(OrvColorScheme::AlternateBackground).color()) >= 4.5);
    }

    void missingKeysFallBack()
    {
        // Mixes the cases: a hexadecimal colour, one that cannot be read, one as decimal numbers
        // with blanks, and a colour for all sets. Window has no section here, so its background
        // has to come from TamselDark.
        const OrvSharedConfigPtr custom = customScheme(
            "[Scheme]\nBase=TamselDark\n"
            "[View]\nBackground=#102030\nText=#zzzzzz\nLinkText=10, 20, 30\n"
            "[Common]\nHover=#00ff00\n");
        QCOMPARE(bg(Active, OrvColorScheme::View, OrvColorScheme::NormalBackground, custom), QColor("#102030"));
        QCOMPARE(fg(Active, OrvColorScheme::View, OrvColorScheme::LinkText, custom), QColor(10, 20, 30));
        // An unreadable colour is no colour: the base scheme's.
        QCOMPARE(fg(Active, OrvColorScheme::View, OrvColorScheme::NormalText, custom), QColor("#e8eaed"));
        QCOMPARE(bg(Active, OrvColorScheme::Window, OrvColorScheme::NormalBackground, custom), QColor("#23272b"));
        // The file's common colours win over the base's colours of any set.
        QCOMPARE(OrvColorScheme(Active, OrvColorScheme::Selection, custom).decoration(OrvColorScheme::HoverColor).color(), QColor("#00ff00"));

        // Without a base, the light scheme supplies the rest; a broken file is an empty one.
        QCOMPARE(fg(Active, OrvColorScheme::Button, OrvColorScheme::NormalText, customScheme("[Button\nText=#ff0000\n")),
                 QColor("#1c2024"));

        // A desktop scheme from the system's data folders, when the user has none.
        writeFile(m_dataDirs + QStringLiteral("/color-schemes/System.colors"), "[Window]\nBackground=#abcdef\n");
        selectScheme("System");
        QCOMPARE(bg(Active, OrvColorScheme::Window), QColor("#abcdef"));
        QCOMPARE(bg(Active, OrvColorScheme::View), QColor("#ffffff"));
    }

    void inactiveGroup()
    {
        // The built-in selection recedes in inactive windows; other sets keep their colours.
        QVERIFY(bg(Inactive, OrvColorScheme::Selection) != bg(Active, OrvColorScheme::Selection));
        QCOMPARE(bg(Inactive, OrvColorScheme::Window), bg(Active, OrvColorScheme::Window));

        const OrvSharedConfigPtr custom = customScheme(
            "[Window]\nText=#111111\nBackground=#eeeeee\n"
            "[Window:Inactive]\nText=#ff0000\n");
        QCOMPARE(fg(Inactive, OrvColorScheme::Window, OrvColorScheme::NormalText, custom), QColor("#ff0000"));
        QCOMPARE(fg(Active, OrvColorScheme::Window, OrvColorScheme::NormalText, custom), QColor("#111111"));
        // What the inactive section leaves out is the file's active colour, not the base's inactive one.
        QCOMPARE(bg(Inactive, OrvColorScheme::Window, OrvColorScheme::NormalBackground, custom), QColor("#eeeeee"));
        // The built-in scheme has an inactive selection of its own, yet the file's active colour
        // comes before it.
        const OrvSharedConfigPtr selection = customScheme("[Selection]\nBackground=#880000\n");
        QCOMPARE(bg(Inactive, OrvColorScheme::Selection, OrvColorScheme::NormalBackground, selection), QColor("#880000"));
    }

    void disabledGroup_data()
    {
        QTest::addColumn<QByteArray>("fade");
        QTest::addColumn<QColor>("text");
        // Black text fades toward the white background by the given share: 0.5 of 255 is 127.5,
        // which gives 128, and 0.25 gives 64. A fade of 7 counts as 1 and leaves white.
        QTest::newRow("half") << QByteArray("0.5") << QColor(128, 128, 128);
        QTest::newRow("quarter") << QByteArray("0.25") << QColor(64, 64, 64);
        QTest::newRow("clamped") << QByteArray("7") << QColor(255, 255, 255);
        // To the base scheme's fade, 0.4 in the light one.
        QTest::newRow("junk falls back") << QByteArray("much") << QColor(102, 102, 102);
        // NaN compares false with every bound, so limiting the value to a range does not by itself
        // deal with it.
        QTest::newRow("nan falls back") << QByteArray("nan") << QColor(102, 102, 102);
    }

    void disabledGroup()
    {
        QFETCH(QByteArray, fade);
        QFETCH(QColor, text);
        const OrvSharedConfigPtr custom = customScheme(
            "[Disabled]\nFade=" + fade + "\n[View]\nText=#000000\nBackground=#ffffff\nFocus=#000000\n");
        const OrvColorScheme disabled(Disabled, OrvColorScheme::View, custom);
        const QColor actual = disabled.foreground().color();
        // One step of rounding is allowed on the level, but none between the channels: black faded
        // toward white stays grey.
        QVERIFY2(qAbs(actual.red() - text.red()) <= 1 && actual.red() == actual.green() && actual.green() == actual.blue(),
                 qPrintable(actual.name()));
        QCOMPARE(disabled.decoration(OrvColorScheme::FocusColor).color(), actual);
        // Backgrounds are not derived.
        QCOMPARE(disabled.background().color(), QColor("#ffffff"));
    }

    void disabledSections()
    {
        // Colours stored for the disabled group are used as they stand; the rest still fades,
        // toward the disabled background where the file gives one.
        const OrvSharedConfigPtr custom = customScheme(
            "[Disabled]\nFade=0.5\n[View]\nText=#000000\nBackground=#ffffff\nLinkText=#000000\n"
            "[View:Disabled]\nText=#404040\nBackground=#e0e0e0\n"
            "[Common:Disabled]\nAlternateBackground=#d0d0d0\n");
        const OrvColorScheme disabled(Disabled, OrvColorScheme::View, custom);
        QCOMPARE(disabled.foreground().color(), QColor("#404040"));
        QCOMPARE(disabled.background().color(), QColor("#e0e0e0"));
        QCOMPARE(disabled.background(OrvColorScheme::AlternateBackground).color(), QColor("#d0d0d0"));
        // Halfway from 0 to the 224 of #e0e0e0 is 112; fading toward the active white would have
        // given 128.
        QCOMPARE(disabled.foreground(OrvColorScheme::LinkText).color(), QColor(112, 112, 112));
        // Other groups do not see them.
        QCOMPARE(fg(Active, OrvColorScheme::View, OrvColorScheme::NormalText, custom), QColor("#000000"));
        QCOMPARE(bg(Inactive, OrvColorScheme::View, OrvColorScheme::NormalBackground, custom), QColor("#ffffff"));
    }

    void shadesAndValues()
    {
        const OrvColorScheme window(Active, OrvColorScheme::Window);
        const qreal base = OrvColorUtils::luma(window.background().color());
        QList<qreal> lumas;
        // Collects the brightness from the lightest shade to the darkest, with the set's own
        // background in the middle. Neighbours may be equal, so the check below accepts a fall or
        // a tie.
        for (int role : {OrvColorScheme::LightShade, OrvColorScheme::MidlightShade})
            lumas << OrvColorUtils::luma(window.shade(OrvColorScheme::ShadeRole(role)));
        lumas << base;
        for (int role : {OrvColorScheme::MidShade, OrvColorScheme::DarkShade, OrvColorScheme::ShadowShade})
            lumas << OrvColorUtils::luma(window.shade(OrvColorScheme::ShadeRole(role)));
        for (int i = 1; i < lumas.size(); ++i)
            QVERIFY2(lumas[i - 1] >= lumas[i], qPrintable(QString::number(i)));

        // Out-of-range sets and roles read as the defaults; copies compare equal.
        const OrvColorScheme odd(Active, OrvColorScheme::ColorSet(42));
        QCOMPARE(odd.colorSet(), OrvColorScheme::View);
        QCOMPARE(odd, OrvColorScheme(Active, OrvColorScheme::View));
        QCOMPARE(odd.background(OrvColorScheme::BackgroundRole(-3)), odd.background());
        // QPalette::All names no single group, so the scheme settles on Active.
        QCOMPARE(OrvColorScheme(QPalette::All, OrvColorScheme::Window).colorGroup(), QPalette::Active);
        OrvColorScheme copy = window;
        QCOMPARE(copy, window);
        QVERIFY(copy != odd);
    }

    void applicationPalette()
    {
        selectScheme("TamselDark");
        const QPalette palette = OrvColorScheme::createApplicationPalette();
        // Window and Base carry the backgrounds of the dark scheme's Window and View sets, the
        // same values the tests above read through bg.
        QCOMPARE(palette.color(QPalette::Active, QPalette::Window), QColor("#23272b"));
        QCOMPARE(palette.color(QPalette::Active, QPalette::Base), QColor("#1b1e21"));
        QCOMPARE(palette.color(QPalette::Active, QPalette::Highlight), QColor("#2960b8"));
        QVERIFY(palette.color(QPalette::Disabled, QPalette::Text) != palette.color(QPalette::Active, QPalette::Text));
    }
};

QTEST_MAIN(TestSchemes)
#include "tst_schemes.moc"
