/*
 * Tests the colours, fonts and icons of the themes that the plug-in's factory makes. Before each
 * test function or data row, init() selects a generated scheme in which each combination of set,
 * role and active or inactive state has its own colour, so a comparison with uniqueColor() shows
 * exactly which entry a theme read. Colours that cannot be computed here, such as disabled ones or
 * those of TamselDark, are compared with what OrvColorScheme reads from the same configuration.
 * Tests switch schemes through useScheme(), which writes the files first and then sends the
 * palette change. The window tests move activation between real windows and need a platform that
 * exposes and activates them.
 */
#include "platformtest.h"

#include <OrvColorScheme.h>
#include <OrvColorUtils.h>

#include <Tapestra/Platform/platformtheme.h>

#include <QFontDatabase>
#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickRenderControl>
#include <QQuickWindow>
#include <QSignalSpy>

#include <memory>
#include <vector>

#include <QtCore/private/qmetaobject_p.h>
#include <QtCore/private/qobject_p.h>

using namespace Tapestra::Platform;

namespace {

// The values index Keys and enter the green part of uniqueColor(), so the order matters:
// Foreground is 0, Background 1, Decoration 2.
enum Kind { Foreground, Background, Decoration };

// The theme's twenty colours and where each comes from: the theme's own set, or the selection.
struct Role {
    // The property name, read through the meta-object by color().
    const char *property;
    // True if the colour comes from the Selection set, whatever the theme's own set is.
    bool selection;
    Kind kind;
    // A value of the OrvColorScheme enum that belongs to kind; schemeColor() casts it back.
    int role;
};

// Walked by colorsPerSetAndGroup() for each set and group. A property missing here is not checked
// there.
const Role Roles[] = {
    {"textColor", false, Foreground, OrvColorScheme::NormalText},
    {"disabledTextColor", false, Foreground, OrvColorScheme::InactiveText},
    {"highlightedTextColor", true, Foreground, OrvColorScheme::NormalText},
    {"activeTextColor", false, Foreground, OrvColorScheme::ActiveText},
    {"linkColor", false, Foreground, OrvColorScheme::LinkText},
    {"visitedLinkColor", false, Foreground, OrvColorScheme::VisitedText},
    {"negativeTextColor", false, Foreground, OrvColorScheme::NegativeText},
    {"neutralTextColor", false, Foreground, OrvColorScheme::NeutralText},
    {"positiveTextColor", false, Foreground, OrvColorScheme::PositiveText},
    {"highlightColor", true, Background, OrvColorScheme::NormalBackground},
    {"backgroundColor", false, Background, OrvColorScheme::NormalBackground},
    {"alternateBackgroundColor", false, Background, OrvColorScheme::AlternateBackground},
    {"activeBackgroundColor", false, Background, OrvColorScheme::ActiveBackground},
    {"linkBackgroundColor", false, Background, OrvColorScheme::LinkBackground},
    {"visitedLinkBackgroundColor", false, Background, OrvColorScheme::VisitedBackground},
    {"negativeBackgroundColor", false, Background, OrvColorScheme::NegativeBackground},
    {"neutralBackgroundColor", false, Background, OrvColorScheme::NeutralBackground},
    {"positiveBackgroundColor", false, Background, OrvColorScheme::PositiveBackground},
    {"hoverColor", false, Decoration, OrvColorScheme::HoverColor},
    {"focusColor", false, Decoration, OrvColorScheme::FocusColor},
};

// Indexed by colour set: these are the section names in the scheme file and also the names of the
// data rows, so the order has to match the set values.
const char *const SetNames[] = {"View", "Window", "Button", "Selection", "Tooltip", "Complementary", "Header"};
// The keys of a section, by kind and then by role value. Decoration fills just two of its eight
// places and the rest are null, so loops over it must stop at two.
const char *const Keys[3][8] = {
    {"Text", "InactiveText", "ActiveText", "LinkText", "VisitedText", "NegativeText", "NeutralText", "PositiveText"},
    {"Background", "AlternateBackground", "ActiveBackground", "LinkBackground", "VisitedBackground",
     "NegativeBackground", "NeutralBackground", "PositiveBackground"},
    {"Focus", "Hover"},
};

// A colour of its own for every set, role and group, so that a mix-up shows.
QColor uniqueColor(int set, Kind kind, int role, bool inactive)
{
    // Red tells the set, green the kind and role, blue the state. Set 1, Background, role 0,
    // active gives (50, 85, 40), since 20 + 30 = 50 and 5 + 8 * 10 = 85. The largest values in use
    // are red 200 for set 6 and green 175 for Decoration role 1, so the parts stay within 255. An
    // eighth role per kind still fits; a ninth would run into the next kind's greens.
    return QColor(20 + set * 30, 5 + (int(kind) * 8 + role) * 10, inactive ? 200 : 40);
}

// Writes a section such as [View] and one such as [View:Inactive] for each set, with 8 + 8 + 2 =
// 18 keys in each. There are no disabled colours per set, just the [Disabled] section, which is
// why the tests ask OrvColorScheme for those.
QByteArray uniqueScheme()
{
    QByteArray text = "[Disabled]\nFade=0.5\n";
    for (int set = 0; set < 7; ++set) {
        for (bool inactive : {false, true}) {
            text += QByteArray("[") + SetNames[set] + (inactive ? ":Inactive" : "") + "]\n";
            for (Kind kind : {Foreground, Background, Decoration}) {
                // Decoration has two roles; going on to eight would read null keys.
                for (int role = 0; role < (kind == Decoration ? 2 : 8); ++role)
                    text += QByteArray(Keys[kind][role]) + '=' + uniqueColor(set, kind, role, inactive).name().toLatin1() + '\n';
            }
        }
    }
    return text;
}

// Reads one colour of a scheme, choosing the accessor by kind. Decoration leaves the switch and is
// handled by the last return, so that the function ends in a return on each path.
QColor schemeColor(const OrvColorScheme &scheme, Kind kind, int role)
{
    switch (kind) {
    case Foreground:
        return scheme.foreground(OrvColorScheme::ForegroundRole(role)).color();
    case Background:
        return scheme.background(OrvColorScheme::BackgroundRole(role)).color();
    case Decoration:
        break;
    }
    return scheme.decoration(OrvColorScheme::DecorationRole(role)).color();
}

// Goes through the property system instead of a getter, so the table of roles can name colours by
// string. A misspelt property gives an invalid QColor, which then fails the comparison.
QColor color(const PlatformTheme *theme, const char *property)
{
    return theme->property(property).value<QColor>();
}

// Selects a scheme as the desktop does: the name in the global configuration, then a palette change.
void useScheme(const QString &name, const QByteArray &text = QByteArray())
{
    // With no text just the name is written, so the scheme has to exist already: TamselDark is
    // used this way, and so is Unique once init() has written it.
    if (!text.isEmpty())
        QVERIFY(PlatformTest::writeFile(PlatformTest::dataFile(QStringLiteral("color-schemes/%1.colors").arg(name)), text));
    // The files have to be in place before the event, because themes read them while it is
    // handled.
    QVERIFY(PlatformTest::writeFile(PlatformTest::configFile(QStringLiteral("orvikglobals")),
                                    "[General]\nColorScheme=" + name.toUtf8() + "\n"));
    QEvent change(QEvent::ApplicationPaletteChange);
    // sendEvent() delivers directly, so the tests can compare colours as soon as this function
    // returns.
    QCoreApplication::sendEvent(qApp, &change);
}

// Counts colorsChanged emissions of every theme, from the first instruction of a constructor on.
int s_colorNotifications = 0;
// Has the signature of Qt's signal-begin hook, which is called for signals of all objects while it
// is registered; hence the filter on the type first and then on the signal's name.
void countColorSignals(QObject *caller, int signalIndex, void **)
{
    if (!qobject_cast<PlatformTheme *>(caller))
        return;
    // The hook passes an index that counts signals, not methods, so metaObject()->method() would
    // look up the wrong entry.
    if (QMetaObjectPrivate::signal(caller->metaObject(), signalIndex).name() == "colorsChanged")
        ++s_colorNotifications;
}

// Renders a quick window into another one, as an embedding host does.
class HostRenderControl : public QQuickRenderControl
{
public:
    // The host is not owned and may be null, which stands for a host that is not known yet.
    explicit HostRenderControl(QWindow *host)
        : m_host(host)
    {
    }
    // Qt may pass a null offset. The rendered window is taken to sit at the host's origin.
    QWindow *renderWindow(QPoint *offset) override
    {
        if (offset)
            *offset = QPoint();
        return m_host;
    }
    // Sends no signal: a theme notices the new host only when something makes it ask again, as
    // sceneGraphInitialized does in the test that uses this.
    void setHost(QWindow *host) { m_host = host; }

private:
    QWindow *m_host;
};

} // namespace

// Each slot makes its themes for local objects, so they do not outlast the test. The configuration
// files, the application font and the factory are shared by all slots, and init() resets just the
// scheme.
class TestDesktopTheme : public QObject
{
    Q_OBJECT

private:
    // Set once in initTestCase(); theme() and the tests use it without a check, since a failure
    // there stops the run.
    PlatformPluginFactory *m_factory = nullptr;

    // Sets the colour set but no group, so the group follows the object's state unless a test sets
    // it.
    PlatformTheme *theme(QObject *object, int set = PlatformTheme::Window)
    {
        return PlatformTest::theme(m_factory, object, set);
    }

private Q_SLOTS:
    void initTestCase()
    {
        // Runs before the first init(), so that no scheme file or setting from an earlier run is
        // found.
        PlatformTest::clearLocations();
        m_factory = PlatformTest::factory();
        QVERIFY(m_factory);
    }

    // Also undoes a scheme that the previous test selected, and by its palette change makes the
    // plug-in drop the schemes it has cached.
    void init()
    {
        useScheme(QStringLiteral("Unique"), uniqueScheme());
    }

    // Gives 7 sets times 3 groups, 21 rows.
    void colorsPerSetAndGroup_data()
    {
        QTest::addColumn<int>("set");
        QTest::addColumn<int>("group");
        for (int set = 0; set < 7; ++set) {
            for (int group : {PlatformTheme::Active, PlatformTheme::Inactive, PlatformTheme::Disabled})
                QTest::addRow("%s/%d", SetNames[set], group) << set << group;
        }
    }

    void colorsPerSetAndGroup()
    {
        QFETCH(int, set);
        QFETCH(int, group);
        QObject object;
        PlatformTheme *t = theme(&object, set);
        t->setColorGroup(PlatformTheme::ColorGroup(group));
        QCOMPARE(int(t->colorSet()), set);

        // The expected disabled colours are read from the scheme selected by init(), one scheme
        // for the theme's own set and one for the highlight roles.
        const OrvColorScheme disabledSet(QPalette::Disabled, OrvColorScheme::ColorSet(set));
        const OrvColorScheme disabledSelection(QPalette::Disabled, OrvColorScheme::Selection);
        for (const Role &role : Roles) {
            // The set the colour should come from. For a View theme, textColor is expected from
            // View, but highlightColor from Selection.
            const int source = role.selection ? int(OrvColorScheme::Selection) : set;
            QColor expected;
            if (group == PlatformTheme::Disabled)
                expected = schemeColor(role.selection ? disabledSelection : disabledSet, role.kind, role.role);
            else // Highlights keep their active colours in an inactive window.
                expected = uniqueColor(source, role.kind, role.role, group == PlatformTheme::Inactive && !role.selection);
            // Names the property in the message, as one row goes through all the roles. In an
            // inactive View theme textColor should be (20, 5, 200), while highlightColor keeps the
            // blue of 40: (110, 85, 40).
            QVERIFY2(color(t, role.property) == expected,
                     qPrintable(QStringLiteral("%1: %2, expected %3")
                                    .arg(role.property, color(t, role.property).name(), expected.name())));
        }
    }

    // Two exact greys as the alternate background of the Button set are replaced by a tint. A
    // colour one step away, or the same grey in another set, has to stay as the scheme has it.
    void buttonRule_data()
    {
        QTest::addColumn<int>("set");
        QTest::addColumn<QString>("alternate");
        QTest::addColumn<bool>("tinted");
        QTest::newRow("dark grey") << int(PlatformTheme::Button) << "#4d4d4d" << true;
        QTest::newRow("light grey") << int(PlatformTheme::Button) << "#bdc3c7" << true;
        QTest::newRow("one step off") << int(PlatformTheme::Button) << "#4e4d4d" << false;
        QTest::newRow("other colour") << int(PlatformTheme::Button) << "#c9d9f2" << false;
        QTest::newRow("not a button") << int(PlatformTheme::Window) << "#4d4d4d" << false;
    }

    void buttonRule()
    {
        QFETCH(int, set);
        QFETCH(QString, alternate);
        QFETCH(bool, tinted);
        const QByteArray stock = "[Common]\nAlternateBackground=" + alternate.toLatin1()
            + "\nBackground=#eff0f1\n[Selection]\nBackground=#3daee9\n";
        // Each row overwrites the same Stock file, and the palette change makes the new content
        // count.
        useScheme(QStringLiteral("Stock"), stock);
        QObject object;
        PlatformTheme *t = theme(&object, set);
        // The tint mixes the normal background with the selection's background at 0.4; the grey
        // itself has no part in the result.
        const QColor expected = tinted ? OrvColorUtils::tint(QColor("#eff0f1"), QColor("#3daee9"), 0.4) : QColor(alternate);
        QCOMPARE(t->alternateBackgroundColor(), expected);
        QCOMPARE(t->backgroundColor(), QColor("#eff0f1"));
    }

    // Follows one item through disabled, enabled, hidden and shown again. The window is made
    // active first, as the active colours are expected for the enabled item.
    void itemState()
    {
        QQuickWindow window;
        auto item = new QQuickItem(window.contentItem());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(&window));

        PlatformTheme *t = theme(item);
        QCOMPARE(t->textColor(), uniqueColor(OrvColorScheme::Window, Foreground, 0, false));

        item->setEnabled(false);
        // Read anew here instead of computed, because the disabled colours derive from the
        // scheme's [Disabled] section.
        const OrvColorScheme disabled(QPalette::Disabled, OrvColorScheme::Window);
        QCOMPARE(t->textColor(), disabled.foreground().color());
        QCOMPARE(t->backgroundColor(), disabled.background().color());
        item->setEnabled(true);
        QCOMPARE(t->textColor(), uniqueColor(OrvColorScheme::Window, Foreground, 0, false));

        // An invisible item keeps its colours, and catches up when it shows.
        item->setVisible(false);
        // The hidden item misses this change: the next line still expects the colour of Unique,
        // and showing the item brings the one of TamselDark.
        useScheme(QStringLiteral("TamselDark"));
        QCOMPARE(t->textColor(), uniqueColor(OrvColorScheme::Window, Foreground, 0, false));
        item->setVisible(true);
        QCOMPARE(t->textColor(), OrvColorScheme(QPalette::Active, OrvColorScheme::Window).foreground().color());
    }

    void invisibleFromTheStart()
    {
        // The root stands in no window, so becoming visible is the one thing that can bring the
        // colours here.
        QQuickItem root;
        auto item = new QQuickItem(&root);
        item->setParentItem(&root);
        item->setVisible(false);
        PlatformTheme *t = theme(item, PlatformTheme::View);
        // The framework's initial colours until the item first shows.
        QCOMPARE(t->textColor(), QColor(Qt::black));
        // Black and white occur nowhere in the generated scheme, so these values cannot have come
        // from it.
        QCOMPARE(t->backgroundColor(), QColor(Qt::white));
        item->setVisible(true);
        QCOMPARE(t->backgroundColor(), uniqueColor(OrvColorScheme::View, Background, 0, false));
    }

    // Moves activation to a second window and back, with three themes in the first: a plain one,
    // one of the Selection set and one on a disabled item.
    void inactiveWindow()
    {
        QQuickWindow first;
        QQuickWindow second;
        auto item = new QQuickItem(first.contentItem());
        auto selected = new QQuickItem(first.contentItem());
        auto off = new QQuickItem(first.contentItem());
        first.show();
        second.show();
        QVERIFY(QTest::qWaitForWindowExposed(&first));
        QVERIFY(QTest::qWaitForWindowExposed(&second));
        first.requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(&first));

        PlatformTheme *window = theme(item);
        PlatformTheme *selection = theme(selected, PlatformTheme::Selection);
        PlatformTheme *disabled = theme(off);
        // Disabled while its window is active, so the later check covers an item that is already
        // disabled when the window loses activation.
        off->setEnabled(false);
        QCOMPARE(window->textColor(), uniqueColor(OrvColorScheme::Window, Foreground, 0, false));

        second.requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(&second));
        // The second window being active does not mean that the first has handled its loss yet, so
        // this waits for it.
        QTRY_VERIFY(!first.isActive());
        QCOMPARE(window->textColor(), uniqueColor(OrvColorScheme::Window, Foreground, 0, true));
        QCOMPARE(window->backgroundColor(), uniqueColor(OrvColorScheme::Window, Background, 0, true));
        // The highlight comes from the Selection set and keeps its active colour, although the
        // theme's own text and background have changed.
        QCOMPARE(window->highlightColor(), uniqueColor(OrvColorScheme::Selection, Background, 0, false));
        // The selection set: its text and background inactive, its highlight active.
        QCOMPARE(selection->textColor(), uniqueColor(OrvColorScheme::Selection, Foreground, 0, true));
        QCOMPARE(selection->backgroundColor(), uniqueColor(OrvColorScheme::Selection, Background, 0, true));
        QCOMPARE(selection->highlightColor(), uniqueColor(OrvColorScheme::Selection, Background, 0, false));
        QCOMPARE(selection->highlightedTextColor(), uniqueColor(OrvColorScheme::Selection, Foreground, 0, false));
        // Disabled wins over inactive.
        QCOMPARE(disabled->textColor(), OrvColorScheme(QPalette::Disabled, OrvColorScheme::Window).foreground().color());

        // Activation has to restore the active colours, not just leave the last ones in place.
        first.requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(&first));
        QCOMPARE(window->textColor(), uniqueColor(OrvColorScheme::Window, Foreground, 0, false));
    }

    void windowNotExposed()
    {
        // Inactive, but not on screen: the theme's own group.
        QQuickWindow hidden;
        auto item = new QQuickItem(hidden.contentItem());
        PlatformTheme *t = theme(item);
        // Checks the premise. An inactive window that is exposed would give the inactive colours,
        // as inactiveWindow() shows.
        QVERIFY(!hidden.isExposed() && !hidden.isActive());
        QCOMPARE(t->textColor(), uniqueColor(OrvColorScheme::Window, Foreground, 0, false));
    }

    void renderWindow()
    {
        // A window rendered into a host follows the host's activation.
        QWindow host;
        QWindow other;
        host.show();
        other.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        QVERIFY(QTest::qWaitForWindowExposed(&other));
        host.requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(&host));

        // Declared before the window that uses it, so it is destroyed after that window.
        HostRenderControl control(&host);
        // Never shown, so the change of colours below can come only from the host's activation.
        QQuickWindow offscreen(&control);
        auto item = new QQuickItem(offscreen.contentItem());
        PlatformTheme *t = theme(item);
        QCOMPARE(t->textColor(), uniqueColor(OrvColorScheme::Window, Foreground, 0, false));
        // Takes activation away from the host. The offscreen window itself does not change.
        other.requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        // Retries, as the host's deactivation arrives through the event loop.
        QTRY_COMPARE(t->textColor(), uniqueColor(OrvColorScheme::Window, Foreground, 0, true));
    }

    void renderWindowKnownOnceTheSceneGraphRuns()
    {
        // The host is known only once the scene graph of the rendered window runs: the
        // themes of its items then follow the host.
        QWindow host;
        QWindow other;
        host.show();
        other.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        QVERIFY(QTest::qWaitForWindowExposed(&other));
        // Keeps the host inactive, so that finding it later shows as a change from active to
        // inactive colours.
        other.requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(&other));

        // With a null host, renderWindow() returns null and the themes have just the offscreen
        // window to go by.
        HostRenderControl control(nullptr);
        QQuickWindow offscreen(&control);
        auto first = new QQuickItem(offscreen.contentItem());
        // A second item in the same window shows that the news of the host reaches each theme
        // there, not just the first.
        auto second = new QQuickItem(offscreen.contentItem());
        PlatformTheme *firstTheme = theme(first);
        PlatformTheme *secondTheme = theme(second);
        // Tracking the unexposed offscreen window: the theme's own group.
        QCOMPARE(firstTheme->textColor(), uniqueColor(OrvColorScheme::Window, Foreground, 0, false));

        control.setHost(&host);
        // Emitted by hand, since no scene graph is started here. The host must be set before this,
        // because this is when the themes ask for it.
        Q_EMIT offscreen.sceneGraphInitialized();
        QTRY_COMPARE(firstTheme->textColor(), uniqueColor(OrvColorScheme::Window, Foreground, 0, true));
        // Compared without a retry: once the first theme has changed, the second is expected to
        // have changed as well.
        QCOMPARE(secondTheme->textColor(), uniqueColor(OrvColorScheme::Window, Foreground, 0, true));

        // And from then on its activation.
        host.requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(&host));
        QTRY_COMPARE(firstTheme->textColor(), uniqueColor(OrvColorScheme::Window, Foreground, 0, false));
        QCOMPARE(secondTheme->textColor(), uniqueColor(OrvColorScheme::Window, Foreground, 0, false));
    }

    void oneNotificationPerSync()
    {
        QQuickWindow window;
        auto item = new QQuickItem(window.contentItem());
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(&window));

        // The order of the fields is signal begin, slot begin, signal end, slot end; just the
        // first is needed.
        QSignalSpyCallbackSet callbacks{countColorSignals, nullptr, nullptr, nullptr};
        s_colorNotifications = 0;
        qt_register_signal_spy_callbacks(&callbacks);
        // Calls the factory directly, because theme() would also set a colour set and could add
        // notifications of its own. A QSignalSpy could connect only after the constructor had
        // finished, too late for what this counts.
        PlatformTheme *t = m_factory->createPlatformTheme(item);
        // The hook is global and points to a local variable, so it is taken out before the first
        // comparison that could leave the function.
        qt_register_signal_spy_callbacks(nullptr);
        // Construction with a tracked window: the colours are set, and told, once.
        QCOMPARE(s_colorNotifications, 1);
        QCOMPARE(t->backgroundColor(), uniqueColor(OrvColorScheme::Window, Background, 0, false));

        // From here an ordinary spy is enough, as the theme exists.
        QSignalSpy spy(t, &PlatformTheme::colorsChanged);
        useScheme(QStringLiteral("TamselDark"));
        // The scheme change alters many colours, but they are to be announced together by one
        // signal.
        QCOMPARE(spy.count(), 1);
    }

    // Covers the cache of schemes, the object the event has to reach, and the order in which
    // themes are updated.
    void paletteChange()
    {
        QObject a, b, c;
        QList<PlatformTheme *> order;
        QList<PlatformTheme *> themes{theme(&a, PlatformTheme::View), theme(&b, PlatformTheme::Button),
                                      theme(&c, PlatformTheme::View)};
        // Connected after the themes are complete, so order records just what the later events
        // cause.
        for (PlatformTheme *t : themes)
            connect(t, &PlatformTheme::colorsChanged, this, [&order, t] { order.append(t); });

        // The cache: a theme of a set and group already asked for gets the schemes built before,
        // one of another pair builds its own from the files as they are now.
        QVERIFY(PlatformTest::writeFile(PlatformTest::configFile(QStringLiteral("orvikglobals")),
                                        "[General]\nColorScheme=TamselDark\n"));
        // The configuration now names TamselDark but no palette change has been sent. View was
        // asked for by the themes above and still gives Unique. Header has not been asked for
        // since init() emptied the cache, so it is read from the new file.
        QObject d, e;
        PlatformTheme *sameKey = theme(&d, PlatformTheme::View);
        PlatformTheme *newKey = theme(&e, PlatformTheme::Header);
        QCOMPARE(sameKey->backgroundColor(), uniqueColor(OrvColorScheme::View, Background, 0, false));
        QCOMPARE(newKey->backgroundColor(), OrvColorScheme(QPalette::Active, OrvColorScheme::Header).background().color());

        // The change reaches only through the application object.
        QObject other;
        // The same type of event sent to an ordinary object must leave the themes alone.
        QEvent elsewhere(QEvent::ApplicationPaletteChange);
        QCoreApplication::sendEvent(&other, &elsewhere);
        QVERIFY(order.isEmpty());

        // Sent directly instead of through useScheme(), as the configuration has been written
        // above.
        QEvent change(QEvent::ApplicationPaletteChange);
        QCoreApplication::sendEvent(qApp, &change);
        QCOMPARE(order, themes); // every theme once, in the order they were made
        const OrvColorScheme dark(QPalette::Active, OrvColorScheme::View);
        // A fixed value from TamselDark. Without it, the comparisons around it would also pass if
        // both sides had read the same wrong scheme.
        QCOMPARE(dark.background().color(), QColor("#1b1e21"));
        QCOMPARE(themes[0]->backgroundColor(), dark.background().color());
        // The theme that took its colours from the cache is updated as well.
        QCOMPARE(sameKey->backgroundColor(), dark.background().color());
        QCOMPARE(themes[1]->textColor(), OrvColorScheme(QPalette::Active, OrvColorScheme::Button).foreground().color());
    }

    void paletteChangeAfterRemovals()
    {
        // Themes come and go in any order; a palette change still reaches each live one
        // once, in the order they were made, and none that is gone.
        std::vector<std::unique_ptr<QObject>> objects;
        QList<PlatformTheme *> themes;
        for (int i = 0; i < 40; ++i) {
            objects.push_back(std::make_unique<QObject>());
            // Mixes two sets, odd numbers View and even ones Button, so themes with different
            // schemes alternate in the order of creation.
            themes.append(theme(objects.back().get(), i % 2 ? PlatformTheme::View : PlatformTheme::Button));
        }
        // From the back and every other one, then most of the rest: the list is squeezed.
        for (int i = 39; i >= 0; i -= 2)
            objects[size_t(i)].reset();
        // The first loop removes the 20 odd numbers and this one the 18 even numbers from 2 to 36,
        // which leaves 0 and 38. From here on the other entries of themes point to destroyed
        // objects and must not be used.
        for (int i = 2; i < 38; i += 2)
            objects[size_t(i)].reset();
        QList<PlatformTheme *> expected{themes[0], themes[38]};
        // Made after the removals: it comes last.
        QObject late;
        // If the plug-in put a new theme into a freed place near the front, the order compared
        // below would differ.
        PlatformTheme *lateTheme = theme(&late, PlatformTheme::View);
        expected.append(lateTheme);

        QList<PlatformTheme *> order;
        for (PlatformTheme *t : std::as_const(expected))
            connect(t, &PlatformTheme::colorsChanged, this, [&order, t] { order.append(t); });
        useScheme(QStringLiteral("TamselDark"));
        QCOMPARE(order, expected);

        // A theme whose update destroys others that come after it: they are skipped.
        order.clear();
        // Connected after the slot that records the order, and slots run in the order of
        // connection. So theme 0 is recorded first and then destroys theme 38, whose turn would
        // have come next.
        connect(themes[0], &PlatformTheme::colorsChanged, this, [&objects] { objects[38].reset(); });
        useScheme(QStringLiteral("Unique"));
        // Theme 38 is missing, and the late theme after it is still reached.
        QCOMPARE(order, (QList<PlatformTheme *>{themes[0], lateTheme}));
    }

    // Checks three themes against the application and system fonts: when first asked, after the
    // application font changes, and after the font database changes.
    void fonts()
    {
        QObject a, b, c;
        PlatformTheme *first = theme(&a);
        PlatformTheme *second = theme(&b);
        // Not asked for its fonts until after the changes below.
        PlatformTheme *third = theme(&c);
        QCOMPARE(first->defaultFont(), QGuiApplication::font());
        QCOMPARE(first->smallFont(), QFontDatabase::systemFont(QFontDatabase::SmallestReadableFont));
        QCOMPARE(first->fixedWidthFont(), QFontDatabase::systemFont(QFontDatabase::FixedFont));

        // The application font is shared by the whole process, so it is kept here and put back
        // below.
        const QFont old = QGuiApplication::font();
        QFont bigger = old;
        bigger.setPixelSize(23);
        QGuiApplication::setFont(bigger);
        QCOMPARE(first->defaultFont(), QGuiApplication::font());
        // The second theme is first asked after the change and must give the new font, not the one
        // from the time it was made.
        QCOMPARE(second->defaultFont().pixelSize(), 23);
        QGuiApplication::setFont(old);
        QCOMPARE(second->defaultFont(), old);

        // A change of the font database sets the fonts again.
        second->setDefaultFont(QFont(QStringLiteral("Nowhere"), 5));
        // Fonts that differ from the system's, so that the checks below can tell whether the fonts
        // were really set again.
        second->setFixedWidthFont(QFont(QStringLiteral("Nowhere"), 5));
        // Emits the application's signal by its name, without a real change to the fonts
        // installed. The receivers have run when the call returns.
        QMetaObject::invokeMethod(qApp, "fontDatabaseChanged");
        QCOMPARE(second->defaultFont(), QGuiApplication::font());
        QCOMPARE(second->fixedWidthFont(), QFontDatabase::systemFont(QFontDatabase::FixedFont));
        QCOMPARE(third->defaultFont(), QGuiApplication::font());
        // The first request for this font from the third theme, and it comes through the property
        // instead of the getter.
        QCOMPARE(third->property("smallFont").value<QFont>(), QFontDatabase::systemFont(QFontDatabase::SmallestReadableFont));
        QCOMPARE(third->property("fixedWidthFont").value<QFont>(), QFontDatabase::systemFont(QFontDatabase::FixedFont));
    }

    void icons()
    {
        QObject object;
        PlatformTheme *t = theme(&object);
        // Collects the colours of the fully opaque pixels at 32 by 32 and a scale of 1. Pixels at
        // smoothed edges are partly transparent and are left out, so a recoloured icon can be
        // compared with one exact colour.
        auto opaque = [](const QIcon &icon) {
            QList<QColor> colors;
            const QImage image = icon.pixmap(QSize(32, 32), 1.0).toImage().convertToFormat(QImage::Format_ARGB32);
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    if (image.pixelColor(x, y).alpha() == 255)
                        colors.append(image.pixelColor(x, y));
            return colors;
        };

        // From the framework's fallback icon theme.
        const QIcon plain = t->iconFromTheme(QStringLiteral("edit-copy"));
        QVERIFY(!plain.isNull());
        // An icon without opaque pixels would let the comparisons below pass without proving
        // anything.
        QVERIFY(!opaque(plain).isEmpty());
        // The plain icon holds no pure red, so red found below must come from recolouring.
        QVERIFY(!opaque(plain).contains(QColor(Qt::red)));

        const QList<QColor> red = opaque(t->iconFromTheme(QStringLiteral("edit-copy"), Qt::red));
        // all_of() is true for an empty list, so this has to be checked first.
        QVERIFY(!red.isEmpty());
        QVERIFY(std::all_of(red.cbegin(), red.cend(), [](const QColor &c) { return c == QColor(Qt::red); }));
        // Only Qt::transparent itself means "no colour"; a transparent red recolours, to nothing.
        QCOMPARE(opaque(t->iconFromTheme(QStringLiteral("edit-copy"), Qt::transparent)), opaque(plain));
        QVERIFY(opaque(t->iconFromTheme(QStringLiteral("edit-copy"), QColor(255, 0, 0, 0))).isEmpty());

        QVERIFY(t->iconFromTheme(QStringLiteral("no-such-icon-anywhere")).isNull());
        // Names that are really paths must not find a file, even though the icon itself exists;
        // the same goes for the resource path below.
        QVERIFY(t->iconFromTheme(QStringLiteral("../actions/edit-copy"), Qt::red).isNull());
        QVERIFY(t->iconFromTheme(QStringLiteral(":/icons/tapestra-fallback/actions/edit-copy.svg")).isNull());

        // The one-argument form through the meta-object.
        QIcon invoked;
        QVERIFY(QMetaObject::invokeMethod(t, "iconFromTheme", Q_RETURN_ARG(QIcon, invoked), Q_ARG(QString, QStringLiteral("edit-copy"))));
        QCOMPARE(opaque(invoked), opaque(plain));
    }
};

// Makes the GUI application object that the windows, fonts and palette events here depend on. The
// moc include below is needed because the test class with its Q_OBJECT stands in a .cpp file.
QTEST_MAIN(TestDesktopTheme)
#include "tst_desktoptheme.moc"
