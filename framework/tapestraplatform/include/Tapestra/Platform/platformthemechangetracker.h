#pragma once

#include <QFlags>
#include <QObject>
#include <QPointer>

#include <Tapestra/Platform/tapestraplatform_export.h>

namespace Tapestra::Platform {

class PlatformTheme;

/*!
 * Holds a theme's change notifications while it lives: a platform theme that
 * sets its twenty colours inside one tracker tells the theme's users once,
 * when the (outermost) tracker is destroyed. The flags given mark properties
 * as changed in addition to those that its setters change.
 */
class TAPESTRAPLATFORM_EXPORT PlatformThemeChangeTracker
{
public:
    enum class PropertyChange : quint16 {
        None = 0,
        ColorSet = 1 << 0,
        ColorGroup = 1 << 1,
        Inherit = 1 << 2,
        Color = 1 << 3,
        DefaultFont = 1 << 4,
        SmallFont = 1 << 5,
        FixedWidthFont = 1 << 6,
        FrameContrast = 1 << 7,
        UseAlternateBackgroundColor = 1 << 8,
        SupportsIconColoring = 1 << 9,
        All = 0x3ff,
    };
    Q_DECLARE_FLAGS(PropertyChanges, PropertyChange)

    explicit PlatformThemeChangeTracker(PlatformTheme *theme, PropertyChanges changes = PropertyChange::None);
    ~PlatformThemeChangeTracker();

    /*! Marks \a changes as changed, to be told when the tracker ends. */
    void markDirty(PropertyChanges changes);

    PlatformThemeChangeTracker(const PlatformThemeChangeTracker &) = delete;
    PlatformThemeChangeTracker &operator=(const PlatformThemeChangeTracker &) = delete;

private:
    QPointer<QObject> m_theme;
};

} // namespace Tapestra::Platform

Q_DECLARE_OPERATORS_FOR_FLAGS(Tapestra::Platform::PlatformThemeChangeTracker::PropertyChanges)
