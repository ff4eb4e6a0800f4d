/*
 * Fills a theme's colours and fonts from the application palette and the system fonts. Each theme
 * joins a shared watcher's list on construction and leaves it on destruction. The watcher filters
 * the application object's events and has the listed themes recompute their colours on a palette
 * change and their fonts on a font change. A theme also recomputes its colours when its own data,
 * colour set or colour group changes. Both sync methods set their values under a change tracker,
 * so listeners are told after the whole batch.
 */
#include "basictheme_p.h"
#include "platformtheme_p.h"

#include <Tapestra/Platform/platformthemechangetracker.h>
#include <Tapestra/Platform/platformthemeevents.h>

#include <QCoreApplication>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QList>
#include <QPalette>

#include <optional>

namespace Tapestra::Platform {

namespace {

qsizetype &basicSlotOf(BasicTheme *theme)
{
    return theme->m_watcherSlot;
}

QColor mix(const QColor &a, const QColor &b, qreal ratio)
{
    const QColor ca = a.toRgb();
    const QColor cb = b.toRgb();
    return QColor::fromRgbF(ca.redF() + (cb.redF() - ca.redF()) * ratio,
                            ca.greenF() + (cb.greenF() - ca.greenF()) * ratio,
                            ca.blueF() + (cb.blueF() - ca.blueF()) * ratio,
                            ca.alphaF() + (cb.alphaF() - ca.alphaF()) * ratio);
}

// Application palette and font changes reach every basic theme through one
// filter on the application object.
class BasicThemeWatcher : public QObject
{
public:
    static BasicThemeWatcher *instance()
    {
        // Made at first use and never deleted, so a theme destroyed late in the exit still finds
        // the list it must leave. The filter is installed once, in this initializer.
        static BasicThemeWatcher *watcher = [] {
            auto w = new BasicThemeWatcher;
            if (QCoreApplication::instance())
                QCoreApplication::instance()->installEventFilter(w);
            return w;
        }();
        return watcher;
    }

    // In creation order; a theme destroyed by another's update is skipped.
    SlotList<BasicTheme, basicSlotOf> themes;

    // The system's small or fixed font, looked up once per font change and only when a
    // theme is first asked for it: the lookup starts the font configuration.
    static QFont systemFont(QFontDatabase::SystemFont type)
    {
        BasicThemeWatcher *w = instance();
        // Two fonts are cached, so a type other than FixedFont is answered with the smallest
        // readable font.
        const bool fixed = type == QFontDatabase::FixedFont;
        std::optional<QFont> &font = fixed ? w->fixedFont : w->smallFont;
        if (!font)
            font = QFontDatabase::systemFont(fixed ? QFontDatabase::FixedFont : QFontDatabase::SmallestReadableFont);
        return *font;
    }

    std::optional<QFont> smallFont;
    std::optional<QFont> fixedFont;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // A filter on the application object sees the events of other objects too; without this
        // test, one sent to any of them could refresh all themes again.
        if (watched != QCoreApplication::instance())
            return false;
        if (event->type() == QEvent::ApplicationPaletteChange) {
            themes.forEach([](BasicTheme *theme) { theme->syncColors(); });
        } else if (event->type() == QEvent::ApplicationFontChange) {
            // Dropped before the themes sync, because syncFonts() reads these caches through
            // systemFont() and would get the old fonts back.
            smallFont.reset();
            fixedFont.reset();
            themes.forEach([](BasicTheme *theme) { theme->syncFonts(); });
        }
        return false;
    }
};

} // namespace

BasicTheme::BasicTheme(QObject *parent)
    : PlatformTheme(parent)
{
    BasicThemeWatcher::instance()->themes.append(this);
    // Must come before syncFonts(), which then sets the default font alone and leaves the two
    // system fonts to their first read.
    deferSystemFonts(&BasicThemeWatcher::systemFont);
    syncFonts();
    // The base constructor resolves the colour set and group without sending events, so the first
    // colours have to be set here.
    syncColors();
}

BasicTheme::~BasicTheme()
{
    BasicThemeWatcher::instance()->themes.remove(this);
}

void BasicTheme::syncFonts()
{
    PlatformThemeChangeTracker tracker(this);
    setDefaultFont(QGuiApplication::font());
    // A font still deferred is looked up afresh when it is first read.
    if (!isSystemFontDeferred(QFontDatabase::SmallestReadableFont))
        setSmallFont(BasicThemeWatcher::systemFont(QFontDatabase::SmallestReadableFont));
    // The setter ends the deferral, so calling it for a font nobody has read would force the very
    // lookup that was put off.
    if (!isSystemFontDeferred(QFontDatabase::FixedFont))
        setFixedWidthFont(BasicThemeWatcher::systemFont(QFontDatabase::FixedFont));
}

void BasicTheme::syncColors()
{
    // During application shutdown the palette is not read and the theme keeps its last colours.
    if (QCoreApplication::closingDown())
        return;
    const QPalette palette = QGuiApplication::palette();
    // The cast needs the theme's group values to equal those of QPalette.
    const auto group = QPalette::ColorGroup(colorGroup());
    auto c = [&](QPalette::ColorRole role) { return palette.color(group, role); };

    QColor background;
    QColor alternate;
    QColor text;
    // QPalette has an alternate role for Base only, so the other sets mix theirs from the set's
    // background and a second colour.
    switch (colorSet()) {
    case View:
        background = c(QPalette::Base);
        alternate = c(QPalette::AlternateBase);
        text = c(QPalette::Text);
        break;
    case Button:
        background = c(QPalette::Button);
        // The pressed or checked fill: the button tinted toward the highlight.
        alternate = mix(c(QPalette::Button), c(QPalette::Highlight), 0.4);
        text = c(QPalette::ButtonText);
        break;
    case Selection:
        background = c(QPalette::Highlight);
        alternate = mix(c(QPalette::Highlight), c(QPalette::HighlightedText), 0.2);
        text = c(QPalette::HighlightedText);
        break;
    case Tooltip:
        background = c(QPalette::ToolTipBase);
        alternate = mix(c(QPalette::ToolTipBase), c(QPalette::ToolTipText), 0.1);
        text = c(QPalette::ToolTipText);
        break;
    // The Window set turned round: its text colour becomes the background and its background the
    // text.
    case Complementary:
        background = c(QPalette::WindowText);
        alternate = mix(c(QPalette::WindowText), c(QPalette::Window), 0.1);
        text = c(QPalette::Window);
        break;
    case Header:
    case Window:
    default:
        background = c(QPalette::Window);
        alternate = mix(c(QPalette::Window), c(QPalette::WindowText), 0.05);
        text = c(QPalette::WindowText);
        break;
    }

    const QColor highlight = c(QPalette::Highlight);
    // All setters below mark the same kind of change, so colorsChanged goes out once, when no
    // listener can see a mixture of old and new colours.
    PlatformThemeChangeTracker tracker(this);
    setTextColor(text);
    // Taken from the Disabled group whatever the theme's own group is, and from the Text role in
    // every colour set.
    setDisabledTextColor(palette.color(QPalette::Disabled, QPalette::Text));
    setHighlightedTextColor(c(QPalette::HighlightedText));
    setActiveTextColor(highlight);
    setLinkColor(c(QPalette::Link));
    setVisitedLinkColor(c(QPalette::LinkVisited));
    // QPalette has no roles for these three meanings, so they are fixed; the matching backgrounds
    // below must use the same values.
    setNegativeTextColor(QColor(0xda, 0x44, 0x53));
    setNeutralTextColor(QColor(0xf6, 0x74, 0x00));
    setPositiveTextColor(QColor(0x27, 0xae, 0x60));
    setHighlightColor(highlight);
    setBackgroundColor(background);
    setAlternateBackgroundColor(alternate);
    // At ratio 0.2 a background channel of 1.0 and a tint channel of 0.0 give 0.8. The hover
    // colour, at 0.6, lies nearer the highlight than the background.
    setActiveBackgroundColor(mix(background, highlight, 0.3));
    setLinkBackgroundColor(mix(background, c(QPalette::Link), 0.2));
    setVisitedLinkBackgroundColor(mix(background, c(QPalette::LinkVisited), 0.2));
    setNegativeBackgroundColor(mix(background, QColor(0xda, 0x44, 0x53), 0.2));
    setNeutralBackgroundColor(mix(background, QColor(0xf6, 0x74, 0x00), 0.2));
    setPositiveBackgroundColor(mix(background, QColor(0x27, 0xae, 0x60), 0.2));
    setHoverColor(mix(background, highlight, 0.6));
    setFocusColor(highlight);
}

bool BasicTheme::event(QEvent *event)
{
    const auto type = event->type();
    // The base class stores all new values before it sends these events, so colorSet() and
    // colorGroup() already give the new state here.
    if (type == PlatformThemeEvents::DataChangedEvent::type || type == PlatformThemeEvents::ColorSetChangedEvent::type
        || type == PlatformThemeEvents::ColorGroupChangedEvent::type)
        syncColors();
    return PlatformTheme::event(event);
}

} // namespace Tapestra::Platform
