#pragma once

#include "pelmsettings_export.h"
#include "OrvConfigParser.h"

#include <QSharedPointer>
#include <QStandardPaths>
#include <QStringList>

#include <optional>

class OrvConfigGroup;

// A configuration: a name, read from every file of that name in the configuration
// locations, later (user) files winning over earlier (system) ones. The files are read
// when the configuration is opened and again on reparseConfiguration(); each openConfig()
// gives a fresh configuration.
class PELMSETTINGS_EXPORT OrvSharedConfig : public QEnableSharedFromThis<OrvSharedConfig>
{
public:
    using Ptr = QSharedPointer<OrvSharedConfig>;

    enum OpenFlag {
        SimpleConfig = 0x0, // the user's file only
        IncludeGlobals = 0x1, // the global configuration "orvikglobals" underneath
        CascadeConfig = 0x2, // the system directories' files underneath the user's
        FullConfig = IncludeGlobals | CascadeConfig,
    };
    Q_DECLARE_FLAGS(OpenFlags, OpenFlag)

    // An empty name selects the application's configuration "<applicationName>rc".
    // An absolute path (or a resource path) names exactly one file.
    static Ptr openConfig(const QString &fileName = QString(), OpenFlags flags = FullConfig,
                          QStandardPaths::StandardLocation location = QStandardPaths::GenericConfigLocation);

    static QString globalConfigName();

    // The files a configuration of that name, flags and location reads, lowest priority
    // first, whether they exist or not, without reading them: what files() of the
    // configuration openConfig() gives would be.
    static QStringList cascadeFiles(const QString &fileName = QString(), OpenFlags flags = FullConfig,
                                    QStandardPaths::StandardLocation location = QStandardPaths::GenericConfigLocation);

    ~OrvSharedConfig();
    OrvSharedConfig(const OrvSharedConfig &) = delete;
    OrvSharedConfig &operator=(const OrvSharedConfig &) = delete;

    QString name() const;
    OpenFlags openFlags() const;
    QStandardPaths::StandardLocation location() const;

    // Every file that may contribute, lowest priority first, whether it exists or not.
    QStringList files() const;
    // The file that writes go to; empty when there is none (a resource, no writable location).
    QString userFile() const;

    OrvConfigGroup group(const QString &name);
    QStringList groupList() const;
    bool hasGroup(const QString &name) const;

    // Reads the files again; values written but not yet synced stay in effect.
    void reparseConfiguration();
    // Writes pending changes to the user file (atomically); false when that failed.
    bool sync();
    bool isDirty() const;

    // The merged contents of the files, without pending changes.
    OrvConfigData fileData() const;

private:
    friend class OrvConfigGroup;
    OrvSharedConfig(const QString &name, OpenFlags flags, QStandardPaths::StandardLocation location);

    std::optional<QString> entry(const QString &group, const QString &key) const;
    QStringList keyList(const QString &group) const;
    void setEntry(const QString &group, const QString &key, const std::optional<QString> &value);

    QString m_name;
    OpenFlags m_flags;
    QStandardPaths::StandardLocation m_location;
    QStringList m_files;
    QString m_userFile;
    OrvConfigData m_data;
    // Pending writes; an empty optional deletes the key.
    QMap<QString, QMap<QString, std::optional<QString>>> m_pending;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(OrvSharedConfig::OpenFlags)

using OrvSharedConfigPtr = OrvSharedConfig::Ptr;

#include "OrvConfigGroup.h"
