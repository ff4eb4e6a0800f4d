#pragma once

#include <QObject>

#include <memory>

#include <Tapestra/Platform/tapestraplatform_export.h>

namespace Tapestra::Platform {

class UnitsPrivate;

/*!
 * Standard icon sizes, in pixels. sizeForLabels is the largest standard size
 * that fits the height of a line of the default font.
 */
class TAPESTRAPLATFORM_EXPORT IconSizes : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int sizeForLabels READ sizeForLabels NOTIFY sizeForLabelsChanged FINAL)
    Q_PROPERTY(int small READ small NOTIFY smallChanged FINAL)
    Q_PROPERTY(int smallMedium READ smallMedium NOTIFY smallMediumChanged FINAL)
    Q_PROPERTY(int medium READ medium NOTIFY mediumChanged FINAL)
    Q_PROPERTY(int large READ large NOTIFY largeChanged FINAL)
    Q_PROPERTY(int huge READ huge NOTIFY hugeChanged FINAL)
    Q_PROPERTY(int enormous READ enormous NOTIFY enormousChanged FINAL)

public:
    explicit IconSizes(QObject *parent = nullptr);
    ~IconSizes() override;

    int sizeForLabels() const;
    int small() const;
    int smallMedium() const;
    int medium() const;
    int large() const;
    int huge() const;
    int enormous() const;

    /*! The largest standard size not above \a size (at least the small size). */
    Q_INVOKABLE int roundedIconSize(int size) const;

Q_SIGNALS:
    void sizeForLabelsChanged();
    void smallChanged();
    void smallMediumChanged();
    void mediumChanged();
    void largeChanged();
    void hugeChanged();
    void enormousChanged();

private:
    friend class Units;
    friend class UnitsPrivate;
    void update(int fontHeight);
    int m_sizeForLabels = 16;
};

/*!
 * The framework's units, shown in QML as Tapestra.Units (one object per QML
 * engine). The base measures its grid unit from the application font and
 * follows font changes; a platform plug-in's subclass sets its own values.
 * Sizes are pixels, durations milliseconds; negative values are taken as 0.
 */
class TAPESTRAPLATFORM_EXPORT Units : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int gridUnit READ gridUnit NOTIFY gridUnitChanged FINAL)
    Q_PROPERTY(Tapestra::Platform::IconSizes *iconSizes READ iconSizes CONSTANT FINAL)
    Q_PROPERTY(int smallSpacing READ smallSpacing NOTIFY smallSpacingChanged FINAL)
    Q_PROPERTY(int mediumSpacing READ mediumSpacing NOTIFY mediumSpacingChanged FINAL)
    Q_PROPERTY(int largeSpacing READ largeSpacing NOTIFY largeSpacingChanged FINAL)
    Q_PROPERTY(int cornerRadius READ cornerRadius NOTIFY cornerRadiusChanged FINAL)
    Q_PROPERTY(int veryShortDuration READ veryShortDuration NOTIFY veryShortDurationChanged FINAL)
    Q_PROPERTY(int shortDuration READ shortDuration NOTIFY shortDurationChanged FINAL)
    Q_PROPERTY(int longDuration READ longDuration NOTIFY longDurationChanged FINAL)
    Q_PROPERTY(int veryLongDuration READ veryLongDuration NOTIFY veryLongDurationChanged FINAL)
    Q_PROPERTY(int humanMoment READ humanMoment NOTIFY humanMomentChanged FINAL)
    Q_PROPERTY(int toolTipDelay READ toolTipDelay NOTIFY toolTipDelayChanged FINAL)

public:
    explicit Units(QObject *parent = nullptr);
    ~Units() override;

    int gridUnit() const;
    void setGridUnit(int size);

    IconSizes *iconSizes() const;

    int smallSpacing() const;
    void setSmallSpacing(int size);

    /*! Half-way between the small and large spacing unless set. */
    int mediumSpacing() const;
    void setMediumSpacing(int size);

    int largeSpacing() const;
    void setLargeSpacing(int size);

    int cornerRadius() const;
    void setCornerRadius(int radius);

    int veryShortDuration() const;
    void setVeryShortDuration(int duration);
    int shortDuration() const;
    void setShortDuration(int duration);
    int longDuration() const;
    void setLongDuration(int duration);
    int veryLongDuration() const;
    void setVeryLongDuration(int duration);
    int humanMoment() const;
    void setHumanMoment(int duration);
    int toolTipDelay() const;
    void setToolTipDelay(int duration);

    /*!
     * The units of \a engine (any object will do as the key), created on the
     * first call through the platform plug-in when one is loaded.
     */
    static Units *forEngine(QObject *engine);

Q_SIGNALS:
    void gridUnitChanged();
    void smallSpacingChanged();
    void mediumSpacingChanged();
    void largeSpacingChanged();
    void cornerRadiusChanged();
    void veryShortDurationChanged();
    void shortDurationChanged();
    void longDurationChanged();
    void veryLongDurationChanged();
    void humanMomentChanged();
    void toolTipDelayChanged();

protected:
    /*! Follows application font changes (installed on the application). */
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    std::unique_ptr<UnitsPrivate> d;
};

} // namespace Tapestra::Platform
