#include "OrvConfigWatcher.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QPointer>
#include <QSet>
#include <QTimer>

#include <optional>

#include <sys/stat.h>

// What a path names: a file or folder replaced by another (a rename over it, a folder
// moved away and made anew) is another object at the same path.
struct PathIdentity
{
    dev_t device = 0;
    ino_t inode = 0;
    bool operator==(const PathIdentity &other) const { return device == other.device && inode == other.inode; }
};

class OrvConfigWatcherPrivate
{
public:
    OrvSharedConfigPtr config;
    OrvConfigData snapshot;
    QFileSystemWatcher fileWatcher;
    // The object each watched path named when its watch was made. The system's watches
    // follow the object, not the path: a folder renamed away takes its watch along.
    QHash<QString, PathIdentity> watched;
    // Editors write a file in several steps; the steps of one save are read as one change.
    QTimer settle;

    void watchPaths();
};

namespace {

std::optional<PathIdentity> identity(const QString &path)
{
    struct stat info;
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return std::nullopt;
    return PathIdentity{info.st_dev, info.st_ino};
}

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
    // Every file of the cascade that exists, the folder that holds it (or the nearest one
    // that does), and that folder's parent: a folder moved away or replaced changes its
    // parent, where it is seen.
    QStringList wanted;
    auto want = [&wanted](const QString &path) {
        if (!path.isEmpty() && !wanted.contains(path))
            wanted.append(path);
    };
    for (const QString &file : config->files()) {
        if (file.startsWith(u':'))
            continue;
        if (QFileInfo(file).isFile())
            want(file);
        const QString dir = existingFolder(file);
        want(dir);
        if (!dir.isEmpty()) {
            const QString parent = QFileInfo(dir).absolutePath();
            if (parent != dir)
                want(parent);
        }
    }

    // A watch whose path names another object now, or nothing, goes; the path is watched
    // afresh, so the watch is on what the path names today.
    // (The watcher itself drops the watch of a file that was removed or moved away.)
    const QStringList live = fileWatcher.files() + fileWatcher.directories();
    QStringList drop;
    QStringList add;
    QHash<QString, PathIdentity> now;
    for (auto it = watched.cbegin(); it != watched.cend(); ++it) {
        const std::optional<PathIdentity> id = identity(it.key());
        if (!wanted.contains(it.key()) || !id || !(*id == it.value()) || !live.contains(it.key()))
            drop.append(it.key());
    }
    QStringList stillWatched;
    for (const QString &path : std::as_const(drop)) {
        watched.remove(path);
        if (live.contains(path))
            stillWatched.append(path);
    }
    if (!stillWatched.isEmpty())
        fileWatcher.removePaths(stillWatched);
    for (const QString &path : std::as_const(wanted)) {
        if (watched.contains(path))
            continue;
        if (const std::optional<PathIdentity> id = identity(path)) {
            now.insert(path, *id);
            add.append(path);
        }
    }
    if (!add.isEmpty()) {
        const QStringList failed = fileWatcher.addPaths(add);
        for (const QString &path : failed)
            now.remove(path);
    }
    watched.insert(now);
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
