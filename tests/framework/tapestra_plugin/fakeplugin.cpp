/*
 * Builds a plug-in whose factory hands out a theme and a units object with fixed, easily
 * recognised values. Each create call raises a counter and returns a new object made with the
 * given parent. The counters are readable as properties, so code that knows only the base factory
 * class can still count creations.
 */
#include <Tapestra/Platform/platformpluginfactory.h>
#include <Tapestra/Platform/platformtheme.h>
#include <Tapestra/Platform/units.h>

using namespace Tapestra::Platform;

// A platform theme that paints everything magenta, so that a test sees it.
class FakeTheme : public PlatformTheme
{
    Q_OBJECT

public:
    explicit FakeTheme(QObject *parent)
        : PlatformTheme(parent)
    {
        setBackgroundColor(Qt::magenta);
    }
};

class FakeUnits : public Units
{
    Q_OBJECT

public:
    explicit FakeUnits(QObject *parent)
        : Units(parent)
    {
        setGridUnit(42);
    }
};

class FakeFactory : public PlatformPluginFactory
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID FAKE_IID)
    Q_INTERFACES(Tapestra::Platform::PlatformPluginFactory)
    Q_PROPERTY(int themesMade MEMBER m_themes)
    Q_PROPERTY(int unitsMade MEMBER m_units)

public:
    PlatformTheme *createPlatformTheme(QObject *parent) override
    {
        ++m_themes;
        return new FakeTheme(parent);
    }

    Units *createUnits(QObject *parent) override
    {
        ++m_units;
        return new FakeUnits(parent);
    }

private:
    int m_themes = 0;
    int m_units = 0;
};

#include "fakeplugin.moc"
