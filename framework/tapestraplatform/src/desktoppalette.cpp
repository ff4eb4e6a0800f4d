// The application palette of the desktop's colour scheme.
//
// On the maker's desktop its Qt platform integration gives every application the
// palette of the desktop's scheme and changes it when the scheme changes; here the
// framework does that in its place, so that what reads Qt's palette (the controls'
// `palette`) shows the scheme as the framework's themes do. README.md gives the rule.

#include "desktoppalette_p.h"

#include <OrvColorScheme.h>
#include <OrvConfigWatcher.h>
#include <OrvSharedConfig.h>

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QPalette>
#include <QPointer>
#include <QThread>

#include <optional>

namespace Tapestra::Platform {

namespace {

class DesktopPalette : public QObject
{
public:
    explicit DesktopPalette(QGuiApplication *app)
        : QObject(app)
    {
        // A palette the application set before the framework started is its own.
        if (!QCoreApplication::testAttribute(Qt::AA_SetPalette))
            apply(OrvColorScheme::createApplicationPalette());

        // The desktop selects its scheme by name in the global configuration.
        m_watcher = OrvConfigWatcher::create(OrvSharedConfig::openConfig(OrvSharedConfig::globalConfigName()));
        connect(m_watcher.data(), &OrvConfigWatcher::configChanged, this,
                [this](const OrvConfigGroup &group, const QStringList &names) {
                    if (group.name() == QLatin1String("General") && names.contains(QLatin1String("ColorScheme")))
                        schemeChanged();
                });
    }

private:
    // Ours while it is what we set (or the application has none of its own).
    bool paletteIsOurs() const
    {
        if (!QCoreApplication::testAttribute(Qt::AA_SetPalette))
            return true;
        return m_applied && QGuiApplication::palette() == *m_applied;
    }

    void apply(const QPalette &palette)
    {
        m_applied = palette;
        QGuiApplication::setPalette(palette);
    }

    // One palette change per change of scheme. Setting the palette announces it; where the
    // palette stays (the application's own, or the same colours), the change is announced
    // without it, so that the themes, which read the schemes themselves, still follow.
    // Nothing here answers that announcement: there is no way back into this.
    void schemeChanged()
    {
        if (paletteIsOurs()) {
            const QPalette palette = OrvColorScheme::createApplicationPalette();
            if (palette != QGuiApplication::palette()) {
                apply(palette);
                return;
            }
        }
        QEvent change(QEvent::ApplicationPaletteChange);
        QCoreApplication::sendEvent(QCoreApplication::instance(), &change);
    }

    OrvConfigWatcher::Ptr m_watcher;
    std::optional<QPalette> m_applied;
};

} // namespace

void startDesktopPalette()
{
    static QPointer<DesktopPalette> started;
    if (started)
        return;
    auto app = qobject_cast<QGuiApplication *>(QCoreApplication::instance());
    if (app && QThread::currentThread() == app->thread())
        started = new DesktopPalette(app);
}

} // namespace Tapestra::Platform
