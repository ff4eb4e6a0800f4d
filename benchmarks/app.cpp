// The whole-application figures. The page: a process starts, selects the style, loads a
// page of about 300 controls (StartupPage.qml) and shows its first frame; the time from
// the process's first line to that frame is the figure, as the median of several
// processes. The list: a ListView of check delegates (FlickList.qml) is stepped from the
// first row to the last, a fixed number of rows a frame, and the figure is the delegates
// made per second. Both also report what the same Qt's Basic, Fusion and Material make.

#include "bench.h"

#include <QEventLoop>
#include <QJsonArray>
#include <QMap>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>

#include <cstdio>
#include <ctime>

namespace bench {
namespace {

constexpr auto pageModule = "TamselBench";
// Each frame moves the list this many rows on: every style then makes the same delegates
// a frame whatever its row height, and it is about the pace of a quick flick.
constexpr int rowsPerFrame = 4;
// A frame that takes longer than this means the run is stuck.
constexpr int frameTimeoutMs = 10000;

double msSinceStart()
{
    return double(processClock.nsecsElapsed()) / 1e6;
}

double cpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

QQuickWindow *loadWindow(QQmlApplicationEngine &engine, const char *type)
{
    engine.loadFromModule(pageModule, type);
    const QList<QObject *> roots = engine.rootObjects();
    auto *window = roots.isEmpty() ? nullptr : qobject_cast<QQuickWindow *>(roots.first());
    if (!window)
        std::fprintf(stderr, "tamsel-bench: %s did not load\n", type);
    return window;
}

int finishChild(const QString &style, const char *figure, QJsonObject figures, const QString &resultFile)
{
    figures.insert(QStringLiteral("warnings"), warningsPrinted);
    QJsonObject out = childHeader(style);
    out.insert(QLatin1StringView(figure), figures);
    // A warning means the application would not work as written: the run fails.
    return writeJson(resultFile, out) && warningsPrinted == 0 ? 0 : 1;
}

// Steps the view to its last row, one step a frame; returns the frames shown, or -1 when
// a frame did not come.
int flickToEnd(QQuickWindow *window, QQuickItem *view, int count)
{
    int index = 0;
    int frames = 0;
    bool stuck = false;
    QEventLoop loop;
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, &loop, [&] {
        stuck = true;
        loop.quit();
    });
    QObject::connect(window, &QQuickWindow::frameSwapped, &loop, [&] {
        ++frames;
        if (index >= count - 1) {
            loop.quit();
            return;
        }
        index = std::min(index + rowsPerFrame, count - 1);
        QMetaObject::invokeMethod(view, "positionViewAtIndex", Q_ARG(int, index), Q_ARG(int, 0 /* Beginning */));
        window->update();
        watchdog.start(frameTimeoutMs);
    });
    window->update();
    watchdog.start(frameTimeoutMs);
    loop.exec();
    return stuck ? -1 : frames;
}

// ---------------------------------------------------------------------------------------
// Parent: the tables.

struct Column {
    const char *header;
    const char *key;
    int decimals;
    double scale = 1;
};

using Figures = QMap<QString, QJsonObject>;   // by style

void printTable(const QStringList &styles, const Figures &figures, const std::vector<Column> &columns,
                const char *timeKey)
{
    const bool withTamsel = figures.contains(QString::fromLatin1(tamselStyle));
    qsizetype width = 8;
    for (const QString &style : styles)
        width = std::max(width, displayName(style).size());
    const int first = -int(width + 2);   // left-aligned
    QString header = QStringLiteral("%1").arg(QStringLiteral("style"), first);
    for (const Column &column : columns)
        header += QStringLiteral("%1").arg(QLatin1StringView(column.header), 14);
    if (withTamsel)
        header += QStringLiteral("%1").arg(QStringLiteral("Tamsel / style"), 16);
    print(header);
    const double tamselTime = figures.value(QString::fromLatin1(tamselStyle)).value(QLatin1StringView(timeKey)).toDouble();
    for (const QString &style : styles) {
        QString row = QStringLiteral("%1").arg(displayName(style), first);
        if (!figures.contains(style)) {
            print(row + QStringLiteral("failed"));
            continue;
        }
        const QJsonObject f = figures.value(style);
        for (const Column &column : columns)
            row += QStringLiteral("%1").arg(f.value(QLatin1StringView(column.key)).toDouble() * column.scale, 14, 'f',
                                            column.decimals);
        if (withTamsel)
            row += QStringLiteral("%1").arg(ratio(tamselTime, f.value(QLatin1StringView(timeKey)).toDouble()), 16);
        print(row);
    }
}

// Prints Tamsel's time against `other`'s and returns the ratio (0 when either is missing).
double printTarget(const Figures &figures, const char *timeKey, const QString &other, double target)
{
    const double t = figures.value(QString::fromLatin1(tamselStyle)).value(QLatin1StringView(timeKey)).toDouble();
    const double o = figures.value(other).value(QLatin1StringView(timeKey)).toDouble();
    if (t <= 0 || o <= 0)
        return 0;
    print(QStringLiteral("time vs %1: %2x (target %3x or less: %4)")
              .arg(other)
              .arg(t / o, 0, 'f', 2)
              .arg(target, 0, 'f', 2)
              .arg(t / o <= target ? QStringLiteral("met") : QStringLiteral("missed")));
    return t / o;
}

QJsonObject targetsOf(const Figures &figures, const char *timeKey, const QList<std::pair<QString, double>> &targets)
{
    QJsonObject ratios;
    for (const auto &[style, target] : targets) {
        const double r = printTarget(figures, timeKey, style, target);
        if (r > 0)
            ratios.insert(style, r);
    }
    return ratios;
}

QJsonObject figuresJson(const Figures &figures)
{
    QJsonObject out;
    for (auto it = figures.cbegin(); it != figures.cend(); ++it)
        out.insert(displayName(it.key()), it.value());
    return out;
}

// The median of every figure over a style's process runs, and the time of each run.
QJsonObject medianOfRuns(const std::vector<QJsonObject> &runs, const QString &timeKey)
{
    QJsonObject median;
    if (runs.empty())
        return median;
    for (const QString &key : runs.front().keys()) {
        std::vector<double> values;
        for (const QJsonObject &run : runs)
            values.push_back(run.value(key).toDouble());
        median.insert(key, medianOf(values));
    }
    QJsonArray times;
    for (const QJsonObject &run : runs)
        times.append(run.value(timeKey));
    median.insert(timeKey + QStringLiteral("Runs"), times);
    median.insert(QStringLiteral("runs"), int(runs.size()));
    return median;
}

// Runs each style's child for `figure` `runs` times, the styles in turns so that a
// disturbed stretch of time is shared, and returns each style's medians.
Figures runInTurns(const QStringList &styles, int runs, const QString &figure, const QStringList &arguments,
                   const char *timeKey, const QString &dir, bool *ok)
{
    QMap<QString, std::vector<QJsonObject>> perStyle;
    for (int i = 0; i < runs; ++i) {
        std::fprintf(stderr, "measuring the %s, run %d of %d ...\n", qPrintable(figure), i + 1, runs);
        for (const QString &style : styles) {
            const StyleRun run = runChildProcess(style, QStringList{QStringLiteral("--figure"), figure} + arguments,
                                                 dir, displayName(style) + u'-' + figure);
            *ok = *ok && run.ok;
            if (run.ok)
                perStyle[style].push_back(run.results.value(figure).toObject());
        }
    }
    Figures figures;
    for (auto it = perStyle.cbegin(); it != perStyle.cend(); ++it)
        figures.insert(it.key(), medianOfRuns(it.value(), QLatin1StringView(timeKey)));
    return figures;
}

QString processesText(int runs)
{
    return runs == 1 ? QStringLiteral("one process a style")
                     : QStringLiteral("median of %1 processes a style").arg(runs);
}

} // namespace

int runPageChild(const QString &style, const QString &resultFile)
{
    const double appMs = msSinceStart();
    QQmlApplicationEngine engine;
    prepareStyle(style, engine);
    QQuickWindow *window = loadWindow(engine, "StartupPage");
    if (!window)
        return 1;
    const double loadedMs = msSinceStart();
    if (!waitForNextFrame(window, frameTimeoutMs)) {
        std::fprintf(stderr, "tamsel-bench: the page showed no frame\n");
        return 1;
    }
    const QJsonObject page{
        {QStringLiteral("appMs"), appMs},
        {QStringLiteral("loadedMs"), loadedMs},
        {QStringLiteral("firstFrameMs"), msSinceStart()},
        {QStringLiteral("cpuMs"), cpuMs()},
        {QStringLiteral("objects"), double(objectsCreated)},
        {QStringLiteral("items"), itemsInTree(window->contentItem())},
        {QStringLiteral("heapBytes"), double(heapInUse())},
    };
    return finishChild(style, "page", page, resultFile);
}

int runListChild(const QString &style, int count, const QString &resultFile)
{
    QQmlApplicationEngine engine;
    prepareStyle(style, engine);
    engine.setInitialProperties({{QStringLiteral("count"), count}});
    QQuickWindow *window = loadWindow(engine, "FlickList");
    QQuickItem *view = window ? window->findChild<QQuickItem *>(QStringLiteral("list")) : nullptr;
    if (!view || !waitForNextFrame(window, frameTimeoutMs))
        return 1;
    const qint64 objectsBefore = objectsCreated;
    QElapsedTimer clock;
    clock.start();
    const int frames = flickToEnd(window, view, count);
    const double ms = double(clock.nsecsElapsed()) / 1e6;
    if (frames < 0 || !view->property("atYEnd").toBool()) {
        std::fprintf(stderr, "tamsel-bench: the list did not reach its end\n");
        return 1;
    }
    // Moving only forwards without reuse, the view makes each row's delegate once.
    const QJsonObject list{
        {QStringLiteral("count"), count},
        {QStringLiteral("rowsPerFrame"), rowsPerFrame},
        {QStringLiteral("frames"), frames},
        {QStringLiteral("ms"), ms},
        {QStringLiteral("msPerFrame"), ms / frames},
        {QStringLiteral("delegatesPerSecond"), count / (ms / 1e3)},
        {QStringLiteral("objectsPerDelegate"), double(objectsCreated - objectsBefore) / count},
    };
    return finishChild(style, "list", list, resultFile);
}

QJsonObject reportPage(const QStringList &styles, int runs, const QString &dir, bool *ok)
{
    const Figures figures = runInTurns(styles, runs, QStringLiteral("page"), {}, "firstFrameMs", dir, ok);
    print(QStringLiteral("\nStart-up of a page of about 300 controls to its first frame, %1.")
              .arg(processesText(runs)));
    print(QStringLiteral("Times in ms since the process started; objects: QObjects made on the GUI thread by then; "
                         "items: in the window; heap in MiB."));
    printTable(styles, figures,
               {{"first frame", "firstFrameMs", 1}, {"page loaded", "loadedMs", 1}, {"cpu", "cpuMs", 1},
                {"objects", "objects", 0}, {"items", "items", 0}, {"heap", "heapBytes", 1, 1.0 / (1 << 20)}},
               "firstFrameMs");
    const QJsonObject ratios = targetsOf(figures, "firstFrameMs",
                                         {{QStringLiteral("Fusion"), 1.2}});
    return {{QStringLiteral("runs"), runs},
            {QStringLiteral("styles"), figuresJson(figures)},
            {QStringLiteral("ratios"), ratios}};
}

QJsonObject reportList(const QStringList &styles, int count, int runs, const QString &dir, bool *ok)
{
    const Figures figures = runInTurns(styles, runs, QStringLiteral("list"),
                                       {QStringLiteral("--count"), QString::number(count)}, "ms", dir, ok);
    print(QStringLiteral("\nFlicking a ListView of %1 CheckDelegates end to end, %2 rows a frame, %3.")
              .arg(count).arg(rowsPerFrame).arg(processesText(runs)));
    printTable(styles, figures,
               {{"delegates/s", "delegatesPerSecond", 0}, {"total ms", "ms", 1}, {"frames", "frames", 0},
                {"ms/frame", "msPerFrame", 3}, {"objects/row", "objectsPerDelegate", 1}},
               "ms");
    const QJsonObject ratios = targetsOf(figures, "ms",
                                         {{QStringLiteral("Material"), 1.0}, {QStringLiteral("Fusion"), 1.25}});
    return {{QStringLiteral("count"), count},
            {QStringLiteral("runs"), runs},
            {QStringLiteral("rowsPerFrame"), rowsPerFrame},
            {QStringLiteral("styles"), figuresJson(figures)},
            {QStringLiteral("ratios"), ratios}};
}

} // namespace bench
