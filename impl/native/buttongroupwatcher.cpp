#include "buttongroupwatcher.h"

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
    m_button = button;
    // Only an attached object that the application made: never create one here.
    QObject *attached = qobject_cast<QQuickAbstractButton *>(button)
        ? qmlAttachedPropertiesObject<QQuickButtonGroup>(button, false) : nullptr;
    m_attached = attached;
    if (auto *groupAttached = qobject_cast<QQuickButtonGroupAttached *>(attached))
        m_attachedConnection = connect(groupAttached, &QQuickButtonGroupAttached::groupChanged,
                                       this, &ButtonGroupWatcher::updateGroup);
    updateGroup();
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
    if (group)
        m_groupConnection = connect(group, &QObject::destroyed, this, &ButtonGroupWatcher::updateGroup);
    emit groupChanged();
}
