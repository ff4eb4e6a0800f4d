#pragma once

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

class QQuickFlickable;
class QQuickItem;
class QWheelEvent;

/*!
 * Scrolls a Flickable by wheel input: a notch (120 eighths of a degree)
 * scrolls verticalStepSize pixels down or horizontalStepSize across; with
 * Shift held a vertical wheel scrolls across. Touchpads' pixel deltas scroll
 * by those pixels. The target never scrolls past its content.
 */
class WheelHandler : public QObject
{
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(QQuickItem *target READ target WRITE setTarget NOTIFY targetChanged FINAL)
    Q_PROPERTY(qreal verticalStepSize READ verticalStepSize WRITE setVerticalStepSize NOTIFY verticalStepSizeChanged FINAL)
    Q_PROPERTY(qreal horizontalStepSize READ horizontalStepSize WRITE setHorizontalStepSize NOTIFY horizontalStepSizeChanged FINAL)
    Q_PROPERTY(bool enabled READ isEnabled WRITE setEnabled NOTIFY enabledChanged FINAL)

public:
    explicit WheelHandler(QObject *parent = nullptr);
    ~WheelHandler() override;

    QQuickItem *target() const;
    void setTarget(QQuickItem *target);

    qreal verticalStepSize() const;
    void setVerticalStepSize(qreal step);
    qreal horizontalStepSize() const;
    void setHorizontalStepSize(qreal step);

    bool isEnabled() const;
    void setEnabled(bool enabled);

    /*! Scrolls the target by \a pixels (positive: down and right); true when it moved. */
    Q_INVOKABLE bool scrollBy(qreal dx, qreal dy);

Q_SIGNALS:
    void targetChanged();
    void verticalStepSizeChanged();
    void horizontalStepSizeChanged();
    void enabledChanged();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool handleWheel(QWheelEvent *event);

    QPointer<QQuickItem> m_target;
    qreal m_verticalStep = 60;
    qreal m_horizontalStep = 60;
    bool m_enabled = true;
};
