// What the benchmark's figures share: the styles, the object hooks, the child processes
// (one a style, since a process selects its style once) and the printing.
#pragma once

#include <QElapsedTimer>
#include <QJsonObject>
#include <QString>
#include <QStringList>

#include "tamselsupport.h"

#include <algorithm>
#include <thread>
#include <unordered_set>
#include <vector>

class QQmlEngine;
class QQuickItem;
class QQuickWindow;

namespace bench {

inline constexpr auto tamselStyle = "org.orvik.tamsel";
// Within the noise of a timing run counts as a match.
inline constexpr double timeTolerance = 1.05;
// --no-platform-plugin: measure the style over the framework's basic theme alone.
extern bool noPlatformPlugin;
// Started first thing in a child process: the start-up figure counts from it.
extern QElapsedTimer processClock;

QString displayName(const QString &style);

// ---------------------------------------------------------------------------------------
// Child side.

// Objects created on the GUI thread: every one is counted, and while `recording` each is
// also kept in `liveObjects` until it is destroyed. The render thread's own objects are
// not the page's and would race with the set.
extern bool recording;
extern std::unordered_set<QObject *> liveObjects;
extern qint64 objectsCreated;
void installObjectHooks();
// Counts the warnings printed from now on (still printing them).
extern int warningsPrinted;
void countWarnings();

using tamsel::flushDeletes;
using tamsel::heapInUse;
void waitForFrames(QQuickWindow *window, int frames);
// Runs the event loop until the window shows its next frame; false after `timeoutMs`.
bool waitForNextFrame(QQuickWindow *window, int timeoutMs = 10000);
int itemsInTree(const QQuickItem *item);
// Selects the style and finds the style's modules and the framework's platform plug-in.
void prepareStyle(const QString &style, QQmlEngine &engine);
// What every child's result file starts with.
QJsonObject childHeader(const QString &style);
bool writeJson(const QString &path, const QJsonObject &json);

// ---------------------------------------------------------------------------------------
// Parent side.

struct StyleRun {
    QString style;
    QJsonObject results;
    bool ok = false;
};

// Runs `tamsel-bench --child STYLE ARGUMENTS --result DIR/NAME.json` and reads its figures.
StyleRun runChildProcess(const QString &style, const QStringList &arguments, const QString &dir,
                         const QString &name);
void print(const QString &text);
QString ratio(double a, double b);

template<typename T>
double medianOf(std::vector<T> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? double(values[n / 2]) : (double(values[n / 2 - 1]) + double(values[n / 2])) / 2;
}

// ---------------------------------------------------------------------------------------
// The figures: each has a child that measures one style and a parent side that runs the
// children, prints the table and returns its part of the JSON file (ok false on a failure).

struct CreationOptions {
    QStringList controls;
    QStringList tamselControls;   // those the style's qmldir lists
    QString qmldirPath;
    int count = 500;
    int rounds = 3;
    bool listObjects = false;
};
int runCreationChild(const QString &style, const CreationOptions &options, const QString &resultFile);
QJsonObject reportCreation(const QStringList &styles, const CreationOptions &options, const QString &dir,
                           bool *ok);

int runPageChild(const QString &style, const QString &resultFile);
QJsonObject reportPage(const QStringList &styles, int runs, const QString &dir, bool *ok);

int runListChild(const QString &style, int count, const QString &resultFile);
QJsonObject reportList(const QStringList &styles, int count, int runs, const QString &dir, bool *ok);

} // namespace bench
