#pragma once

#include <Tapestra/Platform/platformtheme.h>

namespace Tapestra::Platform {

/*!
 * What an inheriting subtree of themes has in common: the theme whose own
 * colour set is in effect for it (its owner) and that set. A theme that does
 * not inherit, or has no theme above it, owns its data; a theme that inherits
 * shares its parent's. A theme is sent a DataChangedEvent when it starts
 * sharing other data (it was moved, or an ancestor's theme appeared or went).
 */
class TAPESTRAPLATFORM_EXPORT PlatformThemeData
{
public:
    explicit PlatformThemeData(PlatformTheme *owner);
    ~PlatformThemeData();

    PlatformThemeData(const PlatformThemeData &) = delete;
    PlatformThemeData &operator=(const PlatformThemeData &) = delete;

    /*! The theme whose colour set this data carries; null once it is gone. */
    PlatformTheme *owner() const;
    PlatformTheme::ColorSet colorSet() const;

private:
    friend class PlatformThemePrivate;
    PlatformTheme *m_owner;
    PlatformTheme::ColorSet m_colorSet = PlatformTheme::Window;
};

} // namespace Tapestra::Platform
