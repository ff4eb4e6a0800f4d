/*
 * Derives sizes from the height of the application font and holds them, with durations and
 * spacings, as values that signal when they change. A Units object is looked up per engine and
 * made on first request, by a platform plugin if one supplies it. It measures the font at
 * construction, then watches the application for font changes and passes the new height to its
 * grid unit and to its IconSizes child, which picks the label icon size. Setters clamp negative
 * input to zero and store before they signal, so a handler reads the new value.
 */
#include <Tapestra/Platform/platformpluginfactory.h>
#include <Tapestra/Platform/units.h>

#include "desktoppalette_p.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHash>
#include <QPointer>

namespace Tapestra::Platform {

namespace {
constexpr int iconSizeSmall = 16;
constexpr int iconSizeSmallMedium = 22;
constexpr int iconSizeMedium = 32;
constexpr int iconSizeLarge = 48;
constexpr int iconSizeHuge = 64;
constexpr int iconSizeEnormous = 128;

// Reads the application font anew on each call, so a call made after a font change gives the new
// height.
int fontHeight()
{
    return QFontMetrics(QGuiApplication::font()).height();
}
} // namespace

IconSizes::IconSizes(QObject *parent)
    : QObject(parent)
{
}

IconSizes::~IconSizes() = default;

int IconSizes::sizeForLabels() const
{
    return m_sizeForLabels;
}

int IconSizes::small() const
{
    return iconSizeSmall;
}

int IconSizes::smallMedium() const
{
    return iconSizeSmallMedium;
}

int IconSizes::medium() const
{
    return iconSizeMedium;
}

int IconSizes::large() const
{
    return iconSizeLarge;
}

int IconSizes::huge() const
{
    return iconSizeHuge;
}

int IconSizes::enormous() const
{
    return iconSizeEnormous;
}

// Rounds down to a fixed step by testing from the largest: 47 gives 32, 48 gives 48 and anything
// above 128 gives 128. Sizes below 22, zero and negatives included, fall through to 16.
int IconSizes::roundedIconSize(int size) const
{
    for (int s : {iconSizeEnormous, iconSizeHuge, iconSizeLarge, iconSizeMedium, iconSizeSmallMedium}) {
        if (size >= s)
            return s;
    }
    return iconSizeSmall;
}

// Signals only when the rounded step changes: going from a height of 23 to 30 stays at 22 and
// emits nothing.
void IconSizes::update(int height)
{
    const int size = roundedIconSize(height);
    if (size == m_sizeForLabels)
        return;
    m_sizeForLabels = size;
    Q_EMIT sizeForLabelsChanged();
}

class UnitsPrivate
{
public:
    // Owned by the Units object as its QObject child, so it is not deleted here.
    IconSizes *iconSizes = nullptr;
    int gridUnit = 18;
    int smallSpacing = 4;
    int mediumSpacing = -1; // half-way between small and large unless set
    int largeSpacing = 8;
    int cornerRadius = 5;
    int veryShortDuration = 50;
    int shortDuration = 100;
    int longDuration = 200;
    int veryLongDuration = 400;
    int humanMoment = 2000;
    int toolTipDelay = 700;
};

Units::Units(QObject *parent)
    : QObject(parent)
    , d(std::make_unique<UnitsPrivate>())
{
    d->iconSizes = new IconSizes(this);
    const int height = fontHeight();
    // The members are written directly, without signals. A height of 18 gives a small spacing of 5
    // (4.5 rounded up) and a large one of 10; very low fonts still get at least 1, 2 and 4.
    d->gridUnit = qMax(1, height);
    d->smallSpacing = qMax(2, qRound(height / 4.0));
    d->largeSpacing = d->smallSpacing * 2;
    d->iconSizes->update(height);
    if (QCoreApplication::instance())
        QCoreApplication::instance()->installEventFilter(this);
}

// Defaulted here, where UnitsPrivate is a complete type, because destroying d needs its
// definition.
Units::~Units() = default;

bool Units::eventFilter(QObject *watched, QEvent *event)
{
    // A filter on the application object sees events for other objects too, so the receiver is
    // checked as well as the type.
    if (watched == QCoreApplication::instance() && event->type() == QEvent::ApplicationFontChange) {
        const int height = fontHeight();
        setGridUnit(height);
        d->iconSizes->update(height);
    }
    // The base filter returns false, so the event still reaches the application.
    return QObject::eventFilter(watched, event);
}

#define TAPESTRA_UNIT(getter, setter, member, signal)                                                                   \
    int Units::getter() const                                                                                          \
    {                                                                                                                  \
        return d->member;                                                                                              \
    }                                                                                                                  \
    void Units::setter(int value)                                                                                      \
    {                                                                                                                  \
        value = qMax(0, value);                                                                                        \
        if (d->member == value)                                                                                        \
            return;                                                                                                    \
        d->member = value;                                                                                             \
        Q_EMIT signal();                                                                                               \
    }

TAPESTRA_UNIT(gridUnit, setGridUnit, gridUnit, gridUnitChanged)
TAPESTRA_UNIT(cornerRadius, setCornerRadius, cornerRadius, cornerRadiusChanged)
TAPESTRA_UNIT(veryShortDuration, setVeryShortDuration, veryShortDuration, veryShortDurationChanged)
TAPESTRA_UNIT(shortDuration, setShortDuration, shortDuration, shortDurationChanged)
TAPESTRA_UNIT(longDuration, setLongDuration, longDuration, longDurationChanged)
TAPESTRA_UNIT(veryLongDuration, setVeryLongDuration, veryLongDuration, veryLongDurationChanged)
TAPESTRA_UNIT(humanMoment, setHumanMoment, humanMoment, humanMomentChanged)
TAPESTRA_UNIT(toolTipDelay, setToolTipDelay, toolTipDelay, toolTipDelayChanged)

#undef TAPESTRA_UNIT

IconSizes *Units::iconSizes() const
{
    return d->iconSizes;
}

int Units::smallSpacing() const
{
    return d->smallSpacing;
}

void Units::setSmallSpacing(int size)
{
    size = qMax(0, size);
    if (d->smallSpacing == size)
        return;
    // The derived medium spacing is taken before the write, so that its signal follows only if the
    // result moved. With a large spacing of 8, going from 4 to 5 moves it from 6 to 7; once medium
    // is set explicitly, it stays put.
    const int medium = mediumSpacing();
    d->smallSpacing = size;
    Q_EMIT smallSpacingChanged();
    if (mediumSpacing() != medium)
        Q_EMIT mediumSpacingChanged();
}

int Units::mediumSpacing() const
{
    if (d->mediumSpacing >= 0)
        return d->mediumSpacing;
    // Adding 1 rounds a half up: 5 and 10 give 8.
    return (d->smallSpacing + d->largeSpacing + 1) / 2;
}

void Units::setMediumSpacing(int size)
{
    // The clamp keeps -1 out, so after the first call the value no longer follows the other two
    // spacings. Setting the value that was already derived pins it without a signal.
    size = qMax(0, size);
    if (d->mediumSpacing == size)
        return;
    const int medium = mediumSpacing();
    d->mediumSpacing = size;
    if (mediumSpacing() != medium)
        Q_EMIT mediumSpacingChanged();
}

int Units::largeSpacing() const
{
    return d->largeSpacing;
}

void Units::setLargeSpacing(int size)
{
    size = qMax(0, size);
    if (d->largeSpacing == size)
        return;
    const int medium = mediumSpacing();
    d->largeSpacing = size;
    Q_EMIT largeSpacingChanged();
    if (mediumSpacing() != medium)
        Q_EMIT mediumSpacingChanged();
}

Units *Units::forEngine(QObject *engine)
{
    static QHash<QObject *, QPointer<Units>> units;
    // The entry is a QPointer, so it turns null if its Units is destroyed before the engine, and
    // the next call makes a new one.
    QPointer<Units> &entry = units[engine];
    if (!entry) {
        startDesktopPalette();
        Units *created = nullptr;
        if (PlatformPluginFactory *factory = PlatformPluginFactory::findPlugin())
            created = factory->createUnits(engine);
        if (!created)
            created = new Units(engine);
        entry = created;
        if (engine) {
            // Drops the entry so that a later object at the same address does not find it. With
            // the Units as context, the connection ends if the Units goes first. A null engine has
            // nothing to watch and keeps its entry.
            QObject::connect(engine, &QObject::destroyed, created, [engine] { units.remove(engine); });
        }
    }
    return entry;
}

} // namespace Tapestra::Platform
