#pragma once

#include <Tapestra/Platform/platformtheme.h>
#include <Tapestra/Platform/platformthemechangetracker.h>
#include <Tapestra/Platform/platformthemedata.h>

#include <QList>

#include <QtQuick/private/qquickitemchangelistener_p.h>

#include <array>
#include <type_traits>

class QQuickItem;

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
static_assert(ColorRoleCount == PlatformTheme::ColorCount);

class PlatformThemePrivate;
// Where a theme sits in its parent theme's list of children, and in the list of all themes.
qsizetype &childSlotOf(PlatformTheme *theme);
qsizetype &themeSlotOf(PlatformThemePrivate *theme);

// Pointers in insertion order with constant-time removal: each member knows its slot
// (SlotOf), and a removed member leaves its slot null. A walk over the list survives
// members removed on the way; members added during a walk come after its end. Null slots
// are squeezed out once they outnumber the members and no walk is running.
template<typename T, qsizetype &(*SlotOf)(T *)>
class SlotList
{
public:
    void append(T *member)
    {
        SlotOf(member) = m_members.size();
        m_members.append(member);
    }

    void remove(T *member)
    {
        qsizetype &slot = SlotOf(member);
        if (slot < 0 || slot >= m_members.size() || m_members.at(slot) != member)
            return;
        m_members[slot] = nullptr;
        slot = -1;
        ++m_dead;
        compact();
    }

    template<typename Function>
    void forEach(Function function)
    {
        ++m_walking;
        const qsizetype end = m_members.size();
        for (qsizetype i = 0; i < end; ++i) {
            T *member = m_members.at(i);
            if (!member)
                continue;
            // A function that answers false has seen the list's owner go: stop at once.
            if constexpr (std::is_same_v<decltype(function(member)), bool>) {
                if (!function(member))
                    return;
            } else {
                function(member);
            }
        }
        --m_walking;
        compact();
    }

    bool isEmpty() const { return m_members.size() == m_dead; }

    // Empties the list, handing out the members it had.
    QList<T *> takeAll()
    {
        QList<T *> members;
        members.reserve(m_members.size() - m_dead);
        for (T *member : std::as_const(m_members)) {
            if (member) {
                SlotOf(member) = -1;
                members.append(member);
            }
        }
        m_members.clear();
        m_dead = 0;
        return members;
    }

private:
    void compact()
    {
        if (m_walking || m_dead * 2 <= m_members.size())
            return;
        m_members.removeAll(nullptr);
        for (qsizetype i = 0; i < m_members.size(); ++i)
            SlotOf(m_members.at(i)) = i;
        m_dead = 0;
    }

    QList<T *> m_members;
    qsizetype m_dead = 0;
    int m_walking = 0;
};

class PlatformThemePrivate : public QQuickItemChangeListener
{
public:
    explicit PlatformThemePrivate(PlatformTheme *q);

    static PlatformThemePrivate *get(PlatformTheme *theme) { return theme->d.get(); }

    // The object whose theme this is; the object a theme is made for is its
    // QObject parent at construction.
    QObject *object() const { return m_object; }

    void init();
    void teardown();

    // Finds the nearest theme above the object again. The objects on the way are
    // watched (once each, whatever the number of themes below them), so that a later
    // move of any of them resolves again.
    void resolveParent();
    void setParentTheme(PlatformTheme *parent);
    // Themes below the object that resolved past it (they were made before
    // this one) now inherit from this one.
    void adoptDescendants();

    // Recomputes the inherited values and hands changes down.
    void update();

    // Stores the value and marks the property changed, unless it is unchanged.
    template<typename T>
    void assign(T &member, const T &value, PropertyChange change)
    {
        if (member == value)
            return;
        member = value;
        markChanged(change);
    }
    void markChanged(PropertyChanges changes);
    void flush();

    // The item's enabled state, without a connection per theme.
    void itemEnabledChanged(QQuickItem *item) override;
    void itemDestroyed(QQuickItem *item) override;

    PlatformTheme *q;
    QObject *m_object = nullptr;
    QQuickItem *m_item = nullptr; // the object, when it is an item, until it is destroyed
    PlatformTheme *m_parentTheme = nullptr;
    // The themes that inherit from this one; a child knows its slot.
    SlotList<PlatformTheme, childSlotOf> m_children;
    qsizetype m_childSlot = -1;
    // Another theme made for the same object (only the first one is found by the object).
    PlatformTheme *m_nextOfObject = nullptr;
    qsizetype m_slot = -1; // in the list of all themes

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

    PlatformTheme::Colors m_colors;
    QFont m_defaultFont;
    QFont m_smallFont;
    QFont m_fixedWidthFont;
    // Set while the small or fixed-width font is still to be looked up (see deferSystemFonts).
    PlatformTheme::SystemFontLookup m_fontLookup = nullptr;
    bool m_smallFontDeferred = false;
    bool m_fixedWidthFontDeferred = false;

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
