/*
 * Tests how platform themes resolve their colour set, colour group, alternate background, fonts
 * and icons, and how changes travel to other themes. Many tests build a small tree of items or
 * plain objects, attach themes, change one place and check what the themes below now report and
 * how often they signal. Two helper subclasses look inside: one records the change events it gets,
 * the other notes font lookups. The application's palette and font are shared by all tests, so a
 * test that changes them puts them back. The units are checked at the end.
 */
#include <Tapestra/Platform/platformtheme.h>
#include <Tapestra/Platform/platformthemechangetracker.h>
#include <Tapestra/Platform/platformthemedata.h>
#include <Tapestra/Platform/platformthemeevents.h>
#include <Tapestra/Platform/units.h>

#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

#include <utility>
#include <vector>

using namespace Tapestra::Platform;

namespace {

// Passes true so that an object without a theme gets one. A further call for the same object gives
// the same theme, which lets the tests compare pointers with a fresh call. Because the first call
// creates, its place in a test decides which themes exist at that moment.
PlatformTheme *themeOf(QObject *object)
{
    return PlatformTheme::get(object, true);
}

// A platform theme that records what the framework tells it.
class RecordingTheme : public PlatformTheme
{
public:
    using PlatformTheme::PlatformTheme;

    QList<QEvent::Type> events;

    // The type is noted before the base class handles the event, and every event is passed on, so
    // recording does not change how the theme behaves. Other event types are left out, which lets
    // tests compare the whole list.
    bool event(QEvent *event) override
    {
        const auto type = event->type();
        if (type == PlatformThemeEvents::DataChangedEvent::type || type == PlatformThemeEvents::ColorSetChangedEvent::type
            || type == PlatformThemeEvents::ColorGroupChangedEvent::type)
            events.append(type);
        return PlatformTheme::event(event);
    }
};

// A platform theme whose system fonts come from a counting lookup.
class DeferringTheme : public PlatformTheme
{
public:
    explicit DeferringTheme(QObject *parent)
        : PlatformTheme(parent)
    {
        // Only hands over the function; no font is looked up here, which deferredSystemFonts
        // checks by finding the list empty after construction.
        deferSystemFonts(lookup);
    }

    using PlatformTheme::deferSystemFonts;
    using PlatformTheme::isSystemFontDeferred;

    static inline QList<QFontDatabase::SystemFont> lookups;

    static QFont lookup(QFontDatabase::SystemFont type)
    {
        lookups.append(type);
        // Different sizes, 11 for the fixed font and 7 otherwise, let a test tell which lookup
        // supplied a font.
        return QFont(QStringLiteral("Looked Up"), type == QFontDatabase::FixedFont ? 11 : 7);
    }
};

} // namespace

class tst_PlatformTheme : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // Without a plug-in the framework says so once, on the first theme.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("No platform plug-in for style \"Basic\""));
        // An expected message that never arrives fails the function, so this also checks that the
        // missing plug-in is reported. The probe is the first themed object, which is why the
        // message is due here.
        QObject probe;
        QVERIFY(themeOf(&probe));
        QTest::failOnWarning(QRegularExpression("No platform plug-in"));
    }

    void inheritsThroughItems()
    {
        QQuickItem root;
        auto middle = new QQuickItem(&root);
        auto leaf = new QQuickItem(middle);
        themeOf(&root)->setColorSet(PlatformTheme::View);

        // Inheriting (the default): the set of the nearest theme above.
        PlatformTheme *leafTheme = themeOf(leaf);
        QCOMPARE(leafTheme->colorSet(), PlatformTheme::View);
        QCOMPARE(leafTheme->parentTheme(), themeOf(&root));

        // A set of its own counts only with inherit false.
        leafTheme->setColorSet(PlatformTheme::Button);
        QCOMPARE(leafTheme->colorSet(), PlatformTheme::View);
        // The Button set stored while inheriting was not lost: switching inherit off is enough to
        // bring it out.
        leafTheme->setInherit(false);
        QCOMPARE(leafTheme->colorSet(), PlatformTheme::Button);

        // Changes reach inheriting descendants at once, and only those.
        QSignalSpy leafSpy(leafTheme, &PlatformTheme::colorSetChanged);
        PlatformTheme *middleTheme = themeOf(middle);
        themeOf(&root)->setColorSet(PlatformTheme::Header);
        QCOMPARE(middleTheme->colorSet(), PlatformTheme::Header);
        QCOMPARE(leafTheme->colorSet(), PlatformTheme::Button);
        QCOMPARE(leafSpy.count(), 0);

        // The basic theme's colours follow the set.
        QCOMPARE(middleTheme->backgroundColor(), QGuiApplication::palette().color(QPalette::Active, QPalette::Window));
        QCOMPARE(leafTheme->backgroundColor(), QGuiApplication::palette().color(QPalette::Active, QPalette::Button));
    }

    void lateAncestorResolvesAgain()
    {
        QQuickItem root;
        auto middle = new QQuickItem(&root);
        auto leaf = new QQuickItem(middle);
        auto object = new QObject(leaf); // a non-item below
        PlatformTheme *leafTheme = themeOf(leaf);
        PlatformTheme *objectTheme = themeOf(object);
        // There is no theme on middle or root yet, so the leaf stands alone with the Window
        // default, and the plain object finds the leaf through its QObject parent.
        QCOMPARE(leafTheme->parentTheme(), nullptr);
        QCOMPARE(leafTheme->colorSet(), PlatformTheme::Window);
        QCOMPARE(objectTheme->parentTheme(), leafTheme);

        // A theme made later further up takes over the themes below it.
        QSignalSpy spy(leafTheme, &PlatformTheme::colorSetChanged);
        PlatformTheme *middleTheme = themeOf(middle);
        middleTheme->setInherit(false);
        middleTheme->setColorSet(PlatformTheme::Selection);
        QCOMPARE(leafTheme->parentTheme(), middleTheme);
        QCOMPARE(leafTheme->colorSet(), PlatformTheme::Selection);
        QCOMPARE(objectTheme->colorSet(), PlatformTheme::Selection);
        // Only the step from Window to Selection counts. Making the middle theme and ending its
        // inheritance left the set at Window, so neither caused a signal.
        QCOMPARE(spy.count(), 1);

        // And one above that does not disturb the inner link.
        PlatformTheme *rootTheme = themeOf(&root);
        QCOMPARE(middleTheme->parentTheme(), rootTheme);
        QCOMPARE(leafTheme->parentTheme(), middleTheme);
    }

    void reparentingResolvesAgain()
    {
        QQuickItem a;
        QQuickItem b;
        themeOf(&a)->setColorSet(PlatformTheme::View);
        themeOf(&b)->setColorSet(PlatformTheme::Tooltip);

        // The themed item moves.
        auto leaf = new QQuickItem(&a);
        PlatformTheme *leafTheme = themeOf(leaf);
        QCOMPARE(leafTheme->colorSet(), PlatformTheme::View);
        // Only the visual parent changes here; the QObject parent is still a. The result therefore
        // shows that the visual parent takes precedence for an item.
        leaf->setParentItem(&b);
        QCOMPARE(leafTheme->colorSet(), PlatformTheme::Tooltip);
        QCOMPARE(leafTheme->parentTheme(), themeOf(&b));

        // An unthemed item between them moves, carrying the themed one along.
        auto holder = new QQuickItem(&a);
        auto inner = new QQuickItem(holder);
        // The holder has no theme, so this theme has to notice the move of an ancestor that is not
        // themed itself.
        PlatformTheme *innerTheme = themeOf(inner);
        QCOMPARE(innerTheme->colorSet(), PlatformTheme::View);
        holder->setParentItem(&b);
        QCOMPARE(innerTheme->colorSet(), PlatformTheme::Tooltip);

        // A non-item follows its QObject parent.
        auto object = new QObject(&a);
        PlatformTheme *objectTheme = themeOf(object);
        QCOMPARE(objectTheme->colorSet(), PlatformTheme::View);
        object->setParent(&b);
        QCOMPARE(objectTheme->colorSet(), PlatformTheme::Tooltip);

        // Taken out of every tree: its own set.
        leaf->setParentItem(nullptr);
        // An item without a visual parent falls back to its QObject parent, and that is still a.
        // Both links have to go before the leaf is without a parent theme.
        leaf->setParent(nullptr);
        QCOMPARE(leafTheme->parentTheme(), nullptr);
        QCOMPARE(leafTheme->colorSet(), PlatformTheme::Window);
        // Nothing owns the leaf any more, so the test has to free it.
        delete leaf;
    }

    void windowContentItemInheritsFromWindow()
    {
        QQuickWindow window;
        themeOf(&window)->setColorSet(PlatformTheme::Complementary);
        auto item = new QQuickItem(window.contentItem());
        // The content item has no theme yet, so the set is found by going on from it to the
        // window. The next check then adds a theme in between and expects it to hang below the
        // window's.
        QCOMPARE(themeOf(item)->colorSet(), PlatformTheme::Complementary);
        QCOMPARE(themeOf(window.contentItem())->parentTheme(), themeOf(&window));
    }

    void invalidColorSetIsTolerated()
    {
        QQuickItem root;
        auto child = new QQuickItem(&root);
        themeOf(&root)->setColorSet(PlatformTheme::View);
        PlatformTheme *theme = themeOf(child);
        theme->setInherit(false);
        // Neither -1 nor the 42 further down is a valid set. The root uses View rather than the
        // Window default, so the result shows which fallback was taken.
        theme->setColorSet(PlatformTheme::ColorSet(-1));
        // No set of its own: the parent's.
        QCOMPARE(theme->colorSet(), PlatformTheme::View);
        theme->setColorSet(PlatformTheme::ColorSet(42));
        QCOMPARE(theme->colorSet(), PlatformTheme::View);

        // And without a parent theme, the window set.
        QQuickItem lone;
        PlatformTheme *loneTheme = themeOf(&lone);
        loneTheme->setInherit(false);
        loneTheme->setColorSet(PlatformTheme::ColorSet(-1));
        QCOMPARE(loneTheme->colorSet(), PlatformTheme::Window);
        QVERIFY(loneTheme->backgroundColor().isValid());
    }

    void alternateBackgroundInheritsUnlessSet()
    {
        QQuickItem root;
        auto middle = new QQuickItem(&root);
        auto leaf = new QQuickItem(middle);
        PlatformTheme *leafTheme = themeOf(leaf);
        PlatformTheme *middleTheme = themeOf(middle);
        QCOMPARE(leafTheme->useAlternateBackgroundColor(), false);

        themeOf(&root)->setUseAlternateBackgroundColor(true);
        QCOMPARE(middleTheme->useAlternateBackgroundColor(), true);
        QCOMPARE(leafTheme->useAlternateBackgroundColor(), true);

        // An explicit false is a value of its own and hides the root's true from the leaf; the
        // reset below removes it, so that true comes through again.
        middleTheme->setUseAlternateBackgroundColor(false);
        QCOMPARE(leafTheme->useAlternateBackgroundColor(), false);
        middleTheme->resetUseAlternateBackgroundColor();
        QCOMPARE(leafTheme->useAlternateBackgroundColor(), true);
    }

    void disabledItemsGetTheDisabledGroup()
    {
        QQuickItem root;
        auto child = new QQuickItem(&root);
        auto object = new QObject(child);
        PlatformTheme *childTheme = themeOf(child);
        PlatformTheme *objectTheme = themeOf(object);
        QCOMPARE(childTheme->colorGroup(), PlatformTheme::Active);

        QSignalSpy colors(childTheme, &PlatformTheme::colorsChanged);
        // The root has no theme. Disabling it also disables the items below it, and the child's
        // theme has to react to that. The plain object has no enabled state and takes the group
        // from the theme above it.
        root.setEnabled(false);
        QCOMPARE(childTheme->colorGroup(), PlatformTheme::Disabled);
        QCOMPARE(objectTheme->colorGroup(), PlatformTheme::Disabled);
        const QPalette palette = QGuiApplication::palette();
        QCOMPARE(childTheme->textColor(), palette.color(QPalette::Disabled, QPalette::WindowText));
        QCOMPARE(childTheme->backgroundColor(), palette.color(QPalette::Disabled, QPalette::Window));
        QVERIFY(colors.count() >= 1);

        root.setEnabled(true);
        QCOMPARE(childTheme->colorGroup(), PlatformTheme::Active);
        QCOMPARE(childTheme->textColor(), palette.color(QPalette::Active, QPalette::WindowText));
    }

    void inactiveWindowGetsTheInactiveGroup()
    {
        QQuickWindow first;
        QQuickWindow second;
        auto item = new QQuickItem(first.contentItem());
        PlatformTheme *theme = themeOf(item);
        first.show();
        first.requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(&first));
        QCOMPARE(theme->colorGroup(), PlatformTheme::Active);

        second.show();
        second.requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(&second));
        // The loss of activation can reach the first window a little after the second is active,
        // so the check is retried while events are processed.
        QTRY_COMPARE(theme->colorGroup(), PlatformTheme::Inactive);

        // Disabled wins over inactive.
        item->setEnabled(false);
        QCOMPARE(theme->colorGroup(), PlatformTheme::Disabled);
    }

    void changeTrackerNotifiesOnce()
    {
        QObject owner;
        // Declared after its owner, so the theme is destroyed first and the owner does not try to
        // delete an object on the stack.
        RecordingTheme theme(&owner);
        QSignalSpy spy(&theme, &PlatformTheme::colorsChanged);

        // Twenty setters in a tracker: one notification, when it ends.
        {
            PlatformThemeChangeTracker tracker(&theme);
            {
                PlatformThemeChangeTracker nested(&theme);
                theme.setTextColor(Qt::red);
            }
            // The inner tracker has ended, yet the change to red stays held back: only the end of
            // the outermost one sends the signal.
            QCOMPARE(spy.count(), 0);
            theme.setDisabledTextColor(QColor(1, 0, 0));
            theme.setHighlightedTextColor(QColor(2, 0, 0));
            theme.setActiveTextColor(QColor(3, 0, 0));
            theme.setLinkColor(QColor(4, 0, 0));
            theme.setVisitedLinkColor(QColor(5, 0, 0));
            theme.setNegativeTextColor(QColor(6, 0, 0));
            theme.setNeutralTextColor(QColor(7, 0, 0));
            theme.setPositiveTextColor(QColor(8, 0, 0));
            theme.setHighlightColor(QColor(9, 0, 0));
            theme.setBackgroundColor(QColor(10, 0, 0));
            theme.setAlternateBackgroundColor(QColor(11, 0, 0));
            theme.setActiveBackgroundColor(QColor(12, 0, 0));
            theme.setLinkBackgroundColor(QColor(13, 0, 0));
            theme.setVisitedLinkBackgroundColor(QColor(14, 0, 0));
            theme.setNegativeBackgroundColor(QColor(15, 0, 0));
            theme.setNeutralBackgroundColor(QColor(16, 0, 0));
            theme.setPositiveBackgroundColor(QColor(17, 0, 0));
            theme.setHoverColor(QColor(18, 0, 0));
            theme.setFocusColor(QColor(19, 0, 0));
            QCOMPARE(spy.count(), 0);
        }
        QCOMPARE(spy.count(), 1);
        QCOMPARE(theme.backgroundColor(), QColor(10, 0, 0));
        QCOMPARE(theme.focusColor(), QColor(19, 0, 0));

        // Unchanged values tell nobody; outside a tracker each change tells at once.
        {
            PlatformThemeChangeTracker tracker(&theme);
            theme.setBackgroundColor(QColor(10, 0, 0));
        }
        QCOMPARE(spy.count(), 1);
        theme.setBackgroundColor(Qt::blue);
        theme.setFocusColor(Qt::blue);
        // One from the first tracker, none for the unchanged value, and one for each of the two
        // direct changes: 1 + 0 + 2 = 3.
        QCOMPARE(spy.count(), 3);

        // A tracker that outlives its theme is harmless.
        auto doomed = new RecordingTheme(&owner);
        // On the heap so that the theme can be deleted before its tracker; the end of the tracker
        // has to cope with a theme that no longer exists.
        auto tracker = new PlatformThemeChangeTracker(doomed);
        delete doomed;
        delete tracker;
    }

    void platformThemesAreToldOfChanges()
    {
        QQuickItem root;
        auto child = new QQuickItem(&root);
        themeOf(&root)->setColorSet(PlatformTheme::View);
        auto theme = new RecordingTheme(child);
        QCOMPARE(theme->colorSet(), PlatformTheme::View);
        // Drops whatever was recorded while the theme was being set up, so the exact comparison
        // below sees only the one change that follows.
        theme->events.clear();

        themeOf(&root)->setColorSet(PlatformTheme::Selection);
        QCOMPARE(theme->events, QList<QEvent::Type>{PlatformThemeEvents::ColorSetChangedEvent::type});
        theme->events.clear();

        child->setEnabled(false);
        QCOMPARE(theme->events, QList<QEvent::Type>{PlatformThemeEvents::ColorGroupChangedEvent::type});
        theme->events.clear();

        // Moving under another owner's set: new shared data (and here a new set).
        QQuickItem other;
        themeOf(&other)->setColorSet(PlatformTheme::Selection);
        child->setParentItem(&other);
        QVERIFY(theme->events.contains(PlatformThemeEvents::DataChangedEvent::type));
        // An inheriting theme uses the data of the theme it inherits from, so the owner is now the
        // new parent's theme and not this one.
        QCOMPARE(theme->data()->owner(), themeOf(&other));
        QCOMPARE(theme->data()->colorSet(), PlatformTheme::Selection);
    }

    void basicThemeFollowsThePalette()
    {
        QQuickItem item;
        PlatformTheme *theme = themeOf(&item);
        theme->setInherit(false);
        // The basic theme takes the View background from the palette's Base role, so changing Base
        // alone is enough to be seen.
        theme->setColorSet(PlatformTheme::View);
        const QPalette original = QGuiApplication::palette();
        QSignalSpy spy(theme, &PlatformTheme::colorsChanged);

        QPalette palette = original;
        palette.setColor(QPalette::Base, QColor(0x12, 0x34, 0x56));
        QGuiApplication::setPalette(palette);
        QCOMPARE(theme->backgroundColor(), QColor(0x12, 0x34, 0x56));
        QCOMPARE(spy.count(), 1);
        QGuiApplication::setPalette(original);
    }

    void deferredSystemFonts()
    {
        DeferringTheme::lookups.clear();
        QObject object;
        DeferringTheme theme(&object);
        QSignalSpy small(&theme, &PlatformTheme::smallFontChanged);
        QSignalSpy fixed(&theme, &PlatformTheme::fixedWidthFontChanged);
        QVERIFY(DeferringTheme::lookups.isEmpty());

        // Each font is looked up on its first read, once, and shown without a change.
        QCOMPARE(theme.smallFont(), QFont(QStringLiteral("Looked Up"), 7));
        // Reads the same font through the property system. The list below still has one entry, so
        // getter and property share one lookup.
        QCOMPARE(theme.property("smallFont").value<QFont>(), QFont(QStringLiteral("Looked Up"), 7));
        QCOMPARE(DeferringTheme::lookups, QList{QFontDatabase::SmallestReadableFont});
        QVERIFY(!theme.isSystemFontDeferred(QFontDatabase::SmallestReadableFont));
        QVERIFY(theme.isSystemFontDeferred(QFontDatabase::FixedFont));
        // Here the property is read first and the getter second, the reverse of the small font, so
        // either way in can trigger the lookup.
        QCOMPARE(theme.property("fixedWidthFont").value<QFont>(), QFont(QStringLiteral("Looked Up"), 11));
        QCOMPARE(theme.fixedWidthFont(), QFont(QStringLiteral("Looked Up"), 11));
        QCOMPARE(DeferringTheme::lookups, (QList{QFontDatabase::SmallestReadableFont, QFontDatabase::FixedFont}));
        // A change signal from inside a read would make bindings on the font run again, so the
        // first lookup must stay silent.
        QCOMPARE(small.count() + fixed.count(), 0);

        // A font set before it is read is never looked up.
        DeferringTheme other(&object);
        DeferringTheme::lookups.clear();
        const QFont set(QStringLiteral("Set"), 9);
        other.setFixedWidthFont(set);
        // Setting the font ends its deferral; otherwise the read that follows would replace the
        // chosen font with the looked-up one.
        QVERIFY(!other.isSystemFontDeferred(QFontDatabase::FixedFont));
        QCOMPARE(other.fixedWidthFont(), set);
        QVERIFY(DeferringTheme::lookups.isEmpty());

        // A null lookup leaves the fonts as they are.
        other.deferSystemFonts(nullptr);
        // The small font was still waiting for its first read. The null function cancels that, and
        // the theme keeps the font it had, the application's.
        QVERIFY(!other.isSystemFontDeferred(QFontDatabase::SmallestReadableFont));
        QCOMPARE(other.smallFont(), QGuiApplication::font());
        QVERIFY(DeferringTheme::lookups.isEmpty());
    }

    void basicThemeFonts()
    {
        // The theme without a plug-in: the system fonts, again after a font change.
        QObject object;
        PlatformTheme *theme = themeOf(&object);
        QCOMPARE(theme->smallFont(), QFontDatabase::systemFont(QFontDatabase::SmallestReadableFont));
        QObject unread;
        // No font of this theme is read before the change, so it covers a first read afterwards,
        // while the other theme has already read its small font.
        PlatformTheme *unreadTheme = themeOf(&unread);

        const QFont old = QGuiApplication::font();
        QFont bigger = old;
        bigger.setPixelSize(23);
        QGuiApplication::setFont(bigger);
        QCOMPARE(theme->defaultFont().pixelSize(), 23);
        QCOMPARE(unreadTheme->defaultFont().pixelSize(), 23);
        QCOMPARE(theme->smallFont(), QFontDatabase::systemFont(QFontDatabase::SmallestReadableFont));
        QCOMPARE(unreadTheme->smallFont(), QFontDatabase::systemFont(QFontDatabase::SmallestReadableFont));
        QCOMPARE(unreadTheme->fixedWidthFont(), QFontDatabase::systemFont(QFontDatabase::FixedFont));
        QGuiApplication::setFont(old);
        QCOMPARE(theme->defaultFont(), old);
    }

    void iconNamesThatLookLikePaths_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("absolute") << "/usr/share/icons/hicolor/index.theme";
        QTest::newRow("relative") << "../../etc/passwd";
        QTest::newRow("dot-dot") << "..";
        // The plain name edit-copy is found in fallbackIconThemeHasTheStyleIcons, so for this row
        // the form of the name is what makes the result null.
        QTest::newRow("subfolder") << "actions/edit-copy";
        QTest::newRow("backslash") << "actions\\edit-copy";
        QTest::newRow("scheme") << "file:///etc/passwd";
        QTest::newRow("resource") << ":/icons/tapestra-fallback/actions/edit-copy.svg";
        QTest::newRow("home") << "~/icon";
        QTest::newRow("empty") << "";
    }

    void iconNamesThatLookLikePaths()
    {
        QFETCH(QString, name);
        QObject owner;
        QVERIFY(themeOf(&owner)->iconFromTheme(name).isNull());
        QVERIFY(themeOf(&owner)->iconFromTheme(name, Qt::red).isNull());
    }

    void fallbackIconThemeHasTheStyleIcons()
    {
        QObject owner;
        for (const char *name : {"arrow-up", "arrow-down", "arrow-left", "arrow-right", "dialog-ok", "dialog-ok-apply",
                                 "dialog-cancel", "dialog-close", "document-open", "document-save", "document-save-all",
                                 "document-revert", "edit-copy", "edit-cut", "edit-paste", "edit-delete", "edit-undo",
                                 "help-contents", "view-refresh", "process-working-symbolic", "go-up", "go-down",
                                 "window-close"}) {
            const QIcon icon = themeOf(&owner)->iconFromTheme(QString::fromLatin1(name));
            QVERIFY2(!icon.isNull(), name);
            // Draws the icon at 16 by 16, because an icon that is not null can still fail to give
            // an image.
            const QImage image = icon.pixmap(QSize(16, 16)).toImage();
            QVERIFY2(!image.isNull(), name);
        }
        QVERIFY(themeOf(&owner)->iconFromTheme(QStringLiteral("no-such-icon-anywhere")).isNull());
    }

    void destructionInAnyOrder()
    {
        // A parent theme goes first: the children move up.
        auto root = new QQuickItem;
        auto middle = new QQuickItem(root);
        auto leaf = new QQuickItem(middle);
        themeOf(root)->setColorSet(PlatformTheme::View);
        PlatformTheme *middleTheme = themeOf(middle);
        middleTheme->setInherit(false);
        middleTheme->setColorSet(PlatformTheme::Header);
        PlatformTheme *leafTheme = themeOf(leaf);
        QCOMPARE(leafTheme->colorSet(), PlatformTheme::Header);
        // The leaf followed middle's Header. With that theme gone while its item lives on, the
        // leaf has to be linked to the root's theme and switch to View, and must not keep a
        // pointer to the deleted one.
        delete middleTheme;
        QCOMPARE(leafTheme->parentTheme(), themeOf(root));
        QCOMPARE(leafTheme->colorSet(), PlatformTheme::View);

        // Whole trees, items first or the root first.
        auto other = new QQuickItem;
        auto a = new QQuickItem(other);
        auto b = new QQuickItem(a);
        // The themes on the outermost and innermost items are made first, so the one on a has to
        // be put in between them afterwards.
        themeOf(other);
        themeOf(b);
        themeOf(a);
        // Only the visual parent becomes b; the QObject parent is still middle. Deleting other
        // therefore destroys a and b but leaves the leaf alive, without a visual parent.
        leaf->setParentItem(b); // under another tree, but owned by the first
        delete other;
        // Back under its QObject parent's tree.
        QCOMPARE(leafTheme->parentTheme(), themeOf(root));
        delete root;
    }

    void manyChildrenComeAndGo()
    {
        // Children of one theme leave in any order; the rest still follow it, and a child
        // whose notification destroys a sibling does not trip the others.
        QQuickItem root;
        PlatformTheme *rootTheme = themeOf(&root);
        rootTheme->setColorSet(PlatformTheme::View);
        std::vector<QQuickItem *> items;
        QList<PlatformTheme *> themes;
        for (int i = 0; i < 12; ++i) {
            items.push_back(new QQuickItem(&root));
            themes.append(themeOf(items.back()));
        }
        // Removes seven of the twelve, the last one out of sequence, and leaves 0, 4, 6, 8 and 10.
        // The exchange marks deleted items with null, but their entries in themes are not cleared
        // and must not be used.
        for (int i : {11, 9, 7, 5, 3, 1, 2})
            delete std::exchange(items[size_t(i)], nullptr);

        // Deletes item 4 from inside the signal of theme 0, while the change to Header is still
        // being passed on. The exchange leaves null, so the later change to Tooltip runs this
        // again without deleting twice.
        connect(themes[0], &PlatformTheme::colorSetChanged, this, [&items] { delete std::exchange(items[4], nullptr); });
        rootTheme->setColorSet(PlatformTheme::Header);
        for (int i : {0, 6, 8, 10})
            QCOMPARE(themes[i]->colorSet(), PlatformTheme::Header);
        QVERIFY(!items[4]);

        // A new child after all that joins in.
        auto late = new QQuickItem(&root);
        QCOMPARE(themeOf(late)->colorSet(), PlatformTheme::Header);
        rootTheme->setColorSet(PlatformTheme::Tooltip);
        QCOMPARE(themeOf(late)->colorSet(), PlatformTheme::Tooltip);
        QCOMPARE(themes[10]->colorSet(), PlatformTheme::Tooltip);
    }

    void secondThemeOfAnObject()
    {
        // A platform may make two themes for one object: the first is the one found, and
        // both follow the object.
        QQuickItem a;
        QQuickItem b;
        themeOf(&a)->setColorSet(PlatformTheme::View);
        themeOf(&b)->setColorSet(PlatformTheme::Tooltip);
        auto item = new QQuickItem(&a);
        auto first = new RecordingTheme(item);
        auto second = new RecordingTheme(item);
        // Both themes have the item as their parent, and the lookup returns the one made first.
        // Passing false asks for a theme that is already there.
        QCOMPARE(PlatformTheme::get(item, false), first);
        QCOMPARE(second->colorSet(), PlatformTheme::View);
        item->setParentItem(&b);
        QCOMPARE(first->colorSet(), PlatformTheme::Tooltip);
        QCOMPARE(second->colorSet(), PlatformTheme::Tooltip);

        // With the first gone the second is the object's theme, and still follows it.
        delete first;
        QCOMPARE(PlatformTheme::get(item, false), second);
        item->setParentItem(&a);
        QCOMPARE(second->colorSet(), PlatformTheme::View);
        // Deletes the second theme too, as it is a child of the item.
        delete item;
    }

    void units()
    {
        Units units;
        QVERIFY(units.gridUnit() > 0);
        // Medium spacing starts as the mean of small and large, rounded up. With the 4 and 8 set
        // below it is (4 + 8 + 1) / 2 = 6 in whole numbers, so it follows both setters.
        QCOMPARE(units.mediumSpacing(), (units.smallSpacing() + units.largeSpacing() + 1) / 2);
        QSignalSpy medium(&units, &Units::mediumSpacingChanged);
        QSignalSpy longDuration(&units, &Units::longDurationChanged);
        units.setSmallSpacing(4);
        units.setLargeSpacing(8);
        QCOMPARE(units.mediumSpacing(), 6);
        units.setLongDuration(200);
        units.setLongDuration(1);
        units.setLongDuration(1);
        QCOMPARE(units.longDuration(), 1);
        // One signal from three calls means that 200 was the value to begin with and that the
        // second 1 changed nothing; only the step from 200 to 1 was told.
        QCOMPARE(longDuration.count(), 1);
        // A negative duration is stored as 0.
        units.setShortDuration(-5);
        QCOMPARE(units.shortDuration(), 0);
        // Rounds down to a defined size: 21 falls short of 22 and gives 16, 22 is met exactly, and
        // 1000 ends at 128.
        QCOMPARE(units.iconSizes()->roundedIconSize(21), 16);
        QCOMPARE(units.iconSizes()->roundedIconSize(22), 22);
        QCOMPARE(units.iconSizes()->roundedIconSize(1000), 128);

        // One per engine.
        QObject engine;
        // A plain QObject can stand for the engine here. It becomes the parent of its units, so
        // they go away with it, and a second call finds the same ones.
        QCOMPARE(Units::forEngine(&engine), Units::forEngine(&engine));
        QCOMPARE(Units::forEngine(&engine)->parent(), &engine);
    }
};

QTEST_MAIN(tst_PlatformTheme)

#include "tst_platformtheme.moc"
