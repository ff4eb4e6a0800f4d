#pragma once

#include <OrvSharedConfig.h>

#include <QBrush>
#include <QColor>
#include <QExplicitlySharedDataPointer>
#include <QPalette>
#include <QStringList>

#if defined(PELMSCHEMES_LIBRARY)
#  define PELMSCHEMES_EXPORT Q_DECL_EXPORT
#else
#  define PELMSCHEMES_EXPORT Q_DECL_IMPORT
#endif

class OrvColorSchemePrivate;

// The colours of one colour set in one colour group of a colour scheme. Built from a
// scheme's configuration; without one, from the desktop's scheme (key "ColorScheme" of
// group "General" in "orvikglobals"). The file format is described in README.md.
class PELMSCHEMES_EXPORT OrvColorScheme
{
public:
    enum ColorSet {
        View = 0,
        Window = 1,
        Button = 2,
        Selection = 3,
        Tooltip = 4,
        Complementary = 5,
        Header = 6,
        NColorSets,
    };

    enum BackgroundRole {
        NormalBackground = 0,
        AlternateBackground = 1,
        ActiveBackground = 2,
        LinkBackground = 3,
        VisitedBackground = 4,
        NegativeBackground = 5,
        NeutralBackground = 6,
        PositiveBackground = 7,
        NBackgroundRoles,
    };

    enum ForegroundRole {
        NormalText = 0,
        InactiveText = 1,
        ActiveText = 2,
        LinkText = 3,
        VisitedText = 4,
        NegativeText = 5,
        NeutralText = 6,
        PositiveText = 7,
        NForegroundRoles,
    };

    enum DecorationRole {
        FocusColor = 0,
        HoverColor = 1,
        NDecorationRoles,
    };

    enum ShadeRole {
        LightShade = 0,
        MidlightShade = 1,
        MidShade = 2,
        DarkShade = 3,
        ShadowShade = 4,
        NShadeRoles,
    };

    // A set outside the range reads as View; a group other than Active, Inactive and
    // Disabled as Active.
    explicit OrvColorScheme(QPalette::ColorGroup group = QPalette::Active, ColorSet set = View,
                            const OrvSharedConfigPtr &config = OrvSharedConfigPtr());
    OrvColorScheme(const OrvColorScheme &other);
    OrvColorScheme &operator=(const OrvColorScheme &other);
    ~OrvColorScheme();

    bool operator==(const OrvColorScheme &other) const;
    bool operator!=(const OrvColorScheme &other) const { return !(*this == other); }

    QPalette::ColorGroup colorGroup() const;
    ColorSet colorSet() const;

    // Out-of-range roles give the normal role.
    QBrush background(BackgroundRole role = NormalBackground) const;
    QBrush foreground(ForegroundRole role = NormalText) const;
    QBrush decoration(DecorationRole role) const;
    // Shades of the set's normal background: lighter for Light and Midlight, darker for
    // Mid, Dark and Shadow.
    QColor shade(ShadeRole role) const;
    static QColor shade(const QColor &color, ShadeRole role);

    // The built-in schemes, shipped with the library: "TamselLight" (the default) and "TamselDark".
    static QStringList builtinSchemes();
    static QString defaultSchemeName();
    // The scheme the desktop selects, or the default.
    static QString desktopSchemeName();
    // The configuration of a scheme by name: a built-in one, or the file
    // color-schemes/<name>.colors of the data locations; the default scheme for any
    // name that is neither (or that is not a plain file name).
    static OrvSharedConfigPtr schemeConfig(const QString &name);

    // A palette of the scheme's colours for every group, e.g. for the application.
    static QPalette createApplicationPalette(const OrvSharedConfigPtr &config = OrvSharedConfigPtr());

private:
    QExplicitlySharedDataPointer<OrvColorSchemePrivate> d;
};
