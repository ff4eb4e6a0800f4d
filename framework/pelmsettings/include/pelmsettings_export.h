/*
 * Marks symbols as exported when PELMSETTINGS_LIBRARY is defined, imported otherwise.
 */
#pragma once

#include <QtCore/qglobal.h>

#if defined(PELMSETTINGS_LIBRARY)
#  define PELMSETTINGS_EXPORT Q_DECL_EXPORT
#else
#  define PELMSETTINGS_EXPORT Q_DECL_IMPORT
#endif
