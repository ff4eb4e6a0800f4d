/*
 * Presents the text properties and editing functions of whatever item is the target, so that a
 * view can bind to them without knowing its type. Getters go through read(), which on first use
 * finds the property, caches its index and chains the target's notify signal to the loader's own.
 * When the target changes or is destroyed, the cache is cleared and the members read so far are
 * announced, so their bindings read again and reconnect. Editing calls go directly to Qt's two
 * text items and by name to other items.
 */
#include "texttargetloader.h"

#include <QGuiApplication>
#include <QInputMethod>
#include <QMetaProperty>
#include <QtQuick/private/qquicktextedit_p.h>
#include <QtQuick/private/qquicktextinput_p.h>

#include <algorithm>
#include <array>

namespace {

// The target's name of each member and the view's own change signal for it.
struct MemberName {
    const char *property;
    const char *signal;
};

// Indexed by Member, so the rows must keep the order of that enumeration. A signal is looked up by
// its exact signature; a misspelt one would give an invalid method.
constexpr MemberName memberNames[] = {
    {"cursorRectangle", "cursorRectangleChanged()"},
    {"cursorPosition", "cursorPositionChanged()"},
    {"selectionStart", "selectionStartChanged()"},
    {"selectionEnd", "selectionEndChanged()"},
    {"selectedText", "selectedTextChanged()"},
    {"color", "textColorChanged()"},
    {"selectionColor", "selectionColorChanged()"},
    {"selectedTextColor", "selectedTextColorChanged()"},
    {"font", "fontChanged()"},
    {"selectByMouse", "selectByMouseChanged()"},
    {"readOnly", "readOnlyChanged()"},
    {"canPaste", "canPasteChanged()"},
    {"echoMode", "normalEchoChanged()"},
    {"activeFocus", "targetActiveFocusChanged()"},
};

// Calls a function of the target: directly for the two text items, by name for any
// other item that offers one (a function declared in QML takes its arguments as
// variants).
template<typename Input, typename Edit>
bool callTarget(QQuickItem *target, const char *name, Input onInput, Edit onEdit, QVariantList arguments = {})
{
    if (auto *input = qobject_cast<QQuickTextInput *>(target)) {
        onInput(input);
        return true;
    }
    if (auto *edit = qobject_cast<QQuickTextEdit *>(target)) {
        onEdit(edit);
        return true;
    }
    if (!target)
        return false;
    // Only calls with no argument or with two are passed on by name; a function with another count
    // needs a case of its own.
    switch (arguments.size()) {
    case 0:
        return QMetaObject::invokeMethod(target, name);
    case 2:
        return QMetaObject::invokeMethod(target, name, Q_ARG(QVariant, arguments[0]), Q_ARG(QVariant, arguments[1]));
    default:
        return false;
    }
}

// The members' property indices in a text input's or a text edit's meta-object,
// which every type derived from them keeps.
template<typename Text>
const int *propertyIndices()
{
    // Looked up once per text type and then shared by all loaders.
    static const auto indices = [] {
        std::array<int, std::size(memberNames)> result;
        // The index is that of the C++ class, so a property of the same name redeclared in a
        // derived type is not the one read. A member the class lacks gets -1.
        for (size_t i = 0; i < result.size(); ++i)
            result[i] = Text::staticMetaObject.indexOfProperty(memberNames[i].property);
        return result;
    }();
    return indices.data();
}

// The view's own change signal of each member.
const QMetaMethod &ownSignal(int member)
{
    // The trailing underscore is needed: Qt defines signals as a macro.
    static const auto signals_ = [] {
        std::array<QMetaMethod, std::size(memberNames)> result;
        for (size_t i = 0; i < result.size(); ++i)
            result[i] = TextTargetLoader::staticMetaObject.method(
                TextTargetLoader::staticMetaObject.indexOfSignal(memberNames[i].signal));
        return result;
    }();
    return signals_[member];
}

} // namespace

TextTargetLoader::TextTargetLoader(QQuickItem *parent)
    : QQuickLoader(parent)
{
    // -2 means not looked up yet, while -1 means looked up and absent, so a missing property is
    // not searched for on every read.
    std::fill(std::begin(m_propertyIndex), std::end(m_propertyIndex), -2);
}

QQuickItem *TextTargetLoader::target() const
{
    return m_target;
}

void TextTargetLoader::setTarget(QQuickItem *target)
{
    if (m_target == target)
        return;
    // Drops the chained notify signals and the destroyed connection together; otherwise the old
    // target would go on reporting changes.
    if (m_target)
        disconnect(m_target, nullptr, this, nullptr);
    m_target = target;
    // The indices belong to the old target's type, and -2 also makes read() connect to the new
    // one.
    std::fill(std::begin(m_propertyIndex), std::end(m_propertyIndex), -2);
    // A target that goes first leaves the view with none, as an item property would.
    if (target)
        connect(target, &QObject::destroyed, this, &TextTargetLoader::clearTarget);
    // Last, because bindings read again during the emission and must find the new target and a
    // cleared cache.
    emitTargetMembersChanged();
}

void TextTargetLoader::clearTarget()
{
    // No disconnect is needed, as a destroyed object's connections go with it.
    m_target = nullptr;
    std::fill(std::begin(m_propertyIndex), std::end(m_propertyIndex), -2);
    emitTargetMembersChanged();
}

void TextTargetLoader::emitTargetMembersChanged()
{
    emit targetChanged();
    for (int member = 0; member < MemberCount; ++member) {
        // A member that was not read has no binding to refresh. If only cursorPosition, row 1, was
        // read, the mask is 2 and one signal follows targetChanged.
        if (m_read & (1u << member))
            ownSignal(member).invoke(this, Qt::DirectConnection);
    }
}

QVariant TextTargetLoader::read(Member member) const
{
    // Recorded before the target is checked, so a member read while there is no target is still
    // announced when one arrives.
    m_read |= 1u << member;
    if (!m_target)
        return {};
    const QMetaObject *metaObject = m_target->metaObject();
    int &index = m_propertyIndex[member];
    if (index == -2) {
        // The two text types share precomputed indices; any other type is searched by name.
        if (qobject_cast<QQuickTextInput *>(m_target.data()))
            index = propertyIndices<QQuickTextInput>()[member];
        else if (qobject_cast<QQuickTextEdit *>(m_target.data()))
            index = propertyIndices<QQuickTextEdit>()[member];
        else
            index = metaObject->indexOfProperty(memberNames[member].property);
        const QMetaProperty property = index >= 0 ? metaObject->property(index) : QMetaProperty();
        // Reached once per member and target, since the index is no longer -2 afterwards; this
        // keeps the signal from being connected twice. A property without a notify signal is still
        // read, but its changes go unreported.
        if (property.hasNotifySignal())
            QMetaObject::connect(m_target, property.notifySignalIndex(), const_cast<TextTargetLoader *>(this),
                                 ownSignal(member).methodIndex());
    }
    return index >= 0 ? metaObject->property(index).read(m_target) : QVariant();
}

void TextTargetLoader::watchInputMethod(quint32 bit, bool anchor) const
{
    if (m_inputMethodWatched & bit)
        return;
    QInputMethod *inputMethod = QGuiApplication::inputMethod();
    // The bit is not set yet at this point, so a later read tries again.
    if (!inputMethod)
        return;
    // Set once per rectangle, so repeated reads add no second connection.
    m_inputMethodWatched |= bit;
    auto *self = const_cast<TextTargetLoader *>(this);
    if (anchor)
        connect(inputMethod, &QInputMethod::anchorRectangleChanged, self,
                &TextTargetLoader::inputAnchorRectangleChanged);
    else
        connect(inputMethod, &QInputMethod::cursorRectangleChanged, self,
                &TextTargetLoader::inputCursorRectangleChanged);
}

QRectF TextTargetLoader::cursorRectangle() const
{
    // With no target, or a target without the property, the invalid variant converts to an empty
    // rectangle. The plain integer, string and boolean getters yield 0, an empty string and false
    // in the same way.
    return read(CursorRectangle).toRectF();
}

int TextTargetLoader::cursorPosition() const
{
    return read(CursorPosition).toInt();
}

void TextTargetLoader::setCursorPosition(int position)
{
    // Nothing is emitted here; the target's own notify signal reports the change once the member
    // has been read.
    if (m_target)
        m_target->setProperty(memberNames[CursorPosition].property, position);
}

int TextTargetLoader::selectionStart() const
{
    return read(SelectionStart).toInt();
}

int TextTargetLoader::selectionEnd() const
{
    return read(SelectionEnd).toInt();
}

QString TextTargetLoader::selectedText() const
{
    return read(SelectedText).toString();
}

QColor TextTargetLoader::textColor() const
{
    const QVariant value = read(TextColor);
    // Converting the invalid variant would give an invalid QColor, which is not the same as a
    // transparent one.
    return value.isValid() ? value.value<QColor>() : QColor(Qt::transparent);
}

QColor TextTargetLoader::selectionColor() const
{
    const QVariant value = read(SelectionColor);
    return value.isValid() ? value.value<QColor>() : QColor(Qt::transparent);
}

QColor TextTargetLoader::selectedTextColor() const
{
    const QVariant value = read(SelectedTextColor);
    return value.isValid() ? value.value<QColor>() : QColor(Qt::transparent);
}

QFont TextTargetLoader::font() const
{
    return read(Font).value<QFont>();
}

bool TextTargetLoader::selectByMouse() const
{
    return read(SelectByMouse).toBool();
}

bool TextTargetLoader::readOnly() const
{
    // Nothing can be cut from a target that does not say it is editable.
    const QVariant value = read(ReadOnly);
    return value.isValid() ? value.toBool() : true;
}

bool TextTargetLoader::canPaste() const
{
    return read(CanPaste).toBool();
}

bool TextTargetLoader::normalEcho() const
{
    // Only a text input has an echo mode; anything else shows its text as it is.
    const QVariant value = read(EchoMode);
    // Having no target also counts as normal echo.
    return !value.isValid() || value.toInt() == QQuickTextInput::Normal;
}

bool TextTargetLoader::targetActiveFocus() const
{
    return read(ActiveFocus).toBool();
}

QRectF TextTargetLoader::inputAnchorRectangle() const
{
    // Watching starts with the first read, so a loader whose input rectangles are not used has no
    // connection to the input method.
    watchInputMethod(1, true);
    const QInputMethod *inputMethod = QGuiApplication::inputMethod();
    return inputMethod ? inputMethod->anchorRectangle() : QRectF();
}

QRectF TextTargetLoader::inputCursorRectangle() const
{
    watchInputMethod(2, false);
    const QInputMethod *inputMethod = QGuiApplication::inputMethod();
    return inputMethod ? inputMethod->cursorRectangle() : QRectF();
}

bool TextTargetLoader::platformSelectionHandles()
{
#ifdef Q_OS_ANDROID
    return true;
#else
    return false;
#endif
}

int TextTargetLoader::positionAt(qreal x, qreal y) const
{
    if (auto *input = qobject_cast<QQuickTextInput *>(m_target.data()))
        return input->positionAt(x, y);
    if (auto *edit = qobject_cast<QQuickTextEdit *>(m_target.data()))
        return edit->positionAt(x, y);
    QVariant result;
    // Another item must offer positionAt with two variant arguments and a variant result; if the
    // call fails, result stays invalid and the position is 0.
    if (m_target)
        QMetaObject::invokeMethod(m_target.data(), "positionAt", Q_RETURN_ARG(QVariant, result), Q_ARG(QVariant, x),
                                  Q_ARG(QVariant, y));
    return result.toInt();
}

void TextTargetLoader::select(int start, int end)
{
    // The list at the end serves only the call by name; the lambdas capture the same two values.
    // The returned bool is dropped, so without a target nothing happens.
    callTarget(
        m_target, "select", [=](QQuickTextInput *input) { input->select(start, end); },
        [=](QQuickTextEdit *edit) { edit->select(start, end); }, {start, end});
}

void TextTargetLoader::cut()
{
    // No argument list is given, so another item is called through the case for 0 arguments.
    callTarget(m_target, "cut", [](QQuickTextInput *input) { input->cut(); }, [](QQuickTextEdit *edit) { edit->cut(); });
}

void TextTargetLoader::copy()
{
    callTarget(m_target, "copy", [](QQuickTextInput *input) { input->copy(); },
               [](QQuickTextEdit *edit) { edit->copy(); });
}

void TextTargetLoader::paste()
{
    callTarget(m_target, "paste", [](QQuickTextInput *input) { input->paste(); },
               [](QQuickTextEdit *edit) { edit->paste(); });
}
