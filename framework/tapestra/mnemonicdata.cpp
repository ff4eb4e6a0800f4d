#include "mnemonicdata.h"

#include "settings.h"

#include <OrvConfigGroup.h>
#include <OrvSharedConfig.h>

#include <QCoreApplication>
#include <QKeyEvent>
#include <QQuickRenderControl>

#include <QHash>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSet>

#include <QtQuickTemplates2/private/qquickpopup_p.h>
#include <QtQuickTemplates2/private/qquickpopupitem_p_p.h>

// The labels of one window, or of one popup, that compete for letters.
class MnemonicScope : public QObject
{
public:
    static MnemonicScope *forObject(QObject *scopeObject)
    {
        Scopes *scopes = s_scopes();
        if (!scopes)
            return nullptr; // at exit
        MnemonicScope *&scope = (*scopes)[scopeObject];
        if (!scope) {
            scope = new MnemonicScope;
            // The scope lives as long as its window or popup.
            QObject::connect(scopeObject, &QObject::destroyed, scope, [scopeObject] {
                if (Scopes *scopes = s_scopes())
                    delete scopes->take(scopeObject);
            });
        }
        return scope;
    }

    ~MnemonicScope() override
    {
        // The window or popup is going, and its controls with it: no signals.
        for (MnemonicAttached *member : std::as_const(m_members)) {
            member->m_scope = nullptr;
            member->m_assigned = -1;
        }
    }

    void add(MnemonicAttached *member)
    {
        m_members.insert(member);
        schedule();
    }

    void remove(MnemonicAttached *member)
    {
        if (m_members.remove(member))
            schedule();
    }

    // Many changes in one turn of the event loop (a hundred buttons made at
    // once) cost one assignment.
    void schedule()
    {
        if (m_scheduled)
            return;
        m_scheduled = true;
        QMetaObject::invokeMethod(this, &MnemonicScope::assign, Qt::QueuedConnection);
    }

    void assign()
    {
        m_scheduled = false;

        // Creation order, so that earlier controls keep their letters.
        QList<MnemonicAttached *> members(m_members.cbegin(), m_members.cend());
        std::sort(members.begin(), members.end(),
                  [](const MnemonicAttached *a, const MnemonicAttached *b) { return a->m_serial < b->m_serial; });

        QSet<QChar> taken;
        QHash<MnemonicAttached *, int> result;
        auto key = [](QChar c) { return c.toLower(); };

        // Labels that name their own letter reserve it first.
        for (MnemonicAttached *m : std::as_const(members)) {
            if (!m->m_enabled || !m->m_hasExplicitMarker)
                continue;
            if (m->m_explicit >= 0) {
                taken.insert(key(m->m_plain.at(m->m_explicit)));
                result.insert(m, m->m_explicit);
            }
        }

        static constexpr MnemonicAttached::ControlType order[] = {
            MnemonicAttached::DialogButton, MnemonicAttached::ActionElement, MnemonicAttached::MenuItem,
            MnemonicAttached::FormLabel, MnemonicAttached::SecondaryControl,
        };
        auto competes = [](const MnemonicAttached *m) {
            return m->m_enabled && !m->m_hasExplicitMarker && !m->m_plain.isEmpty();
        };
        // Letters already shown stay where they are, so that one control
        // coming back does not move the letters of the others.
        for (const auto type : order) {
            for (MnemonicAttached *m : std::as_const(members)) {
                if (m->m_type != type || !competes(m) || m->m_assigned < 0 || m->m_assigned >= m->m_plain.size())
                    continue;
                const QChar c = key(m->m_plain.at(m->m_assigned));
                if (!taken.contains(c)) {
                    taken.insert(c);
                    result.insert(m, m->m_assigned);
                }
            }
        }
        for (const auto type : order) {
            for (MnemonicAttached *m : std::as_const(members)) {
                if (m->m_type != type || !competes(m) || result.contains(m))
                    continue;
                const int index = pick(m->m_plain, taken);
                if (index >= 0) {
                    taken.insert(key(m->m_plain.at(index)));
                    result.insert(m, index);
                }
            }
        }

        for (MnemonicAttached *m : std::as_const(members))
            m->setAssigned(result.value(m, -1));
    }

private:
    // A letter with case or a digit: something a keyboard types with Alt.
    static bool usable(QChar c)
    {
        return !c.isSurrogate() && (c.isDigit() || (c.isLetter() && c.toLower() != c.toUpper()));
    }

    // The first free letter that starts a word, else the first free letter.
    static int pick(const QString &text, const QSet<QChar> &taken)
    {
        int fallback = -1;
        for (int i = 0; i < text.size(); ++i) {
            const QChar c = text.at(i);
            if (!usable(c) || taken.contains(c.toLower()))
                continue;
            const bool wordStart = i == 0 || !text.at(i - 1).isLetterOrNumber();
            if (wordStart)
                return i;
            if (fallback < 0)
                fallback = i;
        }
        return fallback;
    }

    // Unordered: an assignment sorts them by creation, and a control leaves in constant time.
    QSet<MnemonicAttached *> m_members;
    bool m_scheduled = false;

public:
    // A process-wide table, destroyed at exit: a control destroyed after it leaves it alone.
    using Scopes = QHash<QObject *, MnemonicScope *>;
    static Scopes *s_scopes();
};

Q_GLOBAL_STATIC(MnemonicScope::Scopes, s_scopeTable)

MnemonicScope::Scopes *MnemonicScope::s_scopes()
{
    return s_scopeTable();
}

namespace {
quint64 nextSerial()
{
    static quint64 serial = 0;
    return ++serial;
}

QString escaped(QStringView text)
{
    QString html = text.toString().toHtmlEscaped();
    html.replace(u'\n', QLatin1String("<br>"));
    return html;
}
} // namespace

MnemonicVisibility *MnemonicVisibility::instance()
{
    // Made on the GUI thread by the first label or the settings; never destroyed, as the
    // labels of objects destroyed at exit still leave it.
    static MnemonicVisibility *visibility = new MnemonicVisibility;
    return visibility;
}

MnemonicVisibility::MnemonicVisibility()
{
    const bool configured = OrvSharedConfig::openConfig()->group(QStringLiteral("Tapestra"))
                                .readEntry(QStringLiteral("AlwaysShowMnemonics"), false);
    m_alwaysShown = Settings::environmentFlag("TAPESTRA_ALWAYS_SHOW_MNEMONICS", configured);
    if (QCoreApplication::instance())
        QCoreApplication::instance()->installEventFilter(this);
}

void MnemonicVisibility::setAlwaysShown(bool always)
{
    if (m_alwaysShown == always)
        return;
    m_alwaysShown = always;
    Q_EMIT alwaysShownChanged();
    notify(nullptr);
}

bool MnemonicVisibility::shownIn(const QWindow *window) const
{
    return m_alwaysShown || (window && window == m_altWindow);
}

void MnemonicVisibility::add(MnemonicAttached *label)
{
    m_labels.insert(label);
}

void MnemonicVisibility::remove(MnemonicAttached *label)
{
    m_labels.remove(label);
}

void MnemonicVisibility::setAltWindow(QWindow *window)
{
    if (m_altWindow == window)
        return;
    QWindow *old = m_altWindow;
    m_altWindow = window;
    if (m_alwaysShown)
        return;
    if (old)
        notify(old);
    if (window)
        notify(window);
}

void MnemonicVisibility::notify(const QWindow *window)
{
    // A handler may make or destroy labels: work on a copy, and skip those gone.
    const QList<MnemonicAttached *> labels(m_labels.cbegin(), m_labels.cend());
    for (MnemonicAttached *label : labels) {
        if (!m_labels.contains(label) || label->markedIndex() < 0)
            continue;
        auto item = qobject_cast<QQuickItem *>(label->parent());
        QQuickWindow *itemWindow = item ? item->window() : nullptr;
        if (window && itemWindow != window && QQuickRenderControl::renderWindowFor(itemWindow) != window)
            continue;
        Q_EMIT label->richTextLabelChanged();
    }
}

bool MnemonicVisibility::eventFilter(QObject *watched, QEvent *event)
{
    // Windows get each key first; items see the same event after them.
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        if (auto window = qobject_cast<QWindow *>(watched)) {
            auto key = static_cast<QKeyEvent *>(event);
            if (key->key() == Qt::Key_Alt)
                setAltWindow(event->type() == QEvent::KeyPress ? window : nullptr);
            else if (!key->modifiers().testFlag(Qt::AltModifier))
                setAltWindow(nullptr); // the release went elsewhere
        }
        break;
    case QEvent::FocusOut:
    case QEvent::WindowDeactivate:
    case QEvent::Hide:
        // Alt released in another window is never seen here.
        if (watched == m_altWindow)
            setAltWindow(nullptr);
        break;
    default:
        break;
    }
    return false;
}

MnemonicAttached::MnemonicAttached(QObject *parent)
    : QObject(parent)
    , m_serial(nextSerial())
{
    if (auto item = qobject_cast<QQuickItem *>(parent)) {
        // A control that moves to another window competes there.
        connect(item, &QQuickItem::windowChanged, this, &MnemonicAttached::invalidate);
    }
    MnemonicVisibility::instance()->add(this);
}

MnemonicAttached::~MnemonicAttached()
{
    MnemonicVisibility::instance()->remove(this);
    if (m_scope)
        m_scope->remove(this);
}

MnemonicAttached *MnemonicAttached::qmlAttachedProperties(QObject *object)
{
    return new MnemonicAttached(object);
}

bool MnemonicAttached::enabled() const
{
    return m_enabled;
}

void MnemonicAttached::setEnabled(bool enabled)
{
    if (m_enabled == enabled)
        return;
    // The sequence depends on both the flag and the letter: take the old one before
    // either changes, so that a Shortcut bound to it hears of the change.
    const QString oldRich = richTextLabel();
    const QKeySequence oldSequence = sequence();
    m_enabled = enabled;
    // A disabled or hidden control's shortcut must never fire: drop the letter now, not
    // at the next assignment.
    if (!enabled)
        m_assigned = -1;
    Q_EMIT enabledChanged();
    notifyChanges(oldRich, oldSequence);
    invalidate();
}

MnemonicAttached::ControlType MnemonicAttached::controlType() const
{
    return m_type;
}

void MnemonicAttached::setControlType(ControlType type)
{
    if (m_type == type)
        return;
    m_type = type;
    Q_EMIT controlTypeChanged();
    invalidate();
}

QString MnemonicAttached::label() const
{
    return m_label;
}

void MnemonicAttached::setLabel(const QString &label)
{
    if (m_label == label)
        return;
    const QString oldRich = richTextLabel();
    const QKeySequence oldSequence = sequence();
    m_label = label;
    parseLabel();
    // The old letter may not exist in the new text; the next assignment
    // gives one (an explicit one at once, in invalidate()).
    m_assigned = -1;
    Q_EMIT labelChanged();
    notifyChanges(oldRich, oldSequence);
    invalidate();
}

void MnemonicAttached::parseLabel()
{
    m_plain.clear();
    m_plain.reserve(m_label.size());
    m_explicit = -1;
    m_hasExplicitMarker = false;
    for (int i = 0; i < m_label.size(); ++i) {
        const QChar c = m_label.at(i);
        if (c != u'&') {
            m_plain.append(c);
            continue;
        }
        if (i + 1 >= m_label.size()) {
            m_plain.append(c); // a trailing ampersand is just that
            break;
        }
        const QChar next = m_label.at(i + 1);
        if (next == u'&') {
            m_plain.append(u'&');
            ++i;
            continue;
        }
        // "&x" names the label's own mnemonic (the first one counts), and the
        // label takes no other letter. With a letter or digit that is the
        // mnemonic and the ampersand is not shown; before anything else, as in
        // "Tom & Jerry", the ampersand shows and no key is bound.
        const bool typable = next.isLetterOrNumber() && !next.isSurrogate();
        if (!m_hasExplicitMarker) {
            m_hasExplicitMarker = true;
            if (typable)
                m_explicit = m_plain.size();
        }
        if (!typable)
            m_plain.append(c);
    }
}

QObject *MnemonicAttached::findScope() const
{
    auto item = qobject_cast<QQuickItem *>(parent());
    if (!item)
        return nullptr;
    // The popup that holds the control, else its window.
    for (QQuickItem *i = item; i; i = i->parentItem()) {
        if (auto popupItem = qobject_cast<QQuickPopupItem *>(i)) {
            auto d = static_cast<QQuickPopupItemPrivate *>(QQuickItemPrivate::get(popupItem));
            if (d->popup)
                return d->popup;
        }
    }
    return item->window();
}

void MnemonicAttached::invalidate()
{
    // Only enabled labels compete; a disabled one frees its letter.
    QObject *scopeObject = m_enabled ? findScope() : nullptr;
    MnemonicScope *scope = scopeObject ? MnemonicScope::forObject(scopeObject) : nullptr;
    if (scope != m_scope) {
        if (m_scope)
            m_scope->remove(this);
        m_scope = scope;
        if (scope)
            scope->add(this);
    } else if (m_scope) {
        m_scope->schedule();
    }
    if (!m_scope)
        setAssigned(-1);
    else if (m_explicit >= 0)
        setAssigned(m_explicit); // a letter of its own needs no assignment

}

void MnemonicAttached::setAssigned(int index)
{
    if (index == m_assigned)
        return;
    const QString oldRich = richTextLabel();
    const QKeySequence oldSequence = sequence();
    m_assigned = index;
    notifyChanges(oldRich, oldSequence);
}

void MnemonicAttached::notifyChanges(const QString &oldRich, const QKeySequence &oldSequence)
{
    if (richTextLabel() != oldRich)
        Q_EMIT richTextLabelChanged();
    if (sequence() != oldSequence)
        Q_EMIT sequenceChanged();
}

int MnemonicAttached::markedIndex() const
{
    // While disabled the label still shows its own "&x".
    const int index = m_assigned >= 0 ? m_assigned : m_explicit;
    return index < m_plain.size() ? index : -1;
}

bool MnemonicAttached::lettersShown() const
{
    auto item = qobject_cast<QQuickItem *>(parent());
    QQuickWindow *window = item ? item->window() : nullptr;
    const MnemonicVisibility *visibility = MnemonicVisibility::instance();
    return visibility->shownIn(window) || (window && visibility->shownIn(QQuickRenderControl::renderWindowFor(window)));
}

QString MnemonicAttached::richTextLabel() const
{
    // The letter is marked only while it is asked for: Alt held, or always by the settings.
    const int index = markedIndex() >= 0 && lettersShown() ? markedIndex() : -1;
    if (index < 0) {
        const QString html = escaped(m_plain);
        // Escaped text needs a tag to be taken as rich text by AutoText.
        return html == m_plain ? m_plain : QLatin1String("<span>") + html + QLatin1String("</span>");
    }
    return escaped(QStringView(m_plain).left(index)) + QLatin1String("<u>") + escaped(QStringView(m_plain).mid(index, 1))
        + QLatin1String("</u>") + escaped(QStringView(m_plain).mid(index + 1));
}

QString MnemonicAttached::mnemonicLabel() const
{
    QString text;
    text.reserve(m_plain.size() + 2);
    const int index = m_assigned >= 0 ? m_assigned : m_explicit;
    for (int i = 0; i < m_plain.size(); ++i) {
        if (i == index)
            text.append(u'&');
        text.append(m_plain.at(i));
        if (m_plain.at(i) == u'&')
            text.append(u'&');
    }
    return text;
}

QKeySequence MnemonicAttached::sequence() const
{
    if (!m_enabled || m_assigned < 0 || m_assigned >= m_plain.size())
        return QKeySequence();
    return QKeySequence(QLatin1String("Alt+") + m_plain.at(m_assigned).toUpper());
}
