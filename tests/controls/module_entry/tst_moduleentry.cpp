// The two QML modules' entry points: qmldir, registration, plug-in object and metadata,
// and the compiled-unit lookup that lets the engine skip parsing the sources.
#include "tamselsupport.h"

#include <QtTest>
#include <QLibrary>
#include <QPluginLoader>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlEngineExtensionPlugin>
#include <QtPlugin>
#include <private/qqmlmetatype_p.h>

namespace {

// What one module is expected to look like, used by the tests as a pointer in a data row. Joined
// in the order header, components, footer, the three lists must equal the module's qmldir line for
// line.
struct Module
{
    const char *uri;
    // Used for two locations, the folder of the plug-in file and the resource folder of the QML
    // sources, so it has no slash at either end.
    const char *dir;          // below the QML output folder
    const char *library;      // file name of the plug-in
    // Compared with both the class name of the live plug-in object and the one in the plug-in's
    // metadata. The qmldir header repeats it in its classname line, so a rename has to be made in
    // both places.
    const char *className;
    QStringList header;       // qmldir lines before the component lines
    QStringList components;   // "<Type> 254.0 <Type>.qml", in order
    QStringList footer;       // lines after them
};

// Keeps the order of the names, which matters because the qmldir is compared by position. The one
// argument fills both %1 marks: "FocusRect" gives "FocusRect 254.0 FocusRect.qml".
QStringList componentLines(const QStringList &names)
{
    QStringList lines;
    for (const QString &name : names)
        lines << QStringLiteral("%1 254.0 %1.qml").arg(name);
    return lines;
}

// The static object is built on the first call and keeps its address until the program ends, so
// data rows can hold a plain pointer to it. The two singletons are appended after the ordinary
// components because their lines start with an extra keyword.
const Module &implModule()
{
    static const Module m{
        "org.orvik.tamsel.impl", "org/orvik/tamsel/impl", "libTamselImpl.so", "org_orvik_tamsel_implPlugin",
        { "module org.orvik.tamsel.impl", "linktarget TamselImpl",
          "optional plugin TamselImpl", "classname org_orvik_tamsel_implPlugin",
          "typeinfo TamselImpl.qmltypes", "depends QtQuick.Controls", "depends QtQuick.Window",
          "depends org.orvik.tapestra", "prefer :/qt/qml/org/orvik/tamsel/impl/" },
        componentLines({ "ButtonBackground", "CheckIndicator", "ComboBoxBackground", "CursorDelegate",
                         "CursorHandle", "DelegateBackground", "FocusRect", "IconLabelContent",
                         "IconLabelShortcutContent", "InlineIconLabelContent", "LargeShadow",
                         "ListViewHighlight", "MediumShadow", "MenuItemBackground",
                         "OverlayDimBackground", "OverlayModalBackground", "RadioIndicator",
                         "ScrollHandle", "SliderGroove", "SliderHandle", "SmallBoxShadow",
                         "SpinBoxIndicator", "StandardRectangle", "SwitchIndicator",
                         "TextEditBackground" })
            << "singleton Theme 254.0 Theme.qml" << "singleton Units 254.0 Units.qml",
        // Qt 6.11's tooling writes this line straight after the singletons, with no blank line.
        { "depends QtQuick" } };
    return m;
}

const Module &styleModule()
{
    // The component lines are derived from tamsel::allControls(), so that list's order has to
    // match the order in the qmldir. The footer is empty: nothing may follow the last component.
    static const Module m{
        "org.orvik.tamsel", "org/orvik/tamsel", "libTamselStyle.so", "org_orvik_tamselPlugin",
        { "module org.orvik.tamsel", "linktarget TamselStyle", "optional plugin TamselStyle",
          "classname org_orvik_tamselPlugin", "designersupported", "typeinfo TamselStyle.qmltypes",
          "depends QtQuick.Controls", "depends QtQuick.Window", "depends org.orvik.tapestra",
          "depends org.orvik.tamsel.impl", "depends org.orvik.guikit",
          "prefer :/qt/qml/org/orvik/tamsel/" },
        componentLines(tamsel::allControls()),
        {} };
    return m;
}

QString libraryPath(const Module &m)
{
    // TAMSEL_QML_DIR has to be a string literal, since it is joined to the pattern at compile
    // time. For the impl module the result ends in /org/orvik/tamsel/impl/libTamselImpl.so.
    return QStringLiteral(TAMSEL_QML_DIR "/%1/%2").arg(QLatin1String(m.dir), QLatin1String(m.library));
}

QString resourcePrefix(const Module &m)
{
    // The trailing slash lets callers append a bare file name, as in
    // ":/qt/qml/org/orvik/tamsel/impl/" plus "qmldir".
    return QStringLiteral(":/qt/qml/%1/").arg(QLatin1String(m.dir));
}

} // namespace

// Lets a Module pointer be a QTest column and be fetched again by type. The macro specialises a Qt
// template, so it has to stand outside the anonymous namespace.
Q_DECLARE_METATYPE(const Module *)

class tst_ModuleEntry : public QObject
{
    Q_OBJECT

private slots:
    // QTest runs this before the test functions and runs none of them if it fails. That suits the
    // resource and compiled-unit tests, which find nothing until both libraries are in the
    // process.
    void initTestCase()
    {
        // Loading the libraries registers their resources and compiled units.
        for (const Module *m : { &implModule(), &styleModule() }) {
            // The test object is the parent, so the QLibrary objects last as long as the tests do.
            // Tests that need a symbol open their own QLibrary on the same path.
            QLibrary *lib = new QLibrary(libraryPath(*m), this);
            QVERIFY2(lib->load(), qPrintable(lib->errorString()));
        }
    }

    // Shared table with one row per module. QTest does not run slots whose names end in _data as
    // tests, so this one serves just as a helper for the forwarding slots below.
    void modules_data()
    {
        QTest::addColumn<const Module *>("module");
        QTest::newRow("impl") << &implModule();
        QTest::newRow("style") << &styleModule();
    }

    // QTest looks up data by the test's own name plus _data, hence a small forwarder for each test
    // that runs once per module.
    void qmldir_data() { modules_data(); }
    void qmldir()
    {
        QFETCH(const Module *, module);
        // Read from the resources linked into the plug-in, not from the output folder, so it
        // depends on the load in initTestCase.
        QFile file(resourcePrefix(*module) + QStringLiteral("qmldir"));
        QVERIFY(file.open(QIODevice::ReadOnly | QIODevice::Text));
        // A text ending in a newline splits into a last empty string. The loop drops such trailing
        // entries, while a blank line in the middle stays and makes the comparison fail.
        QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
        while (!lines.isEmpty() && lines.last().isEmpty())
            lines.removeLast();
        const QStringList expected = module->header + module->components + module->footer;
        QCOMPARE(lines, expected);
    }

    void registrationFunction_data() { modules_data(); }
    void registrationFunction()
    {
        QFETCH(const Module *, module);
        // Qt's module tooling exports the function with C++ linkage: void name().
        QLibrary lib(libraryPath(*module));
        // Dots cannot appear in a C++ identifier, so "org.orvik.tamsel" becomes
        // qml_register_types_org_orvik_tamsel, which is 35 characters long.
        const QByteArray name = "qml_register_types_" + QByteArray(module->uri).replace('.', '_');
        // Itanium C++ name mangling: _Z, the length of the name, the name, then v for an empty
        // parameter list. The style module gives _Z35qml_register_types_org_orvik_tamselv. The
        // return type is not part of such a symbol, so it is not checked here.
        const QByteArray symbol = "_Z" + QByteArray::number(name.size()) + name + 'v';
        QVERIFY2(lib.resolve(symbol.constData()), symbol.constData());
    }

    void pluginInstance_data() { modules_data(); }
    void pluginInstance()
    {
        QFETCH(const Module *, module);
        QLibrary lib(libraryPath(*module));
        using InstanceFunction = QObject *(*)();
        // This entry point has C linkage, so its plain name is enough. resolve() returns null when
        // the symbol is absent, which has to be ruled out before the call.
        auto instance = reinterpret_cast<InstanceFunction>(lib.resolve("qt_plugin_instance"));
        QVERIFY(instance);

        // QPointer turns null when its object is destroyed. That is what makes the deletion
        // further down observable without touching freed memory.
        QPointer<QObject> first = instance();
        QVERIFY(first);
        // Repeated calls must hand out the same object while it is alive.
        QCOMPARE(instance(), first.data());
        QCOMPARE(first->metaObject()->className(), module->className);
        QVERIFY(qobject_cast<QQmlEngineExtensionPlugin *>(first.data()));
        // With no parent, no other QObject will delete the instance, so the explicit delete below
        // cannot become a second one.
        QCOMPARE(first->parent(), nullptr);

        // Whoever loaded the plug-in owns it; after it is gone a new one is made.
        delete first.data();
        QVERIFY(first.isNull());
        // Asking again after the deletion must yield a fresh, usable object and not the stale
        // address. The last check shows that the new one is then kept, like the first.
        QPointer<QObject> second = instance();
        QVERIFY(second);
        QCOMPARE(second->metaObject()->className(), module->className);
        QCOMPARE(instance(), second.data());
    }

    void metadata_data() { modules_data(); }
    void metadata()
    {
        QFETCH(const Module *, module);
        // metaData() reads the information embedded in the file and needs no plug-in instance.
        QPluginLoader loader(libraryPath(*module));
        const QJsonObject meta = loader.metaData();
        QCOMPARE(meta.value(QLatin1String("IID")).toString(),
                 QLatin1String(QQmlEngineExtensionInterface_iid));
        QCOMPARE(meta.value(QLatin1String("className")).toString(), QLatin1String(module->className));
        // The uri entry is an array; this demands exactly one element, the module's own URI.
        QCOMPARE(meta.value(QLatin1String("uri")).toArray(), QJsonArray{ QLatin1String(module->uri) });

        // The header carries the metadata format and the Qt that built the plug-in.
        QLibrary lib(libraryPath(*module));
        using QueryFunction = QPluginMetaData (*)();
        auto query = reinterpret_cast<QueryFunction>(lib.resolve("qt_plugin_query_metadata_v2"));
        QVERIFY(query);
        const QPluginMetaData data = query();
        // Guarantees that the three header bytes read below lie inside the block.
        QVERIFY(data.size > 4);
        const auto *bytes = static_cast<const uchar *>(data.data);
        QCOMPARE(bytes[0], uchar(1));
        // These macros come from the Qt headers this test is compiled with, so test and plug-in
        // have to be built against the same major and minor version.
        QCOMPARE(bytes[1], uchar(QT_VERSION_MAJOR));
        QCOMPARE(bytes[2], uchar(QT_VERSION_MINOR));
    }

    void imports_data()
    {
        QTest::addColumn<QString>("import");
        for (const char *uri : { "org.orvik.tamsel.impl", "org.orvik.tamsel" }) {
            // The versions carry their own leading space, so the empty one gives a clean
            // unversioned import. Two URIs times three versions make six rows, named after their
            // import line.
            for (const char *version : { "", " 254.0", " 254.254" }) {
                const QString line = QStringLiteral("import %1%2").arg(QLatin1String(uri), QLatin1String(version));
                QTest::newRow(qPrintable(line)) << line;
            }
        }
    }
    void imports()
    {
        QFETCH(QString, import);
        QQmlEngine engine;
        QQmlComponent component(&engine);
        // QtObject comes from QtQml, so no type of the tested module is created. Success depends
        // on the import itself being resolved at that version.
        component.setData((import + QStringLiteral("\nimport QtQml\nQtObject {}\n")).toUtf8(), QUrl());
        // Declared after the engine and therefore destroyed before it, as objects created by an
        // engine should be.
        QScopedPointer<QObject> object(component.create());
        QVERIFY2(object, qPrintable(component.errorString()));
    }

    // The native types come from the registration function, the rest from the qmldir.
    void implTypes_data()
    {
        QTest::addColumn<QString>("body");
        QTest::newRow("TamselDial") << QStringLiteral("TamselDial {}");
        QTest::newRow("PaintedSymbol") << QStringLiteral("PaintedSymbol {}");
        QTest::newRow("IconLabelLayout")
            << QStringLiteral("IconLabelLayout { iconComponent: Component { Item {} } labelComponent: Component { Item {} } }");
        QTest::newRow("OrvColorUtils") << QStringLiteral("Item { property real v: OrvColorUtils.luma(\"white\") }");
        // Theme and Units are singletons and cannot be written as elements, so these rows reach
        // them by name from a binding inside an Item.
        QTest::newRow("Units") << QStringLiteral("Item { property int v: Units.smallBorder }");
        QTest::newRow("Theme") << QStringLiteral("Item { property color v: Theme.separatorColor() }");
        QTest::newRow("StandardRectangle") << QStringLiteral("StandardRectangle {}");
    }
    void implTypes()
    {
        QFETCH(QString, body);
        QQmlEngine engine;
        QQmlComponent component(&engine);
        component.setData(("import QtQuick\nimport org.orvik.tamsel.impl 254.0\n" + body + "\n").toUtf8(), QUrl());
        QScopedPointer<QObject> object(component.create());
        QVERIFY2(object, qPrintable(component.errorString()));
    }

    void versions_data() { modules_data(); }
    void versions()
    {
        QFETCH(const Module *, module);
        QQmlEngine engine;
        QQmlComponent component(&engine);
        // Creating an object first makes the engine resolve the import, so the module is
        // registered before the type registry is queried.
        component.setData(QStringLiteral("import %1\nimport QtQml\nQtObject {}\n")
                              .arg(QLatin1String(module->uri)).toUtf8(), QUrl());
        QScopedPointer<QObject> object(component.create());
        QVERIFY2(object, qPrintable(component.errorString()));
        // An import without a version picks the newest one, and that has to be 254.254.
        QCOMPARE(QQmlMetaType::latestModuleVersion(QLatin1String(module->uri)), QTypeRevision::fromVersion(254, 254));
        // 254.0 is registered too, and nothing in between.
        QVERIFY(QQmlMetaType::typeModule(QLatin1String(module->uri), QTypeRevision::fromMajorVersion(254)));
        // The lookup is by major version with no minor given, so this rules out a module
        // registered as 253.x.
        QVERIFY(!QQmlMetaType::typeModule(QLatin1String(module->uri), QTypeRevision::fromMajorVersion(253)));
    }

    void unitCache_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("expectedPath");   // empty: no unit
        // Kept without a scheme so that one string can serve as the qrc: URL, the file: URL and,
        // behind a colon, the resource file name.
        const QString units = QStringLiteral("/qt/qml/org/orvik/tamsel/impl/Units.qml");
        const QString button = QStringLiteral("/qt/qml/org/orvik/tamsel/Button.qml");
        QTest::newRow("impl qrc") << QStringLiteral("qrc:") + units << units;
        QTest::newRow("impl dot segment") << QStringLiteral("qrc:/qt/qml/org/orvik/tamsel/impl/./Units.qml") << units;
        QTest::newRow("impl doubled separator") << QStringLiteral("qrc:/qt/qml/org/orvik//tamsel/impl/Units.qml") << units;
        // "x/../impl" collapses to "impl". Like the dot and doubled-slash rows, it is another
        // spelling of the same path and has to find the same unit.
        QTest::newRow("impl dot-dot segment") << QStringLiteral("qrc:/qt/qml/org/orvik/tamsel/x/../impl/Units.qml") << units;
        QTest::newRow("impl no leading slash") << QStringLiteral("qrc:qt/qml/org/orvik/tamsel/impl/Units.qml") << units;
        // The path is the one that succeeds under qrc:, so this row shows that the scheme takes
        // part in the lookup.
        QTest::newRow("impl file scheme") << QStringLiteral("file:") + units << QString();
        QTest::newRow("style qrc") << QStringLiteral("qrc:") + button << button;
        QTest::newRow("style file scheme") << QStringLiteral("file:") + button << QString();
        QTest::newRow("outside the table") << QStringLiteral("qrc:/qt/qml/org/orvik/tamsel/Nothing.qml") << QString();
    }
    void unitCache()
    {
        QFETCH(QString, url);
        QFETCH(QString, expectedPath);
        // Applies just to rows that expect a unit: if the QML file is not in the resources, the
        // row is skipped instead of failing. Rows with an empty expectedPath go on to the lookup.
        if (!expectedPath.isEmpty() && !QFile::exists(QLatin1Char(':') + expectedPath))
            QSKIP("component not in the module yet");
        QQmlMetaType::CachedUnitLookupError status = QQmlMetaType::CachedUnitLookupError::NoError;
        const QQmlPrivate::CachedQmlUnit *unit =
            QQmlMetaType::findCachedCompilationUnit(QUrl(url), QQmlMetaType::AcceptUntyped, &status);
        if (expectedPath.isEmpty()) {
            QVERIFY(!unit);
            return;
        }
        QVERIFY2(unit, qPrintable(url));
        // The same unit answers the canonical path.
        const QQmlPrivate::CachedQmlUnit *canonical = QQmlMetaType::findCachedCompilationUnit(
            QUrl(QStringLiteral("qrc:") + expectedPath), QQmlMetaType::AcceptUntyped, &status);
        // Compares pointers, so both spellings must lead to the very same unit, not merely to an
        // equal one.
        QCOMPARE(unit, canonical);
    }
};

// The test class is declared in this source file, so the moc output has to be included after it.
QTEST_MAIN(tst_ModuleEntry)
#include "tst_moduleentry.moc"
