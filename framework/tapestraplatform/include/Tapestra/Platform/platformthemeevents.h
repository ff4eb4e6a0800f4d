#pragma once

#include <QEvent>

#include <memory>

#include <Tapestra/Platform/platformtheme.h>

namespace Tapestra::Platform {

class PlatformThemeData;

namespace PlatformThemeEvents {

/*!
 * Sent to a theme when one of its inherited properties changed. Each
 * instantiation has its own registered event type in \c type; compare an
 * event's type() with it.
 */
template<typename T>
class PropertyChangedEvent : public QEvent
{
public:
    PropertyChangedEvent(PlatformTheme *theme, const T &previous, const T &current)
        : QEvent(PropertyChangedEvent<T>::type)
        , sender(theme)
        , oldValue(previous)
        , newValue(current)
    {
    }

    PlatformTheme *sender;
    T oldValue;
    T newValue;

    static QEvent::Type type;
};

using DataChangedEvent = PropertyChangedEvent<std::shared_ptr<PlatformThemeData>>;
using ColorSetChangedEvent = PropertyChangedEvent<PlatformTheme::ColorSet>;
using ColorGroupChangedEvent = PropertyChangedEvent<PlatformTheme::ColorGroup>;

template<> TAPESTRAPLATFORM_EXPORT QEvent::Type DataChangedEvent::type;
template<> TAPESTRAPLATFORM_EXPORT QEvent::Type ColorSetChangedEvent::type;
template<> TAPESTRAPLATFORM_EXPORT QEvent::Type ColorGroupChangedEvent::type;

} // namespace PlatformThemeEvents
} // namespace Tapestra::Platform
