#pragma once

#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

// The button group that a button's attached ButtonGroup.group names, read without
// creating the attached object. Reading the attached property from QML creates it on
// every button; the templates then take that empty attached object for the button's
// membership, and a button that joined a group through addButton() or the group's
// buttons list is never taken out of the group when it is destroyed.
class ButtonGroupWatcher : public QObject
{
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(QObject *button READ button WRITE setButton NOTIFY buttonChanged FINAL)
    Q_PROPERTY(QObject *group READ group NOTIFY groupChanged FINAL)

public:
    explicit ButtonGroupWatcher(QObject *parent = nullptr);

    QObject *button() const;
    void setButton(QObject *button);

    // Null while the button has no attached group (or none was ever attached to it).
    QObject *group() const;

Q_SIGNALS:
    void buttonChanged();
    void groupChanged();

private:
    void updateGroup();

    QPointer<QObject> m_button;
    QPointer<QObject> m_attached;
    QPointer<QObject> m_group;
    QMetaObject::Connection m_attachedConnection;
    QMetaObject::Connection m_groupConnection;
};
