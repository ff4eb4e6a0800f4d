#include "corvanadesktoptheme.h"

#include "stylesingleton.h"

#include <OrvColorUtils.h>
#include <OrvIcon.h>
#include <OrvIconColors.h>

#include <Tapestra/Platform/platformthemechangetracker.h>
#include <Tapestra/Platform/platformthemedata.h>
#include <Tapestra/Platform/platformthemeevents.h>

#include <QCoreApplication>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickRenderControl>
#include <QQuickWindow>

using namespace Tapestra::Platform;

CorvanaDesktopTheme::CorvanaDesktopTheme(QObject *parent)
    : PlatformTheme(parent)
{
    setSupportsIconColoring(true);

    if (auto item = qobject_cast<QQuickItem *>(parent)) {
        connect(item, &QQuickItem::enabledChanged, this, &CorvanaDesktopTheme::syncColors);
        connect(item, &QQuickItem::visibleChanged, this, &CorvanaDesktopTheme::syncColors);
        connect(item, &QQuickItem::windowChanged, this, &CorvanaDesktopTheme::syncWindow);
    }

    if (StyleSingleton *style = StyleSingleton::instance())
        style->addWatcher(this);

    setDefaultFont(QGuiApplication::font());
    setSmallFont(QFontDatabase::systemFont(QFontDatabase::SmallestReadableFont));
    setFixedWidthFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));

    // With a window, syncWindow() has already synced the colours: once is enough.
    syncWindow();
    if (!m_window)
        syncColors();
}

CorvanaDesktopTheme::~CorvanaDesktopTheme()
{
    // At exit the singleton may already be gone; a theme destroyed after it leaves it alone.
    if (StyleSingleton *style = StyleSingleton::instance())
        style->removeWatcher(this);
}

void CorvanaDesktopTheme::syncWindow()
{
    if (m_window)
        disconnect(m_window.data(), &QWindow::activeChanged, this, &CorvanaDesktopTheme::syncColors);

    QWindow *tracked = nullptr;
    if (auto item = qobject_cast<QQuickItem *>(parent())) {
        QQuickWindow *window = item->window();
        if (window) {
            connect(window, &QQuickWindow::sceneGraphInitialized, this, &CorvanaDesktopTheme::syncWindow,
                    Qt::UniqueConnection);
            QWindow *renderWindow = QQuickRenderControl::renderWindowFor(window);
            tracked = renderWindow ? renderWindow : window;
        }
    }
    m_window = tracked;
    if (!m_window)
        return;
    connect(m_window.data(), &QWindow::activeChanged, this, &CorvanaDesktopTheme::syncColors);
    syncColors();
}

void CorvanaDesktopTheme::syncColors()
{
    if (QCoreApplication::closingDown())
        return;
    StyleSingleton *style = StyleSingleton::instance();
    if (!style)
        return;

    ColorGroup group = colorGroup();
    if (auto item = qobject_cast<QQuickItem *>(parent())) {
        // An invisible item keeps what it has; it is synced when it shows.
        if (!item->isVisible())
            return;
        if (!item->isEnabled())
            group = Disabled;
        else if (m_window && !m_window->isActive() && m_window->isExposed())
            group = Inactive;
    }

    const StyleSingleton::Palette palette = style->loadPalette(colorSet(), group);
    const OrvColorScheme &set = palette.setScheme;
    const OrvColorScheme &selection = palette.selectionScheme;

    // Twenty changes, one notification.
    PlatformThemeChangeTracker tracker(this);

    setTextColor(set.foreground(OrvColorScheme::NormalText).color());
    setDisabledTextColor(set.foreground(OrvColorScheme::InactiveText).color());
    setHighlightedTextColor(selection.foreground(OrvColorScheme::NormalText).color());
    setActiveTextColor(set.foreground(OrvColorScheme::ActiveText).color());
    setLinkColor(set.foreground(OrvColorScheme::LinkText).color());
    setVisitedLinkColor(set.foreground(OrvColorScheme::VisitedText).color());
    setNegativeTextColor(set.foreground(OrvColorScheme::NegativeText).color());
    setNeutralTextColor(set.foreground(OrvColorScheme::NeutralText).color());
    setPositiveTextColor(set.foreground(OrvColorScheme::PositiveText).color());
    setHighlightColor(selection.background(OrvColorScheme::NormalBackground).color());
    setBackgroundColor(set.background(OrvColorScheme::NormalBackground).color());

    // Buttons of the two stock grey alternates show a tint of the highlight instead.
    QColor alternate = set.background(OrvColorScheme::AlternateBackground).color();
    if (colorSet() == Button
        && (alternate == QColor::fromString("#bdc3c7") || alternate == QColor::fromString("#4d4d4d"))) {
        alternate = OrvColorUtils::tint(backgroundColor(), highlightColor(), 0.4);
    }
    setAlternateBackgroundColor(alternate);

    setActiveBackgroundColor(set.background(OrvColorScheme::ActiveBackground).color());
    setLinkBackgroundColor(set.background(OrvColorScheme::LinkBackground).color());
    setVisitedLinkBackgroundColor(set.background(OrvColorScheme::VisitedBackground).color());
    setNegativeBackgroundColor(set.background(OrvColorScheme::NegativeBackground).color());
    setNeutralBackgroundColor(set.background(OrvColorScheme::NeutralBackground).color());
    setPositiveBackgroundColor(set.background(OrvColorScheme::PositiveBackground).color());
    setHoverColor(set.decoration(OrvColorScheme::HoverColor).color());
    setFocusColor(set.decoration(OrvColorScheme::FocusColor).color());
}

bool CorvanaDesktopTheme::event(QEvent *event)
{
    using namespace PlatformThemeEvents;
    if (event->type() == DataChangedEvent::type)
        syncColors();
    else if (event->type() == ColorSetChangedEvent::type)
        syncColors();
    else if (event->type() == ColorGroupChangedEvent::type)
        syncColors();
    return PlatformTheme::event(event);
}

QIcon CorvanaDesktopTheme::iconFromTheme(const QString &name, const QColor &customColor)
{
    if (customColor != Qt::transparent) {
        OrvIconColors colors;
        colors.setText(customColor);
        return Orvik::icon(name, colors);
    }
    return Orvik::icon(name);
}
