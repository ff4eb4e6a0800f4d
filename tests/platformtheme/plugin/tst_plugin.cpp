/*
 * Checks the built plug-in from the outside, going from the file to the live object: the metadata
 * is read out of the library, then the factory is asked for themes and units, and at the end the
 * factory is deleted and requested again. The expected class names and IDs are literals, so
 * renaming one of them in the plug-in fails here. Qt Test runs the slots in the order of
 * declaration, and the deletion, which invalidates earlier factory pointers, stands last.
 */
#include "platformtest.h"

#include <Tapestra/Platform/platformtheme.h>
#include <Tapestra/Platform/units.h>

#include <QCborMap>
#include <QCborValue>
#include <QGuiApplication>
#include <QJsonObject>
#include <QLibrary>
#include <QPluginLoader>

using namespace Tapestra::Platform;

class TestPlugin : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void metadata()
    {
        QPluginLoader loader(QStringLiteral(TAMSEL_PLUGIN_FILE));
        const QJsonObject meta = loader.metaData();
        QCOMPARE(meta.value(QLatin1String("IID")).toString(), QStringLiteral("org.orvik.tapestra.PlatformPluginFactory"));
        QCOMPARE(meta.value(QLatin1String("className")).toString(), QStringLiteral("TapestraCorvanaFactory"));
        // The block has no metadata entry, so the loader's JSON has no such value and toObject()
        // gives an empty object.
        QVERIFY(meta.value(QLatin1String("MetaData")).toObject().isEmpty());

        // The raw block: format 1, the Qt version and requirements, then a map of exactly the two keys.
        QLibrary library(QStringLiteral(TAMSEL_PLUGIN_FILE));
        // Stands for the function's return value, a pointer and a size returned by value. Member
        // order and types must match it, or the cast below reads garbage.
        struct Block {
            const uchar *data;
            size_t size;
        };
        auto query = reinterpret_cast<Block (*)()>(library.resolve("qt_plugin_query_metadata_v2"));
        // A missing symbol resolves to null. QVERIFY then leaves the slot before the call through
        // the pointer.
        QVERIFY(query);
        QVERIFY(library.resolve("qt_plugin_instance"));
        const Block block = query();
        // Moc's form of the Qt built against: (padded) header, then the map.
        QVERIFY(block.size >= 72);
        QCOMPARE(int(block.data[0]), 1);
        QCOMPARE(int(block.data[1]), QT_VERSION_MAJOR);
        QCOMPARE(int(block.data[2]), QT_VERSION_MINOR);
        // Evaluated in the test's own build, like the version macros above, so the test and the
        // plug-in need the same Qt minor version and matching build flags.
        QCOMPARE(block.data[3], QPluginMetaData::archRequirements());
        // Skips the four header bytes checked above: of a block of 72 bytes, 68 go to the parser,
        // which decodes one CBOR value.
        const QCborMap map = QCborValue::fromCbor(QByteArray(reinterpret_cast<const char *>(block.data) + 4, qsizetype(block.size) - 4)).toMap();
        QCOMPARE(map.size(), 2);
        QCOMPARE(map.value(2).toString(), QStringLiteral("org.orvik.tapestra.PlatformPluginFactory"));
        QCOMPARE(map.value(3).toString(), QStringLiteral("TapestraCorvanaFactory"));
    }

    void factory()
    {
        PlatformPluginFactory *factory = PlatformTest::factory();
        QVERIFY(factory);
        QCOMPARE(factory->metaObject()->className(), "TapestraCorvanaFactory");
        // qt_metacast() has to answer to the interface ID as well as to the class name, and with
        // the same address; qobject_cast to an interface goes by the ID.
        QCOMPARE(factory->qt_metacast("org.orvik.tapestra.PlatformPluginFactory"), static_cast<void *>(factory));
        QCOMPARE(factory->qt_metacast("TapestraCorvanaFactory"), static_cast<void *>(factory));
        QVERIFY(!factory->parent());
        // methodCount() includes inherited methods and methodOffset() is the number of those, so
        // equality means that the class adds none. The same holds for properties.
        QCOMPARE(factory->metaObject()->methodCount(), factory->metaObject()->methodOffset());
        QCOMPARE(factory->metaObject()->propertyCount(), factory->metaObject()->propertyOffset());
        // The framework finds the same factory by the style's name.
        QCOMPARE(PlatformPluginFactory::findPlugin(QStringLiteral("org.orvik.tamsel")), factory);

        QObject object;
        PlatformTheme *first = factory->createPlatformTheme(&object);
        PlatformTheme *second = factory->createPlatformTheme(&object);
        // Two requests for one parent give two themes; nothing is cached per object. Both are
        // children of the local object and go with it.
        QVERIFY(first && second && first != second);
        QCOMPARE(first->parent(), &object);
        QCOMPARE(second->parent(), &object);
        QCOMPARE(first->metaObject()->className(), "CorvanaDesktopTheme");
        // Its own meta-object adds the icon lookup alone, in its one- and two-argument forms.
        const QMetaObject *meta = first->metaObject();
        QCOMPARE(meta->methodCount() - meta->methodOffset(), 2);
        for (int i = meta->methodOffset(); i < meta->methodCount(); ++i) {
            QCOMPARE(meta->method(i).name(), QByteArray("iconFromTheme"));
            QCOMPARE(meta->method(i).methodType(), QMetaMethod::Method);
        }
        QCOMPARE(meta->propertyCount(), meta->propertyOffset());
        QVERIFY(first->supportsIconColoring());

        Units *units = factory->createUnits(&object);
        QVERIFY(units);
        QCOMPARE(units->parent(), &object);
        QCOMPARE(units->metaObject()->className(), "Units");
    }

    void instanceAfterDelete()
    {
        PlatformPluginFactory *factory = PlatformTest::factory();
        QCOMPARE(PlatformTest::factory(), factory);
        delete factory;
        // A deleted factory is made again on the next request.
        PlatformPluginFactory *again = PlatformTest::factory();
        // The address is not compared with the old one, since the allocator may reuse it. Making a
        // theme below shows that the new factory works.
        QVERIFY(again);
        QObject object;
        QVERIFY(again->createPlatformTheme(&object));
    }
};

QTEST_MAIN(TestPlugin)
#include "tst_plugin.moc"
