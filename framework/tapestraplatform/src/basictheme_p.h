#pragma once

#include <Tapestra/Platform/platformtheme.h>

namespace Tapestra::Platform {

// The theme used when no platform plug-in is loaded: colours of the colour
// set and group from the application palette, the system fonts.
class BasicTheme : public PlatformTheme
{
    Q_OBJECT

public:
    explicit BasicTheme(QObject *parent);
    ~BasicTheme() override;

    void syncColors();
    void syncFonts();

    bool event(QEvent *event) override;

    qsizetype m_watcherSlot = -1; // in the list of basic themes
};

} // namespace Tapestra::Platform
