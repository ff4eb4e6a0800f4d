/*
 * Checks how a Qt Quick item that places an icon and a label creates, sizes, positions and drops
 * those two parts. The tests build a layout from a QML template through create(), read its
 * properties and child items, and in many cases change it through setProperty() or a script and
 * compare again. Those concerned with frames first call showInWindow(), then waitForFrame() to let
 * a pending placement run. The layouts share one QML engine, so the context property with which
 * some tests count created items is set before create() and cleared once the layout is gone.
 */
#include <QPointer>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlPropertyMap>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace
{
// Stand-ins for the style's icon and text items: fixed implicit label size,
// the icon sized by what the layout pushes.
constexpr auto LayoutQml = R"(
import QtQuick
import org.orvik.tamsel.impl as Impl

Impl.IconLabelLayout {
    iconComponent: Item {
        property var source
        property color color
        property bool cache
        property bool firstLayoutCompleted
        Component.onCompleted: if (typeof made !== "undefined" && made) made.icons = made.icons + 1
    }
    labelComponent: Item {
        property string text
        property font font
        property color color
        property int horizontalAlignment
        property int verticalAlignment
        property bool firstLayoutCompleted
        implicitWidth: 40.3
        implicitHeight: 17.2
        baselineOffset: 13
        Component.onCompleted: if (typeof made !== "undefined" && made) made.labels = made.labels + 1
    }
    %1
}
)";

QQuickItem *childNamed(QQuickItem *layout, const QString &name)
{
    const auto children = layout->childItems();
    for (QQuickItem *child : children) {
        if (child->objectName() == name)
            return child;
    }
    return nullptr;
}

// An item dropped with deleteLater() stays alive until its deferred-delete event is delivered, and
// a test function does not return to the event loop by itself. The null receiver delivers these
// events for every object; as only this event type is sent, no frame runs on the way.
void flushDeferredDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
} // namespace

class tst_IconLabelLayout : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void layout_data();
    void layout();
    void pushesToItems();
    void alignmentIsCompleted();
    void displayChangeSignals();
    void displayCreatesAndRemovesItems();
    void iconSizeChangeKeepsHasIcon();
    void clearingTextRemovesLabel();
    void firstLayoutCompleted();
    void baselineFollowsLabel();
    void destructionDeletesItems();
    void unusableComponents();
    void itemsMadeForTheDisplayAtCompletion_data();
    void itemsMadeForTheDisplayAtCompletion();
    void displaySwitchAtRunTime_data();
    void displaySwitchAtRunTime();
    void layoutOncePerFrame_data();
    void layoutOncePerFrame();
    void readBeforeTheFrameInABinding();

private:
    // Ownership passes to the caller. The result is null when the QML does not load or its root is
    // not an item, so it has to be checked before use.
    std::unique_ptr<QQuickItem> create(const QString &properties, const QByteArray &qml = LayoutQml);
    // Shown, so that a change waits for the frame's polish.
    bool showInWindow(QQuickItem *layout);
    bool waitForFrame();
    // Runs a script with "target" the layout, as a QML binding or handler would write
    // to the icon's fields.
    bool runScript(QQuickItem *layout, const char *script);

    // A member, so that the window outlives the layout shown in it, which is a local of the test
    // function; the next showInWindow() replaces it.
    std::unique_ptr<QQuickWindow> m_window;

    // Shared by the layouts of all test functions, so a context property set on it stays visible
    // to later ones until it is cleared.
    QQmlEngine m_engine;
};

// Called before each test function and data row, since Qt Test forgets the pattern when a test
// function ends. The pattern matches any text, even an empty one, so the qWarning() in create()
// also fails the test and shows the QML errors.
void tst_IconLabelLayout::init()
{
    // The layout reports nothing; a binding loop among its readers would show here.
    QTest::failOnWarning(QRegularExpression(u".?"_s));
}

bool tst_IconLabelLayout::showInWindow(QQuickItem *layout)
{
    m_window = std::make_unique<QQuickWindow>();
    m_window->resize(200, 100);
    layout->setParentItem(m_window->contentItem());
    m_window->show();
    // The extra frame after exposure carries out a layout still due from creation, so that the
    // tests start with nothing pending and can count signals from zero.
    return QTest::qWaitForWindowExposed(m_window.get()) && waitForFrame();
}

// The spy exists before the update is asked for, so the swap cannot be missed. update() is needed
// because a window with nothing to redraw might render no frame, and the wait would then run out.
// Returns false after five seconds without a swap.
bool tst_IconLabelLayout::waitForFrame()
{
    QSignalSpy swapped(m_window.get(), &QQuickWindow::frameSwapped);
    m_window->update();
    return swapped.wait(5000);
}

// QObject::setProperty() does not resolve a dotted name such as icon.name, so writes to the icon's
// fields go through QML. The result tells only that the helper was created and run() was called,
// not what the script achieved; callers check that on the layout.
bool tst_IconLabelLayout::runScript(QQuickItem *layout, const char *script)
{
    QQmlComponent component(&m_engine);
    component.setData(QByteArray("import QtQml\nQtObject { property var target\nfunction run() { ") + script + " } }",
                      QUrl(u"qrc:/script.qml"_s));
    std::unique_ptr<QObject> helper(component.create());
    if (!helper)
        return false;
    helper->setProperty("target", QVariant::fromValue(layout));
    return QMetaObject::invokeMethod(helper.get(), "run");
}

// The template's %1 takes the properties, so callers fill in markers of their own before the call.
// The component may go at the end of the function, but the item depends on m_engine, which has to
// outlive it.
std::unique_ptr<QQuickItem> tst_IconLabelLayout::create(const QString &properties, const QByteArray &qml)
{
    QQmlComponent component(&m_engine);
    component.setData(QString::fromUtf8(qml).arg(properties).toUtf8(), QUrl(u"qrc:/tst_iconlabellayout.qml"_s));
    std::unique_ptr<QQuickItem> item(qobject_cast<QQuickItem *>(component.create()));
    if (!item)
        qWarning() << component.errors();
    // Items made before the display mode was set are on their way out.
    flushDeferredDeletes();
    return item;
}

// The expected values follow one pattern: take the paddings off the size, align icon, gap and
// label as one block in what is left, then place each part inside the block. Display 0 is icon
// only, 1 text only, 2 text beside the icon and 3 text under it.
void tst_IconLabelLayout::layout_data()
{
    QTest::addColumn<int>("display");
    QTest::addColumn<bool>("mirrored");
    QTest::addColumn<qreal>("leftPadding");
    QTest::addColumn<qreal>("rightPadding");
    QTest::addColumn<QString>("alignment");
    QTest::addColumn<int>("iconSize"); // -1: no icon
    QTest::addColumn<bool>("withText");
    QTest::addColumn<QSizeF>("size");
    QTest::addColumn<QSizeF>("implicitSize");
    QTest::addColumn<QSizeF>("availableSize");
    QTest::addColumn<QRectF>("iconRect");
    QTest::addColumn<QRectF>("labelRect");

    // Spacing 4, top and bottom padding 2 throughout. The label's implicit
    // size is 40.3 x 17.2 (41 x 18 once rounded up for the implicit size);
    // the icon rectangle is snapped outwards to whole pixels.
    const QSizeF row(100, 22);
    // 100 - 12 by 22 - 4. The rows with paddings 10 and 2 share it because their sum is also 12.
    const QSizeF available(88, 18);
    const QString center = u"Qt.AlignCenter"_s;
    // The block is 16 + 4 + 40.3 = 60.3 wide and centred in 88 from x = 6, so it starts at 6 +
    // 13.85 = 19.85. The icon spans 19.85 to 35.85 and snaps to 19 to 36, hence the width of 17;
    // the label follows unsnapped at 39.85. The implicit width is 6 + 16 + 4 + 41 + 6 = 73.
    QTest::newRow("beside") << 2 << false << 6.0 << 6.0 << center << 16 << true << row << QSizeF(73, 22) << available
                            << QRectF(19, 3, 17, 16) << QRectF(39.85, 2.4, 40.3, 17.2);
    // The block keeps its place at 19.85 but swaps its parts: the label comes first, the icon
    // starts at 19.85 + 40.3 + 4 = 64.15 and snaps to 64 to 81.
    QTest::newRow("beside, mirrored") << 2 << true << 6.0 << 6.0 << center << 16 << true << row << QSizeF(73, 22)
                                      << available << QRectF(64, 3, 17, 16) << QRectF(19.85, 2.4, 40.3, 17.2);
    // The leading padding is on the right when mirrored.
    QTest::newRow("beside, uneven padding") << 2 << false << 10.0 << 2.0 << center << 16 << true << row
                                            << QSizeF(73, 22) << available << QRectF(23, 3, 17, 16)
                                            << QRectF(43.85, 2.4, 40.3, 17.2);
    QTest::newRow("beside, uneven padding, mirrored") << 2 << true << 10.0 << 2.0 << center << 16 << true << row
                                                      << QSizeF(73, 22) << available << QRectF(60, 3, 17, 16)
                                                      << QRectF(15.85, 2.4, 40.3, 17.2);
    QTest::newRow("beside, left") << 2 << false << 6.0 << 6.0 << u"Qt.AlignLeft"_s << 16 << true << row
                                  << QSizeF(73, 22) << available << QRectF(6, 3, 16, 16)
                                  << QRectF(26, 2.4, 40.3, 17.2);
    // Left turns into right: the block ends at 100 - 6 = 94, which puts the icon at 78 and the
    // label at 78 - 4 - 40.3 = 33.7.
    QTest::newRow("beside, left, mirrored") << 2 << true << 6.0 << 6.0 << u"Qt.AlignLeft"_s << 16 << true << row
                                            << QSizeF(73, 22) << available << QRectF(78, 3, 16, 16)
                                            << QRectF(33.7, 2.4, 40.3, 17.2);
    // An icon without a size takes no gap, neither in the implicit size nor in the layout.
    QTest::newRow("beside, icon of no size") << 2 << false << 6.0 << 6.0 << center << 0 << true << row
                                             << QSizeF(53, 22) << available << QRectF(29, 11, 1, 0)
                                             << QRectF(29.85, 2.4, 40.3, 17.2);
    // Too narrow for icon and gap: the label gets a negative width, as computed.
    QTest::newRow("beside, too narrow") << 2 << false << 6.0 << 6.0 << center << 16 << true << QSizeF(30, 22)
                                        << QSizeF(73, 22) << QSizeF(18, 18) << QRectF(6, 3, 16, 16)
                                        << QRectF(26, 2.4, -2, 17.2);
    // 8 - 12 and 3 - 4 are negative, and the available size stops at zero instead. Both rectangles
    // then collapse into the corner given by the left and top padding.
    QTest::newRow("beside, paddings wider than item") << 2 << false << 6.0 << 6.0 << center << 16 << true
                                                      << QSizeF(8, 3) << QSizeF(73, 22) << QSizeF(0, 0)
                                                      << QRectF(6, 2, 0, 0) << QRectF(6, 2, 0, 0);
    // Stacked, the block is 16 + 4 + 17.2 = 37.2 high and starts at 2 + (56 - 37.2) / 2 = 11.4.
    // The icon's 11.4 to 27.4 snaps to 11 to 28, the label begins at 31.4, and each part is
    // centred horizontally by itself. The implicit width is that of the wider part plus paddings,
    // 41 + 12 = 53.
    QTest::newRow("under") << 3 << false << 6.0 << 6.0 << center << 16 << true << QSizeF(100, 60) << QSizeF(53, 42)
                           << QSizeF(88, 56) << QRectF(42, 11, 16, 17) << QRectF(29.85, 31.4, 40.3, 17.2);
    // Only one of the two: the combined rectangle is exactly that item's height.
    QTest::newRow("under, text only") << 3 << false << 6.0 << 6.0 << center << -1 << true << QSizeF(100, 60)
                                      << QSizeF(53, 22) << QSizeF(88, 56) << QRectF(50, 21, 0, 1)
                                      << QRectF(29.85, 21.4, 40.3, 17.2);
    QTest::newRow("under, icon only") << 3 << false << 6.0 << 6.0 << center << 16 << false << QSizeF(100, 60)
                                      << QSizeF(28, 20) << QSizeF(88, 56) << QRectF(42, 22, 16, 16)
                                      << QRectF(50, 38, 0, 0);
    // The unused rectangle keeps its initial value in the single-item modes.
    QTest::newRow("icon only") << 0 << false << 6.0 << 6.0 << center << 16 << true << row << QSizeF(28, 20)
                               << available << QRectF(42, 3, 16, 16) << QRectF();
    QTest::newRow("icon only, right, mirrored") << 0 << true << 10.0 << 2.0 << u"Qt.AlignRight"_s << 16 << true
                                                << row << QSizeF(28, 20) << available << QRectF(2, 3, 16, 16)
                                                << QRectF();
    QTest::newRow("text only") << 1 << false << 6.0 << 6.0 << center << 16 << true << row << QSizeF(53, 22)
                               << available << QRectF() << QRectF(29.85, 2.4, 40.3, 17.2);
    // Any other value lays out as text beside the icon, but asks only for the larger
    // of the two widths: 41 + 12, not 16 + 4 + 41 + 12.
    QTest::newRow("unknown display") << 7 << false << 6.0 << 6.0 << center << 16 << true << row << QSizeF(53, 22)
                                     << available << QRectF(19, 3, 17, 16) << QRectF(39.85, 2.4, 40.3, 17.2);
    QTest::newRow("negative display") << -1 << false << 6.0 << 6.0 << center << 16 << true << row << QSizeF(53, 22)
                                      << available << QRectF(19, 3, 17, 16) << QRectF(39.85, 2.4, 40.3, 17.2);
}

void tst_IconLabelLayout::layout()
{
    QFETCH(int, display);
    QFETCH(bool, mirrored);
    QFETCH(qreal, leftPadding);
    QFETCH(qreal, rightPadding);
    QFETCH(QString, alignment);
    QFETCH(int, iconSize);
    QFETCH(bool, withText);
    QFETCH(QSizeF, size);
    QFETCH(QSizeF, implicitSize);
    QFETCH(QSizeF, availableSize);
    QFETCH(QRectF, iconRect);
    QFETCH(QRectF, labelRect);

    // Through an int property: QML takes no plain number for an enumeration.
    QString properties = u"property int displayValue: %1; display: displayValue; mirrored: %2; leftPadding: %3; rightPadding: %4; alignment: %5;"
                         u"topPadding: 2; bottomPadding: 2; spacing: 4;"_s
                             .arg(display).arg(mirrored ? u"true"_s : u"false"_s).arg(leftPadding).arg(rightPadding).arg(alignment);
    // The name comes with the size because a size alone makes no icon. A size of 0 therefore still
    // means that an icon is present, unlike -1.
    if (iconSize >= 0)
        properties += u"icon.name: \"document-open\"; icon.width: %1; icon.height: %1;"_s.arg(iconSize);
    if (withText)
        properties += u"text: \"Label\";"_s;

    auto layout = create(properties);
    QVERIFY(layout);
    QCOMPARE(layout->implicitWidth(), implicitSize.width());
    QCOMPARE(layout->implicitHeight(), implicitSize.height());

    // Resizing after completion goes through the geometry change.
    layout->setSize(size);
    QCOMPARE(layout->property("availableWidth").toReal(), availableSize.width());
    QCOMPARE(layout->property("availableHeight").toReal(), availableSize.height());
    QCOMPARE(layout->property("iconRect").toRectF(), iconRect);
    QCOMPARE(layout->property("labelRect").toRectF(), labelRect);

    // The items themselves take the rectangles.
    if (QQuickItem *icon = childNamed(layout.get(), u"iconItem"_s)) {
        QCOMPARE(QRectF(icon->position(), icon->size()), iconRect);
    } else {
        // A missing item is right only when the row sets no icon or the mode is text only. Without
        // this branch, a lookup that finds nothing would skip the rectangle check unnoticed.
        QVERIFY(iconSize < 0 || display == 1);
    }
    if (QQuickItem *label = childNamed(layout.get(), u"labelItem"_s)) {
        QCOMPARE(label->position(), labelRect.topLeft());
        QCOMPARE(label->width(), labelRect.width());
        QCOMPARE(label->height(), labelRect.height());
    } else {
        QVERIFY(!withText || display == 0);
    }
}

void tst_IconLabelLayout::pushesToItems()
{
    auto layout = create(u"icon.name: \"edit-copy\"; icon.source: \"qrc:/copy.svg\"; icon.width: 22; icon.height: 24;"
                         u"icon.color: \"red\"; icon.cache: false; text: \"Copy\"; color: \"blue\";"
                         u"font.pixelSize: 19; alignment: Qt.AlignRight | Qt.AlignTop"_s);
    QVERIFY(layout);
    // Kept to compare with later lookups: changes must reach these same objects rather than
    // replace them.
    QQuickItem *icon = childNamed(layout.get(), u"iconItem"_s);
    QQuickItem *label = childNamed(layout.get(), u"labelItem"_s);
    QVERIFY(icon);
    QVERIFY(label);
    QVERIFY(layout->property("hasIcon").toBool());
    QVERIFY(layout->property("hasLabel").toBool());

    // The theme name wins over the URL.
    QCOMPARE(icon->property("source").toString(), u"edit-copy"_s);
    QCOMPARE(icon->implicitWidth(), 22.0);
    QCOMPARE(icon->implicitHeight(), 24.0);
    QCOMPARE(icon->property("color").value<QColor>(), QColor(Qt::red));
    QCOMPARE(icon->property("cache").toBool(), false);
    QCOMPARE(label->property("text").toString(), u"Copy"_s);
    QCOMPARE(label->property("color").value<QColor>(), QColor(Qt::blue));
    QCOMPARE(label->property("font").value<QFont>().pixelSize(), 19);
    // The one alignment value is split: its horizontal and vertical parts go to separate
    // properties of the label.
    QCOMPARE(label->property("horizontalAlignment").toInt(), int(Qt::AlignRight));
    QCOMPARE(label->property("verticalAlignment").toInt(), int(Qt::AlignTop));

    // Later changes reach the existing items.
    QSignalSpy colorSpy(layout.get(), SIGNAL(colorChanged()));
    layout->setProperty("color", QColor(Qt::green));
    QCOMPARE(label->property("color").value<QColor>(), QColor(Qt::green));
    layout->setProperty("color", QColor(Qt::green));
    QCOMPARE(colorSpy.count(), 1);
    layout->setProperty("text", u"Paste"_s);
    QCOMPARE(label->property("text").toString(), u"Paste"_s);
    QCOMPARE(childNamed(layout.get(), u"labelItem"_s), label);
    QFont font;
    font.setPixelSize(11);
    layout->setProperty("font", font);
    QCOMPARE(label->property("font").value<QFont>().pixelSize(), 11);

    QVERIFY(runScript(layout.get(), "target.icon.name = \"\"; target.icon.width = 32"));
    // Without a name the URL is the source.
    QCOMPARE(icon->property("source").toString(), u"qrc:/copy.svg"_s);
    QCOMPARE(icon->implicitWidth(), 32.0);
    QCOMPARE(childNamed(layout.get(), u"iconItem"_s), icon);
}

// An alignment that names only one direction is completed with centring in the other: AlignLeft is
// read back as AlignLeft | AlignVCenter, AlignBottom as AlignBottom | AlignHCenter.
void tst_IconLabelLayout::alignmentIsCompleted()
{
    auto layout = create(u"text: \"Label\""_s);
    QVERIFY(layout);
    QCOMPARE(layout->property("alignment").toInt(), int(Qt::AlignCenter));
    QSignalSpy spy(layout.get(), SIGNAL(alignmentChanged()));

    layout->setProperty("alignment", QVariant::fromValue(Qt::Alignment(Qt::AlignLeft)));
    QCOMPARE(layout->property("alignment").toInt(), int(Qt::AlignLeft | Qt::AlignVCenter));
    QCOMPARE(spy.count(), 1);
    QQuickItem *label = childNamed(layout.get(), u"labelItem"_s);
    QVERIFY(label);
    QCOMPARE(label->property("horizontalAlignment").toInt(), 0x01);
    QCOMPARE(label->property("verticalAlignment").toInt(), 0x80);

    // The same once completed: no change.
    layout->setProperty("alignment", QVariant::fromValue(Qt::Alignment(Qt::AlignLeft | Qt::AlignVCenter)));
    QCOMPARE(spy.count(), 1);
    layout->setProperty("alignment", QVariant::fromValue(Qt::Alignment(Qt::AlignBottom)));
    QCOMPARE(layout->property("alignment").toInt(), int(Qt::AlignBottom | Qt::AlignHCenter));
    QCOMPARE(spy.count(), 2);
}

// The signals per mode come for the mode left and the mode entered, and not for the others. Going
// from 0 to 1 touches iconOnly and textOnly; going from 1 to 3 touches textOnly, now at two, and
// textUnderIcon.
void tst_IconLabelLayout::displayChangeSignals()
{
    auto layout = create(u"display: Impl.IconLabelLayout.IconOnly"_s);
    QVERIFY(layout);
    QVERIFY(layout->property("iconOnly").toBool());

    QSignalSpy display(layout.get(), SIGNAL(displayChanged()));
    QSignalSpy iconOnly(layout.get(), SIGNAL(iconOnlyChanged()));
    QSignalSpy textOnly(layout.get(), SIGNAL(textOnlyChanged()));
    QSignalSpy beside(layout.get(), SIGNAL(textBesideIconChanged()));
    QSignalSpy under(layout.get(), SIGNAL(textUnderIconChanged()));

    layout->setProperty("display", 1);
    QCOMPARE(display.count(), 1);
    QCOMPARE(iconOnly.count(), 1);
    QCOMPARE(textOnly.count(), 1);
    QCOMPARE(beside.count(), 0);
    QCOMPARE(under.count(), 0);
    QVERIFY(!layout->property("iconOnly").toBool());
    QVERIFY(layout->property("textOnly").toBool());

    layout->setProperty("display", 1);
    QCOMPARE(display.count(), 1);

    layout->setProperty("display", 3);
    QCOMPARE(textOnly.count(), 2);
    QCOMPARE(under.count(), 1);
    QCOMPARE(beside.count(), 0);
    QCOMPARE(iconOnly.count(), 1);
    QVERIFY(layout->property("textUnderIcon").toBool());
}

void tst_IconLabelLayout::displayCreatesAndRemovesItems()
{
    auto layout = create(u"display: Impl.IconLabelLayout.TextOnly; icon.name: \"go-up\"; icon.width: 16;"
                         u"icon.height: 16; text: \"Up\""_s);
    QVERIFY(layout);
    // Text only: an icon is set, yet there is no icon and no icon item.
    QVERIFY(!layout->property("hasIcon").toBool());
    QVERIFY(!childNamed(layout.get(), u"iconItem"_s));
    QPointer<QQuickItem> label = childNamed(layout.get(), u"labelItem"_s);
    QVERIFY(label);

    QSignalSpy hasIcon(layout.get(), SIGNAL(hasIconChanged()));
    QSignalSpy hasLabel(layout.get(), SIGNAL(hasLabelChanged()));
    // Text only to icon only flips both flags at once, so each of the two signals comes exactly
    // once.
    layout->setProperty("display", 0);
    QCOMPARE(hasIcon.count(), 1);
    QCOMPARE(hasLabel.count(), 1);
    QVERIFY(childNamed(layout.get(), u"iconItem"_s));
    // Removal is deferred; the layout lets go at once.
    QVERIFY(label);
    // Checked before the deletion is delivered: the label still exists but no longer counts, so
    // the 16 of the icon alone remain.
    QCOMPARE(layout->implicitWidth(), 16.0);
    flushDeferredDeletes();
    QVERIFY(!label);
    QVERIFY(!childNamed(layout.get(), u"labelItem"_s));

    layout->setProperty("display", 2);
    QVERIFY(childNamed(layout.get(), u"iconItem"_s));
    QVERIFY(childNamed(layout.get(), u"labelItem"_s));
    QCOMPARE(layout->implicitWidth(), 16.0 + 41.0);
}

// A width alone changes the icon group, so iconChanged comes, but with neither name nor source
// there is nothing to show and hasIcon stays false. The width is remembered: once a name arrives,
// the item made for it is 24 wide.
void tst_IconLabelLayout::iconSizeChangeKeepsHasIcon()
{
    auto layout = create(u"text: \"Label\""_s);
    QVERIFY(layout);
    QSignalSpy iconChanged(layout.get(), SIGNAL(iconChanged()));
    QSignalSpy hasIconChanged(layout.get(), SIGNAL(hasIconChanged()));


    QVERIFY(runScript(layout.get(), "target.icon.width = 24"));
    QCOMPARE(iconChanged.count(), 1);
    QCOMPARE(hasIconChanged.count(), 0);
    QVERIFY(!layout->property("hasIcon").toBool());
    QVERIFY(!childNamed(layout.get(), u"iconItem"_s));

    QVERIFY(runScript(layout.get(), "target.icon.name = \"go-home\""));
    QCOMPARE(iconChanged.count(), 2);
    QCOMPARE(hasIconChanged.count(), 1);
    QQuickItem *icon = childNamed(layout.get(), u"iconItem"_s);
    QVERIFY(icon);
    QCOMPARE(icon->implicitWidth(), 24.0);
    QCOMPARE(layout->implicitWidth(), 24.0 + 41.0);
}

void tst_IconLabelLayout::clearingTextRemovesLabel()
{
    for (int display : {0, 1, 2, 3}) {
        auto layout = create(u"property int displayValue: %1; display: displayValue; icon.name: \"go-up\"; icon.width: 16; icon.height: 16; text: \"Up\";"
                             u"width: 100; height: 22; topPadding: 2; bottomPadding: 2;"
                             u"leftPadding: 6; rightPadding: 6"_s.arg(display));
        QVERIFY(layout);
        const QRectF before = layout->property("labelRect").toRectF();
        QPointer<QQuickItem> label = childNamed(layout.get(), u"labelItem"_s);
        // Icon only has no label to begin with, so clearing the text there changes no flag and
        // sends no signal.
        QCOMPARE(bool(label), display != 0);

        QSignalSpy hasLabel(layout.get(), SIGNAL(hasLabelChanged()));
        layout->setProperty("text", QString());
        QVERIFY(!layout->property("hasLabel").toBool());
        QCOMPARE(hasLabel.count(), display != 0 ? 1 : 0);
        QCOMPARE(layout->baselineOffset(), 0.0);
        flushDeferredDeletes();
        QVERIFY(!label);

        const QRectF after = layout->property("labelRect").toRectF();
        // In the modes for a single part the label rectangle stays as it was; the modes that
        // combine two parts compute it anew. Beside, the icon is centred at 42 to 58, so the empty
        // label sits at x = 58 and half height, 2 + 9 = 11. Under, it sits below the icon at y = 3
        // + 16 = 19, centred at x = 50.
        if (display == 0 || display == 1) {
            QCOMPARE(after, before);
        } else {
            // A zero-size rectangle at the label's edge of the icon alone.
            QCOMPARE(after, display == 2 ? QRectF(58, 11, 0, 0) : QRectF(50, 19, 0, 0));
        }
    }
}

void tst_IconLabelLayout::firstLayoutCompleted()
{
    auto layout = create(u"text: \"Label\""_s);
    QVERIFY(layout);
    QQuickItem *label = childNamed(layout.get(), u"labelItem"_s);
    QVERIFY(label);
    QCOMPARE(label->property("firstLayoutCompleted").toBool(), true);

    // An item created after the first layout is not told: it was not there.
    QVERIFY(runScript(layout.get(), "target.icon.name = \"go-home\""));
    QQuickItem *icon = childNamed(layout.get(), u"iconItem"_s);
    QVERIFY(icon);
    QCOMPARE(icon->property("firstLayoutCompleted").toBool(), false);
}

void tst_IconLabelLayout::baselineFollowsLabel()
{
    auto layout = create(u"icon.name: \"go-up\"; icon.width: 16; icon.height: 16; text: \"Up\"; spacing: 4;"
                         u"leftPadding: 6; rightPadding: 6; topPadding: 2; bottomPadding: 2"_s);
    QVERIFY(layout);
    layout->setSize(QSizeF(100, 22));
    // Label at y 2.4 with its own baseline at 13.
    QCOMPARE(layout->baselineOffset(), 15.4);
    // The two paddings still add up to 4 in the end, so the label keeps its centring offset of 0.4
    // and only moves with the top: 4 + 0.4 + 13 = 17.4.
    layout->setProperty("topPadding", 4);
    layout->setProperty("bottomPadding", 0);
    QCOMPARE(layout->baselineOffset(), 17.4);
}

void tst_IconLabelLayout::destructionDeletesItems()
{
    auto layout = create(u"icon.name: \"go-up\"; icon.width: 16; icon.height: 16; text: \"Up\""_s);
    QVERIFY(layout);
    QPointer<QQuickItem> icon = childNamed(layout.get(), u"iconItem"_s);
    QPointer<QQuickItem> label = childNamed(layout.get(), u"labelItem"_s);
    QVERIFY(icon);
    QVERIFY(label);
    // No flush follows: the items have to be gone as soon as the layout is, unlike those dropped
    // by a mode change, which wait for their deferred delete. The QPointers turn null when their
    // objects are destroyed.
    layout.reset();
    QVERIFY(!icon);
    QVERIFY(!label);
}

void tst_IconLabelLayout::unusableComponents()
{
    // A component whose object is not a scene item gives no item, and no failure.
    auto layout = create(u"icon.name: \"go-up\"; icon.width: 16; icon.height: 16; text: \"Up\";"
                         u"width: 100; height: 22"_s,
                         R"(
import QtQuick
import org.orvik.tamsel.impl as Impl

Impl.IconLabelLayout {
    iconComponent: QtObject {}
    labelComponent: Item {
        implicitWidth: 40
        implicitHeight: 18
    }
    %1
}
)");
    QVERIFY(layout);
    // The flag tells that an icon is set and the mode shows it, not that an item could be made for
    // it.
    QVERIFY(layout->property("hasIcon").toBool());
    QVERIFY(!childNamed(layout.get(), u"iconItem"_s));
    QCOMPARE(layout->childItems().size(), 1);
    QCOMPARE(layout->implicitWidth(), 40.0);
    // The unusable icon takes no room: 40 x 18 is centred in 100 x 22, at x = 30 and y = 2.
    QCOMPARE(layout->property("labelRect").toRectF(), QRectF(30, 2, 40, 18));

    // Without components there are no items, only the flags.
    auto noComponents = create(u"text: \"Up\""_s, R"(
import QtQuick
import org.orvik.tamsel.impl as Impl

Impl.IconLabelLayout {
    iconComponent: null
    labelComponent: null
    %1
}
)");
    QVERIFY(noComponents);
    QVERIFY(noComponents->property("hasLabel").toBool());
    QVERIFY(noComponents->childItems().isEmpty());
    // The implicit size comes from the items, so text without an item asks for no width.
    QCOMPARE(noComponents->implicitWidth(), 0.0);
}

namespace
{

// How many icon and label items the stand-ins made (a context property "made").
class MadeCount : public QQmlPropertyMap
{
public:
    MadeCount()
        : QQmlPropertyMap(this, nullptr)
    {
        insert(u"icons"_s, 0);
        insert(u"labels"_s, 0);
    }
};

// Ends with a semicolon so that rows can put a display setting before it or after it.
const auto BothParts = u"icon.name: \"go-up\"; icon.width: 16; icon.height: 16; text: \"Up\";"_s;
} // namespace

// An item is made only for what the display mode shows once the layout is complete,
// whatever order the properties arrive in: a text-only layout never makes its icon,
// an icon-only one never its label, not even to drop it; an empty icon or text makes
// none. Changes afterwards to what the mode hides make nothing either.
void tst_IconLabelLayout::itemsMadeForTheDisplayAtCompletion_data()
{
    QTest::addColumn<QString>("properties");
    QTest::addColumn<int>("iconsMade");
    QTest::addColumn<int>("labelsMade");

    const QString textOnly = u"display: Impl.IconLabelLayout.TextOnly;"_s;
    const QString iconOnly = u"display: Impl.IconLabelLayout.IconOnly;"_s;
    QTest::newRow("text only, display last") << BothParts + textOnly << 0 << 1;
    QTest::newRow("text only, display first") << textOnly + BothParts << 0 << 1;
    QTest::newRow("icon only, display last") << BothParts + iconOnly << 1 << 0;
    QTest::newRow("icon only, display first") << iconOnly + BothParts << 1 << 0;
    QTest::newRow("beside") << BothParts << 1 << 1;
    QTest::newRow("under") << BothParts + u"display: Impl.IconLabelLayout.TextUnderIcon"_s << 1 << 1;
    QTest::newRow("icon with a size only") << u"icon.width: 16; icon.height: 16; text: \"Up\""_s << 0 << 1;
    QTest::newRow("no text") << u"icon.name: \"go-up\"; icon.width: 16; icon.height: 16"_s << 1 << 0;
}

void tst_IconLabelLayout::itemsMadeForTheDisplayAtCompletion()
{
    QFETCH(QString, properties);
    QFETCH(int, iconsMade);
    QFETCH(int, labelsMade);

    MadeCount made;
    m_engine.rootContext()->setContextProperty(u"made"_s, &made);
    auto layout = create(properties);
    QVERIFY(layout);
    QCOMPARE(made.value(u"icons"_s).toInt(), iconsMade);
    QCOMPARE(made.value(u"labels"_s).toInt(), labelsMade);
    QCOMPARE(bool(childNamed(layout.get(), u"iconItem"_s)), iconsMade > 0);
    QCOMPARE(bool(childNamed(layout.get(), u"labelItem"_s)), labelsMade > 0);

    // What the mode hides stays unmade when it changes later.
    const int display = layout->property("display").toInt();
    QVERIFY(runScript(layout.get(), "target.icon.name = \"go-down\"; target.text = \"Down\""));
    if (display == 1)
        QCOMPARE(made.value(u"icons"_s).toInt(), 0);
    if (display == 0)
        QCOMPARE(made.value(u"labels"_s).toInt(), 0);

    layout.reset();
    m_engine.rootContext()->setContextProperty(u"made"_s, nullptr);
}

// Switching the mode of a shown layout makes and drops the items at once (the flags
// and the implicit size follow with them), and places them at the next frame.
void tst_IconLabelLayout::displaySwitchAtRunTime_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<bool>("iconItem");
    QTest::addColumn<bool>("labelItem");
    QTest::addColumn<qreal>("implicitWidth");

    // Icon 16 wide, label 41 once rounded up, spacing 4.
    QTest::newRow("beside to text only") << 2 << 1 << false << true << 41.0;
    QTest::newRow("beside to icon only") << 2 << 0 << true << false << 16.0;
    QTest::newRow("beside to under") << 2 << 3 << true << true << 41.0;
    // Beside each other the parts need 16 + 4 + 41 = 61; under each other only the wider one
    // counts, 41, as the spacing then adds to the height.
    QTest::newRow("text only to beside") << 1 << 2 << true << true << 61.0;
    QTest::newRow("text only to icon only") << 1 << 0 << true << false << 16.0;
    QTest::newRow("icon only to text only") << 0 << 1 << false << true << 41.0;
    QTest::newRow("icon only to under") << 0 << 3 << true << true << 41.0;
}

void tst_IconLabelLayout::displaySwitchAtRunTime()
{
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(bool, iconItem);
    QFETCH(bool, labelItem);
    QFETCH(qreal, implicitWidth);

    MadeCount made;
    m_engine.rootContext()->setContextProperty(u"made"_s, &made);
    auto layout = create(BothParts + u"property int displayValue: %1; display: displayValue; spacing: 4;"
                                     u"width: 100; height: 40"_s.arg(from));
    QVERIFY(layout);
    QVERIFY(showInWindow(layout.get()));
    // Taken before the switch. A part the old mode hides is null here, and one that the new mode
    // drops turns null after the flush, so only parts shown in both modes are compared below.
    QPointer<QQuickItem> icon = childNamed(layout.get(), u"iconItem"_s);
    QPointer<QQuickItem> label = childNamed(layout.get(), u"labelItem"_s);

    layout->setProperty("display", to);
    QCOMPARE(layout->property("hasIcon").toBool(), iconItem);
    QCOMPARE(layout->property("hasLabel").toBool(), labelItem);
    QCOMPARE(layout->implicitWidth(), implicitWidth);
    // Delivers the deletions without letting a frame run, so the rectangles further down are read
    // while the placement is still due.
    flushDeferredDeletes();
    QQuickItem *newIcon = childNamed(layout.get(), u"iconItem"_s);
    QQuickItem *newLabel = childNamed(layout.get(), u"labelItem"_s);
    QCOMPARE(bool(newIcon), iconItem);
    QCOMPARE(bool(newLabel), labelItem);
    // An item the new mode still shows is kept, not made again.
    if (icon && iconItem)
        QCOMPARE(newIcon, icon.data());
    if (label && labelItem)
        QCOMPARE(newLabel, label.data());
    // A part is made once, either with the old mode or on the switch, and kept from then on while
    // it is shown. For the rows given both counts come to 1: from icon only to text only, for
    // example, the icon dates from creation and the label from the switch.
    QCOMPARE(made.value(u"icons"_s).toInt(), (from != 1 || iconItem) ? 1 : 0);
    QCOMPARE(made.value(u"labels"_s).toInt(), (from != 0 || labelItem) ? 1 : 0);

    // Read before the frame, the rectangles are those the frame then gives the items.
    const QRectF iconRect = layout->property("iconRect").toRectF();
    const QRectF labelRect = layout->property("labelRect").toRectF();
    QVERIFY(waitForFrame());
    if (newIcon)
        QCOMPARE(QRectF(newIcon->position(), newIcon->size()), iconRect);
    if (newLabel)
        QCOMPARE(QRectF(newLabel->position(), newLabel->size()), labelRect);

    layout.reset();
    m_engine.rootContext()->setContextProperty(u"made"_s, nullptr);
}

// Several changes in one turn lay the items out once, at the frame; read before it,
// the implicit size and the rectangles already have their settled values, and
// reading them announces nothing.
void tst_IconLabelLayout::layoutOncePerFrame_data()
{
    QTest::addColumn<QVariantList>("changes"); // property name, value, ...
    QTest::addColumn<QSizeF>("implicitSize");
    QTest::addColumn<QRectF>("iconRect");
    QTest::addColumn<QRectF>("labelRect");

    // From 100 x 30 with no paddings and no spacing.
    const QVariantList padded{u"leftPadding"_s, 6, u"rightPadding"_s, 6, u"topPadding"_s, 2,
                              u"bottomPadding"_s, 2, u"spacing"_s, 4, u"height"_s, 22};
    // The numbers are those of the row "beside" in layout_data(): changing a shown layout must end
    // where creating it with the same values does.
    QTest::newRow("paddings and spacing") << padded << QSizeF(73, 22) << QRectF(19, 3, 17, 16)
                                          << QRectF(39.85, 2.4, 40.3, 17.2);
    QTest::newRow("and mirrored") << padded + QVariantList{u"mirrored"_s, true} << QSizeF(73, 22)
                                  << QRectF(64, 3, 17, 16) << QRectF(19.85, 2.4, 40.3, 17.2);
    QTest::newRow("and left, mirrored")
        << padded + QVariantList{u"alignment"_s, QVariant::fromValue(Qt::Alignment(Qt::AlignLeft)), u"mirrored"_s, true}
        << QSizeF(73, 22) << QRectF(78, 3, 16, 16) << QRectF(33.7, 2.4, 40.3, 17.2);
    // The size first, then the rest: each change alone would move the items.
    QTest::newRow("size first") << QVariantList{u"height"_s, 22, u"width"_s, 90} + padded + QVariantList{u"width"_s, 100}
                                << QSizeF(73, 22)
                                << QRectF(19, 3, 17, 16) << QRectF(39.85, 2.4, 40.3, 17.2);
}

void tst_IconLabelLayout::layoutOncePerFrame()
{
    QFETCH(QVariantList, changes);
    QFETCH(QSizeF, implicitSize);
    QFETCH(QRectF, iconRect);
    QFETCH(QRectF, labelRect);

    auto layout = create(BothParts + u"width: 100; height: 30"_s);
    QVERIFY(layout);
    QVERIFY(showInWindow(layout.get()));
    QQuickItem *icon = childNamed(layout.get(), u"iconItem"_s);
    QQuickItem *label = childNamed(layout.get(), u"labelItem"_s);
    QVERIFY(icon);
    QVERIFY(label);
    const QRectF labelBefore(label->position(), label->size());

    QSignalSpy iconRectChanged(layout.get(), SIGNAL(iconRectChanged()));
    QSignalSpy labelRectChanged(layout.get(), SIGNAL(labelRectChanged()));
    QSignalSpy baselineChanged(layout.get(), SIGNAL(baselineOffsetChanged(qreal)));
    // These spies count actual moves. Applied one by one, the paddings and the spacing would take
    // the label from 37.85 to 40.85, back to 37.85 and then to 39.85, three signals instead of
    // one.
    QSignalSpy labelMoved(label, SIGNAL(xChanged()));
    QSignalSpy iconMoved(icon, SIGNAL(xChanged()));
    // Names and values alternate. setProperty() returns false for a name the layout does not
    // declare, so a misspelt row fails here instead of passing unnoticed.
    for (qsizetype i = 0; i + 1 < changes.size(); i += 2)
        QVERIFY(layout->setProperty(changes.at(i).toString().toLatin1(), changes.at(i + 1)));

    // Nothing placed yet, but every reader sees where things go.
    QCOMPARE(QRectF(label->position(), label->size()), labelBefore);
    QCOMPARE(layout->implicitWidth(), implicitSize.width());
    QCOMPARE(layout->implicitHeight(), implicitSize.height());
    QCOMPARE(layout->property("iconRect").toRectF(), iconRect);
    QCOMPARE(layout->property("labelRect").toRectF(), labelRect);
    QCOMPARE(iconRectChanged.count(), 0);
    QCOMPARE(labelRectChanged.count(), 0);

    QVERIFY(waitForFrame());
    QCOMPARE(iconRectChanged.count(), 1);
    QCOMPARE(labelRectChanged.count(), 1);
    QCOMPARE(labelMoved.count(), 1);
    QCOMPARE(iconMoved.count(), 1);
    // The label's top goes from 6.4 to 2.4 in every row, so the baseline changes once, from 19.4
    // to 15.4.
    QCOMPARE(baselineChanged.count(), 1);
    QCOMPARE(QRectF(icon->position(), icon->size()), iconRect);
    QCOMPARE(QRectF(label->position(), label->size()), labelRect);
    QCOMPARE(layout->baselineOffset(), labelRect.y() + 13);
}

// A binding that reads the rectangles while a layout is due gets the settled values
// and no binding loop (the read does not announce a change to the binding reading).
void tst_IconLabelLayout::readBeforeTheFrameInABinding()
{
    // While hidden, the underline reads no rectangle in its bindings; showing it makes them read
    // at a moment the test decides. It is a child of the layout, so childNamed() finds it just
    // like the layout's own parts.
    auto layout = create(BothParts + u"width: 100; height: 22; spacing: 4;"
                                     u"Item { objectName: \"underline\"; visible: false;"
                                     u"  x: visible ? parent.labelRect.x : 0;"
                                     u"  width: visible ? parent.labelRect.width : 0;"
                                     u"  y: visible ? parent.labelRect.y + parent.labelRect.height - height : 0;"
                                     u"  height: 1 }"_s);
    QVERIFY(layout);
    QVERIFY(showInWindow(layout.get()));
    QQuickItem *underline = childNamed(layout.get(), u"underline"_s);
    QVERIFY(underline);

    for (qreal padding : {6.0, 20.0}) {
        layout->setProperty("leftPadding", padding);
        // Comes right after the padding change with no frame between, so the bindings read while a
        // layout is due. In the first round the block starts at 6 + (94 - 60.3) / 2 = 22.85, which
        // puts the label at 42.85.
        underline->setVisible(true);
        const QRectF rect = layout->property("labelRect").toRectF();
        QCOMPARE(underline->x(), rect.x());
        QCOMPARE(underline->width(), rect.width());
        QCOMPARE(underline->y() + underline->height(), rect.y() + rect.height());
        // Shown, it follows the frame's layout.
        layout->setProperty("rightPadding", padding);
        QVERIFY(waitForFrame());
        QCOMPARE(underline->x(), layout->property("labelRect").toRectF().x());
        // Hidden again, so that showing it in the next round makes the bindings read once more
        // before a frame.
        underline->setVisible(false);
    }
}

// Windows and fonts need a GUI application object, which QTEST_MAIN creates when Qt Gui is linked
// in. The .moc file after it is needed because the class with Q_OBJECT is declared in a source
// file and not in a header.
QTEST_MAIN(tst_IconLabelLayout)

#include "tst_iconlabellayout.moc"
