#pragma once

#include <OrvConfigWatcher.h>

#include <Tapestra/Platform/units.h>

// The desktop's units: an even grid unit, spacings of 4 and 8, and durations from the
// desktop's animation speed, followed as it changes.
class Units : public Tapestra::Platform::Units
{
    Q_OBJECT

public:
    explicit Units(QObject *parent = nullptr);
    ~Units() override;

    void updateAnimationDurations();

private:
    OrvConfigWatcher::Ptr m_animationSpeedWatcher;
};
