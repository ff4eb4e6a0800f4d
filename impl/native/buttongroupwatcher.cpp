/*
 * Tracks two facts about one button: the group its existing attached object reports, and whether
 * its parent's spacing is 0 or less. Setting a button rewires the group tracking at once, while
 * the parent is followed only after the first spacing read. From there a parent change leads to a
 * new property lookup, and a spacing change only to a new reading of the value.
 */
#include "buttongroupwatcher.h"

#include <QMetaProperty>
#include <QSignalBlocker>
#include <QQuickItem>
#include <QtQml/qqml.h>
#include <QtQuickTemplates2/private/qquickabstractbutton_p.h>
#include <QtQuickTemplates2/private/qquickbuttongroup_p.h>

ButtonGroupWatcher::ButtonGroupWatcher(QObject *parent)
    : QObject(parent)
{
}

QObject *ButtonGroupWatcher::button() const
{
    return m_button;
}

void ButtonGroupWatcher::setButton(QObject *button)
{
    if (m_button == button)
        return;
    disconnect(m_attachedConnection);
    disconnect(m_parentConnection);
    m_button = button;
    // Only an attached object that the application made: never create one here.
    QObject *attached = qobject_cast<QQuickAbstractButton *>(button)
        ? qmlAttachedPropertiesObject<QQuickButtonGroup>(button, false) : nullptr;
    m_attached = attached;
    if (auto *groupAttached = qobject_cast<QQuickButtonGroupAttached *>(attached))
        m_attachedConnection = connect(groupAttached, &QQuickButtonGroupAttached::groupChanged,
                                       this, &ButtonGroupWatcher::updateGroup);
    updateGroup();
    // Once the spacing has been read, the new button's parent must be followed too. Clearing the
    // flag makes the getter rebuild its connections silently, and the one signal after it goes out
    // even if the value is the same.
    if (m_followsParent) {
        m_followsParent = false;
        zeroOrLessSpacing();
        emit zeroOrLessSpacingChanged();
    }
    emit buttonChanged();
}

QObject *ButtonGroupWatcher::group() const
{
    return m_group;
}

void ButtonGroupWatcher::updateGroup()
{
    auto *attached = qobject_cast<QQuickButtonGroupAttached *>(m_attached.data());
    QObject *group = attached ? attached->group() : nullptr;
    if (m_group == group)
        return;
    disconnect(m_groupConnection);
    m_group = group;
    // With no group, the old connection stays dropped and nothing replaces it.
    if (group)
        m_groupConnection = connect(group, &QObject::destroyed, this, &ButtonGroupWatcher::updateGroup);
    emit groupChanged();
}

bool ButtonGroupWatcher::zeroOrLessSpacing() const
{
    if (!m_followsParent) {
        auto *self = const_cast<ButtonGroupWatcher *>(this);
        self->m_followsParent = true;
        if (auto *item = qobject_cast<QQuickItem *>(m_button.data()))
            self->m_parentConnection = connect(item, &QQuickItem::parentChanged, self,
                                               &ButtonGroupWatcher::updateParent);
        // Worked out quietly: nothing has read it before.
        const QSignalBlocker blocker(self);
        // Forgetting the old parent forces a fresh lookup, even when the new button sits under the
        // same parent as the last one.
        self->m_parent = nullptr;
        self->updateParent();
    }
    return m_zeroOrLessSpacing;
}

// Follows the spacing of whatever the parent is (row, column, layout, list view...):
// any type with such a property, found by name.
void ButtonGroupWatcher::updateParent()
{
    auto *item = qobject_cast<QQuickItem *>(m_button.data());
    QObject *parent = item ? item->parentItem() : nullptr;
    // A destroyed parent already reads as null through the QPointer and would equal a missing new
    // parent, so the second test is what resets the index.
    if (parent != m_parent || !parent) {
        disconnect(m_spacingConnection);
        m_parent = parent;
        m_spacingIndex = parent ? parent->metaObject()->indexOfProperty("spacing") : -1;
        if (m_spacingIndex >= 0) {
            const QMetaProperty property = parent->metaObject()->property(m_spacingIndex);
            if (property.hasNotifySignal()) {
                // The notify signal is known only at run time, so the slot is found by name and
                // must stay a Q_SLOT.
                static const QMetaMethod slot = staticMetaObject.method(
                    staticMetaObject.indexOfSlot("updateSpacing()"));
                m_spacingConnection = connect(parent, property.notifySignal(), this, slot);
            }
        }
    }
    updateSpacing();
}

void ButtonGroupWatcher::updateSpacing()
{
    bool touching = false;
    if (m_parent && m_spacingIndex >= 0) {
        bool ok = false;
        // A value that is not a number converts to 0 with ok false, so ok keeps it from counting
        // as touching. Spacing 4 gives false, 0 and -1 give true.
        const qreal spacing = m_parent->metaObject()->property(m_spacingIndex).read(m_parent).toReal(&ok);
        touching = ok && spacing <= 0;
    }
    if (touching == m_zeroOrLessSpacing)
        return;
    m_zeroOrLessSpacing = touching;
    emit zeroOrLessSpacingChanged();
}
