#include "platformtest.h"

#include <OrvColorUtils.h>

#include <Tapestra/Platform/platformtheme.h>

#include <QGuiApplication>

#include <memory>

using namespace Tapestra::Platform;

namespace {

const char *const SetNames[] = {"View", "Window", "Button", "Selection", "Tooltip", "Complementary", "Header"};
const char *const GroupNames[] = {"Active", "Disabled", "Inactive"};

// What the style draws a text on.
enum Fill {
    Background, // labels, buttons, tool tips, rows
    Alternate, // alternating rows, pressed and checked buttons, menu highlights
    Highlight, // highlighted and pressed delegates: the selection's colour
    CurrentItem, // the list highlight under the current item: the selection set's alternate
    Hover, // a hovered delegate: the hover colour at 0.3 over the background
};
const char *const FillNames[] = {"background", "alternate", "highlight", "current item", "hover"};

// Text on the fills of its own set in every set; on the selection's fills, where
// delegates show it, in views and windows.
struct Pair
{
    int set;
    Fill fill;
};

QList<Pair> pairs()
{
    QList<Pair> list;
    for (int set = 0; set < PlatformTheme::ColorSetCount; ++set) {
        list.append({set, Background});
        list.append({set, Alternate});
    }
    for (int set : {int(PlatformTheme::View), int(PlatformTheme::Window)}) {
        list.append({set, Highlight});
        list.append({set, CurrentItem});
        list.append({set, Hover});
    }
    return list;
}

} // namespace

class TestContrast : public QObject
{
    Q_OBJECT

private:
    PlatformPluginFactory *m_factory = nullptr;
    QObject m_owner;

    PlatformTheme *theme(int set, int group) { return PlatformTest::theme(m_factory, &m_owner, set, group); }

private Q_SLOTS:
    void initTestCase()
    {
        PlatformTest::clearLocations();
        m_factory = PlatformTest::factory();
        QVERIFY(m_factory);
    }

    // Enabled text at least 4.5:1 against what it stands on, disabled text at least 3:1.
    void textOnFills_data()
    {
        QTest::addColumn<QString>("scheme");
        QTest::addColumn<int>("group");
        QTest::addColumn<int>("set");
        QTest::addColumn<int>("fill");
        for (const char *scheme : {"TamselLight", "TamselDark"}) {
            for (int group : {PlatformTheme::Active, PlatformTheme::Inactive, PlatformTheme::Disabled}) {
                for (const Pair &pair : pairs()) {
                    // Nothing disabled shows a hover.
                    if (group == PlatformTheme::Disabled && pair.fill == Hover)
                        continue;
                    QTest::addRow("%s %s %s text on %s", scheme, GroupNames[group], SetNames[pair.set], FillNames[pair.fill])
                        << QString::fromLatin1(scheme) << group << pair.set << int(pair.fill);
                }
            }
        }
    }

    void textOnFills()
    {
        QFETCH(QString, scheme);
        QFETCH(int, group);
        QFETCH(int, set);
        QFETCH(int, fill);
        QVERIFY(PlatformTest::writeFile(PlatformTest::configFile(QStringLiteral("orvikglobals")),
                                        "[General]\nColorScheme=" + scheme.toLatin1() + "\n"));
        PlatformTest::paletteChange();

        const PlatformTheme *own = theme(set, group);
        const QColor text = own->textColor();
        QColor under;
        switch (Fill(fill)) {
        case Background:
            under = own->backgroundColor();
            break;
        case Alternate:
            under = own->alternateBackgroundColor();
            break;
        case Highlight:
            under = own->highlightColor();
            break;
        case CurrentItem:
            under = theme(PlatformTheme::Selection, group)->alternateBackgroundColor();
            break;
        case Hover: {
            const QColor hover = own->hoverColor();
            const QColor base = own->backgroundColor();
            under = QColor::fromRgbF(base.redF() + (hover.redF() - base.redF()) * 0.3f,
                                     base.greenF() + (hover.greenF() - base.greenF()) * 0.3f,
                                     base.blueF() + (hover.blueF() - base.blueF()) * 0.3f);
            break;
        }
        }
        const qreal needed = group == PlatformTheme::Disabled ? 3.0 : 4.5;
        const qreal ratio = OrvColorUtils::contrastRatio(text, under);
        QVERIFY2(ratio >= needed, qPrintable(QStringLiteral("%1 on %2: %3:1").arg(text.name(), under.name()).arg(ratio, 0, 'f', 2)));
    }
};

QTEST_MAIN(TestContrast)
#include "tst_contrast.moc"
