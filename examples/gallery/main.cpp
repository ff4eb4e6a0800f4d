// The Tamsel gallery: every control of the style, one page per group.
//
// Runs from the build tree: it adds the build's QML modules and plug-ins to the search
// paths. With --screenshots DIR it renders each page to a PNG file in DIR offscreen and
// exits; the file name gives the page, scheme, tablet mode, scale and direction. A warning
// printed during such a run fails it: the run lists each with the page and mode it came in.

#include "gallery.h"

#include <QCommandLineParser>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHash>
#include <QImage>
#include <QMutex>
#include <QMutexLocker>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQuickStyle>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>
#include <cstring>
#include <memory>

namespace {

constexpr auto tamselStyle = "org.orvik.tamsel";

// The warnings of a screenshot run, each with what was being rendered when it came.
// Messages may come from the render thread, hence the lock.
struct WarningLog {
    QMutex mutex;
    QString context = QStringLiteral("start-up");
    QStringList entries;
    QtMessageHandler previous = nullptr;

    void setContext(const QString &what)
    {
        const QMutexLocker lock(&mutex);
        context = what;
    }
};
WarningLog s_warnings;

void recordWarning(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtWarningMsg || type == QtCriticalMsg || type == QtFatalMsg) {
        const QMutexLocker lock(&s_warnings.mutex);
        QString where;
        if (context.file && !message.contains(QLatin1StringView(context.file)))
            where = QStringLiteral(" [%1:%2]").arg(QString::fromUtf8(context.file)).arg(context.line);
        s_warnings.entries.append(s_warnings.context + QStringLiteral(": ") + message + where);
    }
    if (s_warnings.previous)
        s_warnings.previous(type, context, message);
}

bool hasArgument(int argc, char **argv, const char *name)
{
    const size_t n = std::strlen(name);
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], name, n) == 0 && (argv[i][n] == '\0' || argv[i][n] == '='))
            return true;
    }
    return false;
}

// The application object takes -style/--style for itself, so it is read before.
QString argumentValue(int argc, char **argv, const char *name)
{
    const size_t n = std::strlen(name);
    for (int i = 1; i < argc; ++i) {
        const char *arg = argv[i];
        if (arg[0] == '-' && arg[1] == '-')
            ++arg;   // -style and --style alike
        if (std::strncmp(arg, name + 1, n - 1) != 0)
            continue;
        if (arg[n - 1] == '=')
            return QString::fromLocal8Bit(arg + n);
        if (arg[n - 1] == '\0' && i + 1 < argc)
            return QString::fromLocal8Bit(argv[i + 1]);
    }
    return {};
}

QString userConfigDir()
{
    const QString xdg = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (!xdg.isEmpty())
        return xdg;
    return QDir::homePath() + QStringLiteral("/.config");
}

// Switching schemes writes the global configuration. So that the user's own is never
// touched, the gallery reads and writes a private copy for as long as it runs.
std::unique_ptr<QTemporaryDir> makePrivateConfig()
{
    auto dir = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/tamsel-gallery-XXXXXX"));
    if (!dir->isValid()) {
        std::fprintf(stderr, "tamsel-gallery: cannot create a private configuration folder; "
                             "using the user's own\n");
        return nullptr;
    }
    const QString from = userConfigDir();
    for (const char *name : {"orvikglobals", "corvanarc", "tamsel-galleryrc"}) {
        const QString source = from + u'/' + QLatin1StringView(name);
        if (QFileInfo(source).isFile())
            QFile::copy(source, dir->filePath(QLatin1StringView(name)));
    }
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(dir->path()));
    return dir;
}

QString schemeFileName(const QString &option)
{
    if (option == u"light")
        return Gallery::lightScheme();
    if (option == u"dark")
        return Gallery::darkScheme();
    return option;   // any other scheme the desktop has, by name
}

QString schemeSuffix(const QString &scheme)
{
    if (scheme == Gallery::lightScheme())
        return QStringLiteral("light");
    if (scheme == Gallery::darkScheme())
        return QStringLiteral("dark");
    return scheme.toLower();
}

// Lets the page load, its transitions run and at least `frames` frames reach the window.
void settle(QQuickWindow *window, int frames, int minimumMs)
{
    int swapped = 0;
    const auto connection = QObject::connect(window, &QQuickWindow::frameSwapped, window,
                                             [&swapped] { ++swapped; });
    QElapsedTimer clock;
    clock.start();
    QEventLoop loop;
    QTimer tick;
    tick.setInterval(16);
    QObject::connect(&tick, &QTimer::timeout, &loop, [&] {
        if ((swapped >= frames && clock.elapsed() >= minimumMs) || clock.elapsed() > 10000)
            loop.quit();
        else
            window->update();
    });
    tick.start();
    loop.exec();
    QObject::disconnect(connection);
}

// Once it has seen the configuration change, the framework announces the new scheme with
// a palette change; false when none came in time.
bool waitForPaletteChange(int timeoutMs)
{
    struct Filter : QObject {
        QEventLoop loop;
        bool seen = false;
        bool eventFilter(QObject *watched, QEvent *event) override
        {
            if (watched == QCoreApplication::instance() && event->type() == QEvent::ApplicationPaletteChange) {
                seen = true;
                loop.quit();
            }
            return false;
        }
    } filter;
    QCoreApplication::instance()->installEventFilter(&filter);
    QTimer::singleShot(timeoutMs, &filter.loop, &QEventLoop::quit);
    filter.loop.exec();
    QCoreApplication::instance()->removeEventFilter(&filter);
    return filter.seen;
}

// A page that failed to render comes out as one flat colour.
bool isBlank(const QImage &image)
{
    if (image.isNull())
        return true;
    const QImage img = image.convertToFormat(QImage::Format_ARGB32);
    const QRgb first = img.pixel(0, 0);
    for (int y = 0; y < img.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(img.constScanLine(y));
        for (int x = 0; x < img.width(); ++x) {
            if (line[x] != first)
                return false;
        }
    }
    return true;
}

// What a screenshot shows besides its page: "light-desktop-1x-ltr", say.
QString shotSuffix(const QString &scheme, bool tabletMode, qreal scale, bool rightToLeft)
{
    return schemeSuffix(scheme) + (tabletMode ? QStringLiteral("-tablet") : QStringLiteral("-desktop"))
        + u'-' + QString::number(scale) + u'x' + (rightToLeft ? QStringLiteral("-rtl") : QStringLiteral("-ltr"));
}

// One way the window is shown: tablet mode and direction.
struct Mode {
    bool tablet = false;
    bool rightToLeft = false;
};

int takeScreenshots(QQmlEngine &engine, QQuickWindow *window, Gallery &gallery, const QStringList &schemes,
                    const QList<Mode> &modes, const QStringList &pages, const QString &dirPath)
{
    QDir dir;
    if (!dir.mkpath(dirPath)) {
        std::fprintf(stderr, "tamsel-gallery: cannot create %s\n", qPrintable(dirPath));
        return 1;
    }
    const QString absDir = QFileInfo(dirPath).absoluteFilePath();
    settle(window, 2, 100);

    // Tablet mode switches at run time through the framework's settings, as the tool bar's switch does.
    QObject *settings = nullptr;
    if (gallery.frameworkAvailable())
        settings = engine.singletonInstance<QObject *>(QStringLiteral("org.orvik.tapestra"), QStringLiteral("Settings"));

    QStringList written;
    bool ok = true;
    QHash<QString, QImage> firstScheme;   // page and mode -> its image in the first scheme
    bool schemeChangedSomething = false;
    for (const Mode &mode : modes) {
        if (settings)
            settings->setProperty("tabletMode", mode.tablet);
        gallery.setRightToLeft(mode.rightToLeft);
        for (const QString &scheme : schemes) {
            const bool switching = scheme != gallery.colorScheme();
            gallery.setColorScheme(scheme);
            // Qt's own styles need no framework, which may then never start.
            if (switching && gallery.styleName() == QLatin1StringView(tamselStyle) && !waitForPaletteChange(5000)) {
                std::fprintf(stderr, "tamsel-gallery: the application did not follow the scheme %s\n",
                             qPrintable(scheme));
                ok = false;
            }
            for (const QString &page : pages) {
                const QString suffix = shotSuffix(scheme, window->property("tabletMode").toBool(),
                                                  window->devicePixelRatio(), gallery.rightToLeft());
                const QString name = page + u'-' + suffix;
                s_warnings.setContext(QStringLiteral("page %1 (%2)").arg(page, suffix));
                window->setProperty("pageActive", false);
                window->setProperty("currentPage", page);
                window->setProperty("pageActive", true);
                settle(window, 3, 500);
                if (!window->property("pageReady").toBool()) {
                    std::fprintf(stderr, "tamsel-gallery: page %s did not load\n", qPrintable(page));
                    ok = false;
                }
                const QImage image = window->grabWindow();
                if (isBlank(image)) {
                    std::fprintf(stderr, "tamsel-gallery: page %s rendered blank\n", qPrintable(page));
                    ok = false;
                }
                // The page below the tool bar, whose scheme switch always changes.
                const auto *header = window->property("header").value<QQuickItem *>();
                const int top = header ? int(header->height() * image.devicePixelRatio()) : 0;
                const QImage pageArea = image.copy(0, top, image.width(), image.height() - top);
                const QString key = page + u'-' + shotSuffix({}, mode.tablet, 1, mode.rightToLeft);
                if (scheme == schemes.constFirst())
                    firstScheme.insert(key, pageArea);
                else if (pageArea != firstScheme.value(key))
                    schemeChangedSomething = true;
                const QString file = absDir + u'/' + name + QStringLiteral(".png");
                if (!image.save(file)) {
                    std::fprintf(stderr, "tamsel-gallery: cannot write %s\n", qPrintable(file));
                    ok = false;
                    continue;
                }
                written.append(file);
            }
        }
    }
    s_warnings.setContext(QStringLiteral("after the last page"));
    // Tamsel takes its colours from the scheme; Qt's own styles do not follow it.
    if (schemes.size() > 1 && !schemeChangedSomething) {
        std::fprintf(stderr, "tamsel-gallery: switching the colour scheme changed no page\n");
        if (gallery.styleName() == QLatin1StringView(tamselStyle))
            ok = false;
    }
    std::printf("Wrote %lld screenshots to %s:\n", qlonglong(written.size()), qPrintable(absDir));
    for (const QString &file : std::as_const(written))
        std::printf("  %s\n", qPrintable(QFileInfo(file).fileName()));
    std::fflush(stdout);
    return ok ? 0 : 1;
}

// Fails a screenshot run that printed any warning, and lists them.
int reportWarnings(int result)
{
    const QMutexLocker lock(&s_warnings.mutex);
    if (s_warnings.entries.isEmpty())
        return result;
    std::fprintf(stderr, "tamsel-gallery: %lld warnings were printed:\n", qlonglong(s_warnings.entries.size()));
    for (const QString &entry : std::as_const(s_warnings.entries))
        std::fprintf(stderr, "  %s\n", qPrintable(entry));
    return 1;
}

} // namespace

int main(int argc, char **argv)
{
    // Screenshots never need a display.
    const bool screenshots = hasArgument(argc, argv, "--screenshots");
    if (screenshots) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        s_warnings.previous = qInstallMessageHandler(recordWarning);
    }
    const std::unique_ptr<QTemporaryDir> privateConfig = makePrivateConfig();
    const QString requestedStyle = argumentValue(argc, argv, "--style");

    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("tamsel-gallery"));
    QGuiApplication::setApplicationDisplayName(QStringLiteral("Tamsel Gallery"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Shows every control of the Tamsel style."));
    parser.addHelpOption();
    const QCommandLineOption styleOption(QStringLiteral("style"),
        QStringLiteral("Use the Qt Quick Controls style <name> instead of Tamsel."), QStringLiteral("name"));
    const QCommandLineOption schemeOption(QStringLiteral("scheme"),
        QStringLiteral("Colour scheme: light, dark, another scheme's name, or both (with --screenshots)."),
        QStringLiteral("scheme"));
    const QCommandLineOption tabletOption(QStringLiteral("tablet"), QStringLiteral("Start in tablet mode."));
    const QCommandLineOption rtlOption(QStringLiteral("rtl"),
        QStringLiteral("Start right to left: the whole window mirrored."));
    const QCommandLineOption screenshotsOption(QStringLiteral("screenshots"),
        QStringLiteral("Render each page offscreen to <dir>/<page>-<scheme>-<desktop|tablet>-<scale>x-<ltr|rtl>.png "
                       "and exit."), QStringLiteral("dir"));
    const QCommandLineOption allModesOption(QStringLiteral("all-modes"),
        QStringLiteral("With --screenshots: render every page in desktop and tablet mode, left to right and "
                       "right to left."));
    const QCommandLineOption pageOption(QStringLiteral("page"),
        QStringLiteral("Show (or render) only the page <name>."), QStringLiteral("name"));
    parser.addOptions({styleOption, schemeOption, tabletOption, rtlOption, screenshotsOption, allModesOption, pageOption});
    parser.process(app);

    if (parser.isSet(allModesOption) && !screenshots) {
        std::fprintf(stderr, "tamsel-gallery: --all-modes needs --screenshots\n");
        return 2;
    }
    QStringList schemes;
    if (parser.isSet(schemeOption)) {
        const QString value = parser.value(schemeOption);
        if (value == u"both") {
            if (!screenshots) {
                std::fprintf(stderr, "tamsel-gallery: --scheme both needs --screenshots\n");
                return 2;
            }
            schemes = {Gallery::lightScheme(), Gallery::darkScheme()};
        } else if (value.isEmpty()) {
            std::fprintf(stderr, "tamsel-gallery: --scheme needs light, dark or a scheme name\n");
            return 2;
        } else {
            schemes = {schemeFileName(value)};
        }
    }

    if (parser.isSet(tabletOption))
        qputenv("TAPESTRA_TABLET_MODE", "1");

    QQuickStyle::setStyle(!requestedStyle.isEmpty() ? requestedStyle
                                                    : parser.isSet(styleOption) ? parser.value(styleOption)
                                                                                : QString::fromLatin1(tamselStyle));

    QQmlApplicationEngine engine;
    // Build-tree paths first, then QML_IMPORT_PATH so that the user's choice wins.
    if (QFileInfo(QStringLiteral(TAMSEL_QML_IMPORT_DIR)).isDir())
        engine.addImportPath(QStringLiteral(TAMSEL_QML_IMPORT_DIR));
    const QStringList envImports = qEnvironmentVariable("QML_IMPORT_PATH").split(QDir::listSeparator(), Qt::SkipEmptyParts);
    for (auto it = envImports.crbegin(); it != envImports.crend(); ++it)
        engine.addImportPath(*it);
    if (QFileInfo(QStringLiteral(TAMSEL_PLUGIN_DIR)).isDir())
        QCoreApplication::addLibraryPath(QStringLiteral(TAMSEL_PLUGIN_DIR));

    Gallery::Options options;
    options.configDir = privateConfig ? privateConfig->path() : userConfigDir();
    options.styleName = QQuickStyle::name();
    options.initialPage = parser.value(pageOption);
    options.screenshotMode = screenshots;
    options.rightToLeft = parser.isSet(rtlOption);
    {
        // The tablet switch needs the framework; until it exists the gallery goes without.
        QQmlComponent probe(&engine);
        probe.setData("import QtQml\nimport org.orvik.tapestra\nQtObject {}\n", QUrl());
        options.frameworkAvailable = probe.isReady();
    }
    if (!schemes.isEmpty()) {
        // Written before anything reads it, so the first frame is already in the scheme.
        GalleryConfig::writeEntry(options.configDir + QStringLiteral("/orvikglobals"),
                                  QStringLiteral("General"), QStringLiteral("ColorScheme"), schemes.first());
    }
    Gallery gallery(options);

    QObject::connect(&engine, &QQmlApplicationEngine::objectCreationFailed, &app,
                     [] { QCoreApplication::exit(1); }, Qt::QueuedConnection);
    engine.loadFromModule("TamselGallery", "Main");
    if (engine.rootObjects().isEmpty())
        return 1;
    auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().constFirst());
    if (!window)
        return 1;

    const QStringList pageNames = window->property("pageNames").toStringList();
    QStringList pages = pageNames;
    if (parser.isSet(pageOption)) {
        const QString page = parser.value(pageOption);
        if (!pageNames.contains(page)) {
            std::fprintf(stderr, "tamsel-gallery: no page %s; the pages are: %s\n",
                         qPrintable(page), qPrintable(pageNames.join(QStringLiteral(", "))));
            return 2;
        }
        pages = {page};
    }

    if (screenshots) {
        if (schemes.isEmpty())
            schemes = {gallery.colorScheme()};
        // The mode the window started in first, so that a single mode is rendered as it starts.
        const Mode start{window->property("tabletMode").toBool(), gallery.rightToLeft()};
        QList<Mode> modes{start};
        if (parser.isSet(allModesOption)) {
            // Tablet mode is the framework's: without it, only the mode the window has.
            const QList<bool> tabletModes = gallery.frameworkAvailable() ? QList<bool>{false, true}
                                                                         : QList<bool>{start.tablet};
            for (const bool tablet : tabletModes) {
                for (const bool rightToLeft : {false, true}) {
                    if (tablet != start.tablet || rightToLeft != start.rightToLeft)
                        modes.append({tablet, rightToLeft});
                }
            }
        }
        return reportWarnings(takeScreenshots(engine, window, gallery, schemes, modes, pages,
                                              parser.value(screenshotsOption)));
    }
    return app.exec();
}
