// The benchmark's shared parts: object hooks, frames, the style's set-up in a child and
// the child processes the parent runs.

#include "bench.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QProcess>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTimer>
#include <QtCore/private/qhooks_p.h>

#include <cstdio>

namespace bench {

// Holds the process-wide state and the helper calls for both sides of the benchmark. In a child,
// the hooks and the message handler feed the global counters, prepareStyle sets up the style
// before any QML is loaded, the frame waits turn a nested event loop, and writeJson stores the
// figures. In the parent, runChildProcess starts the same executable again and reads that file
// back, so figures pass between the two only as JSON, with the exit code as the verdict. The
// object counters have no lock: the hooks change them only on the thread that called
// installObjectHooks.
bool noPlatformPlugin = false;
QElapsedTimer processClock;
bool recording = false;
std::unordered_set<QObject *> liveObjects;
qint64 objectsCreated = 0;
int warningsPrinted = 0;

namespace {

std::thread::id guiThread;
QtMessageHandler previousHandler = nullptr;

void countingHandler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type != QtDebugMsg && type != QtInfoMsg)
        ++warningsPrinted;
    previousHandler(type, context, message);
}

// Qt calls this from the QObject constructor, before the derived constructors have run. The
// pointer can be stored here, but the object's real class can be asked only later.
void addObjectHook(QObject *object)
{
    if (std::this_thread::get_id() != guiThread)
        return;
    ++objectsCreated;
    if (recording)
        liveObjects.insert(object);
}

void removeObjectHook(QObject *object)
{
    // Erases whether or not recording is on: after a recording ends, its objects stay in the set,
    // and one that dies before the next clear must not remain as a dangling pointer.
    if (!liveObjects.empty() && std::this_thread::get_id() == guiThread)
        liveObjects.erase(object);
}

} // namespace

QString displayName(const QString &style)
{
    return style == QLatin1StringView(tamselStyle) ? QStringLiteral("Tamsel") : style;
}

void installObjectHooks()
{
    // Set before the hooks are entered in Qt's table, since from then on objects of any thread
    // reach them and are compared with this id.
    guiThread = std::this_thread::get_id();
    qtHookData[QHooks::AddQObject] = reinterpret_cast<quintptr>(&addObjectHook);
    qtHookData[QHooks::RemoveQObject] = reinterpret_cast<quintptr>(&removeObjectHook);
}

void countWarnings()
{
    // To be called once: a second call would make countingHandler its own previous handler and
    // recurse without end.
    previousHandler = qInstallMessageHandler(countingHandler);
}

// Runs the event loop until `frames` more frames reached the window (or a time limit).
void waitForFrames(QQuickWindow *window, int frames)
{
    int swapped = 0;
    // The window as context makes the lambda run in the window's thread even when a render thread
    // swaps the frame. It refers to a local, so it is disconnected before the return.
    const auto connection = QObject::connect(window, &QQuickWindow::frameSwapped, window,
                                             [&swapped] { ++swapped; });
    QElapsedTimer clock;
    clock.start();
    QEventLoop loop;
    QTimer tick;
    tick.setInterval(5);
    // An idle window draws nothing, so each tick asks for another frame until enough have come.
    QObject::connect(&tick, &QTimer::timeout, &loop, [&] {
        if (swapped >= frames || clock.elapsed() > 3000)
            loop.quit();
        else
            window->update();
    });
    window->update();
    tick.start();
    loop.exec();
    QObject::disconnect(connection);
}

bool waitForNextFrame(QQuickWindow *window, int timeoutMs)
{
    QEventLoop loop;
    bool swapped = false;
    const auto connection = QObject::connect(window, &QQuickWindow::frameSwapped, &loop, [&] {
        swapped = true;
        loop.quit();
    });
    // The loop is the timer's context: a timeout still pending when the loop is gone does nothing.
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    window->update();
    loop.exec();
    QObject::disconnect(connection);
    return swapped;
}

int itemsInTree(const QQuickItem *item)
{
    // Starts at 1 for the item itself, so an item with two childless children gives 3.
    int count = 1;
    for (const QQuickItem *child : item->childItems())
        count += itemsInTree(child);
    return count;
}

// Must come before the engine loads anything that imports Qt Quick Controls, because the style
// can't be changed after that.
void prepareStyle(const QString &style, QQmlEngine &engine)
{
    // Loaded the way an application loads it: selected by name, from its compiled module.
    QQuickStyle::setStyle(style);
    if (QFileInfo(QStringLiteral(TAMSEL_QML_IMPORT_DIR)).isDir())
        engine.addImportPath(QStringLiteral(TAMSEL_QML_IMPORT_DIR));
    if (noPlatformPlugin)
        QCoreApplication::removeLibraryPath(QStringLiteral(TAMSEL_PLUGIN_DIR));
    else if (QFileInfo(QStringLiteral(TAMSEL_PLUGIN_DIR)).isDir())
        QCoreApplication::addLibraryPath(QStringLiteral(TAMSEL_PLUGIN_DIR));
}

QJsonObject childHeader(const QString &style)
{
    return {
        {QStringLiteral("style"), style},
        {QStringLiteral("styleName"), QQuickStyle::name()},
        {QStringLiteral("qt"), QString::fromLatin1(qVersion())},
        {QStringLiteral("graphicsApi"), int(QQuickWindow::graphicsApi())},
    };
}

bool writeJson(const QString &path, const QJsonObject &json)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        std::fprintf(stderr, "tamsel-bench: cannot write %s\n", qPrintable(path));
        return false;
    }
    file.write(QJsonDocument(json).toJson());
    return true;
}

StyleRun runChildProcess(const QString &style, const QStringList &arguments, const QString &dir,
                         const QString &name)
{
    StyleRun run;
    run.style = style;
    const QString resultFile = dir + u'/' + name + QStringLiteral(".json");
    // A file left by an earlier run would pass for this child's result if the child ended without
    // writing one.
    QFile::remove(resultFile);
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // The child picks its style itself; nothing in the environment may override it.
    env.remove(QStringLiteral("QT_QUICK_CONTROLS_STYLE"));
    env.remove(QStringLiteral("QT_QUICK_CONTROLS_FALLBACK_STYLE"));
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.setStandardOutputFile(QProcess::nullDevice());
    QStringList all{QStringLiteral("--child"), style};
    all += arguments;
    all += {QStringLiteral("--result"), resultFile};
    if (noPlatformPlugin)
        all.append(QStringLiteral("--no-platform-plugin"));
    child.start(QCoreApplication::applicationFilePath(), all);
    if (!child.waitForStarted() || !child.waitForFinished(-1)) {
        std::fprintf(stderr, "tamsel-bench: the %s run did not finish\n", qPrintable(displayName(style)));
        return run;
    }
    QFile file(resultFile);
    // Read even after a failure: a child that writes its figures and then exits with 1 still hands
    // them over, with ok false.
    if (file.open(QIODevice::ReadOnly))
        run.results = QJsonDocument::fromJson(file.readAll()).object();
    run.ok = child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0 && !run.results.isEmpty();
    if (!run.ok) {
        std::fprintf(stderr, "tamsel-bench: the %s run failed (%s, exit code %d)\n",
                     qPrintable(displayName(style)),
                     child.exitStatus() == QProcess::CrashExit ? "crashed" : "exited",
                     child.exitCode());
    }
    return run;
}

void print(const QString &text)
{
    std::printf("%s\n", qPrintable(text));
}

QString ratio(double a, double b)
{
    // ratio(3, 2) gives "1.50x"; a b of zero or less gives a dash instead of a division.
    return b > 0 ? QString::number(a / b, 'f', 2) + u'x' : QStringLiteral("-");
}

} // namespace bench
