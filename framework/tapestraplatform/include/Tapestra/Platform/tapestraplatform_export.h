/*
 * Exports the marked classes when building the library and imports them elsewhere.
 */
#pragma once

#include <QtCore/qglobal.h>

#if defined(TAPESTRAPLATFORM_LIBRARY)
#  define TAPESTRAPLATFORM_EXPORT Q_DECL_EXPORT
#else
#  define TAPESTRAPLATFORM_EXPORT Q_DECL_IMPORT
#endif
