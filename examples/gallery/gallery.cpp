/*
 * Keeps the gallery's state for QML and stores the colour scheme in an INI-like file that is
 * edited line by line. The constructor reads the scheme; the setter writes the file first, then
 * changes the member and signals. One instance registers itself in s_instance and has to exist
 * before QML asks for the singleton, because create() only hands it out.
 */
#include "gallery.h"

#include <QFile>
#include <QSaveFile>
#include <QStringList>
#include <QDir>
#include <QFileInfo>
#include <QQmlEngine>

namespace {
Gallery *s_instance = nullptr;

// "[Group]" gives "Group"; anything else gives a null string.
QString groupName(const QString &trimmedLine)
{
    if (trimmedLine.size() >= 2 && trimmedLine.startsWith(u'[') && trimmedLine.endsWith(u']'))
        return trimmedLine.mid(1, trimmedLine.size() - 2).trimmed();
    return {};
}

bool isComment(const QString &trimmedLine)
{
    return trimmedLine.startsWith(u'#') || trimmedLine.startsWith(u';');
}

// The key of "key=value" (a locale or flag suffix like "key[$e]" is not ours to keep apart).
QString entryKey(const QString &trimmedLine)
{
    // Splits at the first '=', as readEntry() does for the value: "a=b=c" has the key "a" and the
    // value "b=c".
    const qsizetype eq = trimmedLine.indexOf(u'=');
    return eq < 0 ? QString() : trimmedLine.left(eq).trimmed();
}

QStringList readLines(const QString &path)
{
    QFile file(path);
    // A missing file reads as no lines, so readEntry() returns an empty value and writeEntry()
    // starts a new file.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n');
    // "a\nb\n" splits into "a", "b" and an empty piece. Without dropping that piece, each
    // writeEntry() would add a blank line at the end, since it appends a newline itself.
    if (!lines.isEmpty() && lines.constLast().isEmpty())
        lines.removeLast();
    return lines;
}
} // namespace

namespace GalleryConfig {

QString readEntry(const QString &path, const QString &group, const QString &key)
{
    QString current;
    QString value;
    for (const QString &line : readLines(path)) {
        const QString t = line.trimmed();
        if (t.isEmpty() || isComment(t))
            continue;
        if (const QString g = groupName(t); !g.isNull()) {
            current = g;
            continue;
        }
        // The last entry of a key wins, as in the reader.
        if (current == group && entryKey(t) == key)
            value = t.mid(t.indexOf(u'=') + 1).trimmed();
    }
    return value;
}

bool writeEntry(const QString &path, const QString &group, const QString &key, const QString &value)
{
    QStringList lines = readLines(path);
    const QString entry = key + u'=' + value;
    QString current;
    // The place for a new entry: just after the group's last non-blank line, or -1 while the group
    // has not been found. For "[General]", "A=1", "", "[Other]" it ends as 2, so the entry goes in
    // before the blank line.
    qsizetype insertAt = -1;
    bool written = false;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString t = lines.at(i).trimmed();
        if (const QString g = groupName(t); !g.isNull()) {
            current = g;
            if (current == group && insertAt < 0)
                insertAt = i + 1;
            continue;
        }
        if (current != group || t.isEmpty())
            continue;
        if (!isComment(t) && entryKey(t) == key) {
            if (written) {
                // Removal moves the next line to this index, so i steps back or that line would be
                // skipped.
                lines.removeAt(i--);   // a later duplicate would win over ours
                continue;
            }
            lines[i] = entry;
            written = true;
        }
        insertAt = i + 1;
    }
    if (!written) {
        if (insertAt < 0) {
            if (!lines.isEmpty() && !lines.constLast().trimmed().isEmpty())
                lines.append(QString());
            lines.append(u'[' + group + u']');
            lines.append(entry);
        } else {
            lines.insert(insertAt, entry);
        }
    }

    QDir().mkpath(QFileInfo(path).absolutePath());
    // QSaveFile replaces the target only on commit(), so a failed write leaves the old file whole.
    // commit() also reports earlier write errors, so write() needs no check.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
        return false;
    file.write((lines.join(u'\n') + u'\n').toUtf8());
    return file.commit();
}

} // namespace GalleryConfig

Gallery::Gallery(const Options &options, QObject *parent)
    : QObject(parent), m_options(options), m_rightToLeft(options.rightToLeft)
{
    m_colorScheme = GalleryConfig::readEntry(globalsPath(), QStringLiteral("General"),
                                             QStringLiteral("ColorScheme"));
    // The fallback stays in memory; the file is not written until the scheme is changed.
    if (m_colorScheme.isEmpty())
        m_colorScheme = lightScheme();
    s_instance = this;
}

Gallery::~Gallery()
{
    // A newer instance may have registered since, and its pointer must stay.
    if (s_instance == this)
        s_instance = nullptr;
}

Gallery *Gallery::create(QQmlEngine *, QJSEngine *)
{
    Q_ASSERT(s_instance);
    // Without this the QML engine would own the singleton and delete it, though C++ code made it.
    QJSEngine::setObjectOwnership(s_instance, QJSEngine::CppOwnership);
    return s_instance;
}

QString Gallery::globalsPath() const
{
    return m_options.configDir + QStringLiteral("/orvikglobals");
}

void Gallery::setColorScheme(const QString &name)
{
    if (name.isEmpty() || name == m_colorScheme)
        return;
    // On failure the member and the property keep the old scheme and no signal goes out.
    if (!GalleryConfig::writeEntry(globalsPath(), QStringLiteral("General"),
                                   QStringLiteral("ColorScheme"), name)) {
        qWarning("tamsel-gallery: cannot write %s", qPrintable(globalsPath()));
        return;
    }
    m_colorScheme = name;
    // The framework, in the desktop's place, sees the file change and gives the
    // application the scheme's palette; the themes follow that palette change.
    emit colorSchemeChanged();
}

void Gallery::setRightToLeft(bool rightToLeft)
{
    if (rightToLeft == m_rightToLeft)
        return;
    // Kept in memory only, unlike the colour scheme.
    m_rightToLeft = rightToLeft;
    emit rightToLeftChanged();
}
