#pragma once

#include <QString>

namespace Tapestra::Platform {

// True when \a name can only be looked up as an icon-theme name: not empty,
// and no path separator, "..", scheme, drive or absolute path that a lookup
// could take as a file to open.
inline bool isPlainIconName(const QString &name)
{
    if (name.isEmpty() || name.size() > 255)
        return false;
    for (const QChar c : name) {
        if (c == u'/' || c == u'\\' || c == u':' || c == u'~' || c == u'%' || c.category() == QChar::Other_Control)
            return false;
    }
    if (name.startsWith(u'.') || name.contains(QLatin1String("..")))
        return false;
    return true;
}

} // namespace Tapestra::Platform
