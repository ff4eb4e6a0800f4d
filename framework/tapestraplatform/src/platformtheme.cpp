#include "platformtheme_p.h"

#include "basictheme_p.h"
#include "iconname_p.h"

#include <Tapestra/Platform/platformpluginfactory.h>
#include <Tapestra/Platform/platformthemeevents.h>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QHash>
#include <QMetaMethod>
#include <QMultiHash>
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

// One theme per object; the first one made for an object is the one found.
QHash<const QObject *, PlatformTheme *> &registry()
{
    static QHash<const QObject *, PlatformTheme *> themes;
    return themes;
}

bool isDying(QObject *object)
{
    if (QObjectPrivate::get(object)->wasDeleted)
        return true;
    if (auto item = qobject_cast<QQuickItem *>(object))
        return QQuickItemPrivate::get(item)->inDestructor;
    return false;
}

bool validColorSet(int set)
{
    return set >= PlatformTheme::View && set < PlatformTheme::ColorSetCount;
}

// Objects that are neither items nor popups tell of a new QObject parent only
// through a ParentChange event to themselves; one filter serves all themes.
class ParentChangeFilter : public QObject
{
public:
    static ParentChangeFilter *instance()
    {
        static ParentChangeFilter *filter = new ParentChangeFilter;
        return filter;
    }

    void watch(QObject *object, PlatformThemePrivate *theme)
    {
        if (!m_watchers.contains(object)) {
            // Plain objects hear of a new parent only when they ask to.
            QObjectPrivate::get(object)->receiveParentEvents = true;
            object->installEventFilter(this);
            connect(object, &QObject::destroyed, this, [this](QObject *gone) {
                const QList<PlatformThemePrivate *> themes = m_watchers.values(gone);
                m_watchers.remove(gone);
                for (PlatformThemePrivate *theme : themes)
                    theme->m_filteredObjects.removeAll(gone);
            });
        }
        m_watchers.insert(object, theme);
    }

    void unwatch(QObject *object, PlatformThemePrivate *theme)
    {
        m_watchers.remove(object, theme);
        if (!m_watchers.contains(object)) {
            object->removeEventFilter(this);
            disconnect(object, &QObject::destroyed, this, nullptr);
        }
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::ParentChange) {
            // Resolving may change the list; work on a copy.
            const QList<PlatformThemePrivate *> themes = m_watchers.values(watched);
            for (PlatformThemePrivate *theme : themes) {
                if (m_watchers.contains(watched, theme))
                    theme->resolveParent();
            }
        }
        return false;
    }

private:
    QMultiHash<QObject *, PlatformThemePrivate *> m_watchers;
};

} // namespace

PlatformTheme *existingTheme(const QObject *object)
{
    return object ? registry().value(object) : nullptr;
}

QObject *themeParentOf(QObject *object)
{
    if (auto item = qobject_cast<QQuickItem *>(object)) {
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
    if (auto popup = qobject_cast<QQuickPopup *>(object)) {
        if (QQuickItem *parentItem = popup->parentItem())
            return parentItem;
        return popup->parent();
    }
    if (auto window = qobject_cast<QWindow *>(object)) {
        if (window->parent())
            return window->parent();
        return window->transientParent();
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
    auto &themes = registry();
    if (!themes.contains(m_object)) {
        themes.insert(m_object, q);
        m_registered = true;
    }

    if (auto item = qobject_cast<QQuickItem *>(m_object)) {
        QObject::connect(item, &QQuickItem::enabledChanged, q, [this] { update(); });
        m_windowConnection = QObject::connect(item, &QQuickItem::windowChanged, q, [this] {
            watchWindow();
            update();
        });
        watchWindow();
    }

    // Quietly: nobody can listen yet, and a subclass is not constructed.
    ++m_trackerDepth;
    m_initializing = true;
    resolveParent();
    m_initializing = false;
    --m_trackerDepth;
    m_pending = {};

    if (m_registered)
        adoptDescendants();
}

void PlatformThemePrivate::teardown()
{
    m_destroying = true;
    for (const auto &connection : std::as_const(m_pathConnections))
        QObject::disconnect(connection);
    m_pathConnections.clear();
    for (QObject *object : std::as_const(m_filteredObjects))
        ParentChangeFilter::instance()->unwatch(object, this);
    m_filteredObjects.clear();

    if (m_registered) {
        registry().remove(m_object);
        m_registered = false;
    }
    if (m_parentTheme) {
        m_parentTheme->d->m_children.removeOne(q);
        m_parentTheme = nullptr;
    }
    if (m_data && m_data->m_owner == q)
        m_data->m_owner = nullptr;

    // The themes below move up to whatever is above this one now.
    const QList<PlatformTheme *> children = std::exchange(m_children, {});
    for (PlatformTheme *child : children) {
        child->d->m_parentTheme = nullptr;
        if (!QCoreApplication::closingDown())
            child->d->resolveParent();
    }
}

void PlatformThemePrivate::watchWindow()
{
    QObject::disconnect(m_activeConnection);
    auto item = qobject_cast<QQuickItem *>(m_object);
    m_window = item ? item->window() : nullptr;
    if (m_window)
        m_activeConnection = QObject::connect(m_window, &QWindow::activeChanged, q, [this] { update(); });
}

void PlatformThemePrivate::resolveParent()
{
    if (m_destroying || !m_object || isDying(m_object))
        return;

    // Walk up to the nearest object with a theme. Meeting an object in
    // destruction means this one goes too: keep what we have rather than
    // recompute a tree that is being torn down.
    QList<QObject *> path;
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

    for (const auto &connection : std::as_const(m_pathConnections))
        QObject::disconnect(connection);
    m_pathConnections.clear();
    for (QObject *object : std::as_const(m_filteredObjects))
        ParentChangeFilter::instance()->unwatch(object, this);
    m_filteredObjects.clear();

    // The object itself and every object between it and the theme found.
    path.prepend(m_object);
    for (QObject *o : std::as_const(path)) {
        if (auto item = qobject_cast<QQuickItem *>(o)) {
            m_pathConnections.append(QObject::connect(item, &QQuickItem::parentChanged, q, [this] { resolveParent(); }));
            // Without a parent item its QObject parent leads on.
            if (!item->parentItem()) {
                ParentChangeFilter::instance()->watch(o, this);
                m_filteredObjects.append(o);
            }
        } else if (auto popup = qobject_cast<QQuickPopup *>(o)) {
            m_pathConnections.append(QObject::connect(popup, &QQuickPopup::parentChanged, q, [this] { resolveParent(); }));
            ParentChangeFilter::instance()->watch(o, this);
            m_filteredObjects.append(o);
        } else {
            ParentChangeFilter::instance()->watch(o, this);
            m_filteredObjects.append(o);
        }
    }

    setParentTheme(found);
}

void PlatformThemePrivate::setParentTheme(PlatformTheme *parent)
{
    if (parent != m_parentTheme) {
        if (m_parentTheme)
            m_parentTheme->d->m_children.removeOne(q);
        m_parentTheme = parent;
        if (parent)
            parent->d->m_children.append(q);
    }
    update();
}

void PlatformThemePrivate::adoptDescendants()
{
    // Walks the objects below this one (those whose themeParentOf() chain
    // leads here) down to the first themes: those resolved past this object.
    QList<std::pair<QObject *, QObject *>> stack; // (object, the object above it)
    auto pushCandidates = [&stack](QObject *o) {
        if (auto item = qobject_cast<QQuickItem *>(o)) {
            const auto childItems = item->childItems();
            for (QQuickItem *child : childItems)
                stack.emplaceBack(child, o);
        }
        if (auto popup = qobject_cast<QQuickPopup *>(o)) {
            if (QQuickItem *popupItem = popup->popupItem())
                stack.emplaceBack(popupItem, o);
        }
        if (auto window = qobject_cast<QQuickWindow *>(o))
            stack.emplaceBack(window->contentItem(), o);
        const auto children = o->children();
        for (QObject *child : children) {
            if (auto item = qobject_cast<QQuickItem *>(child); item && item->parentItem())
                continue; // reached through its parent item, if at all
            if (qobject_cast<PlatformTheme *>(child))
                continue;
            stack.emplaceBack(child, o);
        }
    };

    pushCandidates(m_object);
    QList<PlatformTheme *> adopted;
    while (!stack.isEmpty()) {
        const auto [o, above] = stack.takeLast();
        if (!o || o == m_object || themeParentOf(o) != above)
            continue;
        if (PlatformTheme *theme = existingTheme(o)) {
            if (theme != q && theme->d->m_parentTheme != q)
                adopted.append(theme);
            continue;
        }
        pushCandidates(o);
    }
    for (PlatformTheme *theme : std::as_const(adopted))
        theme->d->resolveParent();
}

void PlatformThemePrivate::update()
{
    if (m_destroying)
        return;

    PlatformThemeChangeTracker tracker(q);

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
    if (auto item = qobject_cast<QQuickItem *>(m_object)) {
        if (!item->isEnabled())
            group = PlatformTheme::Disabled;
        else if (m_window && m_window->isExposed() && !m_window->isActive())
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

    // Children follow at once.
    if (inheritedChanged) {
        const QList<PlatformTheme *> children = m_children;
        for (PlatformTheme *child : children)
            child->d->update();
    }
}

void PlatformThemePrivate::setColor(ColorRole role, const QColor &color)
{
    if (m_colors[role] == color)
        return;
    m_colors[role] = color;
    markChanged(PropertyChange::Color);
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
        d->setColor(role, color);                                                                                      \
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

QFont PlatformTheme::defaultFont() const
{
    return d->m_defaultFont;
}

void PlatformTheme::setDefaultFont(const QFont &font)
{
    if (d->m_defaultFont == font)
        return;
    d->m_defaultFont = font;
    d->markChanged(PropertyChange::DefaultFont);
}

QFont PlatformTheme::smallFont() const
{
    return d->m_smallFont;
}

void PlatformTheme::setSmallFont(const QFont &font)
{
    if (d->m_smallFont == font)
        return;
    d->m_smallFont = font;
    d->markChanged(PropertyChange::SmallFont);
}

QFont PlatformTheme::fixedWidthFont() const
{
    return d->m_fixedWidthFont;
}

void PlatformTheme::setFixedWidthFont(const QFont &font)
{
    if (d->m_fixedWidthFont == font)
        return;
    d->m_fixedWidthFont = font;
    d->markChanged(PropertyChange::FixedWidthFont);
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
    if (d->m_supportsIconColoring == supported)
        return;
    d->m_supportsIconColoring = supported;
    d->markChanged(PropertyChange::SupportsIconColoring);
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
