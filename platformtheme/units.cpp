#include "units.h"

#include <OrvConfigGroup.h>
#include <OrvSharedConfig.h>

#include <cmath>
#include <limits>

namespace {

// Twice the long duration must still be an int.
constexpr int MaxLongDuration = std::numeric_limits<int>::max() / 2;
// The slowest animations a factor may ask for: a hundred times the normal length. Beyond it
// a value is taken for what infinity and not-a-number are: no usable factor.
constexpr double MaxAnimationFactor = 100.0;

OrvSharedConfigPtr openConfig(const QString &name)
{
    return OrvSharedConfig::openConfig(name, OrvSharedConfig::FullConfig, QStandardPaths::GenericConfigLocation);
}

// The grid unit rounded up to even, kept within int.
int evenGridUnit(int unit)
{
    const qint64 even = qint64(unit) + unit % 2;
    return int(std::min<qint64>(even, std::numeric_limits<int>::max() - 1));
}

} // namespace

Units::Units(QObject *parent)
    : Tapestra::Platform::Units(parent)
    , m_animationSpeedWatcher(OrvConfigWatcher::create(openConfig(QString())))
{
    connect(m_animationSpeedWatcher.get(), &OrvConfigWatcher::configChanged, this,
            [this](const OrvConfigGroup &group, const QStringList &names) {
                if (group.name() == QLatin1String("Orvik") && names.contains(QLatin1String("AnimationDurationFactor")))
                    updateAnimationDurations();
            });

    updateAnimationDurations();

    setGridUnit(evenGridUnit(gridUnit()));
    setSmallSpacing(4);
    setLargeSpacing(8);
}

Units::~Units() = default;

void Units::updateAnimationDurations()
{
    const double factor = OrvConfigGroup(openConfig(QString()), QStringLiteral("Orvik"))
                              .readEntry(QStringLiteral("AnimationDurationFactor"), 1.0);
    const int base = OrvConfigGroup(openConfig(QStringLiteral("corvanarc")), QStringLiteral("Units"))
                         .readEntry(QStringLiteral("longDuration"), 200);

    // A factor that is negative, not a number, infinite or beyond the slowest sensible one
    // means no animations, all alike.
    const double f = factor > 0.0 && factor <= MaxAnimationFactor ? factor : 0.0;
    const double x = f * double(base);

    // Rounded half away from zero; never below 1 ms, never so long that doubling overflows.
    int d = 1;
    if (!(x < double(MaxLongDuration)))
        d = MaxLongDuration;
    else if (x > 0.0)
        d = int(x + 0.5);
    if (d < 2)
        d = 1;

    setVeryShortDuration(d >> 2);
    setShortDuration(d >> 1);
    setLongDuration(d);
    setVeryLongDuration(d << 1);
}
