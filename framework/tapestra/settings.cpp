/*
 * Holds the process's touch and mobile switches and keeps one of them in step with real input. The
 * constructor reads starting values from the environment, then installs the object as an event
 * filter on the application, where touch and mouse events that reach windows flip
 * hasTransientTouchInput. The mnemonic switch has no copy here: reads and writes go to
 * MnemonicVisibility, whose change signal is passed on as this class's own.
 */
#include "settings.h"

#include "mnemonicdata.h"

#include <QCoreApplication>
#include <QInputDevice>
#include <QLoggingCategory>
#include <QMouseEvent>

Q_LOGGING_CATEGORY(lcTapestraSettings, "tapestra.settings")

bool Settings::environmentFlag(const char *name, bool fallback)
{
    // Unset and blank variables both end up empty and give the fallback silently; " YES " is
    // trimmed and lowered to "yes".
    const QByteArray value = qgetenv(name).trimmed().toLower();
    if (value.isEmpty())
        return fallback;
    if (value == "1" || value == "true" || value == "yes" || value == "on")
        return true;
    if (value == "0" || value == "false" || value == "no" || value == "off")
        return false;
    qCWarning(lcTapestraSettings) << "Ignoring" << name << "=" << value << "(expected 1/true or 0/false)";
    return fallback;
}

Settings::Settings(QObject *parent)
    : QObject(parent)
{
#if defined(Q_OS_ANDROID) || defined(Q_OS_IOS)
    constexpr bool mobileDefault = true;
#else
    constexpr bool mobileDefault = false;
#endif
    m_isMobile = environmentFlag("TAPESTRA_IS_MOBILE", mobileDefault);
    // Must follow m_isMobile, which is its fallback: with only TAPESTRA_IS_MOBILE=1 set, both
    // start true. Later calls of setIsMobile() leave tabletMode alone.
    m_tabletMode = environmentFlag("TAPESTRA_TABLET_MODE", m_isMobile);
    // Without an application object no filter is installed, and hasTransientTouchInput then
    // changes only through its setter.
    if (QCoreApplication::instance())
        QCoreApplication::instance()->installEventFilter(this);
    connect(MnemonicVisibility::instance(), &MnemonicVisibility::alwaysShownChanged, this,
            &Settings::alwaysShowMnemonicsChanged);
}

Settings::~Settings() = default;

bool Settings::tabletMode() const
{
    return m_tabletMode;
}

void Settings::setTabletMode(bool tablet)
{
    if (m_tabletMode == tablet)
        return;
    m_tabletMode = tablet;
    Q_EMIT tabletModeChanged();
}

bool Settings::isMobile() const
{
    return m_isMobile;
}

void Settings::setIsMobile(bool mobile)
{
    if (m_isMobile == mobile)
        return;
    m_isMobile = mobile;
    Q_EMIT isMobileChanged();
}

bool Settings::hasTransientTouchInput() const
{
    return m_hasTransientTouchInput;
}

void Settings::setHasTransientTouchInput(bool touch)
{
    if (m_hasTransientTouchInput == touch)
        return;
    m_hasTransientTouchInput = touch;
    Q_EMIT hasTransientTouchInputChanged();
}

bool Settings::alwaysShowMnemonics() const
{
    return MnemonicVisibility::instance()->alwaysShown();
}

void Settings::setAlwaysShowMnemonics(bool always)
{
    // Nothing is emitted here; alwaysShowMnemonicsChanged arrives through the connection made in
    // the constructor.
    MnemonicVisibility::instance()->setAlwaysShown(always);
}

bool Settings::eventFilter(QObject *watched, QEvent *event)
{
    // Only events that reach windows count: items see copies of the same input.
    switch (event->type()) {
    case QEvent::TouchBegin:
        if (watched->isWindowType())
            setHasTransientTouchInput(true);
        break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseMove:
        if (watched->isWindowType()) {
            auto mouse = static_cast<QMouseEvent *>(event);
            // Mouse events that Qt made from touch come from the touch device.
            const QInputDevice *device = mouse->device();
            if (device && device->type() == QInputDevice::DeviceType::Mouse)
                setHasTransientTouchInput(false);
        }
        break;
    default:
        break;
    }
    // False lets every event continue to its receiver; this filter only observes.
    return false;
}
