#pragma once

#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

// The button group that a button's attached ButtonGroup.group names, read without
// creating the attached object, and whether the button's parent item lays its
// children out with no gap (a `spacing` of 0 or less). Reading the attached property from QML creates it on
// every button; the templates then take that empty attached object for the button's
// membership, and a button that joined a group through addButton() or the group's
// buttons list is never taken out of the group when it is destroyed.
class ButtonGroupWatcher : public QObject
{
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(QObject *button READ button WRITE setButton NOTIFY buttonChanged FINAL)
    Q_PROPERTY(QObject *group READ group NOTIFY groupChanged FINAL)
    Q_PROPERTY(bool zeroOrLessSpacing READ zeroOrLessSpacing NOTIFY zeroOrLessSpacingChanged FINAL)

public:
    explicit ButtonGroupWatcher(QObject *parent = nullptr);

    QObject *button() const;
    void setButton(QObject *button);

    // Null while the button has no attached group (or none was ever attached to it).
    QObject *group() const;

    // True when the button's parent item has a property named spacing whose value is
    // 0 or less; false without a parent or without such a property. The parent is
    // followed from the first read on (most buttons are in no group and never ask).
    bool zeroOrLessSpacing() const;

Q_SIGNALS:
    void buttonChanged();
    void groupChanged();
    void zeroOrLessSpacingChanged();

private:
    void updateGroup();
    void updateParent();
    Q_SLOT void updateSpacing();

    QPointer<QObject> m_button;
    QPointer<QObject> m_attached;
    QPointer<QObject> m_group;
    QMetaObject::Connection m_attachedConnection;
    QMetaObject::Connection m_groupConnection;
    QPointer<QObject> m_parent;
    int m_spacingIndex = -1;
    bool m_zeroOrLessSpacing = false;
    bool m_followsParent = false;
    QMetaObject::Connection m_parentConnection;
    QMetaObject::Connection m_spacingConnection;
};
