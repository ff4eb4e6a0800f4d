/*
 * Merges the files of one configuration name into a single map and lays unsaved writes over it.
 * The constructor settles the file list and the user file, then reparseConfiguration() reads the
 * files from lowest to highest priority, so a later value replaces an earlier one. setEntry() only
 * records changes in m_pending, which entry() and keyList() let win over m_data. sync() folds
 * those changes into the user file alone, clears them and reads all files again.
 */
#include "OrvSharedConfig.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QSaveFile>
#include <QSet>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <optional>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A configuration file is a few kilobytes; anything far larger is not one of ours.
constexpr qint64 MaxFileSize = 8 * 1024 * 1024;

bool isAbsoluteName(const QString &name)
{
    return name.startsWith(u':') || QDir::isAbsolutePath(name);
}

// The locations of a name, lowest priority first; the first standard location is the user's.
QStringList cascade(const QString &name, bool cascaded, QStandardPaths::StandardLocation location)
{
    if (name.isEmpty())
        return {};
    if (isAbsoluteName(name))
        return {name};
    QStringList dirs = QStandardPaths::standardLocations(location);
    // Without the cascade only the first directory, the user's, is kept.
    if (!cascaded && !dirs.isEmpty())
        dirs = dirs.mid(0, 1);
    QStringList files;
    // Qt lists the most important directory first; walking backwards puts it last, where it wins.
    for (auto it = dirs.crbegin(); it != dirs.crend(); ++it) {
        if (it->isEmpty())
            continue;
        const QString file = QDir::cleanPath(*it + u'/' + name);
        // A path listed twice keeps its later, stronger place: the directories A, B, A give the
        // files of B, then A.
        files.removeAll(file);
        files.append(file);
    }
    return files;
}

Q_LOGGING_CATEGORY(lcPelmSettings, "pelm.settings")

// Paths already reported as unreadable: a file that stays broken is reported once, not at
// every re-read; once it reads again it may be reported anew.
QSet<QString> &reportedPaths()
{
    // Shared by all configurations in the process, so two that read the same broken file give one
    // warning.
    static QSet<QString> paths;
    return paths;
}

void reportUnreadable(const QString &path, const char *why)
{
    if (!reportedPaths().contains(path)) {
        reportedPaths().insert(path);
        qCWarning(lcPelmSettings, "Ignoring configuration file %s: %s", qUtf8Printable(path), why);
    }
}

// The bytes of a regular file, or nothing. The file is opened without blocking, so that a
// FIFO or device put in its place (even between a check and the open) cannot stall the
// caller, and without passing the descriptor on to child processes; only then is it checked,
// on the opened descriptor, to be a regular file of a sane size.
std::optional<QByteArray> readRegularFile(const QString &path)
{
    if (path.startsWith(u':')) {
        // A resource is never anything but bytes in the library.
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return std::nullopt;
        // The extra byte tells a file of exactly the limit from a larger one.
        const QByteArray text = file.read(MaxFileSize + 1);
        if (text.size() > MaxFileSize) {
            reportUnreadable(path, "larger than 8 MiB");
            return std::nullopt;
        }
        return text;
    }

    const QByteArray native = QFile::encodeName(path);
    const int fd = ::open(native.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        // Missing is the normal case of a cascade: only other failures are worth a word.
        if (errno != ENOENT && errno != ENOTDIR)
            reportUnreadable(path, std::strerror(errno));
        return std::nullopt;
    }
    // Closes the descriptor on each of the returns below.
    struct Closer
    {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};

    struct stat info;
    if (::fstat(fd, &info) != 0) {
        reportUnreadable(path, std::strerror(errno));
        return std::nullopt;
    }
    if (!S_ISREG(info.st_mode)) {
        reportUnreadable(path, "not a regular file");
        return std::nullopt;
    }
    if (info.st_size > MaxFileSize) {
        reportUnreadable(path, "larger than 8 MiB");
        return std::nullopt;
    }

    QByteArray text;
    // The spare byte lets the end be found without growing the buffer: a file of 100 bytes gets
    // 101, and once the 100 are in, the next read has room and returns 0.
    text.resize(qsizetype(info.st_size) + 1);
    qsizetype used = 0;
    for (;;) {
        if (used == text.size()) {
            // The file grew while being read.
            if (text.size() > MaxFileSize) {
                reportUnreadable(path, "larger than 8 MiB");
                return std::nullopt;
            }
            // Doubling stops one byte above the limit, which is enough to show that the file is
            // too large.
            text.resize(std::min<qsizetype>(text.size() * 2, MaxFileSize + 1));
        }
        const ssize_t n = ::read(fd, text.data() + used, size_t(text.size() - used));
        if (n < 0) {
            // A signal interrupted the call before any data came; the read is simply repeated.
            if (errno == EINTR)
                continue;
            reportUnreadable(path, std::strerror(errno));
            return std::nullopt;
        }
        if (n == 0)
            break;
        used += n;
    }
    if (used > MaxFileSize) {
        reportUnreadable(path, "larger than 8 MiB");
        return std::nullopt;
    }
    // Cuts off the unused tail of the buffer, which would otherwise be parsed as text.
    text.truncate(used);
    reportedPaths().remove(path);
    return text;
}

// A missing, unreadable or oversized file contributes nothing; a readable one all its
// well-formed entries.
void readFile(const QString &path, OrvConfigData &into)
{
    const std::optional<QByteArray> text = readRegularFile(path);
    if (!text)
        return;
    const OrvConfigParser::Result parsed = OrvConfigParser::parse(*text);
    for (auto g = parsed.groups.cbegin(); g != parsed.groups.cend(); ++g) {
        // Merging is by key, not by group: if a system file has a=1 and b=2 and the user's has
        // a=3, the result is a=3 and b=2.
        OrvConfigEntries &entries = into[g.key()];
        for (auto e = g.value().cbegin(); e != g.value().cend(); ++e)
            entries.insert(e.key(), e.value());
    }
}

} // namespace

namespace {

QString resolvedName(const QString &fileName)
{
    if (!fileName.isEmpty())
        return fileName;
    const QString app = QCoreApplication::applicationName();
    // With no application name either, the name stays empty: the configuration has no file of its
    // own, and at most the global ones are read.
    return app.isEmpty() ? QString() : app + QStringLiteral("rc");
}

QStringList filesOf(const QString &name, OrvSharedConfig::OpenFlags flags, QStandardPaths::StandardLocation location)
{
    const bool cascaded = flags.testFlag(OrvSharedConfig::CascadeConfig);
    QStringList files;
    // The globals come first and so have the lowest priority. They are looked up in the generic
    // location whatever location was asked for, and are not put underneath themselves.
    if (flags.testFlag(OrvSharedConfig::IncludeGlobals) && name != OrvSharedConfig::globalConfigName())
        files = cascade(OrvSharedConfig::globalConfigName(), cascaded, QStandardPaths::GenericConfigLocation);
    const QStringList own = cascade(name, cascaded, location);
    // A file that is also among the globals, say when opened by its absolute path, moves to the
    // later place and is read once.
    for (const QString &file : own) {
        files.removeAll(file);
        files.append(file);
    }
    return files;
}

} // namespace

OrvSharedConfig::Ptr OrvSharedConfig::openConfig(const QString &fileName, OpenFlags flags,
                                                 QStandardPaths::StandardLocation location)
{
    // The object must be owned by a shared pointer from the start, because group() relies on
    // sharedFromThis().
    return Ptr(new OrvSharedConfig(resolvedName(fileName), flags, location));
}

QStringList OrvSharedConfig::cascadeFiles(const QString &fileName, OpenFlags flags, QStandardPaths::StandardLocation location)
{
    return filesOf(resolvedName(fileName), flags, location);
}

QString OrvSharedConfig::globalConfigName()
{
    return QStringLiteral("orvikglobals");
}

OrvSharedConfig::OrvSharedConfig(const QString &name, OpenFlags flags, QStandardPaths::StandardLocation location)
    : m_name(name)
    , m_flags(flags)
    , m_location(location)
{
    m_files = filesOf(name, flags, location);
    // A resource cannot be written, so m_userFile stays empty and sync() reports failure once
    // something is pending.
    if (!name.isEmpty() && !name.startsWith(u':')) {
        if (isAbsoluteName(name)) {
            m_userFile = QDir::cleanPath(name);
        } else {
            const QString dir = QStandardPaths::writableLocation(location);
            if (!dir.isEmpty())
                m_userFile = QDir::cleanPath(dir + u'/' + name);
        }
    }
    // Needs m_files, so it comes after the list is set.
    reparseConfiguration();
}

OrvSharedConfig::~OrvSharedConfig() = default;

QString OrvSharedConfig::name() const
{
    return m_name;
}

OrvSharedConfig::OpenFlags OrvSharedConfig::openFlags() const
{
    return m_flags;
}

QStandardPaths::StandardLocation OrvSharedConfig::location() const
{
    return m_location;
}

QStringList OrvSharedConfig::files() const
{
    return m_files;
}

QString OrvSharedConfig::userFile() const
{
    return m_userFile;
}

OrvConfigGroup OrvSharedConfig::group(const QString &name)
{
    return OrvConfigGroup(sharedFromThis(), name);
}

QStringList OrvSharedConfig::groupList() const
{
    QStringList groups;
    for (auto g = m_data.cbegin(); g != m_data.cend(); ++g) {
        // A group whose keys all have pending deletions has an empty key list and is left out.
        if (!keyList(g.key()).isEmpty())
            groups.append(g.key());
    }
    for (auto g = m_pending.cbegin(); g != m_pending.cend(); ++g) {
        // Groups that are also in the files were handled above; taking them again would list them
        // twice.
        if (!m_data.contains(g.key()) && !keyList(g.key()).isEmpty())
            groups.append(g.key());
    }
    groups.sort();
    return groups;
}

bool OrvSharedConfig::hasGroup(const QString &name) const
{
    return !keyList(name).isEmpty();
}

void OrvSharedConfig::reparseConfiguration()
{
    // Starting from an empty map lets entries removed from the files disappear. m_pending is not
    // touched.
    OrvConfigData data;
    for (const QString &file : std::as_const(m_files))
        readFile(file, data);
    m_data = data;
}

bool OrvSharedConfig::isDirty() const
{
    // Writing the value a key already has counts as a change too, as setEntry() does not compare.
    return !m_pending.isEmpty();
}

OrvConfigData OrvSharedConfig::fileData() const
{
    return m_data;
}

std::optional<QString> OrvSharedConfig::entry(const QString &group, const QString &key) const
{
    const auto pendingGroup = m_pending.constFind(group);
    if (pendingGroup != m_pending.cend()) {
        const auto it = pendingGroup->constFind(key);
        // A pending deletion returns its empty optional here, so the value in the files does not
        // show through.
        if (it != pendingGroup->cend())
            return *it;
    }
    const auto g = m_data.constFind(group);
    if (g == m_data.cend())
        return std::nullopt;
    const auto it = g->constFind(key);
    if (it == g->cend())
        return std::nullopt;
    return *it;
}

QStringList OrvSharedConfig::keyList(const QString &group) const
{
    QStringList keys = m_data.value(group).keys();
    const auto pendingGroup = m_pending.constFind(group);
    if (pendingGroup != m_pending.cend()) {
        for (auto it = pendingGroup->cbegin(); it != pendingGroup->cend(); ++it) {
            if (it.value())
                keys.append(it.key());
            else
                keys.removeAll(it.key());
        }
        // A pending value for a key already in the files was appended a second time, and appending
        // broke the sorted order.
        keys.removeDuplicates();
        keys.sort();
    }
    return keys;
}

void OrvSharedConfig::setEntry(const QString &group, const QString &key, const std::optional<QString> &value)
{
    // Names that serialize() would leave out are ignored here, so they never become pending.
    if (!OrvConfigParser::isValidGroupName(group) || !OrvConfigParser::isValidKey(key))
        return;
    m_pending[group].insert(key, value);
}

bool OrvSharedConfig::sync()
{
    // With nothing to write this succeeds without touching the disk, even when there is no user
    // file.
    if (m_pending.isEmpty())
        return true;
    if (m_userFile.isEmpty())
        return false;

    // Only the user's own file is written: values of the system files stay theirs.
    OrvConfigData own;
    // Read afresh, not taken from m_data, so that entries written to the file by others since the
    // last read are kept.
    readFile(m_userFile, own);
    for (auto g = m_pending.cbegin(); g != m_pending.cend(); ++g) {
        for (auto e = g->cbegin(); e != g->cend(); ++e) {
            // The contains() check keeps a deletion from creating an empty group through
            // operator[].
            if (e.value())
                own[g.key()].insert(e.key(), *e.value());
            else if (own.contains(g.key()))
                own[g.key()].remove(e.key());
        }
    }

    // QSaveFile makes its temporary file beside the target, so the folder has to exist first. If
    // it could not be made, open() fails below.
    QDir().mkpath(QFileInfo(m_userFile).absolutePath());
    QSaveFile file(m_userFile);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(OrvConfigParser::serialize(own));
    // commit() also fails when an earlier write did, so the result of write() needs no check of
    // its own. Until it succeeds the old file stays in place.
    if (!file.commit())
        return false;
    // Cleared only after a successful commit: a failed sync() keeps the changes in effect and can
    // be tried again.
    m_pending.clear();
    // With m_pending empty, reads fall back to m_data, which must now hold the values just
    // written.
    reparseConfiguration();
    return true;
}
