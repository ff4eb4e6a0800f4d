/*
 * Turns scheme configurations into ready brushes for one colour set and group, and into whole
 * application palettes. A constructor call picks the given configuration or the desktop's, and a
 * Resolver searches it and then its built-in base for each key. Disabled text and decorations that
 * were not stored for that group are then faded toward the background. The finished brushes sit in
 * shared private data that the accessors only read. The desktop's scheme is kept behind a mutex
 * for the whole process and is read again when file stamps, paths or the scheme's name differ.
 */
#include "OrvColorScheme.h"

#include <OrvColorUtils.h>
#include <OrvConfigGroup.h>

#include <QFile>
#include <QHash>
#include <QMutex>
#include <QStandardPaths>

#include <array>
#include <cmath>
#include <optional>

#include <sys/stat.h>

namespace {

// Indexed by ColorSet, so the order must follow the enum. The strings are also the group names in
// scheme files.
constexpr const char *SetNames[OrvColorScheme::NColorSets] = {
    "View", "Window", "Button", "Selection", "Tooltip", "Complementary", "Header",
};
// Indexed by BackgroundRole, and the keys looked up in the files; the two tables below follow
// their enums in the same way.
constexpr const char *BackgroundKeys[OrvColorScheme::NBackgroundRoles] = {
    "Background", "AlternateBackground", "ActiveBackground", "LinkBackground",
    "VisitedBackground", "NegativeBackground", "NeutralBackground", "PositiveBackground",
};
constexpr const char *ForegroundKeys[OrvColorScheme::NForegroundRoles] = {
    "Text", "InactiveText", "ActiveText", "LinkText",
    "VisitedText", "NegativeText", "NeutralText", "PositiveText",
};
constexpr const char *DecorationKeys[OrvColorScheme::NDecorationRoles] = {"Focus", "Hover"};

// Used when neither the scheme nor its base stores a usable Fade.
constexpr double DefaultDisabledFade = 0.5;

const QString LightName = QStringLiteral("TamselLight");
const QString DarkName = QStringLiteral("TamselDark");

// "#rgb", "#rrggbb", "#aarrggbb", a colour name, or "r,g,b" / "r,g,b,a" with channels 0 to 255.
std::optional<QColor> parseColor(const QString &text)
{
    const QString t = text.trimmed();
    if (t.contains(u',')) {
        const QStringList parts = t.split(u',');
        if (parts.size() != 3 && parts.size() != 4)
            return std::nullopt;
        // Alpha is preset to opaque for the three-part form: "10,20,30" gives 10, 20, 30, 255.
        int channels[4] = {0, 0, 0, 255};
        for (qsizetype i = 0; i < parts.size(); ++i) {
            bool ok = false;
            const int v = parts[i].trimmed().toInt(&ok);
            // One bad channel rejects the whole text: "300,0,0" is no colour rather than a clamped
            // one, and an empty part fails the conversion.
            if (!ok || v < 0 || v > 255)
                return std::nullopt;
            channels[i] = v;
        }
        return QColor(channels[0], channels[1], channels[2], channels[3]);
    }
    // Empty text has no comma and arrives here, where it gives an invalid colour and so no value.
    const QColor color = QColor::fromString(t);
    if (!color.isValid())
        return std::nullopt;
    return color;
}

// A scheme name is a plain file name, never a path.
bool isPlainName(const QString &name)
{
    // The name becomes part of a relative path in schemeFile, so anything that could lead out of
    // the directory is refused. This also rules out a harmless "a..b".
    if (name.isEmpty() || name.startsWith(u'.') || name.contains(QStringLiteral("..")))
        return false;
    for (const QChar c : name) {
        if (c == u'/' || c == u'\\' || c == u':' || c.unicode() < 0x20)
            return false;
    }
    return true;
}

// Reads from the Qt resources, which the leading ":/" marks. Callers pass only one of the two
// built-in names.
OrvSharedConfigPtr builtin(const QString &name)
{
    return OrvSharedConfig::openConfig(QStringLiteral(":/org/orvik/pelmschemes/%1.colors").arg(name),
                                       OrvSharedConfig::SimpleConfig);
}

// The built-in schemes never change while the process runs: read each one once.
OrvSharedConfigPtr cachedBuiltin(const QString &name)
{
    // Both are read at the first call, whichever is asked for. Initialisation of local statics is
    // thread-safe.
    static const OrvSharedConfigPtr light = builtin(LightName);
    static const OrvSharedConfigPtr dark = builtin(DarkName);
    return name == DarkName ? dark : light;
}

// Where a scheme file has no value, the built-in it names as its base has one.
OrvSharedConfigPtr baseOf(const OrvSharedConfigPtr &config)
{
    // Only one step is taken: the Base entry of the built-in itself is not followed. A missing or
    // unknown Base means the light scheme.
    const QString base = config->group(QStringLiteral("Scheme")).readEntry(QStringLiteral("Base"), LightName);
    return cachedBuiltin(base == DarkName ? DarkName : LightName);
}

// What a file holds, as far as a look without reading tells: which file the path names and
// when and how it last changed. Equal stamps mean the file need not be read again.
struct FileStamp
{
    // The defaults describe a missing file, so two stamps of missing files are equal.
    bool exists = false;
    dev_t device = 0;
    // Tells apart a file that was replaced by another one under the same path.
    ino_t inode = 0;
    qint64 size = 0;
    qint64 modified = 0; // nanoseconds
    // Status change time: it moves even when a rewrite keeps the size and the modification time is
    // set back.
    qint64 changed = 0;
    bool operator==(const FileStamp &other) const
    {
        return exists == other.exists && device == other.device && inode == other.inode && size == other.size
            && modified == other.modified && changed == other.changed;
    }
    bool operator!=(const FileStamp &other) const { return !(*this == other); }
};

FileStamp stampOf(const QString &path)
{
    FileStamp stamp;
    struct stat info;
    // Resource paths are not in the file system, so they keep the default stamp, as do an empty
    // path and a file that cannot be examined.
    if (path.startsWith(u':') || ::stat(QFile::encodeName(path).constData(), &info) != 0)
        return stamp;
    stamp.exists = true;
    stamp.device = info.st_dev;
    stamp.inode = info.st_ino;
    stamp.size = info.st_size;
    // The seconds are widened before multiplying: 5 s and 20 ns give 5000000020.
    stamp.modified = qint64(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec;
    stamp.changed = qint64(info.st_ctim.tv_sec) * 1000000000 + info.st_ctim.tv_nsec;
    return stamp;
}

// Stamps stay in the order of the paths, so two lists can be compared position by position.
QList<FileStamp> stampsOf(const QStringList &paths)
{
    QList<FileStamp> stamps;
    stamps.reserve(paths.size());
    for (const QString &path : paths)
        stamps.append(stampOf(path));
    return stamps;
}

// The desktop's scheme, read once and shared by every scheme built without a configuration
// of its own (a start-up builds a dozen), and read again only when one of its files changed:
// the global configuration that names it, or the scheme file.
class DesktopScheme
{
public:
    // Works in two stages: the global files decide the scheme's name, and the name and its file
    // decide whether the scheme is read again. The lock covers both, so no thread sees a name
    // paired with another scheme's configuration.
    OrvSharedConfigPtr config()
    {
        const QMutexLocker lock(&m_mutex);
        const QStringList globals = OrvSharedConfig::cascadeFiles(OrvSharedConfig::globalConfigName());
        // Stamps are taken before reading. A change made during the read then leaves an older
        // stamp behind, and the next call reads again.
        const QList<FileStamp> globalStamps = stampsOf(globals);
        // The paths are compared as well, because different lists can have equal stamps, for
        // instance when none of the files exists. The null check covers the first call.
        if (!m_scheme || globals != m_globalFiles || globalStamps != m_globalStamps) {
            m_globalFiles = globals;
            m_globalStamps = globalStamps;
            m_name = OrvColorScheme::desktopSchemeName();
        }
        // The file is located again on each call, so one that appears in a data location later is
        // noticed.
        const QString file = schemeFile(m_name);
        const FileStamp stamp = stampOf(file);
        // The name is needed here: both built-in schemes have an empty path and the default stamp,
        // so a switch from TamselLight to TamselDark shows in nothing else.
        if (!m_scheme || m_name != m_schemeName || file != m_file || stamp != m_stamp) {
            m_schemeName = m_name;
            m_file = file;
            m_stamp = stamp;
            m_scheme = file.isEmpty() ? cachedBuiltin(m_name) : OrvSharedConfig::openConfig(file, OrvSharedConfig::SimpleConfig);
        }
        return m_scheme;
    }

    // The file a scheme of that name is read from; empty for a built-in one (the default
    // included, for a name that names no file).
    static QString schemeFile(const QString &name)
    {
        if (name == LightName || name == DarkName || !isPlainName(name))
            return QString();
        // locate returns an empty string when no data location has the file, which callers take as
        // a built-in scheme.
        return QStandardPaths::locate(QStandardPaths::GenericDataLocation, QStringLiteral("color-schemes/%1.colors").arg(name));
    }

private:
    // Guards all the members below.
    QMutex m_mutex;
    QStringList m_globalFiles;
    QList<FileStamp> m_globalStamps;
    QString m_name;
    QString m_schemeName; // the name m_scheme was read for
    QString m_file;
    FileStamp m_stamp;
    OrvSharedConfigPtr m_scheme;
};

OrvSharedConfigPtr desktopScheme()
{
    static DesktopScheme scheme;
    return scheme.config();
}

// Finds the colours of one set and group by searching the scheme first and its base second. The
// configuration must not be null, and the set must be a valid index into SetNames; the
// OrvColorScheme constructor ensures both before it builds one.
class Resolver
{
public:
    Resolver(const OrvSharedConfigPtr &config, OrvColorScheme::ColorSet set, QPalette::ColorGroup group)
        : m_layers{config, baseOf(config)}
    {
        const QString setName = QString::fromLatin1(SetNames[set]);
        const QString common = QStringLiteral("Common");
        // Within a scheme: the set's colours of the group, then the common ones of the
        // group, then the set's, then the common ones.
        if (group == QPalette::Inactive || group == QPalette::Disabled) {
            // For View and Disabled the sections become "View:Disabled", "Common:Disabled",
            // "View", "Common", and the first two count as the group's own.
            const QString suffix = group == QPalette::Inactive ? QStringLiteral(":Inactive") : QStringLiteral(":Disabled");
            m_sections << setName + suffix << common + suffix;
            m_groupSections = 2;
        }
        m_sections << setName << common;
    }

    // The colour of the key; *ofGroup tells whether it was stored for the group itself.
    QColor color(const char *key, const QColor &last, bool *ofGroup = nullptr) const
    {
        const QString k = QString::fromLatin1(key);
        // The layer is the outer loop, so anything in the scheme beats its base: a plain "Common"
        // colour of the scheme wins over "View:Disabled" of the base.
        for (const OrvSharedConfigPtr &layer : m_layers) {
            for (qsizetype i = 0; i < m_sections.size(); ++i) {
                const OrvConfigGroup group = layer->group(m_sections.at(i));
                if (!group.hasKey(k))
                    continue;
                // Text that is no colour counts as absent, and the search goes on with the next
                // section.
                if (const std::optional<QColor> c = parseColor(group.readEntry(k, QString()))) {
                    // For Active m_groupSections is 0, so the answer is false for every section.
                    if (ofGroup)
                        *ofGroup = i < m_groupSections;
                    return *c;
                }
            }
        }
        if (ofGroup)
            *ofGroup = false;
        return last;
    }

    double disabledFade() const
    {
        for (const OrvSharedConfigPtr &layer : m_layers) {
            // The default of -1 marks a missing entry. Negative and non-finite values pass to the
            // next layer, 1.7 is cut to 1, and 0 is valid and turns fading off.
            const double fade = layer->group(QStringLiteral("Disabled")).readEntry(QStringLiteral("Fade"), -1.0);
            if (std::isfinite(fade) && fade >= 0.0)
                return std::min(fade, 1.0);
        }
        return DefaultDisabledFade;
    }

private:
    std::array<OrvSharedConfigPtr, 2> m_layers;
    QStringList m_sections;
    qsizetype m_groupSections = 0; // the first ones, of the group itself
};

// An even mix of the encoded channels: a disabled colour fades alike on light and dark schemes.
QColor fade(const QColor &color, const QColor &toward, double amount)
{
    // Amount 0 keeps the colour and 1 gives the target: a channel of 0.2 toward 1.0 by 0.5 becomes
    // 0.6. The alpha is the colour's own; the target's is ignored.
    auto lerp = [amount](float a, float b) { return a + (b - a) * float(amount); };
    return QColor::fromRgbF(lerp(color.redF(), toward.redF()), lerp(color.greenF(), toward.greenF()),
                            lerp(color.blueF(), toward.blueF()), color.alphaF());
}

} // namespace

// Filled by the constructor and not written afterwards. That lets copies share it, since the
// explicitly shared pointer does not detach by itself.
class OrvColorSchemePrivate : public QSharedData
{
public:
    QPalette::ColorGroup group = QPalette::Active;
    OrvColorScheme::ColorSet set = OrvColorScheme::View;
    std::array<QBrush, OrvColorScheme::NBackgroundRoles> background;
    std::array<QBrush, OrvColorScheme::NForegroundRoles> foreground;
    std::array<QBrush, OrvColorScheme::NDecorationRoles> decoration;
};

OrvColorScheme::OrvColorScheme(QPalette::ColorGroup group, ColorSet set, const OrvSharedConfigPtr &config)
    : d(new OrvColorSchemePrivate)
{
    if (group != QPalette::Disabled && group != QPalette::Inactive)
        group = QPalette::Active;
    // Has to come before the Resolver, which uses the set as an array index.
    if (set < View || set >= NColorSets)
        set = View;
    d->group = group;
    d->set = set;

    const OrvSharedConfigPtr scheme = config ? config : desktopScheme();
    const Resolver resolve(scheme, set, group);

    // Disabled colours that the scheme does not store for the group: text and decorations
    // fade toward the background.
    const bool disabled = group == QPalette::Disabled;
    const double amount = disabled ? resolve.disabledFade() : 0.0;
    std::array<bool, NForegroundRoles> foregroundOfGroup{};
    std::array<bool, NDecorationRoles> decorationOfGroup{};
    // White, and black for text below, remain only when no section of either layer has a usable
    // value. Backgrounds do not record where they came from, as they are not faded.
    for (int i = 0; i < NBackgroundRoles; ++i)
        d->background[i] = resolve.color(BackgroundKeys[i], Qt::white);
    for (int i = 0; i < NForegroundRoles; ++i)
        d->foreground[i] = resolve.color(ForegroundKeys[i], Qt::black, &foregroundOfGroup[i]);
    // A missing Focus or Hover takes this colour. It then counts as not stored for the group, so
    // it fades in a disabled scheme.
    const QColor activeText = resolve.color(ForegroundKeys[ActiveText], Qt::black);
    for (int i = 0; i < NDecorationRoles; ++i)
        d->decoration[i] = resolve.color(DecorationKeys[i], activeText, &decorationOfGroup[i]);
    if (disabled) {
        // The target is the group's own normal background, so a background stored for Disabled
        // also shapes the faded text.
        const QColor base = d->background[NormalBackground].color();
        for (int i = 0; i < NForegroundRoles; ++i) {
            // A colour stored for Disabled is used as it stands; fading it too would weaken it
            // twice.
            if (!foregroundOfGroup[i])
                d->foreground[i] = fade(d->foreground[i].color(), base, amount);
        }
        for (int i = 0; i < NDecorationRoles; ++i) {
            if (!decorationOfGroup[i])
                d->decoration[i] = fade(d->decoration[i].color(), base, amount);
        }
    }
}

// Defined here because the shared pointer needs the complete private class to copy and delete it.
OrvColorScheme::OrvColorScheme(const OrvColorScheme &other) = default;
OrvColorScheme &OrvColorScheme::operator=(const OrvColorScheme &other) = default;
OrvColorScheme::~OrvColorScheme() = default;

bool OrvColorScheme::operator==(const OrvColorScheme &other) const
{
    // Copies share their data and are equal at once; schemes built separately are compared brush
    // by brush.
    return d == other.d
        || (d->group == other.d->group && d->set == other.d->set && d->background == other.d->background
            && d->foreground == other.d->foreground && d->decoration == other.d->decoration);
}

QPalette::ColorGroup OrvColorScheme::colorGroup() const
{
    return d->group;
}

OrvColorScheme::ColorSet OrvColorScheme::colorSet() const
{
    return d->set;
}

QBrush OrvColorScheme::background(BackgroundRole role) const
{
    return d->background[role >= 0 && role < NBackgroundRoles ? role : NormalBackground];
}

QBrush OrvColorScheme::foreground(ForegroundRole role) const
{
    return d->foreground[role >= 0 && role < NForegroundRoles ? role : NormalText];
}

QBrush OrvColorScheme::decoration(DecorationRole role) const
{
    // A decoration has no normal role, so an out-of-range one reads as the focus colour.
    return d->decoration[role >= 0 && role < NDecorationRoles ? role : FocusColor];
}

QColor OrvColorScheme::shade(ShadeRole role) const
{
    return shade(background().color(), role);
}

QColor OrvColorScheme::shade(const QColor &color, ShadeRole role)
{
    switch (role) {
    case LightShade:
        return OrvColorUtils::lighten(color, 0.35);
    case MidlightShade:
        return OrvColorUtils::lighten(color, 0.15);
    case DarkShade:
        return OrvColorUtils::darken(color, 0.55);
    case ShadowShade:
        return OrvColorUtils::darken(color, 0.8);
    // Shares its branch with the default, so an unknown role gives the mid shade.
    case MidShade:
    default:
        return OrvColorUtils::darken(color, 0.3);
    }
}

QStringList OrvColorScheme::builtinSchemes()
{
    return {LightName, DarkName};
}

QString OrvColorScheme::defaultSchemeName()
{
    return LightName;
}

QString OrvColorScheme::desktopSchemeName()
{
    const OrvSharedConfigPtr globals = OrvSharedConfig::openConfig(OrvSharedConfig::globalConfigName());
    const QString name = globals->group(QStringLiteral("General")).readEntry(QStringLiteral("ColorScheme"), LightName);
    // Blank text counts as no choice. The name is not checked against existing schemes here;
    // schemeFile and cachedBuiltin turn an unknown one into the default.
    return name.trimmed().isEmpty() ? LightName : name.trimmed();
}

OrvSharedConfigPtr OrvColorScheme::schemeConfig(const QString &name)
{
    // A configuration of its own: the caller may change it.
    const QString file = DesktopScheme::schemeFile(name);
    if (!file.isEmpty())
        return OrvSharedConfig::openConfig(file, OrvSharedConfig::SimpleConfig);
    // Reached for built-in names and for those without a file, which all become the light scheme
    // unless the name is TamselDark.
    return builtin(name == DarkName ? DarkName : LightName);
}

QPalette OrvColorScheme::createApplicationPalette(const OrvSharedConfigPtr &config)
{
    // Fetched once and handed to all fifteen schemes below, so one palette cannot mix two desktop
    // schemes if a file changes meanwhile.
    const OrvSharedConfigPtr scheme = config ? config : desktopScheme();
    QPalette palette;
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        const OrvColorScheme window(group, Window, scheme);
        const OrvColorScheme view(group, View, scheme);
        const OrvColorScheme button(group, Button, scheme);
        const OrvColorScheme selection(group, Selection, scheme);
        const OrvColorScheme tooltip(group, Tooltip, scheme);

        palette.setBrush(group, QPalette::Window, window.background());
        palette.setBrush(group, QPalette::WindowText, window.foreground());
        palette.setBrush(group, QPalette::Base, view.background());
        palette.setBrush(group, QPalette::AlternateBase, view.background(AlternateBackground));
        palette.setBrush(group, QPalette::Text, view.foreground());
        palette.setBrush(group, QPalette::PlaceholderText, view.foreground(InactiveText));
        palette.setBrush(group, QPalette::Button, button.background());
        palette.setBrush(group, QPalette::ButtonText, button.foreground());
        // Roles without a key of their own borrow one: BrightText takes the button's negative
        // text, Accent the selection background.
        palette.setBrush(group, QPalette::BrightText, button.foreground(NegativeText));
        palette.setBrush(group, QPalette::Highlight, selection.background());
        palette.setBrush(group, QPalette::HighlightedText, selection.foreground());
        palette.setBrush(group, QPalette::Accent, selection.background());
        palette.setBrush(group, QPalette::ToolTipBase, tooltip.background());
        palette.setBrush(group, QPalette::ToolTipText, tooltip.foreground());
        palette.setBrush(group, QPalette::Link, view.foreground(LinkText));
        palette.setBrush(group, QPalette::LinkVisited, view.foreground(VisitedText));
        // These five are computed from the button background of the same group, not read from the
        // scheme.
        palette.setColor(group, QPalette::Light, button.shade(LightShade));
        palette.setColor(group, QPalette::Midlight, button.shade(MidlightShade));
        palette.setColor(group, QPalette::Mid, button.shade(MidShade));
        palette.setColor(group, QPalette::Dark, button.shade(DarkShade));
        palette.setColor(group, QPalette::Shadow, button.shade(ShadowShade));
    }
    return palette;
}
