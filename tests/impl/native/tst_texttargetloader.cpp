/*
 * Checks an object that mirrors a text item, its target, for other QML code: it reads the target's
 * properties, passes on their changes and forwards calls such as select or copy. The tests load a
 * small scene with the target and the loader side by side, change one of them and look at the
 * other, through property and method names. Targets are a TextInput, a TextEdit or a plain item
 * that has members of the same names and logs the calls it gets. Members are read before a change
 * is expected to be told, and that order has to be kept.
 */
#include <QClipboard>
#include <QGuiApplication>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlExpression>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace
{
// A text item of the given kind beside the loader that views it.
constexpr auto ViewQml = R"(
import QtQuick
import org.orvik.tamsel.impl as Impl

Item {
    property alias text: text
    property alias loader: loader
    %1 {
        id: text
        %2
    }
    Impl.TextTargetLoader {
        id: loader
        target: text
    }
}
)";

// An item of its own that has the members by name, as a text item has them.
constexpr auto StandInBody = R"(
    property rect cursorRectangle: Qt.rect(1, 2, 3, 4)
    property int cursorPosition: 0
    property int selectionStart: 0
    property int selectionEnd: 0
    property string selectedText
    property color color: "black"
    property color selectionColor: "navy"
    property color selectedTextColor: "white"
    property font font
    property bool selectByMouse: true
    property bool readOnly: false
    property bool canPaste: false
    property string calls
    function select(start, end) { calls += "select " + start + " " + end + ";" }
    function cut() { calls += "cut;" }
    function copy() { calls += "copy;" }
    function paste() { calls += "paste;" }
)";
} // namespace

class tst_TextTargetLoader : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void follows_data();
    void follows();
    void targetGoes_data();
    void targetGoes();
    void retarget();
    void forwardsCalls_data();
    void forwardsCalls();
    void standInCalls();

private:
    std::unique_ptr<QQuickItem> create(const QString &type, const QString &body = u"text: \"Hello world\""_s);
    // Evaluates QML code as if it were written inside the target, so functions and properties can
    // be used unqualified.
    void run(QObject *target, const QString &expression);

    // Used by every scene and by run(), which looks up the target's context through it. The scenes
    // are local to the tests and go before it.
    QQmlEngine m_engine;
};

std::unique_ptr<QQuickItem> tst_TextTargetLoader::create(const QString &type, const QString &body)
{
    QQmlComponent component(&m_engine);
    // Both places are filled by a single arg() call, so a percent sign with a digit in the body
    // would not be taken for a placeholder.
    component.setData(QString::fromUtf8(ViewQml).arg(type, body).toUtf8(), QUrl(u"qrc:/tst_texttargetloader.qml"_s));
    std::unique_ptr<QQuickItem> item(qobject_cast<QQuickItem *>(component.create()));
    if (!item)
        qWarning() << component.errors();
    return item;
}

void tst_TextTargetLoader::run(QObject *target, const QString &expression)
{
    // The target serves as the scope, which makes "select(2, 5)" call its own function. Its
    // context brings the imports, so that a name such as TextInput.Password resolves.
    QQmlExpression e(m_engine.contextForObject(target), target, expression);
    e.evaluate();
    QVERIFY2(!e.hasError(), qPrintable(e.error().toString()));
}

// Each member reads the target's value and tells of every change to it, once read.
void tst_TextTargetLoader::follows_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("member");
    QTest::addColumn<QString>("targetMember"); // the same value on the target
    QTest::addColumn<QString>("change");

    // A change has to move the member away from its initial value, because follows() checks that
    // it differs afterwards. That is why selectByMouse is toggled: this works with either default.
    // In "Hello world", select(2, 5) yields start 2, end 5 and the text "llo". The colour of the
    // text is the one member with another name on the target.
    const struct {
        const char *member;
        const char *targetMember;
        const char *change;
    } rows[] = {
        {"selectionStart", "selectionStart", "select(2, 5)"},
        {"selectionEnd", "selectionEnd", "select(2, 5)"},
        {"selectedText", "selectedText", "select(2, 5)"},
        {"cursorPosition", "cursorPosition", "cursorPosition = 3"},
        {"cursorRectangle", "cursorRectangle", "cursorPosition = 6"},
        {"textColor", "color", "color = \"red\""},
        {"selectionColor", "selectionColor", "selectionColor = \"blue\""},
        {"selectedTextColor", "selectedTextColor", "selectedTextColor = \"green\""},
        {"font", "font", "font.pixelSize = 31"},
        {"selectByMouse", "selectByMouse", "selectByMouse = !selectByMouse"},
        {"readOnly", "readOnly", "readOnly = true"},
    };
    // Gives 2 * 11 = 22 rows. The plain C strings are turned into QString when streamed, as the
    // columns require.
    for (const char *type : {"TextInput", "TextEdit"}) {
        for (const auto &row : rows)
            QTest::addRow("%s %s", type, row.member) << type << row.member << row.targetMember << row.change;
    }
    // The target has no property that holds this value, so the column stays empty and follows()
    // expects false instead of comparing with the target. TextEdit has no echo mode, hence the
    // single row.
    QTest::addRow("TextInput normalEcho") << u"TextInput"_s << u"normalEcho"_s << QString()
                                          << u"echoMode = TextInput.Password"_s;
}

void tst_TextTargetLoader::follows()
{
    QFETCH(QString, type);
    QFETCH(QString, member);
    QFETCH(QString, targetMember);
    QFETCH(QString, change);

    const auto root = create(type);
    QVERIFY(root);
    QObject *text = root->property("text").value<QObject *>();
    QObject *loader = root->property("loader").value<QObject *>();
    const QByteArray name = member.toUtf8();
    // This read has to stay ahead of the change, as the signal is promised just for a member that
    // has been read.
    const QVariant before = loader->property(name);
    if (!targetMember.isEmpty())
        QCOMPARE(before, text->property(targetMember.toUtf8()));

    // The signal's name is known only at run time, so the "2" that the SIGNAL() macro would put in
    // front is added by hand. A member without such a signal is caught by isValid().
    QSignalSpy spy(loader, QByteArray("2" + name + "Changed()").constData());
    QVERIFY(spy.isValid());
    run(text, change);
    // More than one signal for a single change is accepted.
    QVERIFY2(spy.count() >= 1, "a change is told");
    const QVariant after = loader->property(name);
    // Without this, a loader that tells of a change but keeps returning the old value could pass
    // for normalEcho's neighbours only by comparison with the target; here it fails at once.
    QVERIFY(after != before);
    if (targetMember.isEmpty())
        QCOMPARE(after, QVariant(false)); // a password field does not echo normally
    else
        QCOMPARE(after, text->property(targetMember.toUtf8()));
}

// A target that goes first leaves the view without one: every member back to its
// empty value, and told so.
void tst_TextTargetLoader::targetGoes_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("body");
    QTest::newRow("TextInput") << u"TextInput"_s << u"text: \"Hello\"; readOnly: false"_s;
    QTest::newRow("TextEdit") << u"TextEdit"_s << u"text: \"Hello\"; readOnly: false"_s;
    QTest::newRow("stand-in") << u"Item"_s << QString::fromUtf8(StandInBody);
}

void tst_TextTargetLoader::targetGoes()
{
    QFETCH(QString, type);
    QFETCH(QString, body);
    const auto root = create(type, body);
    QVERIFY(root);
    // Becomes null when the item is deleted below, so no dangling pointer is left behind.
    QPointer<QObject> text = root->property("text").value<QObject *>();
    QObject *loader = root->property("loader").value<QObject *>();
    run(text, u"select(1, 3)"_s);
    QCOMPARE(loader->property("readOnly").toBool(), false);
    QCOMPARE(loader->property("selectionEnd").toInt(), type == u"Item" ? 0 : 3);
    QSignalSpy targetSpy(loader, SIGNAL(targetChanged()));
    QSignalSpy readOnlySpy(loader, SIGNAL(readOnlyChanged()));
    QSignalSpy selectionSpy(loader, SIGNAL(selectionEndChanged()));
    // Deleting the item also takes it out of its parent, so the root does not delete it a second
    // time.
    delete text.data();
    QCOMPARE(targetSpy.count(), 1);
    QVERIFY(readOnlySpy.count() >= 1);
    QVERIFY(selectionSpy.count() >= 1);
    QCOMPARE(loader->property("target").value<QObject *>(), nullptr);
    // The empty values are not all zero or false: without a target the view is read-only, and its
    // echo counts as normal.
    QCOMPARE(loader->property("readOnly").toBool(), true);
    QCOMPARE(loader->property("selectionEnd").toInt(), 0);
    QCOMPARE(loader->property("selectedText").toString(), QString());
    QCOMPARE(loader->property("textColor").value<QColor>(), QColor(Qt::transparent));
    QCOMPARE(loader->property("normalEcho").toBool(), true);
}

// After a change of target only the new one is followed.
void tst_TextTargetLoader::retarget()
{
    const auto root = create(u"TextInput"_s);
    QVERIFY(root);
    QObject *first = root->property("text").value<QObject *>();
    QObject *loader = root->property("loader").value<QObject *>();
    // The first target is read, and so followed, before the switch; otherwise its silence later
    // would prove nothing.
    QCOMPARE(loader->property("cursorPosition").toInt(), first->property("cursorPosition").toInt());

    QQmlComponent component(&m_engine);
    component.setData("import QtQuick\nTextEdit { text: \"Another text\" }", QUrl());
    // Declared after the scene and therefore destroyed before it, so at the end the loader loses
    // this target while it is still alive itself.
    std::unique_ptr<QObject> second(component.create());
    QVERIFY(second);
    second->setProperty("cursorPosition", 7);
    QSignalSpy spy(loader, SIGNAL(cursorPositionChanged()));
    loader->setProperty("target", QVariant::fromValue(second.get()));
    // Another kind of text item is taken over with the position it already has. The read also
    // makes the loader follow it.
    QCOMPARE(loader->property("cursorPosition").toInt(), 7);
    // Drops what the switch itself has told, so that the counts below belong to the two position
    // changes alone.
    spy.clear();
    first->setProperty("cursorPosition", 4);
    QCOMPARE(spy.count(), 0);
    second->setProperty("cursorPosition", 2);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(loader->property("cursorPosition").toInt(), 2);
}

// The view's functions act on the text item: selection, cursor and clipboard.
void tst_TextTargetLoader::forwardsCalls_data()
{
    QTest::addColumn<QString>("type");
    QTest::newRow("TextInput") << u"TextInput"_s;
    QTest::newRow("TextEdit") << u"TextEdit"_s;
}

void tst_TextTargetLoader::forwardsCalls()
{
    QFETCH(QString, type);
    const auto root = create(type, u"text: \"Hello world\"; width: 300; height: 40; font.pixelSize: 20"_s);
    QVERIFY(root);
    QObject *text = root->property("text").value<QObject *>();
    QObject *loader = root->property("loader").value<QObject *>();

    // Characters 6 to 11 of "Hello world" are "world"; the end position is exclusive.
    QVERIFY(QMetaObject::invokeMethod(loader, "select", Q_ARG(int, 6), Q_ARG(int, 11)));
    QCOMPARE(text->property("selectedText").toString(), u"world"_s);
    // Writing the loader's property must move the cursor of the text item.
    loader->setProperty("cursorPosition", 2);
    QCOMPARE(text->property("cursorPosition").toInt(), 2);

    // The position under a point past the end of the text is its end.
    int position = -1;
    // The item is 300 wide, and the text at 20 pixels ends well before x = 299, so the answer is
    // the text's length, 11. The initial -1 would show a call that returned nothing.
    QVERIFY(QMetaObject::invokeMethod(loader, "positionAt", Q_RETURN_ARG(int, position), Q_ARG(qreal, 299),
                                      Q_ARG(qreal, 10)));
    QCOMPARE(position, 11);
    QVERIFY(QMetaObject::invokeMethod(loader, "positionAt", Q_RETURN_ARG(int, position), Q_ARG(qreal, 0),
                                      Q_ARG(qreal, 10)));
    QCOMPARE(position, 0);

    // The clipboard outlasts a row. Text left by the previous row would let a copy that does
    // nothing pass.
    QGuiApplication::clipboard()->clear();
    QVERIFY(QMetaObject::invokeMethod(loader, "select", Q_ARG(int, 0), Q_ARG(int, 6)));
    QVERIFY(QMetaObject::invokeMethod(loader, "copy"));
    QCOMPARE(QGuiApplication::clipboard()->text(), u"Hello "_s);
    // Copying keeps the selection, so the cut takes the same six characters. It leaves the cursor
    // at the front, which is where the paste puts them back.
    QVERIFY(QMetaObject::invokeMethod(loader, "cut"));
    QCOMPARE(text->property("text").toString(), u"world"_s);
    QVERIFY(loader->property("canPaste").toBool());
    QVERIFY(QMetaObject::invokeMethod(loader, "paste"));
    QCOMPARE(text->property("text").toString(), u"Hello world"_s);
}

// An item of another type is called by name.
void tst_TextTargetLoader::standInCalls()
{
    const auto root = create(u"Item"_s, QString::fromUtf8(StandInBody));
    QVERIFY(root);
    QObject *text = root->property("text").value<QObject *>();
    QObject *loader = root->property("loader").value<QObject *>();
    QCOMPARE(loader->property("cursorRectangle").toRectF(), QRectF(1, 2, 3, 4));
    QCOMPARE(loader->property("selectionColor").value<QColor>(), QColor("navy"));
    // The item has no echo mode at all, and that counts as normal echo.
    QVERIFY(loader->property("normalEcho").toBool());
    QVERIFY(QMetaObject::invokeMethod(loader, "select", Q_ARG(int, 1), Q_ARG(int, 4)));
    QVERIFY(QMetaObject::invokeMethod(loader, "cut"));
    QVERIFY(QMetaObject::invokeMethod(loader, "copy"));
    QVERIFY(QMetaObject::invokeMethod(loader, "paste"));
    // The log shows that the calls arrived once each, in order and with their arguments.
    QCOMPARE(text->property("calls").toString(), u"select 1 4;cut;copy;paste;"_s);
    // Writing works by name as well: the value lands in the item's own property.
    loader->setProperty("cursorPosition", 5);
    QCOMPARE(text->property("cursorPosition").toInt(), 5);
}

// Text items and the clipboard need a GUI application.
QTEST_MAIN(tst_TextTargetLoader)
#include "tst_texttargetloader.moc"
