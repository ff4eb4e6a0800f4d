/*
 * Hands the framework a new theme or units object on each call and keeps no pointer to it; the
 * parent goes straight to the constructor.
 */
#include "tapestracorvanafactory.h"

#include "corvanadesktoptheme.h"
#include "units.h"

TapestraCorvanaFactory::TapestraCorvanaFactory(QObject *parent)
    : Tapestra::Platform::PlatformPluginFactory(parent)
{
}

TapestraCorvanaFactory::~TapestraCorvanaFactory() = default;

Tapestra::Platform::PlatformTheme *TapestraCorvanaFactory::createPlatformTheme(QObject *parent)
{
    return new CorvanaDesktopTheme(parent);
}

Tapestra::Platform::Units *TapestraCorvanaFactory::createUnits(QObject *parent)
{
    return new Units(parent);
}
