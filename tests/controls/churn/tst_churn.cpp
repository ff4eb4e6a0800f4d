// Every control under a long seeded series of random property changes, as applications
// and users make them: no warning, no crash, and a final state that is the same as that of
// a fresh control given the same final values. Then many controls made and destroyed in
// turn, with the heap flat.
//
// By default a shorter series (2,000 changes) and fewer creations (1,000) keep the run
// short; TAMSEL_CHURN_FULL=1 runs 10,000 of each per control. TAMSEL_CHURN_SEED picks
// another seed (the seed is printed with every failure); TAMSEL_CHURN_REDUCE=1 shortens
// the series behind each warning to the fewest changes that still print it.
#include "tamselsupport.h"

#include <QtTest>
#include <QGuiApplication>
#include <QPalette>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlProperty>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRandomGenerator>
#include <QSaveFile>
#include <QStandardPaths>
#include <QtQuickTest/quicktest.h>
#include <QtQuick/private/qquickitem_p.h>

#include <algorithm>
#include <memory>
#include <optional>

namespace {

using tamsel::allControls;
using tamsel::flushDeletes;
using tamsel::heapInUse;

bool fullRun()
{
    return qEnvironmentVariableIntValue("TAMSEL_CHURN_FULL") == 1;
}

int changeCount() { return fullRun() ? 10000 : 2000; }
int creationCount() { return fullRun() ? 10000 : 1000; }

quint32 baseSeed()
{
    bool ok = false;
    const quint32 seed = qEnvironmentVariable("TAMSEL_CHURN_SEED").toUInt(&ok);
    return ok ? seed : 14;
}

// Every warning printed, once each, with the changes that led to it the first time.
struct Warning
{
    QString message;
    QString steps;
};
QList<Warning> warnings;
QSet<QString> seenWarnings;
QString currentStep;
QtMessageHandler previousHandler = nullptr;

void collectMessages(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    // The software scene graph draws a rounded corner through a picture as large as the
    // radius, which no allocator gives for a control 100,000 pixels wide: Qt's own limit,
    // for every style alike, and what it prints then is no fault of the control.
    static const QRegularExpression painterLimit(QStringLiteral("^QPainter::"));
    if (type != QtWarningMsg && type != QtCriticalMsg || painterLimit.match(message).hasMatch()) {
        previousHandler(type, context, message);
        return;
    }
    if (!seenWarnings.contains(message)) {
        seenWarnings.insert(message);
        warnings << Warning{message, currentStep};
    }
}

const QStringList texts{
    QString(), QStringLiteral("Option"), QStringLiteral("&Save"), QStringLiteral("Save && Close"),
    QStringLiteral("A&&B &Copy"), QStringLiteral("&"), QStringLiteral("Trailing&"),
    QStringLiteral("A long label that goes on and on past the width of any reasonable control, "
                   "with words to wrap and elide, and then some more words for good measure"),
    QStringLiteral("\u05e9\u05de\u05d5\u05e8 \u05d5\u05e1\u05d2\u05d5\u05e8"),                 // Hebrew
    QStringLiteral("\u062d\u0641\u0638 &\u0627\u0644\u0645\u0644\u0641"),                       // Arabic, with a mnemonic
    QStringLiteral("Mixed \u05e2\u05d1\u05e8\u05d9\u05ea and Latin"),
};
const QStringList iconNames{QString(), QStringLiteral("document-save"), QStringLiteral("edit-copy"),
                            QStringLiteral("no-such-icon-anywhere")};
const qreal sizes[] = {0, 1, 120, 100000};
const qreal paddings[] = {0, 16, 100};

enum class Mirroring { None, Inherited, Own };

// One change, kept so that a failing series can be played again and shortened.
struct Op
{
    enum Type { Write, IconName, Reset, Mirror, Size, Tablet, Scheme, Frame } type;
    const char *name;
    QVariant value;

    QString toString() const
    {
        if (type == Frame)
            return QStringLiteral("frame");
        if (type == Reset || (type == Size && value.toReal() < 0))
            return QStringLiteral("%1=reset").arg(QLatin1String(name));
        if (type == Mirror)
            return QStringLiteral("mirroring=%1").arg(QStringList{u"none"_qs, u"inherited"_qs, u"own"_qs}.value(value.toInt()));
        const QString text = value.toString();
        if (value.typeId() == QMetaType::QString)
            return QStringLiteral("%1=\"%2\"").arg(QLatin1String(name), text.size() > 24 ? text.left(24) + u"..." : text);
        return QStringLiteral("%1=%2").arg(QLatin1String(name), text);
    }
};

// Faults of styled controls that are known and being mended elsewhere: the warnings they
// print are expected failures, so that the test turns strict once they are mended.
struct KnownFault
{
    QString control;
    QRegularExpression warning;
    const char *reason;
};

const QList<KnownFault> knownFaults{};

const KnownFault *knownFault(const QString &control, const QString &message)
{
    for (const KnownFault &fault : knownFaults) {
        if (fault.control == control && fault.warning.match(message).hasMatch())
            return &fault;
    }
    return nullptr;
}

// One control and the item that holds it, as an application declares them.
struct Instance
{
    std::unique_ptr<QObject> root;
    QObject *control = nullptr;
    QString error;
    Mirroring mirroring = Mirroring::None;
};

} // namespace

class tst_Churn : public QObject
{
    Q_OBJECT

    QQmlEngine *m_engine = nullptr;
    std::unique_ptr<QQuickWindow> m_window;
    QObject *m_settings = nullptr;
    bool m_dark = false;

    void writeScheme(bool dark)
    {
        // Animations off: the final states compare exactly, not halfway through a fade.
        const QString dir = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
        QDir().mkpath(dir);
        QSaveFile file(dir + QStringLiteral("/orvikglobals"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QByteArray("[General]\nColorScheme=") + (dark ? "TamselDark" : "TamselLight")
                   + "\n[Orvik]\nAnimationDurationFactor=0\n");
        QVERIFY(file.commit());
        QEvent change(QEvent::ApplicationPaletteChange);
        QCoreApplication::sendEvent(qApp, &change);
        m_dark = dark;
    }

    // The framework follows a scheme written to the configuration once it has seen the
    // file change, and then the application's palette is the scheme's: what reads the
    // palette shows the scheme only from then on.
    void waitForScheme()
    {
        const auto followed = [this] {
            return (QGuiApplication::palette().color(QPalette::Window).lightness() < 128) == m_dark;
        };
        QVERIFY2(QTest::qWaitFor(followed, 5000), "the application's palette did not follow the scheme");
    }

    QByteArray document(const QString &control) const
    {
        return "import QtQuick\nimport QtQuick.Controls\n"
               "Item {\n    width: 400\n    height: 300\n    property QtObject control: theControl\n"
               "    " + control.toUtf8() + " { id: theControl }\n}\n";
    }

    // Whether the style, or its fallback for a control not styled yet, has the type.
    bool load(QQmlComponent &component, const QString &control) const
    {
        component.setData(document(control), QUrl(QStringLiteral("file:///churn/%1.qml").arg(control)));
        return !(component.isError() && component.errorString().contains(QStringLiteral("is not a type")));
    }

    Instance create(QQmlComponent &component)
    {
        Instance instance;
        instance.root.reset(component.beginCreate(m_engine->rootContext()));
        if (!instance.root) {
            instance.error = component.errorString();
            return instance;
        }
        qobject_cast<QQuickItem *>(instance.root.get())->setParentItem(m_window->contentItem());
        component.completeCreate();
        instance.control = instance.root->property("control").value<QObject *>();
        return instance;
    }

    static bool writable(QObject *object, const char *name)
    {
        const int index = object->metaObject()->indexOfProperty(name);
        return index >= 0 && object->metaObject()->property(index).isWritable();
    }

    // As an application's script assigns: the style's binding of the property goes.
    static void assign(QObject *control, const char *name, const QVariant &value)
    {
        QQmlProperty(control, QString::fromLatin1(name)).write(value);
    }

    static QQmlProperty attached(QObject *object, QObject *root, const char *name)
    {
        return QQmlProperty(object, QString::fromLatin1(name), qmlContext(root));
    }

    void setMirroring(Instance &instance, Mirroring mirroring)
    {
        QObject *root = instance.root.get();
        attached(root, root, "LayoutMirroring.childrenInherit").write(true);
        QQmlProperty inherited = attached(root, root, "LayoutMirroring.enabled");
        // Popups and windows are no items: they follow their parent item only.
        if (qobject_cast<QQuickItem *>(instance.control)) {
            QQmlProperty own = attached(instance.control, root, "LayoutMirroring.enabled");
            if (instance.mirroring == Mirroring::Own && mirroring != Mirroring::Own) {
                // Qt 6.11 keeps a reset child's own value until the parent's setting
                // changes, so the parent's is flipped once after the reset.
                own.reset();
                inherited.write(!inherited.read().toBool());
            } else if (mirroring == Mirroring::Own) {
                own.write(true);
            }
        }
        inherited.write(mirroring == Mirroring::Inherited);
        instance.mirroring = mirroring;
    }

    // A negative size stands for the implicit size.
    static void setSize(QObject *control, const char *name, qreal value)
    {
        if (!writable(control, name))
            return;
        QQmlProperty property(control, QString::fromLatin1(name));
        // No platform backs a window 100,000 pixels wide; a large one stands in.
        if (control->isWindowType())
            value = std::min(value, qreal(2000));
        if (value >= 0)
            property.write(value);
        else if (property.isResettable())
            property.reset();
        else
            property.write(qstrcmp(name, "width") == 0 ? 300 : 200);   // a window has no implicit size
    }

    // One random change, drawn for this control: a property it has, a value of those above.
    std::optional<Op> draw(QObject *control, QRandomGenerator &random) const
    {
        const auto pick = [&random](int n) { return int(random.bounded(n)); };
        const auto flag = [&random] { return random.bounded(2) == 1; };
        const auto write = [control](const char *name, const QVariant &value) -> std::optional<Op> {
            if (!writable(control, name))
                return std::nullopt;
            return Op{Op::Write, name, value};
        };
        switch (pick(18)) {
        case 0: return write("enabled", flag());
        case 1:
        case 2: return write("checked", flag());
        case 3:
        case 4: return write("text", texts.at(pick(int(texts.size()))));
        case 5:
            if (control->metaObject()->indexOfProperty("icon") < 0)
                return std::nullopt;
            return Op{Op::IconName, "icon.name", iconNames.at(pick(int(iconNames.size())))};
        case 6: return write("display", pick(4));
        case 7: return Op{Op::Mirror, "mirroring", pick(3)};
        case 8: return write("flat", flag());
        case 9: return write("highlighted", flag());
        case 10:
        case 11: {
            const char *name = flag() ? "width" : "height";
            const int i = pick(int(std::size(sizes)) + 1);
            return Op{Op::Size, name, i == int(std::size(sizes)) ? -1.0 : sizes[i]};
        }
        case 12: {
            if (!writable(control, "leftPadding"))
                return std::nullopt;
            const char *name = flag() ? "leftPadding" : "rightPadding";
            const int i = pick(int(std::size(paddings)) + 1);
            if (i == int(std::size(paddings)))
                return Op{Op::Reset, name, {}};
            return Op{Op::Write, name, paddings[i]};
        }
        case 13: return Op{Op::Tablet, "tabletMode", flag()};
        case 14:
            // Rarer than the others: it reaches every control in the process.
            if (pick(4) != 0)
                return std::nullopt;
            return Op{Op::Scheme, "dark", flag()};
        case 15: return write("down", flag());
        case 16: return write("value", random.generateDouble() * 3 - 1);
        case 17: return write("visible", flag());
        }
        return std::nullopt;
    }

    void apply(Instance &instance, const Op &op)
    {
        QObject *control = instance.control;
        switch (op.type) {
        case Op::Write: assign(control, op.name, op.value); break;
        case Op::IconName: QQmlProperty(control, QString::fromLatin1(op.name)).write(op.value); break;
        case Op::Reset: QQmlProperty(control, QString::fromLatin1(op.name)).reset(); break;
        case Op::Mirror: setMirroring(instance, Mirroring(op.value.toInt())); break;
        case Op::Size: setSize(control, op.name, op.value.toReal()); break;
        case Op::Tablet: m_settings->setProperty("tabletMode", op.value); break;
        case Op::Scheme:
            if (op.value.toBool() != m_dark)
                writeScheme(op.value.toBool());
            break;
        case Op::Frame: waitForPolish(); break;
        }
    }

    // The series for a control: its seed's changes, with a frame now and then so that
    // polish and lazily made parts take part.
    QList<Op> series(QObject *control, quint32 seed) const
    {
        QRandomGenerator random(seed);
        QList<Op> ops;
        for (int i = 0, n = changeCount(); i < n; ++i) {
            if (i % 40 == 0)
                ops << Op{Op::Frame, "frame", {}};
            if (const auto op = draw(control, random))
                ops << *op;
        }
        return ops;
    }

    // Back to the process-wide defaults the series may have changed.
    void resetGlobals()
    {
        m_settings->setProperty("tabletMode", false);
        if (m_dark)
            writeScheme(false);
    }

    // Plays the ops on a fresh control, settles it and returns its final state.
    QStringList play(QQmlComponent &component, const QList<Op> &ops)
    {
        resetGlobals();
        seenWarnings.clear();
        warnings.clear();
        QStringList state;
        {
            Instance instance = create(component);
            QStringList steps;
            for (const Op &op : ops) {
                apply(instance, op);
                steps << op.toString();
                currentStep = steps.join(u", ");
            }
            waitForPolish();
            currentStep = QStringLiteral("settling");
            settle(instance);
            waitForPolish();
            waitForScheme();
            state = settledSnapshot(instance.control);
            currentStep = QStringLiteral("destruction");
        }
        flushDeletes();
        resetGlobals();
        return state;
    }

    // The shortest series found (by removing ever smaller runs) that still fails the same way.
    template<typename Fails>
    QList<Op> reduce(QList<Op> ops, Fails fails)
    {
        qsizetype chunk = ops.size() / 2;
        while (chunk >= 1) {
            bool removed = false;
            for (qsizetype start = 0; start < ops.size();) {
                QList<Op> shorter = ops;
                shorter.remove(start, std::min(chunk, ops.size() - start));
                if (fails(shorter)) {
                    ops = shorter;
                    removed = true;
                } else {
                    start += chunk;
                }
            }
            if (!removed)
                chunk /= 2;
        }
        return ops;
    }

    static QString describe(const QList<Op> &ops)
    {
        QStringList names;
        for (const Op &op : ops)
            names << op.toString();
        return names.join(u", ");
    }

    // The values every control ends with, set the same way on the churned and a fresh one.
    void settle(Instance &instance)
    {
        QObject *control = instance.control;
        const auto set = [control](const char *name, const QVariant &value) {
            if (writable(control, name))
                assign(control, name, value);
        };
        set("enabled", true);
        set("checked", false);
        set("down", false);
        set("text", QStringLiteral("Final &text"));
        if (control->metaObject()->indexOfProperty("icon") >= 0)
            QQmlProperty(control, QStringLiteral("icon.name")).write(QString());
        set("display", 2);   // TextBesideIcon, the template's default
        set("flat", false);
        set("highlighted", false);
        set("value", 0.5);
        for (const char *name : {"leftPadding", "rightPadding"}) {
            if (writable(control, name))
                QQmlProperty(control, QString::fromLatin1(name)).reset();
        }
        setSize(control, "width", -1);
        setSize(control, "height", -1);
        setMirroring(instance, Mirroring::None);
        resetGlobals();
        // Shown, so that the contents are laid out as they are on the screen. Popups too:
        // the items of one never shown keep the framework's first colours until they show,
        // and one closed keeps its exit transition's opacity, neither of which anyone sees.
        set("visible", true);
    }

    void waitForPolish()
    {
        m_window->update();
        QQuickTest::qWaitForPolish(m_window.get());
        QCoreApplication::processEvents();
    }

    static QQuickItem *rootItemOf(QObject *control)
    {
        if (auto *item = qobject_cast<QQuickItem *>(control))
            return item;
        // A hidden window's root item keeps its first size; what the window shows is below it.
        if (qobject_cast<QQuickWindow *>(control)) {
            auto *content = control->property("contentItem").value<QQuickItem *>();
            return content && content->parentItem() ? content->parentItem() : content;
        }
        for (const char *part : {"contentItem", "background"}) {
            if (auto *item = control->property(part).value<QQuickItem *>(); item && item->parentItem())
                return item->parentItem();
        }
        return nullptr;
    }

    // Shown, and drawing something itself or through a child: an item that draws nothing
    // (an inactive Loader, a holder of hidden parts) is not seen, however it came to be there.
    static bool seen(QQuickItem *item)
    {
        if (!QQuickItemPrivate::get(item)->explicitVisible || item->opacity() <= 0)
            return false;
        if (item->flags().testFlag(QQuickItem::ItemHasContents))
            return true;
        const QList<QQuickItem *> children = item->childItems();
        return std::any_of(children.begin(), children.end(), seen);
    }

    // What a user would see: every shown item under the control, its place and size in the
    // control, and its colour and text where it has them.
    static QStringList snapshot(QObject *control)
    {
        QStringList lines;
        QQuickItem *root = rootItemOf(control);
        if (!root)
            return lines;
        lines << QStringLiteral("control %1x%2 implicit %3x%4")
                     .arg(control->property("width").toReal()).arg(control->property("height").toReal())
                     .arg(control->property("implicitWidth").toReal()).arg(control->property("implicitHeight").toReal());
        const std::function<void(QQuickItem *, int)> walk = [&](QQuickItem *item, int depth) {
            const QRectF rect = item->mapRectToItem(root, QRectF(0, 0, item->width(), item->height()));
            QString line = QStringLiteral("%1%2 %3,%4 %5x%6 opacity %7")
                               .arg(QString(depth * 2, u' '),
                                    QString::fromLatin1(item->metaObject()->className()).section(u'_', 0, 0))
                               .arg(rect.x(), 0, 'f', 1).arg(rect.y(), 0, 'f', 1)
                               .arg(rect.width(), 0, 'f', 1).arg(rect.height(), 0, 'f', 1)
                               .arg(item->opacity());
            for (const char *name : {"color", "text", "source"}) {
                const QVariant value = item->property(name);
                if (value.isValid())
                    line += QStringLiteral(" %1=%2").arg(QLatin1String(name), value.toString());
            }
            lines << line;
            for (QQuickItem *child : item->childItems()) {
                if (seen(child))
                    walk(child, depth + 1);
            }
        };
        walk(root, 0);
        return lines;
    }

    // The state once nothing moves any more: animations that still run (a gliding handle,
    // a fade) have ended.
    QStringList settledSnapshot(QObject *control)
    {
        QStringList state = snapshot(control);
        for (int i = 0; i < 40; ++i) {
            QTest::qWait(25);
            QStringList later = snapshot(control);
            if (later == state)
                break;
            if (qEnvironmentVariableIsSet("TAMSEL_CHURN_VERBOSE"))
                qInfo() << "still moving:" << state << later;
            state = later;
        }
        return state;
    }

private slots:
    void initTestCase()
    {
        writeScheme(false);
        m_engine = new QQmlEngine(this);
        m_window = std::make_unique<QQuickWindow>();
        m_window->resize(800, 600);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        m_settings = m_engine->singletonInstance<QObject *>("org.orvik.tapestra", "Settings");
        QVERIFY(m_settings);
        previousHandler = qInstallMessageHandler(collectMessages);
    }

    void cleanupTestCase()
    {
        qInstallMessageHandler(previousHandler);
        m_window.reset();
    }

    void init()
    {
        warnings.clear();
        seenWarnings.clear();
        currentStep = QStringLiteral("creation");
    }

    void churn_data()
    {
        QTest::addColumn<QString>("control");
        for (const QString &control : allControls())
            QTest::newRow(qPrintable(control)) << control;
    }

    void churn()
    {
        QFETCH(QString, control);
        QQmlComponent component(m_engine);
        if (!load(component, control))
            QSKIP("not a type in this style or its fallback");
        Instance churned = create(component);
        QVERIFY2(churned.control, qPrintable(churned.error));
        waitForPolish();

        const quint32 seed = baseSeed() + quint32(allControls().indexOf(control));
        const QList<Op> ops = series(churned.control, seed);
        QStringList steps;
        for (const Op &op : ops) {
            apply(churned, op);
            steps << op.toString();
            if (steps.size() > 12)
                steps.removeFirst();
            currentStep = steps.join(u", ");
        }
        currentStep = QStringLiteral("settling");
        settle(churned);
        waitForPolish();
        waitForScheme();
        const QStringList churnedState = settledSnapshot(churned.control);

        Instance fresh = create(component);
        QVERIFY(fresh.control);
        settle(fresh);
        waitForPolish();
        const QStringList freshState = settledSnapshot(fresh.control);
        // Nothing may print while the controls go either.
        currentStep = QStringLiteral("destruction");
        churned.root.reset();
        fresh.root.reset();
        flushDeletes();

        // Faults known and being mended elsewhere: their warnings are expected until then.
        const QList<Warning> printed = warnings;
        QStringList unexpected;
        QList<const KnownFault *> shown;
        for (const Warning &warning : printed) {
            const KnownFault *fault = knownFault(control, warning.message);
            if (!fault)
                unexpected << warning.message + QStringLiteral("\n    after: ") + warning.steps;
            else if (!shown.contains(fault))
                shown << fault;
        }
        const bool reduceFailures = qEnvironmentVariableIntValue("TAMSEL_CHURN_REDUCE") == 1;
        if (reduceFailures) {
            for (const Warning &warning : printed) {
                const QList<Op> shortest = reduce(ops, [&](const QList<Op> &candidate) {
                    play(component, candidate);
                    return seenWarnings.contains(warning.message);
                });
                play(component, shortest);
                const auto first = std::find_if(warnings.cbegin(), warnings.cend(), [&](const Warning &w) {
                    return w.message == warning.message;
                });
                qInfo().noquote() << control << "prints" << warning.message << "\n    after:" << describe(shortest)
                                  << "\n    while:" << (first != warnings.cend() ? first->steps : QString());
            }
            if (churnedState != freshState) {
                const QList<Op> shortest = reduce(ops, [&](const QList<Op> &candidate) {
                    return play(component, candidate) != freshState;
                });
                qInfo().noquote() << control << "ends in another state after:" << describe(shortest);
            }
        }
        QVERIFY2(unexpected.isEmpty(), qPrintable(QStringLiteral("seed %1: %2").arg(seed).arg(unexpected.join(u'\n'))));
        for (const KnownFault &fault : knownFaults) {
            if (fault.control != control)
                continue;
            QEXPECT_FAIL("", fault.reason, Continue);
            QVERIFY2(!shown.contains(&fault), qPrintable(QStringLiteral("seed %1: %2").arg(seed).arg(QLatin1String(fault.reason))));
        }

        if (churnedState != freshState) {
            for (qsizetype i = 0; i < std::max(churnedState.size(), freshState.size()); ++i) {
                const QString a = churnedState.value(i), b = freshState.value(i);
                if (a != b)
                    qInfo().noquote() << "churned:" << a << "\n  fresh:" << b;
            }
        }
        QVERIFY2(churnedState == freshState, qPrintable(QStringLiteral("seed %1: the final state differs from a fresh control's").arg(seed)));
    }

    void createDestroy_data() { churn_data(); }
    void createDestroy()
    {
        QFETCH(QString, control);
        QQmlComponent component(m_engine);
        if (!load(component, control))
            QSKIP("not a type in this style or its fallback");
        if (heapInUse() <= 0)
            QSKIP("no heap figures from this allocator");

        const auto cycles = [&](int count) {
            for (int i = 0; i < count; ++i) {
                Instance instance = create(component);
                QVERIFY2(instance.control, qPrintable(instance.error));
                if (i % 100 == 0)
                    waitForPolish();
                instance.root.reset();
                if (i % 100 == 99) {
                    flushDeletes();
                    m_engine->collectGarbage();
                }
            }
            flushDeletes();
            m_engine->collectGarbage();
            flushDeletes();
        };
        // The first ones fill the engine's caches and the window's lists.
        cycles(200);
        const qint64 before = heapInUse();
        const int count = creationCount();
        cycles(count);
        const qint64 after = heapInUse();
        const qint64 growth = after - before;
        // A leak of one small object per control shows; the few kilobytes that the
        // engine's own tables grow by now and then do not.
        const qint64 tolerance = 16 * 1024 + qint64(count) * 8;
        if (qEnvironmentVariableIsSet("TAMSEL_CHURN_VERBOSE"))
            qInfo("heap growth %lld bytes over %d controls", growth, count);
        QVERIFY2(growth <= tolerance, qPrintable(QStringLiteral("the heap grew by %1 bytes over %2 controls (%3 per control)")
                                                     .arg(growth).arg(count).arg(double(growth) / count)));
        QVERIFY2(warnings.isEmpty(), qPrintable(warnings.value(0).message));
    }
};

QTEST_MAIN(tst_Churn)
#include "tst_churn.moc"
