#pragma once

#include "pelmsettings_export.h"
#include "OrvConfigGroup.h"
#include "OrvSharedConfig.h"

#include <QObject>
#include <QSharedPointer>
#include <QStringList>

#include <memory>

class OrvConfigWatcherPrivate;

// Watches the files of a configuration, and the directories that hold them (a file
// replaced by a rename is seen as well as one written in place). After a change on disk
// the configuration is read again, and configChanged() reports, once per group, the keys
// whose values differ from before: changed, added or removed.
class PELMSETTINGS_EXPORT OrvConfigWatcher : public QObject
{
    Q_OBJECT
public:
    using Ptr = QSharedPointer<OrvConfigWatcher>;

    static Ptr create(const OrvSharedConfigPtr &config);
    ~OrvConfigWatcher() override;

    OrvSharedConfigPtr config() const;

Q_SIGNALS:
    void configChanged(const OrvConfigGroup &group, const QStringList &names);

private:
    explicit OrvConfigWatcher(const OrvSharedConfigPtr &config);
    std::unique_ptr<OrvConfigWatcherPrivate> d;
};
