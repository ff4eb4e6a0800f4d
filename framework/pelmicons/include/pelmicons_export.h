/*
 * Exports the icon library's symbols while PELMICONS_LIBRARY is defined, and imports them
 * otherwise.
 */
#pragma once

#include <QtCore/qglobal.h>

#if defined(PELMICONS_LIBRARY)
#  define PELMICONS_EXPORT Q_DECL_EXPORT
#else
#  define PELMICONS_EXPORT Q_DECL_IMPORT
#endif
