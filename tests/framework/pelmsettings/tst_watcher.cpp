#include <OrvConfigWatcher.h>

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

using Change = QPair<QString, QStringList>;

void rewrite(const QString &path, const QByteArray &text)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text);
}

void replaceAtomically(const QString &path, const QByteArray &text)
{
    QSaveFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(text);
    QVERIFY(file.commit());
}

} // namespace

class TestWatcher : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_root;
    QString m_home, m_system;
    OrvConfigWatcher::Ptr m_watcher;
    QList<Change> m_changes;

    void watch(const QString &name)
    {
        m_watcher = OrvConfigWatcher::create(OrvSharedConfig::openConfig(name));
        QVERIFY(m_watcher);
        connect(m_watcher.get(), &OrvConfigWatcher::configChanged, this,
                [this](const OrvConfigGroup &group, const QStringList &names) { m_changes.append({group.name(), names}); });
    }

    // Changes arrive shortly after the write; this waits for the next batch and then for stragglers.
    QList<Change> nextChanges()
    {
        (void)QTest::qWaitFor([this] { return !m_changes.isEmpty(); }, 5000);
        QTest::qWait(100);
        return std::exchange(m_changes, {});
    }

private Q_SLOTS:
    void init()
    {
        const QString base = m_root.path() + u'/' + QTest::currentTestFunction();
        m_home = base + QStringLiteral("/home");
        m_system = base + QStringLiteral("/sys");
        QDir().mkpath(m_home);
        QDir().mkpath(m_system);
        qputenv("XDG_CONFIG_HOME", m_home.toUtf8());
        qputenv("XDG_CONFIG_DIRS", m_system.toUtf8());
        m_changes.clear();
    }

    void cleanup()
    {
        m_watcher.reset();
    }

    void rewriteInPlace()
    {
        const QString file = m_home + QStringLiteral("/watchrc");
        rewrite(file, "[Orvik]\nAnimationDurationFactor=1\nOther=a\n[Units]\nx=1\n");
        watch(QStringLiteral("watchrc"));

        rewrite(file, "[Orvik]\nAnimationDurationFactor=0.5\nOther=a\n[Units]\nx=1\n");
        QCOMPARE(nextChanges(), QList<Change>({{"Orvik", {"AnimationDurationFactor"}}}));
        // The configuration handed out reads the new value.
        QCOMPARE(m_watcher->config()->group(QStringLiteral("Orvik")).readEntry("AnimationDurationFactor", 1.0), 0.5);

        // Added and removed keys count as changed; each group reports its own.
        rewrite(file, "[Orvik]\nAnimationDurationFactor=0.5\nNew=1\n[Units]\nx=2\n");
        QCOMPARE(nextChanges(), QList<Change>({{"Orvik", {"New", "Other"}}, {"Units", {"x"}}}));
    }

    void atomicReplace()
    {
        const QString file = m_home + QStringLiteral("/watchrc");
        rewrite(file, "[G]\nk=1\n");
        watch(QStringLiteral("watchrc"));

        replaceAtomically(file, "[G]\nk=2\n");
        QCOMPARE(nextChanges(), QList<Change>({{"G", {"k"}}}));
        // The replaced file is watched again: a second replace is seen too.
        replaceAtomically(file, "[G]\nk=3\n");
        QCOMPARE(nextChanges(), QList<Change>({{"G", {"k"}}}));
        QCOMPARE(m_watcher->config()->group(QStringLiteral("G")).readEntry("k", 0), 3);
    }

    void unchangedValuesAreQuiet()
    {
        const QString file = m_home + QStringLiteral("/watchrc");
        rewrite(file, "[G]\nk=1\n");
        watch(QStringLiteral("watchrc"));

        // Same values in another form, a comment, a malformed line: nothing to report.
        replaceAtomically(file, "# edited\n[G]\n  k = 1\nnot an entry\n");
        rewrite(m_home + QStringLiteral("/unrelatedrc"), "[G]\nk=2\n");
        QTest::qWait(300);
        QVERIFY(m_changes.isEmpty());
    }

    void fileCreatedLater()
    {
        // Neither the system file nor the user's exists yet; the user's folder does not either.
        const QString home = m_home + QStringLiteral("/later");
        qputenv("XDG_CONFIG_HOME", home.toUtf8());
        watch(QStringLiteral("watchrc"));

        rewrite(m_system + QStringLiteral("/watchrc"), "[G]\nk=system\n");
        QCOMPARE(nextChanges(), QList<Change>({{"G", {"k"}}}));

        QDir().mkpath(home);
        QTest::qWait(100);
        m_changes.clear();
        replaceAtomically(home + QStringLiteral("/watchrc"), "[G]\nk=user\n");
        QCOMPARE(nextChanges(), QList<Change>({{"G", {"k"}}}));
        QCOMPARE(m_watcher->config()->group(QStringLiteral("G")).readEntry("k", QString()), QStringLiteral("user"));

        // Removing the user's file falls back to the system's value: a change again.
        QFile::remove(home + QStringLiteral("/watchrc"));
        QCOMPARE(nextChanges(), QList<Change>({{"G", {"k"}}}));
        QCOMPARE(m_watcher->config()->group(QStringLiteral("G")).readEntry("k", QString()), QStringLiteral("system"));
    }

    void folderRenamedAway()
    {
        // mv config config.old, then a new config folder: what happens in the new folder
        // counts (a file made anew, edited in place, replaced by a rename), the old one's not.
        const QString home = m_home + QStringLiteral("/config");
        const QString file = home + QStringLiteral("/watchrc");
        qputenv("XDG_CONFIG_HOME", home.toUtf8());
        QDir().mkpath(home);
        rewrite(file, "[G]\nk=1\n");
        watch(QStringLiteral("watchrc"));
        auto value = [this] { return m_watcher->config()->group(QStringLiteral("G")).readEntry("k", 0); };

        QVERIFY(QDir().rename(home, home + QStringLiteral(".old")));
        QCOMPARE(nextChanges(), QList<Change>({{"G", {"k"}}}));
        QCOMPARE(value(), 0);
        QVERIFY(QDir().mkpath(home));
        QTest::qWait(100);
        QVERIFY(m_changes.isEmpty());

        rewrite(file, "[G]\nk=2\n");
        QCOMPARE(nextChanges(), QList<Change>({{"G", {"k"}}}));
        QCOMPARE(value(), 2);

        rewrite(file, "[G]\nk=3\n");
        QCOMPARE(nextChanges(), QList<Change>({{"G", {"k"}}}));
        QCOMPARE(value(), 3);

        replaceAtomically(file, "[G]\nk=4\n");
        QCOMPARE(nextChanges(), QList<Change>({{"G", {"k"}}}));
        QCOMPARE(value(), 4);

        rewrite(home + QStringLiteral(".old/watchrc"), "[G]\nk=9\n");
        QTest::qWait(200);
        QVERIFY(m_changes.isEmpty());
        QCOMPARE(value(), 4);

        // Replaced again at once, folder and all: still seen.
        QVERIFY(QDir(home).removeRecursively());
        QVERIFY(QDir().mkpath(home));
        rewrite(file, "[G]\nk=5\n");
        QCOMPARE(nextChanges(), QList<Change>({{"G", {"k"}}}));
        QCOMPARE(value(), 5);
        rewrite(file, "[G]\nk=6\n");
        QCOMPARE(nextChanges(), QList<Change>({{"G", {"k"}}}));
        QCOMPARE(value(), 6);
    }

    void receiverDropsWatcher()
    {
        const QString file = m_home + QStringLiteral("/watchrc");
        rewrite(file, "[A]\nk=1\n[B]\nk=1\n");
        watch(QStringLiteral("watchrc"));
        // Releasing the last reference from the handler must not crash the remaining emissions.
        connect(m_watcher.get(), &OrvConfigWatcher::configChanged, this, [this] { m_watcher.reset(); });
        rewrite(file, "[A]\nk=2\n[B]\nk=2\n");
        QCOMPARE(nextChanges(), QList<Change>({{"A", {"k"}}}));
        QVERIFY(!m_watcher);
    }
};

QTEST_GUILESS_MAIN(TestWatcher)
#include "tst_watcher.moc"
