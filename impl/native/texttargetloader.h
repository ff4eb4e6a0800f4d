#pragma once

#include <QColor>
#include <QFont>
#include <QPointer>
#include <QRectF>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>
#include <QtQuick/private/qquickloader_p.h>

// A loader for what the style shows over a text field's or text area's text item
// (the cursor, the selection handles, the text-actions bar), with a typed view of
// that item: the members they read of a text input or a text edit, which share
// them without sharing a type (found by name, so any item with such members
// serves), and the input method's rectangles. Its properties are final, so the
// bindings that read them compile ahead of time; the item is watched for a member
// only once something has read that member.
class TextTargetLoader : public QQuickLoader
{
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(QQuickItem *target READ target WRITE setTarget NOTIFY targetChanged FINAL)
    // Of the target; defaults while it is none (or neither a text input nor a text edit).
    Q_PROPERTY(QRectF cursorRectangle READ cursorRectangle NOTIFY cursorRectangleChanged FINAL)
    Q_PROPERTY(int cursorPosition READ cursorPosition WRITE setCursorPosition NOTIFY cursorPositionChanged FINAL)
    Q_PROPERTY(int selectionStart READ selectionStart NOTIFY selectionStartChanged FINAL)
    Q_PROPERTY(int selectionEnd READ selectionEnd NOTIFY selectionEndChanged FINAL)
    Q_PROPERTY(QString selectedText READ selectedText NOTIFY selectedTextChanged FINAL)
    Q_PROPERTY(QColor textColor READ textColor NOTIFY textColorChanged FINAL)
    Q_PROPERTY(QColor selectionColor READ selectionColor NOTIFY selectionColorChanged FINAL)
    Q_PROPERTY(QColor selectedTextColor READ selectedTextColor NOTIFY selectedTextColorChanged FINAL)
    Q_PROPERTY(QFont font READ font NOTIFY fontChanged FINAL)
    Q_PROPERTY(bool selectByMouse READ selectByMouse NOTIFY selectByMouseChanged FINAL)
    Q_PROPERTY(bool readOnly READ readOnly NOTIFY readOnlyChanged FINAL)
    Q_PROPERTY(bool canPaste READ canPaste NOTIFY canPasteChanged FINAL)
    // False only for a text input whose echo mode is not Normal (a password field).
    Q_PROPERTY(bool normalEcho READ normalEcho NOTIFY normalEchoChanged FINAL)
    Q_PROPERTY(bool targetActiveFocus READ targetActiveFocus NOTIFY targetActiveFocusChanged FINAL)
    // The focused text item's selection anchor and cursor, in window coordinates.
    Q_PROPERTY(QRectF inputAnchorRectangle READ inputAnchorRectangle NOTIFY inputAnchorRectangleChanged FINAL)
    Q_PROPERTY(QRectF inputCursorRectangle READ inputCursorRectangle NOTIFY inputCursorRectangleChanged FINAL)
    // Whether the platform draws selection handles of its own (Android does).
    Q_PROPERTY(bool platformSelectionHandles READ platformSelectionHandles CONSTANT FINAL)

public:
    explicit TextTargetLoader(QQuickItem *parent = nullptr);

    QQuickItem *target() const;
    void setTarget(QQuickItem *target);

    QRectF cursorRectangle() const;
    int cursorPosition() const;
    void setCursorPosition(int position);
    int selectionStart() const;
    int selectionEnd() const;
    QString selectedText() const;
    QColor textColor() const;
    QColor selectionColor() const;
    QColor selectedTextColor() const;
    QFont font() const;
    bool selectByMouse() const;
    bool readOnly() const;
    bool canPaste() const;
    bool normalEcho() const;
    bool targetActiveFocus() const;
    QRectF inputAnchorRectangle() const;
    QRectF inputCursorRectangle() const;
    static bool platformSelectionHandles();

    // The target's own functions; nothing without a target.
    Q_INVOKABLE int positionAt(qreal x, qreal y) const;
    Q_INVOKABLE void select(int start, int end);
    Q_INVOKABLE void cut();
    Q_INVOKABLE void copy();
    Q_INVOKABLE void paste();

Q_SIGNALS:
    void targetChanged();
    void cursorRectangleChanged();
    void cursorPositionChanged();
    void selectionStartChanged();
    void selectionEndChanged();
    void selectedTextChanged();
    void textColorChanged();
    void selectionColorChanged();
    void selectedTextColorChanged();
    void fontChanged();
    void selectByMouseChanged();
    void readOnlyChanged();
    void canPasteChanged();
    void normalEchoChanged();
    void targetActiveFocusChanged();
    void inputAnchorRectangleChanged();
    void inputCursorRectangleChanged();

private:
    // The members read of the target, by the name they have there.
    enum Member {
        CursorRectangle,
        CursorPosition,
        SelectionStart,
        SelectionEnd,
        SelectedText,
        TextColor,
        SelectionColor,
        SelectedTextColor,
        Font,
        SelectByMouse,
        ReadOnly,
        CanPaste,
        EchoMode,
        ActiveFocus,
        MemberCount
    };

    // The target's value of a member, watched for changes from its first read on;
    // invalid without a target or when the target has no such property.
    QVariant read(Member member) const;
    void watchInputMethod(quint32 bit, bool anchor) const;
    void clearTarget();
    void emitTargetMembersChanged();

    QPointer<QQuickItem> m_target;
    QMetaObject::Connection m_destroyedConnection;
    // The target's property index of each member once looked up: -2 not yet, -1 none.
    mutable int m_propertyIndex[MemberCount];
    mutable quint32 m_inputMethodWatched = 0;
    // The members read so far: only their readers hear of a change of target.
    mutable quint32 m_read = 0;
};
