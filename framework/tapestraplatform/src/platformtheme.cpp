#include "platformtheme_p.h"

#include "basictheme_p.h"
#include "desktoppalette_p.h"
#include "iconname_p.h"

#include <Tapestra/Platform/platformpluginfactory.h>
#include <Tapestra/Platform/platformthemeevents.h>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QHash>
#include <QMetaMethod>
#include <QPointer>
#include <QSet>
#include <QVarLengthArray>
#include <QQuickItem>
#include <QQuickWindow>

#include <QtCore/private/qobject_p.h>
#include <QtQuick/private/qquickitem_p.h>
#include <QtQuickTemplates2/private/qquickpopup_p.h>
#include <QtQuickTemplates2/private/qquickpopupitem_p_p.h>

namespace Tapestra::Platform {

namespace PlatformThemeEvents {
template<> QEvent::Type DataChangedEvent::type = QEvent::Type(QEvent::registerEventType());
template<> QEvent::Type ColorSetChangedEvent::type = QEvent::Type(QEvent::registerEventType());
template<> QEvent::Type ColorGroupChangedEvent::type = QEvent::Type(QEvent::registerEventType());
} // namespace PlatformThemeEvents

namespace {

// Every theme, and the first one made for each object. A process-wide object that is
// destroyed at exit: a theme destroyed after it (its object outlived the static objects)
// finds it gone and leaves it alone.
struct Registry {
    QHash<const QObject *, PlatformTheme *> byObject;
    SlotList<PlatformThemePrivate, themeSlotOf> all; // in creation order
};
Q_GLOBAL_STATIC(Registry, s_registry)

// Themes are made by the thousand, and every one walks up its tree: the cheap type flags
// of QObject, not a cast through the meta-objects.
QQuickItem *asItem(QObject *object)
{
    return object && object->isQuickItemType() ? static_cast<QQuickItem *>(object) : nullptr;
}

// Popups are neither items nor windows; only what is neither is asked.
QQuickPopup *asPopup(QObject *object)
{
    return object->isQuickItemType() || object->isWindowType() ? nullptr : qobject_cast<QQuickPopup *>(object);
}

bool isDying(QObject *object)
{
    if (QObjectPrivate::get(object)->wasDeleted)
        return true;
    if (QQuickItem *item = asItem(object))
        return QQuickItemPrivate::get(item)->inDestructor;
    return false;
}

bool validColorSet(int set)
{
    return set >= PlatformTheme::View && set < PlatformTheme::ColorSetCount;
}

// Calls function(theme) for the themes of the objects below root that inherit through
// root: down each branch of objects whose theme parent is the one above, to the first
// object that has a theme.
template<typename Function>
void forEachThemeBelow(QObject *root, Function function)
{
    QVarLengthArray<std::pair<QObject *, QObject *>, 32> stack; // (object, the object above it)
    auto pushCandidates = [&stack](QObject *o) {
        if (QQuickItem *item = asItem(o)) {
            const auto childItems = QQuickItemPrivate::get(item)->childItems;
            for (QQuickItem *child : childItems)
                stack.emplace_back(child, o);
        }
        if (QQuickPopup *popup = asPopup(o)) {
            if (QQuickItem *popupItem = popup->popupItem())
                stack.emplace_back(popupItem, o);
        }
        if (auto window = o->isWindowType() ? qobject_cast<QQuickWindow *>(o) : nullptr)
            stack.emplace_back(window->contentItem(), o);
        for (QObject *child : o->children()) {
            if (QQuickItem *item = asItem(child); item && item->parentItem())
                continue; // reached through its parent item, if at all
            if (qobject_cast<PlatformTheme *>(child))
                continue;
            stack.emplace_back(child, o);
        }
    };

    pushCandidates(root);
    while (!stack.isEmpty()) {
        const auto [o, above] = stack.back();
        stack.pop_back();
        if (!o || o == root || themeParentOf(o) != above)
            continue;
        if (PlatformTheme *theme = existingTheme(o)) {
            function(theme);
            continue;
        }
        pushCandidates(o);
    }
}

// What a theme inherits from, and in which group its item is, can change at many
// objects: any object between a theme and the theme above it (an item's parent item, a
// popup's parent item, any object's QObject parent) and the window of an item (its
// activation). One watcher serves them all, once per object, whatever the number of
// themes below it or in it: a change resolves again, or updates, the themes concerned.
class ThemeWatcher : public QObject, public QQuickItemChangeListener
{
public:
    // Never destroyed: the items it listens to may outlive every static object.
    static ThemeWatcher *instance()
    {
        static ThemeWatcher *watcher = new ThemeWatcher;
        return watcher;
    }

    // A change of where the object's theme parent comes from re-resolves the themes below it.
    void watchParent(QObject *object)
    {
        if (QQuickItem *item = asItem(object)) {
            QQuickItemPrivate::get(item)->updateOrAddItemChangeListener(this, QQuickItemPrivate::Parent);
            // Without a parent item its QObject parent leads on.
            if (!item->parentItem())
                watchObjectParent(object);
        } else if (QQuickPopup *popup = asPopup(object)) {
            if (watchObjectParent(object))
                connect(popup, &QQuickPopup::parentChanged, this, [this, popup] { parentChanged(popup); });
        } else {
            watchObjectParent(object);
        }
    }

    // The activation of the window updates the themes of the items in it.
    void watchWindow(QWindow *window)
    {
        if (!window || m_windows.contains(window))
            return;
        m_windows.insert(window);
        connect(window, &QWindow::activeChanged, this, [window] {
            if (Registry *registry = s_registry())
                registry->all.forEach([window](PlatformThemePrivate *theme) {
                    if (theme->m_item && theme->m_item->window() == window)
                        theme->update();
                });
        });
        connect(window, &QObject::destroyed, this, [this](QObject *gone) { m_windows.remove(gone); });
    }

    void itemParentChanged(QQuickItem *item, QQuickItem *) override { parentChanged(item); }

    // Whether some theme has watched the object: every theme watches its own object and
    // the objects on its way up to the theme it found, so a theme that resolved past an
    // object has watched it. (Watching outlives the theme: true may be out of date.)
    bool isWatching(QObject *object) const
    {
        if (QQuickItem *item = asItem(object)) {
            const auto &listeners = QQuickItemPrivate::get(item)->changeListeners;
            for (const auto &change : listeners) {
                if (change.listener == this)
                    return true;
            }
        }
        return m_filtered.contains(object);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::ParentChange && m_filtered.contains(watched))
            parentChanged(watched);
        return false;
    }

private:
    // Plain objects hear of a new parent only when they ask to; true the first time.
    bool watchObjectParent(QObject *object)
    {
        if (m_filtered.contains(object))
            return false;
        m_filtered.insert(object);
        QObjectPrivate::get(object)->receiveParentEvents = true;
        object->installEventFilter(this);
        connect(object, &QObject::destroyed, this, [this](QObject *gone) { m_filtered.remove(gone); });
        return true;
    }

    void parentChanged(QObject *object)
    {
        if (isDying(object))
            return;
        // The object's own themes resolve again (the themes below follow theirs); without
        // one, the themes below it that resolved through it do. Resolving runs bindings,
        // which may destroy any of them: guard the list.
        QVarLengthArray<QPointer<PlatformTheme>, 8> themes;
        if (PlatformTheme *theme = existingTheme(object)) {
            for (; theme; theme = PlatformThemePrivate::get(theme)->m_nextOfObject)
                themes.append(theme);
        } else {
            forEachThemeBelow(object, [&themes](PlatformTheme *theme) { themes.append(theme); });
        }
        for (const QPointer<PlatformTheme> &theme : std::as_const(themes)) {
            if (theme)
                PlatformThemePrivate::get(theme)->resolveParent();
        }
    }

    QSet<QObject *> m_filtered;
    QSet<QObject *> m_windows;
};

} // namespace

qsizetype &childSlotOf(PlatformTheme *theme)
{
    return PlatformThemePrivate::get(theme)->m_childSlot;
}

qsizetype &themeSlotOf(PlatformThemePrivate *theme)
{
    return theme->m_slot;
}

PlatformTheme *existingTheme(const QObject *object)
{
    if (!object)
        return nullptr;
    Registry *registry = s_registry();
    return registry ? registry->byObject.value(object) : nullptr;
}

QObject *themeParentOf(QObject *object)
{
    if (QQuickItem *item = asItem(object)) {
        if (auto popupItem = qobject_cast<QQuickPopupItem *>(item)) {
            auto d = static_cast<QQuickPopupItemPrivate *>(QQuickItemPrivate::get(popupItem));
            if (d->popup)
                return d->popup;
        }
        if (QQuickWindow *window = item->window(); window && window->contentItem() == item)
            return window;
        if (QQuickItem *parentItem = item->parentItem())
            return parentItem;
        return item->parent();
    }
    if (object->isWindowType()) {
        auto window = static_cast<QWindow *>(object);
        if (window->parent())
            return window->parent();
        return window->transientParent();
    }
    if (QQuickPopup *popup = asPopup(object)) {
        if (QQuickItem *parentItem = popup->parentItem())
            return parentItem;
        return popup->parent();
    }
    return object->parent();
}

// ---------------------------------------------------------------------------

PlatformThemeData::PlatformThemeData(PlatformTheme *owner)
    : m_owner(owner)
{
}

PlatformThemeData::~PlatformThemeData() = default;

PlatformTheme *PlatformThemeData::owner() const
{
    return m_owner;
}

PlatformTheme::ColorSet PlatformThemeData::colorSet() const
{
    return m_colorSet;
}

// ---------------------------------------------------------------------------

PlatformThemePrivate::PlatformThemePrivate(PlatformTheme *q)
    : q(q)
{
}

void PlatformThemePrivate::init()
{
    m_object = q->parent();
    const QFont font = QGuiApplication::font();
    m_defaultFont = font;
    m_smallFont = font;
    m_fixedWidthFont = font;
    m_colors.fill(QColor(Qt::black));
    m_colors[BackgroundColor] = QColor(Qt::white);
    m_colors[AlternateBackgroundColor] = QColor(Qt::white);
    m_colors[HighlightedTextColor] = QColor(Qt::white);

    if (!m_object)
        return;
    if (Registry *registry = s_registry()) {
        registry->all.append(this);
        PlatformTheme *&first = registry->byObject[m_object];
        if (!first) {
            first = q;
            m_registered = true;
        } else {
            PlatformTheme *last = first;
            while (last->d->m_nextOfObject)
                last = last->d->m_nextOfObject;
            last->d->m_nextOfObject = q;
        }
    }

    if (QQuickItem *item = asItem(m_object)) {
        m_item = item;
        QQuickItemPrivate::get(item)->addItemChangeListener(this, QQuickItemPrivate::Enabled | QQuickItemPrivate::Destroyed);
        QObject::connect(item, &QQuickItem::windowChanged, q, [this] {
            ThemeWatcher::instance()->watchWindow(m_item ? m_item->window() : nullptr);
            update();
        });
        ThemeWatcher::instance()->watchWindow(item->window());
    }

    // Themes made before this one below the object have resolved past it only if
    // one of them watched it: else there is nothing below to adopt.
    const bool mayAdopt = m_registered && ThemeWatcher::instance()->isWatching(m_object);

    // Quietly: nobody can listen yet, and a subclass is not constructed.
    ++m_trackerDepth;
    m_initializing = true;
    resolveParent();
    m_initializing = false;
    --m_trackerDepth;
    m_pending = {};

    if (mayAdopt)
        adoptDescendants();
}

void PlatformThemePrivate::teardown()
{
    m_destroying = true;
    if (m_item) {
        QQuickItemPrivate::get(m_item)->removeItemChangeListener(this, QQuickItemPrivate::Enabled | QQuickItemPrivate::Destroyed);
        m_item = nullptr;
    }

    if (Registry *registry = s_registry(); registry && m_object) {
        registry->all.remove(this);
        if (m_registered) {
            // The next theme of the object, if any, is the one found from now on.
            if (m_nextOfObject) {
                registry->byObject.insert(m_object, m_nextOfObject);
                m_nextOfObject->d->m_registered = true;
            } else {
                registry->byObject.remove(m_object);
            }
        } else if (PlatformTheme *theme = registry->byObject.value(m_object)) {
            for (; theme; theme = theme->d->m_nextOfObject) {
                if (theme->d->m_nextOfObject == q) {
                    theme->d->m_nextOfObject = m_nextOfObject;
                    break;
                }
            }
        }
    }
    m_registered = false;
    m_nextOfObject = nullptr;

    if (m_parentTheme) {
        m_parentTheme->d->m_children.remove(q);
        m_parentTheme = nullptr;
    }
    if (m_data && m_data->m_owner == q)
        m_data->m_owner = nullptr;

    // The themes below move up to whatever is above this one now. Resolving runs
    // bindings, which may destroy other children: guard them.
    const QList<PlatformTheme *> children = m_children.takeAll();
    if (children.isEmpty())
        return;
    QVarLengthArray<QPointer<PlatformTheme>, 16> guarded;
    for (PlatformTheme *child : children) {
        child->d->m_parentTheme = nullptr;
        guarded.append(child);
    }
    if (QCoreApplication::closingDown())
        return;
    for (const QPointer<PlatformTheme> &child : std::as_const(guarded)) {
        if (child)
            child->d->resolveParent();
    }
}

void PlatformThemePrivate::itemEnabledChanged(QQuickItem *item)
{
    if (!QQuickItemPrivate::get(item)->inDestructor)
        update();
}

void PlatformThemePrivate::itemDestroyed(QQuickItem *)
{
    m_item = nullptr;
}

void PlatformThemePrivate::resolveParent()
{
    if (m_destroying || !m_object || isDying(m_object))
        return;

    // Walk up to the nearest object with a theme. Meeting an object in
    // destruction means this one goes too: keep what we have rather than
    // recompute a tree that is being torn down.
    QVarLengthArray<QObject *, 16> path;
    PlatformTheme *found = nullptr;
    for (QObject *o = themeParentOf(m_object); o; o = themeParentOf(o)) {
        if (isDying(o))
            return;
        if (PlatformTheme *theme = existingTheme(o); theme && theme != q) {
            found = theme;
            break;
        }
        if (path.contains(o))
            break; // a cycle (a window parented to an item inside it, say)
        path.append(o);
    }

    // The object itself and every object between it and the theme found.
    ThemeWatcher *watcher = ThemeWatcher::instance();
    watcher->watchParent(m_object);
    for (QObject *o : std::as_const(path))
        watcher->watchParent(o);

    setParentTheme(found);
}

void PlatformThemePrivate::setParentTheme(PlatformTheme *parent)
{
    if (parent != m_parentTheme) {
        if (m_parentTheme)
            m_parentTheme->d->m_children.remove(q);
        m_parentTheme = parent;
        if (parent)
            parent->d->m_children.append(q);
    }
    update();
}

void PlatformThemePrivate::adoptDescendants()
{
    // The first themes below this object, made before it, resolved past it.
    QVarLengthArray<PlatformTheme *, 16> adopted;
    forEachThemeBelow(m_object, [this, &adopted](PlatformTheme *theme) {
        if (theme != q && theme->d->m_parentTheme != q)
            adopted.append(theme);
    });
    for (PlatformTheme *theme : std::as_const(adopted))
        theme->d->resolveParent();
}

void PlatformThemePrivate::update()
{
    if (m_destroying)
        return;

    // Changes are told once, at the end (as a change tracker would; this one needs no
    // guard, nothing here runs code that could destroy the theme before the children do).
    ++m_trackerDepth;

    // Colour set: the own one, unless it inherits (or has none valid).
    const bool ownSetValid = validColorSet(m_ownColorSet);
    const bool inheritsSet = m_parentTheme && (m_inherit || !ownSetValid);
    const PlatformTheme::ColorSet set = inheritsSet ? m_parentTheme->d->m_colorSet
        : ownSetValid                               ? m_ownColorSet
                                                    : PlatformTheme::Window;

    std::shared_ptr<PlatformThemeData> data;
    if (inheritsSet) {
        data = m_parentTheme->d->m_data;
    } else {
        data = (m_data && m_data->m_owner == q) ? m_data : std::make_shared<PlatformThemeData>(q);
        data->m_colorSet = set;
    }

    // Colour group: what the object's state says, else the inherited or own.
    PlatformTheme::ColorGroup group = (m_inherit && m_parentTheme) ? m_parentTheme->d->m_colorGroup : m_ownColorGroup;
    if (m_item) {
        if (!m_item->isEnabled())
            group = PlatformTheme::Disabled;
        else if (QQuickWindow *window = m_item->window(); window && window->isExposed() && !window->isActive())
            group = PlatformTheme::Inactive;
    }

    const bool alternate = m_ownAlternateSet ? m_ownAlternate : (m_parentTheme && m_parentTheme->d->m_alternate);

    // Children derive their values from these; unchanged, they need no visit.
    const bool inheritedChanged = data != m_data || set != m_colorSet || group != m_colorGroup || alternate != m_alternate;

    // Every value first, then the events: a platform theme that recomputes on
    // one of them sees the others' new values already.
    const auto oldData = std::exchange(m_data, data);
    const auto oldSet = std::exchange(m_colorSet, set);
    const auto oldGroup = std::exchange(m_colorGroup, group);
    const bool oldAlternate = std::exchange(m_alternate, alternate);
    if (set != oldSet)
        markChanged(PropertyChange::ColorSet);
    if (group != oldGroup)
        markChanged(PropertyChange::ColorGroup);
    if (alternate != oldAlternate)
        markChanged(PropertyChange::UseAlternateBackgroundColor);
    if (!m_initializing) {
        if (oldData && data != oldData) {
            PlatformThemeEvents::DataChangedEvent event(q, oldData, data);
            QCoreApplication::sendEvent(q, &event);
        }
        if (set != oldSet) {
            PlatformThemeEvents::ColorSetChangedEvent event(q, oldSet, set);
            QCoreApplication::sendEvent(q, &event);
        }
        if (group != oldGroup) {
            PlatformThemeEvents::ColorGroupChangedEvent event(q, oldGroup, group);
            QCoreApplication::sendEvent(q, &event);
        }
    }

    // Children follow at once. Their notifications run bindings, which may destroy any
    // theme, this one included.
    if (inheritedChanged && !m_children.isEmpty()) {
        const QPointer<PlatformTheme> self(q);
        m_children.forEach([&self](PlatformTheme *child) {
            if (!self)
                return false;
            child->d->update();
            return true;
        });
        if (!self)
            return;
    }
    if (--m_trackerDepth == 0)
        flush();
}

void PlatformThemePrivate::markChanged(PropertyChanges changes)
{
    m_pending |= changes;
    if (m_trackerDepth == 0)
        flush();
}

void PlatformThemePrivate::flush()
{
    const PropertyChanges changes = std::exchange(m_pending, {});
    if (!changes || m_destroying)
        return;
    if (changes & PropertyChange::ColorSet)
        Q_EMIT q->colorSetChanged(m_colorSet);
    if (changes & PropertyChange::ColorGroup)
        Q_EMIT q->colorGroupChanged(m_colorGroup);
    if (changes & PropertyChange::Inherit)
        Q_EMIT q->inheritChanged(m_inherit);
    if (changes & PropertyChange::Color) {
        Q_EMIT q->colorsChanged();
        // Building a palette for nobody would cost every theme on every change.
        static const QMetaMethod paletteSignal = QMetaMethod::fromSignal(&PlatformTheme::paletteChanged);
        if (q->isSignalConnected(paletteSignal))
            Q_EMIT q->paletteChanged(q->palette());
    }
    if (changes & PropertyChange::DefaultFont)
        Q_EMIT q->defaultFontChanged(m_defaultFont);
    if (changes & PropertyChange::SmallFont)
        Q_EMIT q->smallFontChanged(m_smallFont);
    if (changes & PropertyChange::FixedWidthFont)
        Q_EMIT q->fixedWidthFontChanged(m_fixedWidthFont);
    if (changes & PropertyChange::FrameContrast)
        Q_EMIT q->frameContrastChanged(m_frameContrast);
    if (changes & PropertyChange::UseAlternateBackgroundColor)
        Q_EMIT q->useAlternateBackgroundColorChanged(m_alternate);
    if (changes & PropertyChange::SupportsIconColoring)
        Q_EMIT q->supportsIconColoringChanged(m_supportsIconColoring);
}

// ---------------------------------------------------------------------------

PlatformThemeChangeTracker::PlatformThemeChangeTracker(PlatformTheme *theme, PropertyChanges changes)
    : m_theme(theme)
{
    if (!theme)
        return;
    ++theme->d->m_trackerDepth;
    theme->d->m_pending |= changes;
}

PlatformThemeChangeTracker::~PlatformThemeChangeTracker()
{
    auto theme = static_cast<PlatformTheme *>(m_theme.data());
    if (!theme)
        return;
    if (--theme->d->m_trackerDepth == 0)
        theme->d->flush();
}

void PlatformThemeChangeTracker::markDirty(PropertyChanges changes)
{
    if (auto theme = static_cast<PlatformTheme *>(m_theme.data()))
        theme->d->m_pending |= changes;
}

// ---------------------------------------------------------------------------

PlatformTheme::PlatformTheme(QObject *parent)
    : QObject(parent)
    , d(std::make_unique<PlatformThemePrivate>(this))
{
    d->init();
}

PlatformTheme::~PlatformTheme()
{
    d->teardown();
}

PlatformTheme::ColorSet PlatformTheme::colorSet() const
{
    return d->m_colorSet;
}

void PlatformTheme::setColorSet(ColorSet colorSet)
{
    if (d->m_ownColorSet == colorSet)
        return;
    d->m_ownColorSet = colorSet;
    d->update();
}

PlatformTheme::ColorGroup PlatformTheme::colorGroup() const
{
    return d->m_colorGroup;
}

void PlatformTheme::setColorGroup(ColorGroup colorGroup)
{
    if (colorGroup != Disabled && colorGroup != Active && colorGroup != Inactive)
        colorGroup = Active;
    if (d->m_ownColorGroup == colorGroup)
        return;
    d->m_ownColorGroup = colorGroup;
    d->update();
}

bool PlatformTheme::inherit() const
{
    return d->m_inherit;
}

void PlatformTheme::setInherit(bool inherit)
{
    if (d->m_inherit == inherit)
        return;
    PlatformThemeChangeTracker tracker(this, PropertyChange::Inherit);
    d->m_inherit = inherit;
    d->update();
}

#define TAPESTRA_COLOR(getter, setter, role)                                                                           \
    QColor PlatformTheme::getter() const                                                                               \
    {                                                                                                                  \
        return d->m_colors[role];                                                                                      \
    }                                                                                                                  \
    void PlatformTheme::setter(const QColor &color)                                                                    \
    {                                                                                                                  \
        d->assign(d->m_colors[role], color, PropertyChange::Color);                                                                                      \
    }

TAPESTRA_COLOR(textColor, setTextColor, TextColor)
TAPESTRA_COLOR(disabledTextColor, setDisabledTextColor, DisabledTextColor)
TAPESTRA_COLOR(highlightedTextColor, setHighlightedTextColor, HighlightedTextColor)
TAPESTRA_COLOR(activeTextColor, setActiveTextColor, ActiveTextColor)
TAPESTRA_COLOR(linkColor, setLinkColor, LinkColor)
TAPESTRA_COLOR(visitedLinkColor, setVisitedLinkColor, VisitedLinkColor)
TAPESTRA_COLOR(negativeTextColor, setNegativeTextColor, NegativeTextColor)
TAPESTRA_COLOR(neutralTextColor, setNeutralTextColor, NeutralTextColor)
TAPESTRA_COLOR(positiveTextColor, setPositiveTextColor, PositiveTextColor)
TAPESTRA_COLOR(highlightColor, setHighlightColor, HighlightColor)
TAPESTRA_COLOR(backgroundColor, setBackgroundColor, BackgroundColor)
TAPESTRA_COLOR(alternateBackgroundColor, setAlternateBackgroundColor, AlternateBackgroundColor)
TAPESTRA_COLOR(activeBackgroundColor, setActiveBackgroundColor, ActiveBackgroundColor)
TAPESTRA_COLOR(linkBackgroundColor, setLinkBackgroundColor, LinkBackgroundColor)
TAPESTRA_COLOR(visitedLinkBackgroundColor, setVisitedLinkBackgroundColor, VisitedLinkBackgroundColor)
TAPESTRA_COLOR(negativeBackgroundColor, setNegativeBackgroundColor, NegativeBackgroundColor)
TAPESTRA_COLOR(neutralBackgroundColor, setNeutralBackgroundColor, NeutralBackgroundColor)
TAPESTRA_COLOR(positiveBackgroundColor, setPositiveBackgroundColor, PositiveBackgroundColor)
TAPESTRA_COLOR(hoverColor, setHoverColor, HoverColor)
TAPESTRA_COLOR(focusColor, setFocusColor, FocusColor)

#undef TAPESTRA_COLOR

void PlatformTheme::setColors(const Colors &colors)
{
    d->assign(d->m_colors, colors, PropertyChange::Color);
}

QFont PlatformTheme::defaultFont() const
{
    return d->m_defaultFont;
}

void PlatformTheme::setDefaultFont(const QFont &font)
{
    d->assign(d->m_defaultFont, font, PropertyChange::DefaultFont);
}

// A deferred font is looked up on its first read. Nobody has seen the value it replaces,
// so the lookup notifies no change.
#define TAPESTRA_DEFERRED_FONT(getter, setter, member, deferred, type, change)                                         \
    QFont PlatformTheme::getter() const                                                                                \
    {                                                                                                                  \
        if (d->deferred) {                                                                                             \
            d->deferred = false;                                                                                       \
            d->member = d->m_fontLookup(type);                                                                         \
        }                                                                                                              \
        return d->member;                                                                                              \
    }                                                                                                                  \
    void PlatformTheme::setter(const QFont &font)                                                                      \
    {                                                                                                                  \
        d->deferred = false;                                                                                           \
        d->assign(d->member, font, PropertyChange::change);                                                            \
    }

TAPESTRA_DEFERRED_FONT(smallFont, setSmallFont, m_smallFont, m_smallFontDeferred,
                       QFontDatabase::SmallestReadableFont, SmallFont)
TAPESTRA_DEFERRED_FONT(fixedWidthFont, setFixedWidthFont, m_fixedWidthFont, m_fixedWidthFontDeferred,
                       QFontDatabase::FixedFont, FixedWidthFont)

#undef TAPESTRA_DEFERRED_FONT

void PlatformTheme::deferSystemFonts(SystemFontLookup lookup)
{
    d->m_fontLookup = lookup;
    d->m_smallFontDeferred = lookup != nullptr;
    d->m_fixedWidthFontDeferred = lookup != nullptr;
}

bool PlatformTheme::isSystemFontDeferred(QFontDatabase::SystemFont type) const
{
    if (type == QFontDatabase::SmallestReadableFont)
        return d->m_smallFontDeferred;
    if (type == QFontDatabase::FixedFont)
        return d->m_fixedWidthFontDeferred;
    return false;
}


qreal PlatformTheme::frameContrast() const
{
    return d->m_frameContrast;
}

void PlatformTheme::setFrameContrast(qreal contrast)
{
    contrast = qIsFinite(contrast) ? qBound(0.0, contrast, 1.0) : 0.0;
    if (qFuzzyCompare(d->m_frameContrast, contrast))
        return;
    d->m_frameContrast = contrast;
    d->markChanged(PropertyChange::FrameContrast);
}

bool PlatformTheme::useAlternateBackgroundColor() const
{
    return d->m_alternate;
}

void PlatformTheme::setUseAlternateBackgroundColor(bool alternate)
{
    if (d->m_ownAlternateSet && d->m_ownAlternate == alternate)
        return;
    d->m_ownAlternateSet = true;
    d->m_ownAlternate = alternate;
    d->update();
}

void PlatformTheme::resetUseAlternateBackgroundColor()
{
    if (!d->m_ownAlternateSet)
        return;
    d->m_ownAlternateSet = false;
    d->update();
}

QPalette PlatformTheme::palette() const
{
    const auto &c = d->m_colors;
    QPalette palette;
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setColor(group, QPalette::WindowText, c[TextColor]);
        palette.setColor(group, QPalette::Text, c[TextColor]);
        palette.setColor(group, QPalette::ButtonText, c[TextColor]);
        palette.setColor(group, QPalette::ToolTipText, c[TextColor]);
        palette.setColor(group, QPalette::PlaceholderText, c[DisabledTextColor]);
        palette.setColor(group, QPalette::BrightText, c[HighlightedTextColor]);
        palette.setColor(group, QPalette::HighlightedText, c[HighlightedTextColor]);
        palette.setColor(group, QPalette::Window, c[BackgroundColor]);
        palette.setColor(group, QPalette::Base, c[BackgroundColor]);
        palette.setColor(group, QPalette::Button, c[BackgroundColor]);
        palette.setColor(group, QPalette::ToolTipBase, c[BackgroundColor]);
        palette.setColor(group, QPalette::AlternateBase, c[AlternateBackgroundColor]);
        palette.setColor(group, QPalette::Highlight, c[HighlightColor]);
        palette.setColor(group, QPalette::Link, c[LinkColor]);
        palette.setColor(group, QPalette::LinkVisited, c[VisitedLinkColor]);
        palette.setColor(group, QPalette::Accent, c[FocusColor]);
    }
    palette.setColor(QPalette::Disabled, QPalette::WindowText, c[DisabledTextColor]);
    palette.setColor(QPalette::Disabled, QPalette::Text, c[DisabledTextColor]);
    palette.setColor(QPalette::Disabled, QPalette::ButtonText, c[DisabledTextColor]);
    palette.setCurrentColorGroup(QPalette::ColorGroup(d->m_colorGroup));
    return palette;
}

bool PlatformTheme::supportsIconColoring() const
{
    return d->m_supportsIconColoring;
}

void PlatformTheme::setSupportsIconColoring(bool supported)
{
    d->assign(d->m_supportsIconColoring, supported, PropertyChange::SupportsIconColoring);
}

QIcon PlatformTheme::iconFromTheme(const QString &name, const QColor &customColor)
{
    Q_UNUSED(customColor)
    if (!isPlainIconName(name))
        return QIcon();
    return QIcon::fromTheme(name);
}

PlatformTheme *PlatformTheme::parentTheme() const
{
    return d->m_parentTheme;
}

std::shared_ptr<PlatformThemeData> PlatformTheme::data() const
{
    return d->m_data;
}

PlatformTheme *PlatformTheme::qmlAttachedProperties(QObject *object)
{
    if (PlatformTheme *theme = existingTheme(object))
        return theme;
    // The framework's first theme: the application takes the desktop's palette first.
    startDesktopPalette();
    if (PlatformPluginFactory *factory = PlatformPluginFactory::findPlugin()) {
        if (PlatformTheme *theme = factory->createPlatformTheme(object))
            return theme;
    }
    return new BasicTheme(object);
}

PlatformTheme *PlatformTheme::get(QObject *object, bool create)
{
    if (!object)
        return nullptr;
    if (PlatformTheme *theme = existingTheme(object); theme || !create)
        return theme;
    return qmlAttachedProperties(object);
}

bool PlatformTheme::event(QEvent *event)
{
    return QObject::event(event);
}

} // namespace Tapestra::Platform
