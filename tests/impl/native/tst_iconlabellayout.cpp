#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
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

void flushDeferredDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
} // namespace

class tst_IconLabelLayout : public QObject
{
    Q_OBJECT

private Q_SLOTS:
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

private:
    std::unique_ptr<QQuickItem> create(const QString &properties, const QByteArray &qml = LayoutQml);

    QQmlEngine m_engine;
};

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
    const QSizeF available(88, 18);
    const QString center = u"Qt.AlignCenter"_s;
    QTest::newRow("beside") << 2 << false << 6.0 << 6.0 << center << 16 << true << row << QSizeF(73, 22) << available
                            << QRectF(19, 3, 17, 16) << QRectF(39.85, 2.4, 40.3, 17.2);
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
    QTest::newRow("beside, paddings wider than item") << 2 << false << 6.0 << 6.0 << center << 16 << true
                                                      << QSizeF(8, 3) << QSizeF(73, 22) << QSizeF(0, 0)
                                                      << QRectF(6, 2, 0, 0) << QRectF(6, 2, 0, 0);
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

    QQmlComponent setter(&m_engine);
    setter.setData("import QtQml\nQtObject { property var target\n"
                   "function apply() { target.icon.name = \"\"; target.icon.width = 32 } }",
                   QUrl(u"qrc:/setter.qml"_s));
    std::unique_ptr<QObject> helper(setter.create());
    QVERIFY(helper);
    helper->setProperty("target", QVariant::fromValue(layout.get()));
    QMetaObject::invokeMethod(helper.get(), "apply");
    // Without a name the URL is the source.
    QCOMPARE(icon->property("source").toString(), u"qrc:/copy.svg"_s);
    QCOMPARE(icon->implicitWidth(), 32.0);
    QCOMPARE(childNamed(layout.get(), u"iconItem"_s), icon);
}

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
    layout->setProperty("display", 0);
    QCOMPARE(hasIcon.count(), 1);
    QCOMPARE(hasLabel.count(), 1);
    QVERIFY(childNamed(layout.get(), u"iconItem"_s));
    // Removal is deferred; the layout lets go at once.
    QVERIFY(label);
    QCOMPARE(layout->implicitWidth(), 16.0);
    flushDeferredDeletes();
    QVERIFY(!label);
    QVERIFY(!childNamed(layout.get(), u"labelItem"_s));

    layout->setProperty("display", 2);
    QVERIFY(childNamed(layout.get(), u"iconItem"_s));
    QVERIFY(childNamed(layout.get(), u"labelItem"_s));
    QCOMPARE(layout->implicitWidth(), 16.0 + 41.0);
}

void tst_IconLabelLayout::iconSizeChangeKeepsHasIcon()
{
    auto layout = create(u"text: \"Label\""_s);
    QVERIFY(layout);
    QSignalSpy iconChanged(layout.get(), SIGNAL(iconChanged()));
    QSignalSpy hasIconChanged(layout.get(), SIGNAL(hasIconChanged()));

    QQmlComponent setter(&m_engine);
    setter.setData("import QtQml\nQtObject { property var target\n"
                   "function widen() { target.icon.width = 24 }\n"
                   "function name() { target.icon.name = \"go-home\" } }",
                   QUrl(u"qrc:/setter.qml"_s));
    std::unique_ptr<QObject> helper(setter.create());
    QVERIFY(helper);
    helper->setProperty("target", QVariant::fromValue(layout.get()));

    QMetaObject::invokeMethod(helper.get(), "widen");
    QCOMPARE(iconChanged.count(), 1);
    QCOMPARE(hasIconChanged.count(), 0);
    QVERIFY(!layout->property("hasIcon").toBool());
    QVERIFY(!childNamed(layout.get(), u"iconItem"_s));

    QMetaObject::invokeMethod(helper.get(), "name");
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
        QCOMPARE(bool(label), display != 0);

        QSignalSpy hasLabel(layout.get(), SIGNAL(hasLabelChanged()));
        layout->setProperty("text", QString());
        QVERIFY(!layout->property("hasLabel").toBool());
        QCOMPARE(hasLabel.count(), display != 0 ? 1 : 0);
        QCOMPARE(layout->baselineOffset(), 0.0);
        flushDeferredDeletes();
        QVERIFY(!label);

        const QRectF after = layout->property("labelRect").toRectF();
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
    QQmlComponent setter(&m_engine);
    setter.setData("import QtQml\nQtObject { property var target\n"
                   "function apply() { target.icon.name = \"go-home\" } }",
                   QUrl(u"qrc:/setter.qml"_s));
    std::unique_ptr<QObject> helper(setter.create());
    helper->setProperty("target", QVariant::fromValue(layout.get()));
    QMetaObject::invokeMethod(helper.get(), "apply");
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
    QVERIFY(layout->property("hasIcon").toBool());
    QVERIFY(!childNamed(layout.get(), u"iconItem"_s));
    QCOMPARE(layout->childItems().size(), 1);
    QCOMPARE(layout->implicitWidth(), 40.0);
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
    QCOMPARE(noComponents->implicitWidth(), 0.0);
}

QTEST_MAIN(tst_IconLabelLayout)

#include "tst_iconlabellayout.moc"
