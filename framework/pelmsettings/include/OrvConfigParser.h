#pragma once

#include "pelmsettings_export.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QMap>
#include <QString>

// The configuration file format, as text:
//   [Group]          starts a group; entries before the first header belong to the group ""
//   key=value        an entry; key and value are trimmed of spaces and tabs
//   # or ;           at the start of a line: a comment (a '#' inside a value is part of it)
// Values take the escapes \\ \n \r \t and \s (a space that would otherwise be trimmed).
// A line that is none of these is skipped, and so is every entry under a malformed header
// (its group is unknown, so its values must not land in another group).
using OrvConfigEntries = QMap<QString, QString>;
using OrvConfigData = QMap<QString, OrvConfigEntries>;

namespace OrvConfigParser {

struct Result
{
    OrvConfigData groups;
    int malformedLines = 0;
};

// Never fails: whatever the bytes, the result holds every well-formed entry.
PELMSETTINGS_EXPORT Result parse(QByteArrayView text);

// The text form of data; parse(serialize(d)).groups == d for data whose names are valid.
PELMSETTINGS_EXPORT QByteArray serialize(const OrvConfigData &data);

PELMSETTINGS_EXPORT bool isValidGroupName(QStringView name);
PELMSETTINGS_EXPORT bool isValidKey(QStringView key);
PELMSETTINGS_EXPORT QString escapeValue(QStringView value);
PELMSETTINGS_EXPORT QString unescapeValue(QStringView value);

} // namespace OrvConfigParser
