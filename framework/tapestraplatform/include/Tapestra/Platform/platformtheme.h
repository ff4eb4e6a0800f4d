#pragma once

#include <QColor>
#include <QFont>
#include <QFontDatabase>
#include <QIcon>
#include <QObject>
#include <QPalette>

#include <array>
#include <memory>

#include <Tapestra/Platform/tapestraplatform_export.h>

namespace Tapestra::Platform {

class PlatformThemePrivate;
class PlatformThemeData;
class PlatformThemeChangeTracker;

/*!
 * The theme of one object, attached in QML as Tapestra.Theme.
 *
 * A theme has a colour set and a colour group and shows the colours, fonts
 * and icons of that pair. With inherit true (the default) and a theme further
 * up the object's parents, the colour set is that theme's; the colour group
 * follows the object: Disabled for a disabled item, Inactive in an inactive,
 * exposed window, otherwise the inherited or own group.
 *
 * The colours and fonts are filled by whoever knows them: the platform
 * plug-in's subclass, or the framework's basic theme built from the
 * application palette.
 */
class TAPESTRAPLATFORM_EXPORT PlatformTheme : public QObject
{
    Q_OBJECT

    Q_PROPERTY(Tapestra::Platform::PlatformTheme::ColorSet colorSet READ colorSet WRITE setColorSet NOTIFY colorSetChanged FINAL)
    Q_PROPERTY(Tapestra::Platform::PlatformTheme::ColorGroup colorGroup READ colorGroup WRITE setColorGroup NOTIFY colorGroupChanged FINAL)
    Q_PROPERTY(bool inherit READ inherit WRITE setInherit NOTIFY inheritChanged FINAL)

    // Foreground
    Q_PROPERTY(QColor textColor READ textColor NOTIFY colorsChanged FINAL)
    Q_PROPERTY(QColor disabledTextColor READ disabledTextColor NOTIFY colorsChanged FINAL)
    Q_PROPERTY(QColor highlightedTextColor READ highlightedTextColor NOTIFY colorsChanged FINAL)
    Q_PROPERTY(QColor activeTextColor READ activeTextColor NOTIFY colorsChanged FINAL)
    Q_PROPERTY(QColor linkColor READ linkColor NOTIFY colorsChanged FINAL)
    Q_PROPERTY(QColor visitedLinkColor READ visitedLinkColor NOTIFY colorsChanged FINAL)
    Q_PROPERTY(QColor negativeTextColor READ negativeTextColor NOTIFY colorsChanged FINAL)
    Q_PROPERTY(QColor neutralTextColor READ neutralTextColor NOTIFY colorsChanged FINAL)
    Q_PROPERTY(QColor positiveTextColor READ positiveTextColor NOTIFY colorsChanged FINAL)

    // Background
    Q_PROPERTY(QColor backgroundColor READ backgroundColor NOTIFY colorsChanged FINAL)
    Q_PROPERTY(QColor alternateBackgroundColor READ alternateBackgroundColor NOTIFY colorsChanged FINAL)
    Q_PROPERTY(QColor highlightColor READ highlightColor NOTIFY colorsChanged FINAL)
    Q_PROPERTY(QColor activeBackgroundColor READ activeBackgroundColor NOTIFY colorsChanged FINAL)
    Q_PROPERTY(QColor linkBackgroundColor READ linkBackgroundColor NOTIFY colorsChanged FINAL)
    Q_PROPERTY(QColor visitedLinkBackgroundColor READ visitedLinkBackgroundColor NOTIFY colorsChanged FINAL)
    Q_PROPERTY(QColor negativeBackgroundColor READ negativeBackgroundColor NOTIFY colorsChanged FINAL)
    Q_PROPERTY(QColor neutralBackgroundColor READ neutralBackgroundColor NOTIFY colorsChanged FINAL)
    Q_PROPERTY(QColor positiveBackgroundColor READ positiveBackgroundColor NOTIFY colorsChanged FINAL)

    // Decoration
    Q_PROPERTY(QColor focusColor READ focusColor NOTIFY colorsChanged FINAL)
    Q_PROPERTY(QColor hoverColor READ hoverColor NOTIFY colorsChanged FINAL)

    Q_PROPERTY(QFont defaultFont READ defaultFont NOTIFY defaultFontChanged FINAL)
    Q_PROPERTY(QFont smallFont READ smallFont NOTIFY smallFontChanged FINAL)
    Q_PROPERTY(QFont fixedWidthFont READ fixedWidthFont NOTIFY fixedWidthFontChanged FINAL)

    /*! How far frames move from the background toward the text colour (0 to 1). */
    Q_PROPERTY(qreal frameContrast READ frameContrast NOTIFY frameContrastChanged FINAL)
    /*! Whether rows of views alternate their background; inherited unless set. */
    Q_PROPERTY(bool useAlternateBackgroundColor READ useAlternateBackgroundColor WRITE setUseAlternateBackgroundColor RESET resetUseAlternateBackgroundColor NOTIFY useAlternateBackgroundColorChanged FINAL)

    /*! A palette of the current colours, for controls that read one. */
    Q_PROPERTY(QPalette palette READ palette NOTIFY colorsChanged FINAL)
    Q_PROPERTY(bool supportsIconColoring READ supportsIconColoring NOTIFY supportsIconColoringChanged FINAL)

public:
    /*!
     * Numbered as the colour-scheme library numbers its sets. Any int is a
     * valid value (-1 is "no set of its own"), hence the fixed type.
     */
    enum ColorSet : int {
        View = 0,
        Window = 1,
        Button = 2,
        Selection = 3,
        Tooltip = 4,
        Complementary = 5,
        Header = 6,
        ColorSetCount = 7,
    };
    Q_ENUM(ColorSet)

    /*! Qt's palette colour groups. */
    enum ColorGroup : int {
        Disabled = QPalette::Disabled,
        Active = QPalette::Active,
        Inactive = QPalette::Inactive,
        Normal = QPalette::Normal,
    };
    Q_ENUM(ColorGroup)

    explicit PlatformTheme(QObject *parent = nullptr);
    ~PlatformTheme() override;

    /*! The colour set in effect: the own one, or the inherited one. */
    ColorSet colorSet() const;
    void setColorSet(ColorSet colorSet);

    /*! The colour group in effect for this object. */
    ColorGroup colorGroup() const;
    void setColorGroup(ColorGroup colorGroup);

    bool inherit() const;
    void setInherit(bool inherit);

    QColor textColor() const;
    QColor disabledTextColor() const;
    QColor highlightedTextColor() const;
    QColor activeTextColor() const;
    QColor linkColor() const;
    QColor visitedLinkColor() const;
    QColor negativeTextColor() const;
    QColor neutralTextColor() const;
    QColor positiveTextColor() const;
    QColor backgroundColor() const;
    QColor alternateBackgroundColor() const;
    QColor highlightColor() const;
    QColor activeBackgroundColor() const;
    QColor linkBackgroundColor() const;
    QColor visitedLinkBackgroundColor() const;
    QColor negativeBackgroundColor() const;
    QColor neutralBackgroundColor() const;
    QColor positiveBackgroundColor() const;
    QColor focusColor() const;
    QColor hoverColor() const;

    static constexpr int ColorCount = 20;
    /*! The twenty colours in the order of the setters below, textColor first, focusColor last. */
    using Colors = std::array<QColor, ColorCount>;

    /*!
     * Sets all twenty colours at once, as the setters below would one by one, with at
     * most one notification: for platform themes that share precomputed colours.
     */
    void setColors(const Colors &colors);

    // The twenty colour setters, in the order a platform theme fills them.
    void setTextColor(const QColor &color);
    void setDisabledTextColor(const QColor &color);
    void setHighlightedTextColor(const QColor &color);
    void setActiveTextColor(const QColor &color);
    void setLinkColor(const QColor &color);
    void setVisitedLinkColor(const QColor &color);
    void setNegativeTextColor(const QColor &color);
    void setNeutralTextColor(const QColor &color);
    void setPositiveTextColor(const QColor &color);
    void setHighlightColor(const QColor &color);
    void setBackgroundColor(const QColor &color);
    void setAlternateBackgroundColor(const QColor &color);
    void setActiveBackgroundColor(const QColor &color);
    void setLinkBackgroundColor(const QColor &color);
    void setVisitedLinkBackgroundColor(const QColor &color);
    void setNegativeBackgroundColor(const QColor &color);
    void setNeutralBackgroundColor(const QColor &color);
    void setPositiveBackgroundColor(const QColor &color);
    void setHoverColor(const QColor &color);
    void setFocusColor(const QColor &color);

    QFont defaultFont() const;
    void setDefaultFont(const QFont &font);
    QFont smallFont() const;
    void setSmallFont(const QFont &font);
    QFont fixedWidthFont() const;
    void setFixedWidthFont(const QFont &font);

    qreal frameContrast() const;
    void setFrameContrast(qreal contrast);

    bool useAlternateBackgroundColor() const;
    void setUseAlternateBackgroundColor(bool alternate);
    void resetUseAlternateBackgroundColor();

    QPalette palette() const;

    /*! True when iconFromTheme() recolours icons itself. */
    bool supportsIconColoring() const;
    void setSupportsIconColoring(bool supported);

    /*!
     * The icon named \a name of the icon theme, recoloured to \a customColor
     * when that is not Qt::transparent and the theme supports it. The base
     * looks the name up with QIcon::fromTheme; names that are paths or URLs
     * give a null icon.
     */
    Q_INVOKABLE virtual QIcon iconFromTheme(const QString &name, const QColor &customColor = Qt::transparent);

    /*! The theme that this one inherits from, if any. */
    PlatformTheme *parentTheme() const;

    /*! The data this theme shares with the themes that inherit from it. */
    std::shared_ptr<PlatformThemeData> data() const;

    /*!
     * The theme of \a object: the one that QML attaches, created (through
     * the platform plug-in when one is loaded) when \a create is true and
     * there is none yet.
     */
    static PlatformTheme *qmlAttachedProperties(QObject *object);
    static PlatformTheme *get(QObject *object, bool create = true);

    bool event(QEvent *event) override;

protected:
    /*!
     * How a platform theme looks its system fonts up: \a type is
     * QFontDatabase::SmallestReadableFont or QFontDatabase::FixedFont.
     */
    using SystemFontLookup = QFont (*)(QFontDatabase::SystemFont type);

    /*!
     * Leaves the small and the fixed-width font to \a lookup, asked the first time
     * each is read, for themes whose fonts come from a costly system lookup that most
     * themes are never asked for. Setting a font ends its deferral; so does a null
     * \a lookup, which leaves both as they are.
     */
    void deferSystemFonts(SystemFontLookup lookup);
    /*! True while \a type (small or fixed) has not been read or set since the deferral. */
    bool isSystemFontDeferred(QFontDatabase::SystemFont type) const;

Q_SIGNALS:
    void colorSetChanged(Tapestra::Platform::PlatformTheme::ColorSet colorSet);
    void colorGroupChanged(Tapestra::Platform::PlatformTheme::ColorGroup colorGroup);
    void inheritChanged(bool inherit);
    void colorsChanged();
    void defaultFontChanged(const QFont &font);
    void smallFontChanged(const QFont &font);
    void fixedWidthFontChanged(const QFont &font);
    void frameContrastChanged(qreal contrast);
    void useAlternateBackgroundColorChanged(bool alternate);
    void supportsIconColoringChanged(bool supported);
    void paletteChanged(const QPalette &palette);

private:
    friend class PlatformThemePrivate;
    friend class PlatformThemeChangeTracker;
    std::unique_ptr<PlatformThemePrivate> d;
};

} // namespace Tapestra::Platform
