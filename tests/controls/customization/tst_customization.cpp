// An application that replaces a part of a control (its background, content item,
// indicator, handle, popup, delegate, ...) must not pay for the style's default of that
// part: the default is never created. Each default is known by where it is declared (the
// style file, line and column of its root object); while an instance with the part replaced
// is created, shown and exercised, every object made is recorded, and none may come from
// that place.
#include "tamselsupport.h"

#include <QtTest>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlExpression>
#include <QQmlProperty>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtCore/private/qhooks_p.h>
#include <QtCore/private/qobject_p.h>
#include <QtQml/private/qqmlcontextdata_p.h>
#include <QtQml/private/qqmldata_p.h>
#include <QtQml/private/qqmlmetatype_p.h>

#include <memory>
#include <thread>
#include <unordered_set>

namespace {

struct Location
{
    QString url;
    int line = 0;
    int column = 0;

    bool isValid() const { return !url.isEmpty() && line > 0; }
    bool operator==(const Location &other) const
    {
        return url == other.url && line == other.line && column == other.column;
    }
    QString toString() const { return QStringLiteral("%1:%2:%3").arg(url).arg(line).arg(column); }
};

Location locationOf(QObject *object)
{
    // The line and column are where the object is declared; its own context is that of
    // its type's file, the outer one that of the declaring document.
    const QQmlData *data = QQmlData::get(object);
    if (!data || !data->outerContext)
        return {};
    return {data->outerContext->url().toString(), data->lineNumber, data->columnNumber};
}

// Objects made on the GUI thread while recording; those destroyed meanwhile are looked
// at just before they go, while their context still lives.
std::thread::id guiThread;
bool recording = false;
std::unordered_set<QObject *> liveObjects;
QList<Location> destroyedLocations;
void (*qmlDestroyed)(QAbstractDeclarativeData *, QObject *) = nullptr;

void addObjectHook(QObject *object)
{
    if (recording && std::this_thread::get_id() == guiThread)
        liveObjects.insert(object);
}

void removeObjectHook(QObject *object)
{
    if (!liveObjects.empty() && std::this_thread::get_id() == guiThread)
        liveObjects.erase(object);
}

void destroyedHook(QAbstractDeclarativeData *data, QObject *object)
{
    if (recording && liveObjects.count(object))
        destroyedLocations.append(locationOf(object));
    qmlDestroyed(data, object);
}

enum class Kind { Item, Popup, Menu, Component };

enum class Owner { Any, Item, Popup };

struct Part
{
    const char *name;
    Kind kind;
    Owner owner = Owner::Any;   // attached parts apply to items or to popups only
};

// The replaceable parts the templates have: their deferred properties, the grouped and
// attached ones, and the components they instantiate.
const Part candidateParts[] = {
    {"background", Kind::Item},      {"contentItem", Kind::Item},      {"indicator", Kind::Item},
    {"handle", Kind::Item},          {"label", Kind::Item},            {"arrow", Kind::Item},
    {"popup", Kind::Popup},          {"up.indicator", Kind::Item},     {"down.indicator", Kind::Item},
    {"first.handle", Kind::Item},    {"second.handle", Kind::Item},    {"ContextMenu.menu", Kind::Menu, Owner::Item},
    {"handle", Kind::Component},     {"delegate", Kind::Component},    {"swipe.left", Kind::Component},
    {"swipe.right", Kind::Component}, {"swipe.behind", Kind::Component},
    {"T.Overlay.modal", Kind::Component, Owner::Popup},
    {"T.Overlay.modeless", Kind::Component, Owner::Popup},
};

// A delegate is replaced by one of the template type the view wants (a menu bar takes
// menu bar items only, a button box buttons); other components by a plain item.
QByteArray replacementFor(Kind kind, const QString &delegateType)
{
    if (kind == Kind::Component && !delegateType.isEmpty())
        return "Component { T." + delegateType.toUtf8() + " { objectName: \"replacement\" } }";
    switch (kind) {
    case Kind::Item: return "Item { objectName: \"replacement\" }";
    case Kind::Popup: return "T.Popup { objectName: \"replacement\" }";
    case Kind::Menu: return "T.Menu { objectName: \"replacement\" }";
    case Kind::Component: return "Component { Item { objectName: \"replacement\" } }";
    }
    return {};
}

const QMetaObject *metaObjectOf(Kind kind)
{
    switch (kind) {
    case Kind::Item: return &QQuickItem::staticMetaObject;
    case Kind::Component: return &QQmlComponent::staticMetaObject;
    case Kind::Popup:
    case Kind::Menu: return nullptr;
    }
    return nullptr;
}

bool appliesTo(const Part &part, QObject *control)
{
    switch (part.owner) {
    case Owner::Any: return true;
    case Owner::Item: return qobject_cast<QQuickItem *>(control);
    case Owner::Popup: return control->inherits("QQuickPopup");
    }
    return false;
}

bool kindMatches(const QQmlProperty &property, Kind kind)
{
    const QMetaObject *meta = property.propertyMetaType().metaObject();
    if (!meta)
        return false;
    if (const QMetaObject *expected = metaObjectOf(kind))
        return meta->inherits(expected);
    const char *className = kind == Kind::Menu ? "QQuickMenu" : "QQuickPopup";
    for (; meta; meta = meta->superClass()) {
        if (qstrcmp(meta->className(), className) == 0)
            return true;
    }
    return false;
}

// The template type an object derives from, if any.
QString templateTypeOf(const QObject *object)
{
    for (const QMetaObject *meta = object->metaObject(); meta; meta = meta->superClass()) {
        const QQmlType type = QQmlMetaType::qmlType(meta);
        if (type.isValid() && type.module() == QLatin1String("QtQuick.Templates"))
            return type.elementName();
    }
    return {};
}

// The document every instance is made from: the control as an application declares it,
// in an item that can be shown, with the part replaced or not.
QByteArray document(const QString &control, const QByteArray &body)
{
    return "import QtQuick\nimport QtQuick.Controls\nimport QtQuick.Templates as T\n"
           "Item {\n    width: 400\n    height: 400\n    property QtObject control: theControl\n"
           "    " + control.toUtf8() + " {\n        id: theControl\n        " + body + "\n    }\n}\n";
}

struct Instance
{
    std::unique_ptr<QObject> root;
    QObject *control = nullptr;
    QString error;
};

} // namespace

Q_DECLARE_METATYPE(Kind)
Q_DECLARE_METATYPE(Location)

class tst_Customization : public QObject
{
    Q_OBJECT

    QQmlEngine *m_engine = nullptr;
    std::unique_ptr<QQuickWindow> m_window;
    int m_documents = 0;

    Instance create(const QString &control, const QByteArray &body)
    {
        Instance instance;
        QQmlComponent component(m_engine);
        component.setData(document(control, body),
                          QUrl(QStringLiteral("file:///customization/%1-%2.qml").arg(control).arg(++m_documents)));
        instance.root.reset(component.beginCreate(m_engine->rootContext()));
        if (!instance.root) {
            instance.error = component.errorString();
            return instance;
        }
        if (auto *item = qobject_cast<QQuickItem *>(instance.root.get()))
            item->setParentItem(m_window->contentItem());
        component.completeCreate();
        instance.control = instance.root->property("control").value<QObject *>();
        return instance;
    }

    static QObject *partValue(QObject *root, QObject *control, const char *name)
    {
        // Attached and grouped names resolve through the document's imports.
        QQmlProperty property(control, QString::fromLatin1(name), qmlContext(root));
        return property.isValid() ? property.read().value<QObject *>() : nullptr;
    }

    void waitForFrames()
    {
        m_window->update();
        QTest::qWait(30);
        QCoreApplication::processEvents();
    }

    // Puts the control through what makes the parts and delegates of its kind appear:
    // a model, items and actions, opened popups and swipes, a frame.
    void exercise(const Instance &instance)
    {
        QObject *control = instance.control;
        const QMetaObject *meta = control->metaObject();
        const auto writable = [meta](const char *name) {
            const int index = meta->indexOfProperty(name);
            return index >= 0 && meta->property(index).isWritable();
        };
        const auto has = [meta](const char *signature) { return meta->indexOfMethod(signature) >= 0; };
        const auto run = [&](const QString &script) {
            QQmlExpression expression(qmlContext(instance.root.get()), instance.root.get(), script);
            expression.evaluate();
        };
        // A view makes delegates only for the room it has.
        if (auto *item = qobject_cast<QQuickItem *>(control); item && (item->width() <= 0 || item->height() <= 0))
            item->setSize(QSizeF(300, 200));
        if (writable("model"))
            control->setProperty("model", 3);
        if (writable("count"))
            control->setProperty("count", 3);
        if (writable("standardButtons"))
            control->setProperty("standardButtons", 0x00000400 | 0x00400000);   // Ok | Cancel
        if (has("addMenu(QQuickMenu*)")) {
            run(QStringLiteral("theControl.addMenu(Qt.createQmlObject('import QtQuick.Templates as T; T.Menu { title: \"M\" }', theControl))"));
        } else if (has("addAction(QQuickAction*)")) {
            run(QStringLiteral("theControl.addAction(Qt.createQmlObject('import QtQuick.Templates as T; T.Action { text: \"A\" }', theControl))"));
        } else if (has("addItem(QQuickItem*)")) {
            for (int i = 0; i < 2; ++i)
                run(QStringLiteral("theControl.addItem(Qt.createQmlObject('import QtQuick; Item { implicitWidth: 40; implicitHeight: 40 }', theControl))"));
        }
        waitForFrames();
        if (writable("swipe") || meta->indexOfProperty("swipe") >= 0) {
            run(QStringLiteral("theControl.swipe.open(T.SwipeDelegate.Left)"));
            waitForFrames();
            run(QStringLiteral("theControl.swipe.open(T.SwipeDelegate.Right)"));
            waitForFrames();
        }
        if (meta->indexOfMethod("open()") >= 0 && writable("modal")) {
            // A popup: modal, then modeless and dimmed.
            control->setProperty("modal", true);
            QMetaObject::invokeMethod(control, "open");
            waitForFrames();
            QMetaObject::invokeMethod(control, "close");
            control->setProperty("modal", false);
            control->setProperty("dim", true);
            QMetaObject::invokeMethod(control, "open");
            waitForFrames();
        }
        if (QObject *popup = partValue(instance.root.get(), control, "popup")) {
            QMetaObject::invokeMethod(popup, "open");
            waitForFrames();
        }
        for (const Part &part : candidateParts) {
            if (appliesTo(part, control))
                partValue(instance.root.get(), control, part.name);
        }
        waitForFrames();
    }

private slots:
    void initTestCase()
    {
        guiThread = std::this_thread::get_id();
        m_engine = new QQmlEngine(this);
        m_window = std::make_unique<QQuickWindow>();
        m_window->resize(600, 600);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        qtHookData[QHooks::AddQObject] = reinterpret_cast<quintptr>(&addObjectHook);
        qtHookData[QHooks::RemoveQObject] = reinterpret_cast<quintptr>(&removeObjectHook);
        qmlDestroyed = QAbstractDeclarativeData::destroyed;
        QAbstractDeclarativeData::destroyed = &destroyedHook;
    }

    void cleanupTestCase()
    {
        QAbstractDeclarativeData::destroyed = qmlDestroyed;
        qtHookData[QHooks::AddQObject] = 0;
        qtHookData[QHooks::RemoveQObject] = 0;
        m_window.reset();
    }

    // One row per control and part for which the style (or the fallback style for a
    // control not styled yet) has a default.
    void replacedPart_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("part");
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<Location>("defaultLocation");
        QTest::addColumn<QString>("delegateType");
        for (const QString &control : tamsel::allControls()) {
            const Instance instance = create(control, {});
            if (!instance.control) {
                // Not a type in this style and its fallback (yet): nothing to replace.
                QTest::newRow(qPrintable(control)) << control << QString() << Kind::Item << Location{} << QString();
                continue;
            }
            for (const Part &part : candidateParts) {
                if (!appliesTo(part, instance.control))
                    continue;
                QQmlProperty property(instance.control, QString::fromLatin1(part.name), qmlContext(instance.root.get()));
                if (!property.isValid() || !kindMatches(property, part.kind))
                    continue;
                QObject *value = property.read().value<QObject *>();
                if (!value)
                    continue;
                Location location;
                QString delegateType;
                if (part.kind == Kind::Component) {
                    // The default is known by the root object of what it makes.
                    // Made outside its view, where it may complain of a missing view or
                    // model, and its required properties stay unset: begun is enough.
                    auto *component = qobject_cast<QQmlComponent *>(value);
                    const QtMessageHandler previous = qInstallMessageHandler(
                        [](QtMsgType, const QMessageLogContext &, const QString &) {});
                    QPointer<QObject> made = component ? component->beginCreate(component->creationContext()) : nullptr;
                    if (made) {
                        location = locationOf(made);
                        delegateType = templateTypeOf(made);
                        component->completeCreate();
                        delete made.data();
                    }
                    qInstallMessageHandler(previous);
                } else {
                    location = locationOf(value);
                }
                // An object the template makes itself is no style default.
                if (!location.isValid())
                    continue;
                QTest::addRow("%s %s", qPrintable(control), part.name)
                    << control << QString::fromLatin1(part.name) << part.kind << location << delegateType;
            }
        }
        tamsel::flushDeletes();
    }

    void replacedPart()
    {
        QFETCH(QString, control);
        QFETCH(QString, part);
        QFETCH(Kind, kind);
        QFETCH(Location, defaultLocation);
        QFETCH(QString, delegateType);
        if (part.isEmpty())
            QSKIP("not a type in this style or its fallback");

        liveObjects.clear();
        destroyedLocations.clear();
        recording = true;
        const Instance instance = create(control, part.toLatin1() + ": " + replacementFor(kind, delegateType));
        QVERIFY2(instance.control, qPrintable(instance.error));
        exercise(instance);
        recording = false;

        // The application's part is in place, made in the application's document.
        QObject *value = partValue(instance.root.get(), instance.control, part.toLatin1().constData());
        QVERIFY(value);
        QCOMPARE(locationOf(value).url, locationOf(instance.root.get()).url);

        QStringList made;
        for (QObject *object : liveObjects) {
            // A component declared in the style is always made; what counts is what it makes.
            if (locationOf(object) == defaultLocation && !qobject_cast<QQmlComponent *>(object))
                made << QStringLiteral("%1 (alive)").arg(QLatin1String(object->metaObject()->className()));
        }
        for (const Location &location : destroyedLocations) {
            if (location == defaultLocation)
                made << QStringLiteral("destroyed again");
        }
        liveObjects.clear();
        QVERIFY2(made.isEmpty(), qPrintable(QStringLiteral("the default %1 at %2 was made: %3")
                                                .arg(part, defaultLocation.toString(), made.join(u", "))));
    }

    void cleanup()
    {
        recording = false;
        liveObjects.clear();
        tamsel::flushDeletes();
    }
};

QTEST_MAIN(tst_Customization)
#include "tst_customization.moc"
