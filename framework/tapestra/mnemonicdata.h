#pragma once

#include <QKeySequence>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QtQml/qqmlregistration.h>

class MnemonicScope;
class MnemonicAttached;
class QWindow;

/*!
 * When mnemonic letters are marked: while Alt is held down in a window, in that
 * window's labels, or at all times when alwaysShown() (the framework's setting
 * Settings.alwaysShowMnemonics). One object per process, watching the
 * application's key and focus events from its first use.
 */
class MnemonicVisibility : public QObject
{
    Q_OBJECT
public:
    static MnemonicVisibility *instance();

    bool alwaysShown() const { return m_alwaysShown; }
    void setAlwaysShown(bool always);
    // Whether labels in the window show their letters now.
    bool shownIn(const QWindow *window) const;

    void add(MnemonicAttached *label);
    void remove(MnemonicAttached *label);

Q_SIGNALS:
    void alwaysShownChanged();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    MnemonicVisibility();
    void setAltWindow(QWindow *window);
    // Tells the labels in the window (all, for none) that their marked text changed.
    void notify(const QWindow *window);

    bool m_alwaysShown = false;
    QPointer<QWindow> m_altWindow;
    QSet<MnemonicAttached *> m_labels;
};

/*!
 * Mnemonics of labelled controls, attached in QML as Tapestra.MnemonicData.
 *
 * Within one scope (a window, or the popup that holds the control) every
 * enabled label gets one distinct letter or digit: labels that name their own
 * with "&x" keep it, then dialog buttons, action elements and menu items get
 * one each, the first letters of words first. "&&" is a literal ampersand. An
 * ampersand before anything else marks the label's own mnemonic, so the label
 * gets no letter from the scope: before a letter or digit that character is
 * the mnemonic (and the ampersand is hidden); before any other character, as
 * in "Tom & Jerry", the ampersand shows and there is no sequence.
 * Assignment runs once per scope after a batch of changes, at the next turn
 * of the event loop; disabling clears the sequence at once.
 */
class MnemonicAttached : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(MnemonicData)
    QML_UNCREATABLE("MnemonicData is an attached property")
    QML_ATTACHED(MnemonicAttached)

    Q_PROPERTY(bool enabled READ enabled WRITE setEnabled NOTIFY enabledChanged FINAL)
    Q_PROPERTY(MnemonicAttached::ControlType controlType READ controlType WRITE setControlType NOTIFY controlTypeChanged FINAL)
    Q_PROPERTY(QString label READ label WRITE setLabel NOTIFY labelChanged FINAL)
    /*! The label as HTML, the rest escaped: the mnemonic underlined while Alt is held in
     *  the control's window, or always when the framework's settings say so. */
    Q_PROPERTY(QString richTextLabel READ richTextLabel NOTIFY richTextLabelChanged FINAL)
    /*! The label with "&" before the mnemonic and literal ampersands doubled. */
    Q_PROPERTY(QString mnemonicLabel READ mnemonicLabel NOTIFY richTextLabelChanged FINAL)
    /*! Alt plus the mnemonic; empty while disabled or without one. */
    Q_PROPERTY(QKeySequence sequence READ sequence NOTIFY sequenceChanged FINAL)

public:
    // The order of the first three is the order in which labels get a letter.
    enum ControlType {
        DialogButton,
        ActionElement,
        MenuItem,
        FormLabel,
        SecondaryControl,
    };
    Q_ENUM(ControlType)

    explicit MnemonicAttached(QObject *parent = nullptr);
    ~MnemonicAttached() override;

    static MnemonicAttached *qmlAttachedProperties(QObject *object);

    bool enabled() const;
    void setEnabled(bool enabled);

    ControlType controlType() const;
    void setControlType(ControlType type);

    QString label() const;
    void setLabel(const QString &label);

    QString richTextLabel() const;
    QString mnemonicLabel() const;
    QKeySequence sequence() const;

Q_SIGNALS:
    void enabledChanged();
    void controlTypeChanged();
    void labelChanged();
    void richTextLabelChanged();
    void sequenceChanged();

private:
    friend class MnemonicScope;
    friend class MnemonicVisibility;

    // The index of the letter that is marked when letters show.
    int markedIndex() const;
    bool lettersShown() const;
    void parseLabel();
    // The letter (an index into the plain label) given by the scope.
    void setAssigned(int index);
    // Tells what changed since the label showed oldRich and had oldSequence.
    void notifyChanges(const QString &oldRich, const QKeySequence &oldSequence);
    void invalidate();
    QObject *findScope() const;

    QString m_label;
    QString m_plain;        // the label as shown: "&x" -> "x", "&&" -> "&"
    int m_explicit = -1;    // index in m_plain of an explicit mnemonic
    bool m_hasExplicitMarker = false; // "&" before anything but "&"
    int m_assigned = -1;    // index in m_plain of the mnemonic in effect
    bool m_enabled = false;
    ControlType m_type = ActionElement;
    quint64 m_serial = 0;
    QPointer<MnemonicScope> m_scope;
};
