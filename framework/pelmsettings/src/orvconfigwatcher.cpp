#include "OrvConfigWatcher.h"

#include <QDir>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QPointer>
#include <QSet>
#include <QTimer>

class OrvConfigWatcherPrivate
{
public:
    OrvSharedConfigPtr config;
    OrvConfigData snapshot;
    QFileSystemWatcher fileWatcher;
    // Editors write a file in several steps; the steps of one save are read as one change.
    QTimer settle;

    void watchPaths();
};

namespace {

// A folder that does not exist yet is watched through the nearest one that does,
// so that a configuration file created later is seen.
QString existingFolder(const QString &file)
{
    QString dir = QFileInfo(file).absolutePath();
    while (!dir.isEmpty() && !QFileInfo(dir).isDir()) {
        const QString parent = QFileInfo(dir).absolutePath();
        if (parent == dir)
            return QString();
        dir = parent;
    }
    return dir;
}

} // namespace

void OrvConfigWatcherPrivate::watchPaths()
{
    // A file replaced by a rename is a new file: its old watch is gone, so watch again.
    const QStringList watchedFiles = fileWatcher.files();
    const QStringList watchedDirs = fileWatcher.directories();
    QStringList add;
    for (const QString &file : config->files()) {
        if (file.startsWith(u':'))
            continue;
        if (QFileInfo(file).isFile() && !watchedFiles.contains(file) && !add.contains(file))
            add.append(file);
        const QString dir = existingFolder(file);
        if (!dir.isEmpty() && !watchedDirs.contains(dir) && !add.contains(dir))
            add.append(dir);
    }
    if (!add.isEmpty())
        fileWatcher.addPaths(add);
}

OrvConfigWatcher::Ptr OrvConfigWatcher::create(const OrvSharedConfigPtr &config)
{
    if (!config)
        return Ptr();
    return Ptr(new OrvConfigWatcher(config));
}

OrvConfigWatcher::OrvConfigWatcher(const OrvSharedConfigPtr &config)
    : d(new OrvConfigWatcherPrivate)
{
    d->config = config;
    d->snapshot = config->fileData();
    d->settle.setSingleShot(true);
    d->settle.setInterval(20);
    auto changed = [this] { d->settle.start(); };
    connect(&d->fileWatcher, &QFileSystemWatcher::fileChanged, this, changed);
    connect(&d->fileWatcher, &QFileSystemWatcher::directoryChanged, this, changed);
    connect(&d->settle, &QTimer::timeout, this, [this] {
        d->config->reparseConfiguration();
        d->watchPaths();
        const OrvConfigData now = d->config->fileData();
        const OrvConfigData before = std::exchange(d->snapshot, now);

        QStringList groups = before.keys() + now.keys();
        groups.removeDuplicates();
        groups.sort();
        const OrvSharedConfigPtr config = d->config;
        QPointer<OrvConfigWatcher> self(this);
        for (const QString &group : std::as_const(groups)) {
            const OrvConfigEntries was = before.value(group);
            const OrvConfigEntries is = now.value(group);
            QStringList names;
            for (auto it = is.cbegin(); it != is.cend(); ++it) {
                const auto old = was.constFind(it.key());
                if (old == was.cend() || old.value() != it.value())
                    names.append(it.key());
            }
            for (auto it = was.cbegin(); it != was.cend(); ++it) {
                if (!is.contains(it.key()))
                    names.append(it.key());
            }
            if (names.isEmpty())
                continue;
            names.sort();
            Q_EMIT configChanged(OrvConfigGroup(config, group), names);
            // A receiver may drop the last reference to this watcher.
            if (!self)
                return;
        }
    });
    d->watchPaths();
}

OrvConfigWatcher::~OrvConfigWatcher() = default;

OrvSharedConfigPtr OrvConfigWatcher::config() const
{
    return d->config;
}
