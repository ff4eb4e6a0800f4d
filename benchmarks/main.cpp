// Creation benchmark: what one instance of each control costs in Tamsel and in Qt's
// Basic, Fusion and Material styles of the same Qt.
//
// A process selects its style once, so the parent runs one child process per style
// (tamsel-bench --child STYLE ...), reads back each child's figures and prints them side
// by side with the ratio of Tamsel to each. Per control and style the child creates N
// instances in a shown offscreen window and reports the median creation time, the heap
// bytes held per instance (mallinfo2), and the exact number of QObjects and QQuickItems
// per instance, counted through Qt's object hooks.

#include <QCommandLineParser>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QProcess>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>
#include <QtCore/private/qhooks_p.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <thread>
#include <unordered_set>
#include <vector>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace {

constexpr auto tamselStyle = "org.orvik.tamsel";
constexpr double timeTolerance = 1.05;
// --no-platform-plugin: measure the style over the framework's basic theme alone.
bool noPlatformPlugin = false;
const QStringList defaultStyles{QString::fromLatin1(tamselStyle), QStringLiteral("Basic"),
                                QStringLiteral("Fusion"), QStringLiteral("Material")};

// Every control the style is meant to have, for --all.
const QStringList allControls{
    QStringLiteral("AbstractButton"), QStringLiteral("ApplicationWindow"), QStringLiteral("BusyIndicator"),
    QStringLiteral("Button"), QStringLiteral("ButtonGroup"), QStringLiteral("CheckBox"),
    QStringLiteral("CheckDelegate"), QStringLiteral("ComboBox"), QStringLiteral("Container"),
    QStringLiteral("Control"), QStringLiteral("DelayButton"), QStringLiteral("Dial"),
    QStringLiteral("Dialog"), QStringLiteral("DialogButtonBox"), QStringLiteral("Drawer"),
    QStringLiteral("Frame"), QStringLiteral("GroupBox"), QStringLiteral("HorizontalHeaderView"),
    QStringLiteral("ItemDelegate"), QStringLiteral("Label"), QStringLiteral("Menu"),
    QStringLiteral("MenuBar"), QStringLiteral("MenuBarItem"), QStringLiteral("MenuItem"),
    QStringLiteral("MenuSeparator"), QStringLiteral("MobileTextActionsToolBar"), QStringLiteral("Page"),
    QStringLiteral("PageIndicator"), QStringLiteral("Pane"), QStringLiteral("Popup"),
    QStringLiteral("ProgressBar"), QStringLiteral("RadioButton"), QStringLiteral("RadioDelegate"),
    QStringLiteral("RangeSlider"), QStringLiteral("RoundButton"), QStringLiteral("ScrollBar"),
    QStringLiteral("ScrollIndicator"), QStringLiteral("ScrollView"), QStringLiteral("Slider"),
    QStringLiteral("SpinBox"), QStringLiteral("SplitView"), QStringLiteral("StackView"),
    QStringLiteral("SwipeDelegate"), QStringLiteral("SwipeView"), QStringLiteral("Switch"),
    QStringLiteral("SwitchDelegate"), QStringLiteral("TabBar"), QStringLiteral("TabButton"),
    QStringLiteral("TextArea"), QStringLiteral("TextField"), QStringLiteral("ToolBar"),
    QStringLiteral("ToolButton"), QStringLiteral("ToolSeparator"), QStringLiteral("ToolTip"),
    QStringLiteral("Tumbler"), QStringLiteral("VerticalHeaderView")};

// A short run for CI: a plain button, a toggle, a label, a non-visual type and a popup.
const QStringList smokeControls{QStringLiteral("Button"), QStringLiteral("CheckBox"),
                                QStringLiteral("Label"), QStringLiteral("ButtonGroup"),
                                QStringLiteral("ToolTip")};

QString displayName(const QString &style)
{
    return style == QLatin1StringView(tamselStyle) ? QStringLiteral("Tamsel") : style;
}

// ---------------------------------------------------------------------------------------
// Child: measure one style.

// Objects created on the GUI thread while recording, minus those destroyed since. The
// render thread's own objects are not the control's and would race with the set.
std::thread::id guiThread;
bool recording = false;
std::unordered_set<QObject *> liveObjects;

void addObjectHook(QObject *object)
{
    if (recording && std::this_thread::get_id() == guiThread)
        liveObjects.insert(object);
}

void removeObjectHook(QObject *object)
{
    if (!liveObjects.empty() && std::this_thread::get_id() == guiThread)
        liveObjects.erase(object);
}

qint64 heapInUse()
{
#if defined(__GLIBC__)
    const struct mallinfo2 info = mallinfo2();
    return qint64(info.uordblks + info.hblkhd);
#else
    return -1;
#endif
}

void flushDeletes()
{
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
}

// Runs the event loop until `frames` more frames reached the window (or a time limit).
void waitForFrames(QQuickWindow *window, int frames)
{
    int swapped = 0;
    const auto connection = QObject::connect(window, &QQuickWindow::frameSwapped, window,
                                             [&swapped] { ++swapped; });
    QElapsedTimer clock;
    clock.start();
    QEventLoop loop;
    QTimer tick;
    tick.setInterval(5);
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

struct Measurement {
    QString control;
    QString status = QStringLiteral("ok");   // ok, n/a (the style has no such type), error
    QString error;
    QString source;                          // the file that implements the control
    int count = 0;
    double medianMs = 0, meanMs = 0, minMs = 0, firstMs = 0;
    std::vector<double> roundMediansMs;
    QStringList objectClasses;               // with --list-objects: class and count per instance
    double objects = 0, items = 0;           // right after creation
    double objectsAfterFrame = 0, itemsAfterFrame = 0;
    double heapBytes = 0;

    QJsonObject toJson() const
    {
        QJsonObject o{{QStringLiteral("status"), status}};
        if (!error.isEmpty())
            o.insert(QStringLiteral("error"), error);
        if (status != u"ok")
            return o;
        o.insert(QStringLiteral("source"), source);
        o.insert(QStringLiteral("count"), count);
        o.insert(QStringLiteral("medianMs"), medianMs);
        QJsonArray rounds;
        for (double r : roundMediansMs)
            rounds.append(r);
        o.insert(QStringLiteral("roundMediansMs"), rounds);
        o.insert(QStringLiteral("meanMs"), meanMs);
        o.insert(QStringLiteral("minMs"), minMs);
        o.insert(QStringLiteral("firstMs"), firstMs);
        o.insert(QStringLiteral("objects"), objects);
        o.insert(QStringLiteral("items"), items);
        o.insert(QStringLiteral("objectsAfterFrame"), objectsAfterFrame);
        o.insert(QStringLiteral("itemsAfterFrame"), itemsAfterFrame);
        o.insert(QStringLiteral("heapBytes"), heapBytes);
        if (!objectClasses.isEmpty())
            o.insert(QStringLiteral("objectClasses"), QJsonArray::fromStringList(objectClasses));
        return o;
    }
};

class Creator
{
public:
    Creator(QQmlEngine &engine, QQuickWindow &window, bool listObjects)
        : m_engine(engine), m_window(window), m_listObjects(listObjects) {}

    Measurement measure(const QString &control, int count, int rounds);

private:
    QObject *create(QQmlComponent &component);
    QString sourceOf(const QString &control, const QUrl &ownUrl) const;

    QQmlEngine &m_engine;
    QQuickWindow &m_window;
    bool m_listObjects = false;
};

// Placed as a declaration in a window would place it: items in the content item,
// popups parented to it (unopened), everything owned by it.
QObject *Creator::create(QQmlComponent &component)
{
    QObject *object = component.beginCreate(m_engine.rootContext());
    if (!object)
        return nullptr;
    QQuickItem *content = m_window.contentItem();
    if (auto *item = qobject_cast<QQuickItem *>(object)) {
        item->setParentItem(content);
        item->setParent(content);
    } else if (object->inherits("QQuickPopup")) {
        object->setProperty("parent", QVariant::fromValue(content));
        object->setParent(content);
    } else if (!object->isWindowType()) {
        object->setParent(content);
    }
    component.completeCreate();
    return object;
}

// The style's file for the control, found from the contexts its parts were created in.
QString Creator::sourceOf(const QString &control, const QUrl &ownUrl) const
{
    const QString fileName = control + QStringLiteral(".qml");
    for (QObject *object : liveObjects) {
        const QQmlContext *context = QQmlEngine::contextForObject(object);
        for (; context; context = context->parentContext()) {
            const QUrl url = context->baseUrl();
            if (url != ownUrl && url.fileName() == fileName)
                return url.toString();
        }
    }
    return {};
}

QString errorText(const QQmlComponent &component)
{
    QStringList lines;
    for (const QQmlError &error : component.errors())
        lines.append(error.toString());
    return lines.join(QStringLiteral("; "));
}

template<typename T>
double medianOf(std::vector<T> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? double(values[n / 2]) : (double(values[n / 2 - 1]) + double(values[n / 2])) / 2;
}

Measurement Creator::measure(const QString &control, int count, int rounds)
{
    Measurement m;
    m.control = control;
    m.count = count;

    const QUrl url = QUrl::fromLocalFile(QDir::tempPath() + QStringLiteral("/tamsel-bench/Create")
                                         + control + QStringLiteral(".qml"));
    QQmlComponent component(&m_engine);
    component.setData("import QtQuick\nimport QtQuick.Controls\n" + control.toUtf8() + " {}\n", url);
    if (component.isError()) {
        m.error = errorText(component);
        m.status = m.error.contains(QStringLiteral("is not a type")) ? QStringLiteral("n/a")
                                                                     : QStringLiteral("error");
        return m;
    }

    // The first instance loads and compiles the style's files; it is reported apart.
    QElapsedTimer clock;
    clock.start();
    QObject *first = create(component);
    m.firstMs = clock.nsecsElapsed() / 1e6;
    if (!first || component.isError()) {
        m.status = QStringLiteral("error");
        m.error = component.isError() ? errorText(component) : QStringLiteral("creation failed");
        delete first;
        return m;
    }
    waitForFrames(&m_window, 1);
    delete first;
    flushDeletes();

    // Exact counts: record every object made while a few instances are created.
    const int counted = std::min(count, 10);
    std::vector<QObject *> instances;
    instances.reserve(size_t(std::max(count, counted)));
    liveObjects.clear();
    recording = true;
    for (int i = 0; i < counted; ++i)
        instances.push_back(create(component));
    QCoreApplication::sendPostedEvents();
    recording = false;
    const auto tally = [&](double &objects, double &items) {
        qsizetype itemCount = 0;
        for (QObject *object : liveObjects) {
            if (qobject_cast<QQuickItem *>(object))
                ++itemCount;
        }
        objects = double(liveObjects.size()) / counted;
        items = double(itemCount) / counted;
    };
    tally(m.objects, m.items);
    m.source = sourceOf(control, url);
    if (m_listObjects) {
        QMap<QString, int> classes;
        for (QObject *object : liveObjects)
            ++classes[QString::fromLatin1(object->metaObject()->className())];
        QStringList parts;
        for (auto it = classes.cbegin(); it != classes.cend(); ++it)
            parts.append(QStringLiteral("%1 %2").arg(it.key()).arg(double(it.value()) / counted));
        m.objectClasses = parts;
    }
    // What the first frame adds (polish, lazily made parts) on the GUI thread.
    recording = true;
    waitForFrames(&m_window, 2);
    recording = false;
    tally(m.objectsAfterFrame, m.itemsAfterFrame);
    liveObjects.clear();
    qDeleteAll(instances);
    instances.clear();
    flushDeletes();

    // Time and heap: hooks off; each instance timed on its own. Other processes on the
    // machine disturb whole stretches of a run, so the instances are made in a few rounds
    // and the least disturbed round's median is the figure.
    std::vector<qint64> times(size_t(count), 0);
    std::vector<double> roundMedians;
    std::vector<qint64> all;
    all.reserve(size_t(count) * size_t(rounds));
    for (int round = 0; round < rounds; ++round) {
        const qint64 heapBefore = heapInUse();
        for (int i = 0; i < count; ++i) {
            clock.restart();
            instances.push_back(create(component));
            times[size_t(i)] = clock.nsecsElapsed();
        }
        QCoreApplication::sendPostedEvents();
        if (round == 0) {
            const qint64 heapAfter = heapInUse();
            m.heapBytes = heapBefore < 0 ? -1 : double(heapAfter - heapBefore) / count;
            // They must also render.
            waitForFrames(&m_window, 1);
        }
        qDeleteAll(instances);
        instances.clear();
        flushDeletes();
        m_engine.collectGarbage();
        roundMedians.push_back(medianOf(times) / 1e6);
        all.insert(all.end(), times.begin(), times.end());
    }
    m.roundMediansMs = roundMedians;
    m.medianMs = *std::min_element(roundMedians.begin(), roundMedians.end());
    double sum = 0;
    for (qint64 t : all)
        sum += double(t);
    m.meanMs = sum / double(all.size()) / 1e6;
    m.minMs = *std::min_element(all.begin(), all.end()) / 1e6;
    return m;
}

int runChild(const QString &style, const QStringList &controls, int count, int rounds,
             bool listObjects, const QString &resultFile)
{
    guiThread = std::this_thread::get_id();
    qtHookData[QHooks::AddQObject] = reinterpret_cast<quintptr>(&addObjectHook);
    qtHookData[QHooks::RemoveQObject] = reinterpret_cast<quintptr>(&removeObjectHook);

    // Loaded the way an application loads it: selected by name, from its compiled module.
    QQuickStyle::setStyle(style);
    QQmlEngine engine;
    if (QFileInfo(QStringLiteral(TAMSEL_QML_IMPORT_DIR)).isDir())
        engine.addImportPath(QStringLiteral(TAMSEL_QML_IMPORT_DIR));
    if (noPlatformPlugin)
        QCoreApplication::removeLibraryPath(QStringLiteral(TAMSEL_PLUGIN_DIR));
    else if (QFileInfo(QStringLiteral(TAMSEL_PLUGIN_DIR)).isDir())
        QCoreApplication::addLibraryPath(QStringLiteral(TAMSEL_PLUGIN_DIR));

    QQuickWindow window;
    window.resize(800, 600);
    window.show();
    waitForFrames(&window, 1);

    QJsonObject results;
    bool failed = false;
    for (const QString &control : controls) {
        Creator creator(engine, window, listObjects);
        const Measurement m = creator.measure(control, count, rounds);
        if (m.status == u"error") {
            std::fprintf(stderr, "tamsel-bench: %s %s: %s\n", qPrintable(displayName(style)),
                         qPrintable(control), qPrintable(m.error));
            failed = true;
        }
        results.insert(control, m.toJson());
        if (listObjects && m.status == u"ok") {
            std::fprintf(stderr, "%s %s: %s\n", qPrintable(displayName(style)), qPrintable(control),
                         qPrintable(m.objectClasses.join(QStringLiteral(", "))));
        }
    }

    const QJsonObject out{
        {QStringLiteral("style"), style},
        {QStringLiteral("styleName"), QQuickStyle::name()},
        {QStringLiteral("qt"), QString::fromLatin1(qVersion())},
        {QStringLiteral("graphicsApi"), int(QQuickWindow::graphicsApi())},
        {QStringLiteral("results"), results},
    };
    QFile file(resultFile);
    if (!file.open(QIODevice::WriteOnly)) {
        std::fprintf(stderr, "tamsel-bench: cannot write %s\n", qPrintable(resultFile));
        return 1;
    }
    file.write(QJsonDocument(out).toJson(QJsonDocument::Compact));
    return failed ? 1 : 0;
}

// ---------------------------------------------------------------------------------------
// Parent: run the children, print the table, write the JSON file.

QStringList providedControls(QString *qmldirPath)
{
    *qmldirPath = QStringLiteral(TAMSEL_QML_IMPORT_DIR "/org/orvik/tamsel/qmldir");
    QFile file(*qmldirPath);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    static const QRegularExpression line(QStringLiteral("^([A-Z]\\w*)\\s+\\d+\\.\\d+\\s+\\S+\\.qml\\s*$"));
    QStringList controls;
    while (!file.atEnd()) {
        const auto match = line.match(QString::fromUtf8(file.readLine()).trimmed());
        if (match.hasMatch() && !controls.contains(match.captured(1)))
            controls.append(match.captured(1));
    }
    return controls;
}

struct StyleRun {
    QString style;
    QJsonObject results;
    bool ok = false;
};

StyleRun runStyle(const QString &style, const QStringList &controls, int count, int rounds,
                  bool listObjects, const QString &dir)
{
    StyleRun run;
    run.style = style;
    const QString resultFile = dir + u'/' + displayName(style) + QStringLiteral(".json");
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // The child picks its style itself; nothing in the environment may override it.
    env.remove(QStringLiteral("QT_QUICK_CONTROLS_STYLE"));
    env.remove(QStringLiteral("QT_QUICK_CONTROLS_FALLBACK_STYLE"));
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.setStandardOutputFile(QProcess::nullDevice());
    QStringList arguments{QStringLiteral("--child"), style, QStringLiteral("--count"), QString::number(count),
                          QStringLiteral("--rounds"), QString::number(rounds),
                          QStringLiteral("--controls"), controls.join(u','), QStringLiteral("--result"), resultFile};
    if (listObjects)
        arguments.append(QStringLiteral("--list-objects"));
    if (noPlatformPlugin)
        arguments.append(QStringLiteral("--no-platform-plugin"));
    child.start(QCoreApplication::applicationFilePath(), arguments);
    std::fprintf(stderr, "measuring %s ...\n", qPrintable(displayName(style)));
    if (!child.waitForStarted() || !child.waitForFinished(-1)) {
        std::fprintf(stderr, "tamsel-bench: the %s run did not finish\n", qPrintable(displayName(style)));
        return run;
    }
    QFile file(resultFile);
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

QJsonObject resultOf(const StyleRun &run, const QString &control)
{
    return run.results.value(QStringLiteral("results")).toObject().value(control).toObject();
}

bool isOk(const QJsonObject &r)
{
    return r.value(QStringLiteral("status")).toString() == u"ok";
}

QString count(double value)
{
    return std::abs(value - std::round(value)) < 0.05 ? QString::number(qRound64(value))
                                                      : QString::number(value, 'f', 1);
}

QString ratio(double a, double b)
{
    return b > 0 ? QString::number(a / b, 'f', 2) + u'x' : QStringLiteral("-");
}

QString cell(const QJsonObject &r)
{
    if (!isOk(r))
        return r.value(QStringLiteral("status")).toString(QStringLiteral("-"));
    return QStringLiteral("%1 %2/%3 %4")
        .arg(r.value(QStringLiteral("medianMs")).toDouble(), 7, 'f', 4)
        .arg(count(r.value(QStringLiteral("objects")).toDouble()), 4)
        .arg(count(r.value(QStringLiteral("items")).toDouble()), -3)
        .arg(r.value(QStringLiteral("heapBytes")).toDouble() / 1024.0, 6, 'f', 1);
}

void print(const QString &text)
{
    std::printf("%s\n", qPrintable(text));
}

int runParent(const QStringList &styles, const QStringList &controls, const QStringList &tamselControls,
              int countPerControl, int rounds, bool listObjects, const QString &jsonPath,
              const QString &qmldirPath)
{
    QTemporaryDir scratch;
    if (!scratch.isValid()) {
        std::fprintf(stderr, "tamsel-bench: no temporary folder\n");
        return 1;
    }

    std::vector<StyleRun> runs;
    bool allOk = true;
    for (const QString &style : styles) {
        runs.push_back(runStyle(style, controls, countPerControl, rounds, listObjects, scratch.path()));
        allOk = allOk && runs.back().ok;
    }

    const int tamselIndex = int(styles.indexOf(QString::fromLatin1(tamselStyle)));
    const QString medianLabel = QStringLiteral("median of controls");
    qsizetype width = medianLabel.size();
    for (const QString &control : controls)
        width = std::max(width, control.size());
    const int first = -int(width + 2);   // left-aligned first column
    const QString qt = runs.empty() ? QString() : runs.front().results.value(QStringLiteral("qt")).toString();

    // Figures.
    print(QStringLiteral("\nCreation cost per instance, N=%1, Qt %2. Each cell: median ms, QObjects/QQuickItems, heap KiB.")
              .arg(countPerControl).arg(qt));
    QString header = QStringLiteral("%1").arg(QStringLiteral("control"), first);
    for (const StyleRun &run : runs)
        header += QStringLiteral("%1").arg(displayName(run.style), -26);
    print(header);
    for (const QString &control : controls) {
        QString row = QStringLiteral("%1").arg(control, first);
        for (const StyleRun &run : runs)
            row += QStringLiteral("%1").arg(cell(resultOf(run, control)), -26);
        if (tamselIndex >= 0 && !tamselControls.contains(control))
            row += QStringLiteral("(not in the style: default style's)");
        print(row);
    }

    // Medians and targets over the controls every style has and, when Tamsel is measured,
    // that Tamsel itself provides (the others are the default style's in its run).
    QStringList common;
    for (const QString &control : controls) {
        if (tamselIndex >= 0 && !tamselControls.contains(control))
            continue;
        if (std::all_of(runs.begin(), runs.end(), [&](const StyleRun &run) { return isOk(resultOf(run, control)); }))
            common.append(control);
    }
    std::vector<double> medians;
    QString medianRow = QStringLiteral("%1").arg(medianLabel, first);
    for (const StyleRun &run : runs) {
        std::vector<double> values;
        for (const QString &control : common)
            values.push_back(resultOf(run, control).value(QStringLiteral("medianMs")).toDouble());
        medians.push_back(medianOf(values));
        medianRow += QStringLiteral("%1").arg(QString::number(medians.back(), 'f', 4), -26);
    }
    print(medianRow);
    if (common.size() != controls.size())
        print(QStringLiteral("(medians and targets over the %1 controls that Tamsel provides and every style has)").arg(common.size()));

    // Ratios of Tamsel to each other style.
    QJsonObject jsonRatios;
    QStringList missesTime, missesObjects;
    if (tamselIndex >= 0 && runs.size() > 1) {
        print(QStringLiteral("\nTamsel / other style: time (objects, heap)"));
        header = QStringLiteral("%1").arg(QStringLiteral("control"), first);
        for (const StyleRun &run : runs) {
            if (run.style != QLatin1StringView(tamselStyle))
                header += QStringLiteral("%1").arg(QStringLiteral("vs ") + displayName(run.style), -26);
        }
        print(header);
        const StyleRun &tamsel = runs[size_t(tamselIndex)];
        for (const QString &control : controls) {
            const QJsonObject t = resultOf(tamsel, control);
            QString row = QStringLiteral("%1").arg(control, first);
            QJsonObject controlRatios;
            for (const StyleRun &run : runs) {
                if (run.style == QLatin1StringView(tamselStyle))
                    continue;
                const QJsonObject o = resultOf(run, control);
                if (!isOk(t) || !isOk(o)) {
                    row += QStringLiteral("%1").arg(QStringLiteral("-"), -26);
                    continue;
                }
                const auto get = [](const QJsonObject &r, const char *key) {
                    return r.value(QLatin1StringView(key)).toDouble();
                };
                row += QStringLiteral("%1").arg(QStringLiteral("%1 (%2, %3)")
                    .arg(ratio(get(t, "medianMs"), get(o, "medianMs")), 6)
                    .arg(ratio(get(t, "objects"), get(o, "objects")))
                    .arg(ratio(get(t, "heapBytes"), get(o, "heapBytes"))), -26);
                controlRatios.insert(displayName(run.style), QJsonObject{
                    {QStringLiteral("time"), get(o, "medianMs") > 0 ? get(t, "medianMs") / get(o, "medianMs") : 0},
                    {QStringLiteral("objects"), get(o, "objects") > 0 ? get(t, "objects") / get(o, "objects") : 0},
                    {QStringLiteral("heap"), get(o, "heapBytes") > 0 ? get(t, "heapBytes") / get(o, "heapBytes") : 0},
                });
                if (run.style == u"Material" && common.contains(control)) {
                    // Within the noise of a timing run counts as a match.
                    if (get(t, "medianMs") > timeTolerance * get(o, "medianMs"))
                        missesTime.append(control);
                    if (get(t, "objects") > get(o, "objects"))
                        missesObjects.append(control);
                }
            }
            jsonRatios.insert(control, controlRatios);
            print(row);
        }
        QString row = QStringLiteral("%1").arg(medianLabel, first);
        for (size_t i = 0; i < runs.size(); ++i) {
            if (int(i) != tamselIndex)
                row += QStringLiteral("%1").arg(ratio(medians[size_t(tamselIndex)], medians[i]), -26);
        }
        print(row);

        print(QString());
        if (styles.contains(u"Material")) {
            print(QStringLiteral("slower than Material (by over 5%): %1").arg(missesTime.isEmpty() ? QStringLiteral("none") : missesTime.join(u' ')));
            print(QStringLiteral("more objects than Material: %1").arg(missesObjects.isEmpty() ? QStringLiteral("none") : missesObjects.join(u' ')));
        }
        const qsizetype fusion = styles.indexOf(u"Fusion");
        if (fusion >= 0 && medians[size_t(fusion)] > 0) {
            const double r = medians[size_t(tamselIndex)] / medians[size_t(fusion)];
            print(QStringLiteral("median time vs Fusion: %1x (target 1.5x or less)").arg(r, 0, 'f', 2));
        }
    }

    QJsonObject perStyle;
    for (size_t i = 0; i < runs.size(); ++i) {
        QJsonObject s = runs[i].results;
        s.insert(QStringLiteral("ok"), runs[i].ok);
        s.insert(QStringLiteral("medianOfControlsMs"), medians[i]);
        perStyle.insert(displayName(runs[i].style), s);
    }
    const QJsonObject json{
        {QStringLiteral("qt"), qt},
        {QStringLiteral("count"), countPerControl},
        {QStringLiteral("rounds"), rounds},
        {QStringLiteral("controls"), QJsonArray::fromStringList(controls)},
        {QStringLiteral("tamselControls"), QJsonArray::fromStringList(tamselControls)},
        {QStringLiteral("tamselQmldir"), qmldirPath},
        {QStringLiteral("commonControls"), QJsonArray::fromStringList(common)},
        {QStringLiteral("styles"), perStyle},
        {QStringLiteral("ratios"), jsonRatios},
        {QStringLiteral("slowerThanMaterial"), QJsonArray::fromStringList(missesTime)},
        {QStringLiteral("moreObjectsThanMaterial"), QJsonArray::fromStringList(missesObjects)},
    };
    QDir().mkpath(QFileInfo(jsonPath).absolutePath());
    QFile out(jsonPath);
    if (!out.open(QIODevice::WriteOnly)) {
        std::fprintf(stderr, "tamsel-bench: cannot write %s\n", qPrintable(jsonPath));
        return 1;
    }
    out.write(QJsonDocument(json).toJson());
    print(QStringLiteral("\nfigures written to %1").arg(QFileInfo(jsonPath).absoluteFilePath()));
    return allOk ? 0 : 1;
}

bool isChild(int argc, char **argv)
{
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--child") == 0)
            return true;
    }
    return false;
}

} // namespace

int main(int argc, char **argv)
{
    if (isChild(argc, argv)) {
        // A shown window, but never on a screen.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        QGuiApplication app(argc, argv);
        QCommandLineParser parser;
        const QCommandLineOption child(QStringLiteral("child"), QString(), QStringLiteral("style"));
        const QCommandLineOption countOption(QStringLiteral("count"), QString(), QStringLiteral("n"));
        const QCommandLineOption controlsOption(QStringLiteral("controls"), QString(), QStringLiteral("list"));
        const QCommandLineOption roundsOption(QStringLiteral("rounds"), QString(), QStringLiteral("n"));
        const QCommandLineOption result(QStringLiteral("result"), QString(), QStringLiteral("file"));
        const QCommandLineOption listObjects(QStringLiteral("list-objects"));
        const QCommandLineOption noPlugin(QStringLiteral("no-platform-plugin"));
        parser.addOptions({child, countOption, controlsOption, roundsOption, result, listObjects, noPlugin});
        parser.process(app);
        noPlatformPlugin = parser.isSet(noPlugin);
        return runChild(parser.value(child), parser.value(controlsOption).split(u',', Qt::SkipEmptyParts),
                        std::max(1, parser.value(countOption).toInt()),
                        std::max(1, parser.value(roundsOption).toInt()), parser.isSet(listObjects),
                        parser.value(result));
    }

    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("tamsel-bench"));
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Creates N instances of each control the Tamsel style provides, in Tamsel and in Qt's "
        "Basic, Fusion and Material styles, and reports per instance the median creation time, "
        "the QObjects and QQuickItems made and the heap held."));
    parser.addHelpOption();
    const QCommandLineOption countOption(QStringLiteral("count"),
        QStringLiteral("Instances per control (default 500)."), QStringLiteral("n"), QStringLiteral("500"));
    const QCommandLineOption roundsOption(QStringLiteral("rounds"),
        QStringLiteral("Timed rounds of N instances; the least disturbed round's median counts (default 3)."),
        QStringLiteral("n"), QStringLiteral("3"));
    const QCommandLineOption controlsOption(QStringLiteral("controls"),
        QStringLiteral("Comma-separated controls instead of those the style's qmldir lists."), QStringLiteral("list"));
    const QCommandLineOption allOption(QStringLiteral("all"),
        QStringLiteral("All 56 controls, provided by the style or not."));
    const QCommandLineOption stylesOption(QStringLiteral("styles"),
        QStringLiteral("Comma-separated styles (default org.orvik.tamsel,Basic,Fusion,Material)."), QStringLiteral("list"));
    const QCommandLineOption listObjectsOption(QStringLiteral("list-objects"),
        QStringLiteral("Print which classes the objects of one instance are, per control and style."));
    const QCommandLineOption smokeOption(QStringLiteral("smoke"),
        QStringLiteral("A short run: 20 instances of a few controls."));
    const QCommandLineOption jsonOption(QStringLiteral("json"),
        QStringLiteral("Where to write the figures (default %1).").arg(QStringLiteral(TAMSEL_BUILD_DIR "/bench.json")),
        QStringLiteral("file"), QStringLiteral(TAMSEL_BUILD_DIR "/bench.json"));
    const QCommandLineOption noPluginOption(QStringLiteral("no-platform-plugin"),
        QStringLiteral("Leave the framework's platform plug-in out (its basic theme is used)."));
    parser.addOptions({countOption, roundsOption, controlsOption, allOption, stylesOption, listObjectsOption, smokeOption, jsonOption,
                       noPluginOption});
    parser.process(app);
    noPlatformPlugin = parser.isSet(noPluginOption);

    const bool smoke = parser.isSet(smokeOption);
    bool countOk = false;
    int count = parser.value(countOption).toInt(&countOk);
    if (!countOk || count < 1) {
        std::fprintf(stderr, "tamsel-bench: --count needs a positive number\n");
        return 2;
    }
    int rounds = parser.value(roundsOption).toInt(&countOk);
    if (!countOk || rounds < 1) {
        std::fprintf(stderr, "tamsel-bench: --rounds needs a positive number\n");
        return 2;
    }
    if (smoke && !parser.isSet(countOption))
        count = 20;
    if (smoke && !parser.isSet(roundsOption))
        rounds = 1;

    QString qmldirPath;
    const QStringList provided = providedControls(&qmldirPath);
    QStringList controls;
    if (parser.isSet(controlsOption))
        controls = parser.value(controlsOption).split(u',', Qt::SkipEmptyParts);
    else if (parser.isSet(allOption))
        controls = allControls;
    else if (smoke)
        controls = smokeControls;
    else
        controls = provided;
    for (QString &control : controls)
        control = control.trimmed();
    static const QRegularExpression typeName(QStringLiteral("^[A-Z]\\w*$"));
    for (const QString &control : std::as_const(controls)) {
        if (!typeName.match(control).hasMatch()) {
            std::fprintf(stderr, "tamsel-bench: %s is not a type name\n", qPrintable(control));
            return 2;
        }
    }
    if (controls.isEmpty()) {
        std::printf("The style provides no controls yet (%s lists none); "
                    "name some with --controls or use --all.\n", qPrintable(qmldirPath));
        return 0;
    }

    QStringList styles = defaultStyles;
    if (parser.isSet(stylesOption))
        styles = parser.value(stylesOption).split(u',', Qt::SkipEmptyParts);

    return runParent(styles, controls, provided, count, rounds, parser.isSet(listObjectsOption),
                     parser.value(jsonOption), qmldirPath);
}
