#pragma once

#include "pelmicons_export.h"
#include "OrvIconColors.h"

#include <QIcon>
#include <QString>

namespace Orvik {

// True for a name an icon theme can hold: not empty, no longer than 255, not starting with
// '.', and no path separator, "..", scheme (':'), '~', '%' or control character in it.
PELMICONS_EXPORT bool isValidIconName(const QString &name);

// The named icon of the current icon theme (or its fallback themes); an empty icon for an
// unknown or invalid name. Names are only looked up in icon themes: no file is opened by name.
PELMICONS_EXPORT QIcon icon(const QString &name);

// As above, with monochrome icons painted in the text colour of colors. Icons of several
// colours keep their own.
PELMICONS_EXPORT QIcon icon(const QString &name, const OrvIconColors &colors);

} // namespace Orvik
