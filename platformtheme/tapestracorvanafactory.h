/*
 * Declares the plug-in class that Qt finds through its metadata and the framework calls through
 * the factory interface; both overrides return base-class pointers, so callers need not know the
 * concrete types.
 */
#pragma once

#include <Tapestra/Platform/platformpluginfactory.h>

// The plug-in's entry: themes and units for the framework.
class TapestraCorvanaFactory : public Tapestra::Platform::PlatformPluginFactory
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.orvik.tapestra.PlatformPluginFactory")
    Q_INTERFACES(Tapestra::Platform::PlatformPluginFactory)

public:
    explicit TapestraCorvanaFactory(QObject *parent = nullptr);
    ~TapestraCorvanaFactory() override;

    Tapestra::Platform::PlatformTheme *createPlatformTheme(QObject *parent) override;
    Tapestra::Platform::Units *createUnits(QObject *parent) override;
};
