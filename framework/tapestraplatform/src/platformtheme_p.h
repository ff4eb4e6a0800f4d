#pragma once

#include <Tapestra/Platform/platformtheme.h>
#include <Tapestra/Platform/platformthemechangetracker.h>
#include <Tapestra/Platform/platformthemedata.h>

#include <QList>
#include <QPointer>
#include <QWindow>

#include <array>

namespace Tapestra::Platform {

using PropertyChange = PlatformThemeChangeTracker::PropertyChange;
using PropertyChanges = PlatformThemeChangeTracker::PropertyChanges;

enum ColorRole {
    TextColor,
    DisabledTextColor,
    HighlightedTextColor,
    ActiveTextColor,
    LinkColor,
    VisitedLinkColor,
    NegativeTextColor,
    NeutralTextColor,
    PositiveTextColor,
    HighlightColor,
    BackgroundColor,
    AlternateBackgroundColor,
    ActiveBackgroundColor,
    LinkBackgroundColor,
    VisitedLinkBackgroundColor,
    NegativeBackgroundColor,
    NeutralBackgroundColor,
    PositiveBackgroundColor,
    HoverColor,
    FocusColor,
    ColorRoleCount
};

class PlatformThemePrivate
{
public:
    explicit PlatformThemePrivate(PlatformTheme *q);

    // The object whose theme this is; the object a theme is made for is its
    // QObject parent at construction.
    QObject *object() const { return m_object; }

    void init();
    void teardown();

    // Finds the nearest theme above the object again, watching every object on
    // the way so that a later move of any of them resolves again.
    void resolveParent();
    void setParentTheme(PlatformTheme *parent);
    // Themes below the object that resolved past it (they were made before
    // this one) now inherit from this one.
    void adoptDescendants();

    // Recomputes the inherited values and hands changes down.
    void update();

    void setColor(ColorRole role, const QColor &color);
    void markChanged(PropertyChanges changes);
    void flush();

    void watchWindow();

    PlatformTheme *q;
    QObject *m_object = nullptr;
    PlatformTheme *m_parentTheme = nullptr;
    QList<PlatformTheme *> m_children;
    QList<QMetaObject::Connection> m_pathConnections;
    QList<QObject *> m_filteredObjects;
    QMetaObject::Connection m_windowConnection;
    QMetaObject::Connection m_activeConnection;
    QPointer<QWindow> m_window;

    std::shared_ptr<PlatformThemeData> m_data;

    PlatformTheme::ColorSet m_ownColorSet = PlatformTheme::Window;
    PlatformTheme::ColorGroup m_ownColorGroup = PlatformTheme::Active;
    PlatformTheme::ColorSet m_colorSet = PlatformTheme::Window;
    PlatformTheme::ColorGroup m_colorGroup = PlatformTheme::Active;
    bool m_inherit = true;
    bool m_ownAlternateSet = false;
    bool m_ownAlternate = false;
    bool m_alternate = false;
    bool m_supportsIconColoring = false;
    bool m_registered = false;
    bool m_destroying = false;
    bool m_initializing = false;
    qreal m_frameContrast = 0.2;

    std::array<QColor, ColorRoleCount> m_colors;
    QFont m_defaultFont;
    QFont m_smallFont;
    QFont m_fixedWidthFont;

    int m_trackerDepth = 0;
    PropertyChanges m_pending;
};

// The theme of an object, if one was made for it.
PlatformTheme *existingTheme(const QObject *object);

// The object whose theme a theme of \a object inherits from: the parent item,
// the popup of a popup's item, the visual parent of a popup, the window of its
// content item, the QObject parent of anything else.
QObject *themeParentOf(QObject *object);

} // namespace Tapestra::Platform
