#pragma once

namespace Tapestra::Platform {

// Gives the application the palette of the desktop's colour scheme and keeps it in step
// with the scheme (README.md). Called at the framework's first use, the first theme or
// units object, on the GUI thread; once per application object.
void startDesktopPalette();

} // namespace Tapestra::Platform
