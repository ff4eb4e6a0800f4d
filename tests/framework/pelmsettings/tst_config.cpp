/*
 * Tests the configuration library from the text of a file up to typed values: OrvConfigParser
 * alone, then OrvSharedConfig and OrvConfigGroup over real files. init gives each test, and each
 * data row, a user folder and two system folders through the XDG variables, so a configuration
 * opened by name is made of what the test has written there. The usual course is to write files,
 * open a configuration and read entries of a group with a default that shows when nothing was
 * found. Later tests cover files that cannot be read or that change during reading, and writing
 * back with sync.
 */
#include <OrvConfigGroup.h>
#include <OrvConfigParser.h>
#include <OrvSharedConfig.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLoggingCategory>
#include <QScopeGuard>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <atomic>
#include <cmath>
#include <limits>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

void writeFile(const QString &path, const QByteArray &text)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY2(file.open(QIODevice::WriteOnly | QIODevice::Truncate), qPrintable(path));
    file.write(text);
}

// Counts the warnings of the configuration library while it lives.
class WarningCounter
{
public:
    // Starts the count afresh and takes over Qt's message handler for the whole process. The count
    // is shared by all objects of the class, so one may live at a time.
    WarningCounter()
    {
        s_count = 0;
        m_previous = qInstallMessageHandler(&WarningCounter::handle);
    }
    ~WarningCounter() { qInstallMessageHandler(m_previous); }
    int count() const { return s_count; }

private:
    // Static, as Qt takes a plain function pointer, which is also why the count is static.
    // Messages are not passed on to the earlier handler while this one is installed.
    static void handle(QtMsgType type, const QMessageLogContext &context, const QString &)
    {
        if (type == QtWarningMsg && qstrcmp(context.category, "pelm.settings") == 0)
            ++s_count;
    }
    static inline int s_count = 0;
    QtMessageHandler m_previous = nullptr;
};

} // namespace

class TestConfig : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_root;
    QString m_home, m_system1, m_system2;

private Q_SLOTS:
    // A test without data rows has an empty tag, which leaves a slash at the end of the path.
    // cleanPath removes it, so that paths built from base can be compared with those the library
    // reports, as cascade does with files().
    void init()
    {
        // Fresh locations per test: user, and two system folders, the first of higher priority.
        const QString base = QDir::cleanPath(m_root.path() + u'/' + QTest::currentTestFunction() + u'/'
                                             + QString::fromUtf8(QTest::currentDataTag()));
        m_home = base + QStringLiteral("/home");
        m_system1 = base + QStringLiteral("/sys1");
        m_system2 = base + QStringLiteral("/sys2");
        for (const QString &dir : {m_home, m_system1, m_system2})
            QDir().mkpath(dir);
        qputenv("XDG_CONFIG_HOME", m_home.toUtf8());
        qputenv("XDG_CONFIG_DIRS", (m_system1 + u':' + m_system2).toUtf8());
    }

    void parse_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("group");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QVariant>("value"); // null: the key is absent
        QTest::addColumn<int>("malformed");

        // An invalid QVariant, which the test can tell from the valid empty string of the row
        // "empty value", where the key does exist.
        const QVariant absent;
        QTest::newRow("entry") << QByteArray("[G]\nk=v\n") << "G" << "k" << QVariant("v") << 0;
        QTest::newRow("blanks trimmed") << QByteArray("[ G ]\n\t k \t=  v w \t\n") << "G" << "k" << QVariant("v w") << 0;
        QTest::newRow("hash in value") << QByteArray("[G]\nColor=#bdc3c7 ; not a comment\n") << "G" << "Color"
                                       << QVariant("#bdc3c7 ; not a comment") << 0;
        QTest::newRow("comments") << QByteArray("# k=1\n[G]\n  ; k=2\n#k=3\n") << "G" << "k" << absent << 0;
        QTest::newRow("crlf") << QByteArray("[G]\r\nk=v\r\n") << "G" << "k" << QVariant("v") << 0;
        QTest::newRow("byte order mark") << QByteArray("\xEF\xBB\xBF[G]\nk=v") << "G" << "k" << QVariant("v") << 0;
        QTest::newRow("before any group") << QByteArray("k=v\n[G]\nk=w\n") << "" << "k" << QVariant("v") << 0;
        QTest::newRow("no final newline") << QByteArray("[G]\nk=v") << "G" << "k" << QVariant("v") << 0;
        QTest::newRow("equals in value") << QByteArray("[G]\nk=a=b\n") << "G" << "k" << QVariant("a=b") << 0;
        QTest::newRow("empty value") << QByteArray("[G]\nk=\n") << "G" << "k" << QVariant("") << 0;
        QTest::newRow("last wins") << QByteArray("[G]\nk=1\n[H]\nx=0\n[G]\nk=2\n") << "G" << "k" << QVariant("2") << 0;
        // \s keeps a blank that trimming would remove, so with the plain blank after it the value
        // starts with two. The unknown \q and the lone backslash at the end of the line stay as
        // they are.
        QTest::newRow("escapes") << QByteArray("[G]\nk=\\s a\\tb\\nc\\\\d\\qe\\\n") << "G" << "k"
                                 << QVariant(QStringLiteral("  a\tb\nc\\d\\qe\\")) << 0;
        // Only the file's own byte-order mark is dropped; one at the start of a later line is data.
        QTest::newRow("mark inside text") << QByteArray("x=1\n\xEF\xBB\xBFk=v\n") << "" << QStringLiteral("\uFEFFk")
                                          << QVariant("v") << 0;
        QTest::newRow("utf-8") << QByteArray("[Grüße]\nschlüssel=wert ✓\n") << QStringLiteral("Grüße")
                               << QStringLiteral("schlüssel") << QVariant(QStringLiteral("wert ✓")) << 0;

        // Malformed lines are skipped; nothing else is lost.
        QTest::newRow("line without equals") << QByteArray("[G]\njunk\nk=v\n") << "G" << "k" << QVariant("v") << 1;
        QTest::newRow("empty key") << QByteArray("[G]\n=v\n  = w\nk=v\n") << "G" << "k" << QVariant("v") << 2;
        QTest::newRow("key before junk") << QByteArray("[G]\nk=v\n}{][\n") << "G" << "k" << QVariant("v") << 1;
        // Bytes that are not UTF-8 still make an entry, so the line does not count as malformed.
        QTest::newRow("invalid utf-8") << QByteArray("[G]\n\xff\xfe=\xc3\nk=v\n") << "G" << "k" << QVariant("v") << 0;
        // The length is given because the text contains a NUL, where the constructor would
        // otherwise stop: 14 bytes, the NUL being the eighth.
        QTest::newRow("nul byte") << QByteArray("[G]\nx=a\0b\nk=v\n", 14) << "G" << "k" << QVariant("v") << 0;
        // Under a broken header the group is unknown: its entries must not land in the group before it.
        QTest::newRow("broken header keeps earlier value")
            << QByteArray("[G]\nk=good\n[H\nk=bad\n") << "G" << "k" << QVariant("good") << 2;
        // The header counts as one malformed line and the entry lost beneath it as another, which
        // makes two.
        QTest::newRow("broken header, later group") << QByteArray("[G\nk=bad\n[G]\nk=good\n") << "G" << "k"
                                                    << QVariant("good") << 2;
        // An empty header does not stand for the nameless group that holds entries before any
        // header, so k is absent there too.
        QTest::newRow("empty header") << QByteArray("[]\nk=v\n") << "" << "k" << absent << 2;
        QTest::newRow("text after header") << QByteArray("[G] x\nk=v\n") << "G" << "k" << absent << 2;
    }

    void parse()
    {
        QFETCH(QByteArray, text);
        QFETCH(QString, group);
        QFETCH(QString, key);
        QFETCH(QVariant, value);
        QFETCH(int, malformed);

        const OrvConfigParser::Result result = OrvConfigParser::parse(text);
        QCOMPARE(result.malformedLines, malformed);
        const OrvConfigEntries entries = result.groups.value(group);
        QCOMPARE(entries.contains(key), value.isValid());
        if (value.isValid())
            QCOMPARE(entries.value(key), value.toString());

        // Whatever was read writes back to text that reads the same.
        const QByteArray written = OrvConfigParser::serialize(result.groups);
        const OrvConfigParser::Result again = OrvConfigParser::parse(written);
        QCOMPARE(again.groups, result.groups);
        QCOMPARE(again.malformedLines, 0);
    }

    void readEntryConversions_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QVariant>("defaultValue");
        QTest::addColumn<QVariant>("expected");

        QTest::newRow("int") << "42" << QVariant(7) << QVariant(42);
        QTest::newRow("int, blanks") << " -3 " << QVariant(7) << QVariant(-3);
        QTest::newRow("int, junk") << "4x" << QVariant(7) << QVariant(7);
        // 1.5 is not cut to 1, and in the next row a number above the int limit of 2147483647 is
        // not wrapped; text that does not fit the type gives the default.
        QTest::newRow("int, real") << "1.5" << QVariant(7) << QVariant(7);
        QTest::newRow("int, out of range") << "99999999999" << QVariant(200) << QVariant(200);
        // Converted by wrapping, -1 would become 4294967295.
        QTest::newRow("uint, negative") << "-1" << QVariant(7u) << QVariant(7u);
        QTest::newRow("real") << "0.5" << QVariant(1.0) << QVariant(0.5);
        QTest::newRow("real, exponent") << "1e3" << QVariant(1.0) << QVariant(1000.0);
        QTest::newRow("real, infinite") << "inf" << QVariant(1.0) << QVariant(std::numeric_limits<double>::infinity());
        QTest::newRow("real, comma") << "0,5" << QVariant(1.0) << QVariant(1.0);
        QTest::newRow("real, empty") << "" << QVariant(1.0) << QVariant(1.0);
        QTest::newRow("bool true") << "True" << QVariant(false) << QVariant(true);
        QTest::newRow("bool 0") << "0" << QVariant(true) << QVariant(false);
        // The default is true here, so that it cannot be confused with a failed conversion read as
        // false.
        QTest::newRow("bool junk") << "maybe" << QVariant(true) << QVariant(true);
    }

    void readEntryConversions()
    {
        QFETCH(QString, text);
        QFETCH(QVariant, defaultValue);
        QFETCH(QVariant, expected);

        writeFile(m_home + QStringLiteral("/convrc"), "[G]\nk=" + text.toUtf8() + "\n");
        const OrvConfigGroup group(OrvSharedConfig::openConfig(QStringLiteral("convrc")), QStringLiteral("G"));
        QVariant actual;
        // readEntry chooses its conversion by the static type of the default, so the QVariant is
        // unpacked into each type by hand. A row of a new type fails here until it gets a case.
        switch (defaultValue.typeId()) {
        case QMetaType::Int:
            actual = group.readEntry(QStringLiteral("k"), defaultValue.toInt());
            break;
        case QMetaType::UInt:
            actual = group.readEntry(QStringLiteral("k"), defaultValue.toUInt());
            break;
        case QMetaType::Double:
            actual = group.readEntry(QStringLiteral("k"), defaultValue.toDouble());
            break;
        case QMetaType::Bool:
            actual = group.readEntry(QStringLiteral("k"), defaultValue.toBool());
            break;
        default:
            QFAIL("unexpected type");
        }
        QCOMPARE(actual, expected);
        // A missing key gives the default, whatever its type.
        QCOMPARE(group.readEntry(QStringLiteral("missing"), 5), 5);
    }

    void cascade()
    {
        // Each key is placed so that its value tells which file won. own is in all three apprc
        // files and global in all three orvikglobals; sys is in the two system apprc files, shared
        // in both files of the second system folder, and low in that folder's globals alone.
        writeFile(m_system2 + QStringLiteral("/orvikglobals"), "[A]\nglobal=sys2\nshared=globals\nlow=sys2\n");
        writeFile(m_system1 + QStringLiteral("/orvikglobals"), "[A]\nglobal=sys1\n");
        writeFile(m_home + QStringLiteral("/orvikglobals"), "[A]\nglobal=user\n");
        writeFile(m_system2 + QStringLiteral("/apprc"), "[A]\nsys=sys2\nshared=app\nown=sys2\n");
        writeFile(m_system1 + QStringLiteral("/apprc"), "[A]\nsys=sys1\nown=sys1\n");
        writeFile(m_home + QStringLiteral("/apprc"), "[A]\nown=user\n");

        const OrvSharedConfigPtr full = OrvSharedConfig::openConfig(QStringLiteral("apprc"));
        const OrvConfigGroup a = full->group(QStringLiteral("A"));
        QCOMPARE(a.name(), QStringLiteral("A"));
        QCOMPARE(a.readEntry("own", QString()), QStringLiteral("user")); // the user wins
        QCOMPARE(a.readEntry("sys", QString()), QStringLiteral("sys1")); // then the first system folder
        QCOMPARE(a.readEntry("shared", QString()), QStringLiteral("app")); // the file over the globals
        QCOMPARE(a.readEntry("global", QString()), QStringLiteral("user"));
        QCOMPARE(a.readEntry("low", QString()), QStringLiteral("sys2"));
        QCOMPARE(full->files().last(), m_home + QStringLiteral("/apprc"));

        // SimpleConfig reads the user's file alone, so own is the single key left; CascadeConfig
        // below adds the system files but not the globals.
        const OrvSharedConfigPtr simple = OrvSharedConfig::openConfig(QStringLiteral("apprc"), OrvSharedConfig::SimpleConfig);
        QCOMPARE(simple->group(QStringLiteral("A")).keyList(), QStringList{QStringLiteral("own")});

        const OrvSharedConfigPtr cascaded = OrvSharedConfig::openConfig(QStringLiteral("apprc"), OrvSharedConfig::CascadeConfig);
        QCOMPARE(cascaded->group(QStringLiteral("A")).readEntry("global", QStringLiteral("none")), QStringLiteral("none"));
        QCOMPARE(cascaded->group(QStringLiteral("A")).readEntry("sys", QString()), QStringLiteral("sys1"));
    }

    // The file name is the application name with "rc" added. The name stays set for the rest of
    // the run, which does not disturb the other tests because they name their files.
    void applicationConfig()
    {
        // The empty name is the application's own file, with the globals beneath it.
        QCoreApplication::setApplicationName(QStringLiteral("tstapp"));
        writeFile(m_home + QStringLiteral("/orvikglobals"), "[Orvik]\nAnimationDurationFactor=0.5\nOther=1\n");
        writeFile(m_home + QStringLiteral("/tstapprc"), "[Orvik]\nOther=2\n");
        const OrvSharedConfigPtr config = OrvSharedConfig::openConfig();
        QCOMPARE(config->name(), QStringLiteral("tstapprc"));
        const OrvConfigGroup group(config, QStringLiteral("Orvik"));
        QCOMPARE(group.readEntry("AnimationDurationFactor", 1.0), 0.5);
        QCOMPARE(group.readEntry("Other", 0), 2);
    }

    void missingAndUnreadable()
    {
        // A folder in place of the user's file, and a file that is not text at all.
        QDir().mkpath(m_home + QStringLiteral("/brokenrc"));
        // Repeatable noise: 7919 is odd, so any 256 successive bytes take each byte value once,
        // NUL, line breaks and brackets among them.
        QByteArray noise(4096, '\0');
        for (int i = 0; i < noise.size(); ++i)
            noise[i] = char((i * 7919) & 0xff);
        // The line break before [G] ends the last line of noise, so that the header starts a line
        // of its own.
        writeFile(m_system1 + QStringLiteral("/brokenrc"), noise + "\n[G]\nk=kept\n");
        const OrvSharedConfigPtr config = OrvSharedConfig::openConfig(QStringLiteral("brokenrc"));
        QCOMPARE(config->group(QStringLiteral("G")).readEntry("k", QString()), QStringLiteral("kept"));
        QCOMPARE(config->group(QStringLiteral("G")).readEntry("other", 3), 3);

        const OrvSharedConfigPtr none = OrvSharedConfig::openConfig(QStringLiteral("nosuchrc"));
        QVERIFY(none->groupList().isEmpty());
        QCOMPARE(none->group(QStringLiteral("G")).readEntry("k", 1.0), 1.0);
    }

    void unreadableFileWarnsOnce()
    {
        // A folder where the file should be, read again and again: one warning.
        const QString path = m_home + QStringLiteral("/warnrc");
        QDir().mkpath(path);
        WarningCounter warnings;
        // Two configurations read the path twice each. One warning for all four reads shows that
        // the memory of having warned is not kept in the single object.
        const OrvSharedConfigPtr config = OrvSharedConfig::openConfig(QStringLiteral("warnrc"));
        config->reparseConfiguration();
        OrvSharedConfig::openConfig(QStringLiteral("warnrc"))->reparseConfiguration();
        QCOMPARE(warnings.count(), 1);
        // A missing file is the normal case and says nothing.
        OrvSharedConfig::openConfig(QStringLiteral("nosuchrc"));
        QCOMPARE(warnings.count(), 1);

        // Readable again, then broken again: that is worth a new warning.
        QVERIFY(QDir(path).removeRecursively());
        writeFile(path, "[G]\nk=1\n");
        // The good read has to come between the two failures, as it is what makes the next failure
        // count as new.
        config->reparseConfiguration();
        QCOMPARE(config->group(QStringLiteral("G")).readEntry("k", 0), 1);
        QVERIFY(QFile::remove(path));
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        config->reparseConfiguration();
        config->reparseConfiguration();
        QCOMPARE(warnings.count(), 2);
        QVERIFY(config->groupList().isEmpty());
    }

    void fifoSwappedInWhileReading()
    {
        // A reader opens the file again and again while it is replaced, by renames, with a
        // FIFO and with a regular file in turn. Every read gives the file's values or none,
        // and no read waits for a writer of the FIFO.
        const QString path = m_home + QStringLiteral("/swaprc");
        const QByteArray fifo = QFile::encodeName(m_home + QStringLiteral("/fifo"));
        const QByteArray fifoLink = QFile::encodeName(m_home + QStringLiteral("/fifo-link"));
        const QByteArray next = QFile::encodeName(m_home + QStringLiteral("/next"));
        QCOMPARE(::mkfifo(fifo.constData(), 0600), 0);
        writeFile(path, "[G]\nk=7\n");
        // Each FIFO met after a good read is a new warning; they are not the point here.
        QLoggingCategory::setFilterRules(QStringLiteral("pelm.settings.warning=false"));
        // Undoes the rules on every way out, including a check that fails, as they apply to the
        // whole process.
        auto restore = qScopeGuard([] { QLoggingCategory::setFilterRules(QString()); });

        std::atomic<bool> stop = false;
        std::atomic<int> reads = 0, wrong = 0;
        std::unique_ptr<QThread> reader(QThread::create([&] {
            while (!stop) {
                // -1 means that no value was found, which is right while the FIFO is in place;
                // anything besides 7 and -1 would be a value no file held.
                const int k = OrvSharedConfig::openConfig(path)->group(QStringLiteral("G")).readEntry("k", -1);
                if (k != 7 && k != -1)
                    ++wrong;
                ++reads;
            }
        }));
        reader->start();

        const QByteArray target = QFile::encodeName(path);
        QElapsedTimer timer;
        timer.start();
        while (timer.elapsed() < 1000) {
            // The FIFO itself stays, so that a reader stuck in it can be let go below.
            QCOMPARE(::link(fifo.constData(), fifoLink.constData()), 0);
            // Each round renames the link over the regular file. rename() does nothing when both
            // names already belong to one file, and the link would then remain and make the next
            // link() fail, so the regular file must come back at the end of each round.
            QCOMPARE(::rename(fifoLink.constData(), target.constData()), 0);
            QFile file(QString::fromLocal8Bit(next));
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write("[G]\nk=7\n");
            // Closed before the rename, so that the text is written out when the reader first sees
            // the file under its real name.
            file.close();
            QCOMPARE(::rename(next.constData(), target.constData()), 0);
        }
        stop = true;
        const bool finished = reader->wait(3000);
        if (!finished) {
            // Open the FIFO for writing, so that the blocked reader returns and the test can end.
            const int fd = ::open(fifo.constData(), O_WRONLY | O_NONBLOCK);
            if (fd >= 0)
                ::close(fd);
            reader->wait();
        }
        QVERIFY2(finished, "a read waited in the FIFO");
        // Without enough reads the zero below would prove little.
        QVERIFY(reads > 10);
        QCOMPARE(wrong.load(), 0);
    }

    void openReadsAgain()
    {
        const QString file = m_home + QStringLiteral("/againrc");
        writeFile(file, "[G]\nk=1\n");
        const OrvSharedConfigPtr first = OrvSharedConfig::openConfig(QStringLiteral("againrc"));
        writeFile(file, "[G]\nk=2\n");
        // Opening by the same name makes a separate configuration with fresh content; first is
        // left as it was.
        QCOMPARE(OrvSharedConfig::openConfig(QStringLiteral("againrc"))->group(QStringLiteral("G")).readEntry("k", 0), 2);
        // An open configuration keeps what it read until it is told to read again.
        QCOMPARE(first->group(QStringLiteral("G")).readEntry("k", 0), 1);
        first->reparseConfiguration();
        QCOMPARE(first->group(QStringLiteral("G")).readEntry("k", 0), 2);
    }

    void writeAndSync()
    {
        writeFile(m_system1 + QStringLiteral("/writerc"), "[G]\nsystem=1\n");
        writeFile(m_home + QStringLiteral("/writerc"), "[G]\nkeep=yes\nold=x\n");
        const OrvSharedConfigPtr config = OrvSharedConfig::openConfig(QStringLiteral("writerc"));
        OrvConfigGroup group = config->group(QStringLiteral("G"));
        // Blanks at both ends and a line break survive the file only in escaped form.
        group.writeEntry("text", QStringLiteral("  two\nlines  "));
        group.writeEntry("real", 0.25);
        group.writeEntry("flag", true);
        group.deleteEntry("old");
        // Written out, this key would read back as bad with the value "key=ignored", since a line
        // is split at its first equals sign. The entry is therefore dropped.
        group.writeEntry("bad=key", QStringLiteral("ignored"));
        QCOMPARE(group.readEntry("text", QString()), QStringLiteral("  two\nlines  "));
        QVERIFY(config->isDirty());
        QVERIFY(config->sync());
        QVERIFY(!config->isDirty());

        // Opened anew, so the checks below see what reached the file and not what config holds in
        // memory.
        const OrvConfigGroup reread(OrvSharedConfig::openConfig(QStringLiteral("writerc")), QStringLiteral("G"));
        QCOMPARE(reread.readEntry("text", QString()), QStringLiteral("  two\nlines  "));
        QCOMPARE(reread.readEntry("real", 0.0), 0.25);
        QCOMPARE(reread.readEntry("flag", false), true);
        QCOMPARE(reread.readEntry("keep", QString()), QStringLiteral("yes"));
        QVERIFY(!reread.hasKey("old"));
        QVERIFY(!reread.hasKey("bad=key"));
        // The system file's value stays in the system file.
        QFile user(m_home + QStringLiteral("/writerc"));
        QVERIFY(user.open(QIODevice::ReadOnly));
        // Looks at the raw text, because the cascade would hide which file the value came from.
        QVERIFY(!user.readAll().contains("system"));
        QCOMPARE(reread.readEntry("system", 0), 1);
    }
};

QTEST_GUILESS_MAIN(TestConfig)
#include "tst_config.moc"
