#include <QIcon>
#include <QtCore/qglobal.h>

// Our own monochrome icons (resources under :/icons/tapestra-fallback, where
// Qt's icon loader looks) stand behind whatever icon theme the desktop has, so
// the names the style uses show on a machine without one. They inherit
// hicolor, the usual fallback; a fallback the application chose stays.
static void registerFallbackIconTheme()
{
    Q_INIT_RESOURCE(tapestrafallbackicons);
    const QString current = QIcon::fallbackThemeName();
    if (current.isEmpty() || current == QLatin1String("hicolor"))
        QIcon::setFallbackThemeName(QStringLiteral("tapestra-fallback"));
}
Q_CONSTRUCTOR_FUNCTION(registerFallbackIconTheme)
