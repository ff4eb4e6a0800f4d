// The creation figure: what one instance of each control costs. Per control and style the
// child creates N instances in a shown offscreen window and reports the median creation
// time, the heap bytes held per instance (mallinfo2), and the exact number of QObjects and
// QQuickItems per instance, counted through Qt's object hooks.

#include "bench.h"

#include <QCoreApplication>
#include <QDir>
#include <QJsonArray>
#include <QMap>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include <cmath>
#include <cstdio>

namespace bench {
namespace {

// Measures controls in a child process and turns the results of all styles into tables and JSON in
// the parent. For each control, Creator::measure takes a tiny QML component through three phases:
// a first instance, a few instances counted with the hooks recording, and timed rounds with
// recording off. The Measurement it returns travels as JSON, whose keys the parent's
// CreationReport reads back. The report's calls depend on order: printMedians fills the medians
// that printRatios and json index, and printRatios gathers the ratios and misses that json writes
// out.
struct Measurement {
    QString control;
    QString status = QStringLiteral("ok");   // ok, n/a (the style has no such type), error
    QString error;
    QString source;                          // the file that implements the control
    int count = 0;
    // In milliseconds. medianMs is the lowest entry of roundMediansMs, while meanMs and minMs are
    // taken over every timed instance of all rounds. The first instance is in none of these.
    double medianMs = 0, meanMs = 0, minMs = 0, firstMs = 0;
    std::vector<double> roundMediansMs;
    QStringList objectClasses;               // with --list-objects: class and count per instance
    double objects = 0, items = 0;           // right after creation
    // Totals per instance, not additions: they include the objects made at creation that are still
    // alive.
    double objectsAfterFrame = 0, itemsAfterFrame = 0;
    // Bytes per instance, from the first timed round; -1 when heapInUse gave no reading.
    double heapBytes = 0;

    QJsonObject toJson() const
    {
        QJsonObject o{{QStringLiteral("status"), status}};
        if (!error.isEmpty())
            o.insert(QStringLiteral("error"), error);
        // Without an "ok" status the object carries no figures, so a reader has to check the
        // status first, as isOk does.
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

// Keeps references to the engine and the window, which must both outlive it. It also works through
// the global recording set, so two measurements can't overlap.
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
    // Creation is split in two so that the parent is in place before completeCreate finishes the
    // bindings and runs the completion handlers. Returns null when the object can't be made.
    QObject *object = component.beginCreate(m_engine.rootContext());
    if (!object)
        return nullptr;
    QQuickItem *content = m_window.contentItem();
    if (auto *item = qobject_cast<QQuickItem *>(object)) {
        // The parent item puts it in the visual tree, the QObject parent gives ownership; neither
        // call does the other's work.
        item->setParentItem(content);
        item->setParent(content);
    } else if (object->inherits("QQuickPopup")) {
        // Popups are not items, so they are recognised by class name and given their visual parent
        // through the property, which needs no private header.
        object->setProperty("parent", QVariant::fromValue(content));
        object->setParent(content);
    } else if (!object->isWindowType()) {
        // A window type is left without a parent and is freed by the caller's delete alone.
        object->setParent(content);
    }
    component.completeCreate();
    return object;
}

// The style's file for the control, found from the contexts its parts were created in.
QString Creator::sourceOf(const QString &control, const QUrl &ownUrl) const
{
    const QString fileName = control + QStringLiteral(".qml");
    // Works only while liveObjects still holds the counted instances, so measure calls it before
    // clearing the set.
    for (QObject *object : liveObjects) {
        const QQmlContext *context = QQmlEngine::contextForObject(object);
        // An object may belong to a file nested inside the control's own, so the enclosing
        // contexts are tried too. For Button the search ends at the first context whose file is
        // Button.qml; with none, the result is an empty string.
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


// Leaves the window empty again on return, ready for the next control. count and rounds must both
// be at least 1: count divides the totals, and minimums are read from the lists that the rounds
// fill. Failures are told through the status, with the figures left at their defaults.
Measurement Creator::measure(const QString &control, int count, int rounds)
{
    Measurement m;
    m.control = control;
    m.count = count;

    // No file is written here; the URL only gives the inline component an identity and a name for
    // its error messages. For Button it ends in CreateButton.qml, which sourceOf can't mistake for
    // the style's Button.qml.
    const QUrl url = QUrl::fromLocalFile(QDir::tempPath() + QStringLiteral("/tamsel-bench/Create")
                                         + control + QStringLiteral(".qml"));
    QQmlComponent component(&m_engine);
    component.setData("import QtQuick\nimport QtQuick.Controls\n" + control.toUtf8() + " {}\n", url);
    if (component.isError()) {
        // The engine's message is what tells a type the style lacks from one that is broken. The
        // first becomes n/a, which does not make the child fail.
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
    // A component error can come with or without an object; deleting a null pointer does nothing.
    if (!first || component.isError()) {
        m.status = QStringLiteral("error");
        m.error = component.isError() ? errorText(component) : QStringLiteral("creation failed");
        delete first;
        return m;
    }
    // The first instance is shown for a frame and destroyed before counting starts, so that what
    // first use sets up does not enter the per-instance figures.
    waitForFrames(&m_window, 1);
    delete first;
    flushDeletes();

    // Exact counts: record every object made while a few instances are created.
    const int counted = std::min(count, 10);
    std::vector<QObject *> instances;
    // The timed loop pushes inside the measured span. With the room reserved now, and kept by
    // clear(), no reallocation falls into a timing.
    instances.reserve(size_t(std::max(count, counted)));
    liveObjects.clear();
    recording = true;
    for (int i = 0; i < counted; ++i)
        instances.push_back(create(component));
    // Delivered while still recording, so objects made in answer to posted events count as part of
    // creation.
    QCoreApplication::sendPostedEvents();
    recording = false;
    const auto tally = [&](double &objects, double &items) {
        qsizetype itemCount = 0;
        // Objects already destroyed have left the set, so only survivors are counted. By now they
        // are fully constructed and the cast sees their real class. With 10 instances, 45 objects
        // of which 30 are items give 4.5 and 3.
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
        // The totals are divided by the number of instances below: 20 objects of one class over 10
        // instances are listed as 2. The map keeps the classes in name order.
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
    // Emptied before the instances are deleted, so the remove hook stops at its empty check and
    // the timed rounds start with nothing to look up.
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
        // Posted events are handled before the heap is read, so what they allocate is part of an
        // instance's bytes, but they are outside the timed spans.
        QCoreApplication::sendPostedEvents();
        if (round == 0) {
            // Read before the frame is drawn, which keeps rendering out of the figure. A growth of
            // 5,120,000 bytes over 500 instances gives 10,240 each, shown as 10.0 KiB in the
            // table.
            const qint64 heapAfter = heapInUse();
            m.heapBytes = heapBefore < 0 ? -1 : double(heapAfter - heapBefore) / count;
            // They must also render.
            waitForFrames(&m_window, 1);
        }
        // Deletion, deferred deletes and garbage collection happen between the timed spans, so
        // each round starts without the previous round's instances.
        qDeleteAll(instances);
        instances.clear();
        flushDeletes();
        m_engine.collectGarbage();
        roundMedians.push_back(medianOf(times) / 1e6);
        all.insert(all.end(), times.begin(), times.end());
    }
    m.roundMediansMs = roundMedians;
    // Disturbance only adds time, so the lowest median is the closest to the real cost: rounds of
    // 0.21, 0.19 and 0.30 ms give 0.19.
    m.medianMs = *std::min_element(roundMedians.begin(), roundMedians.end());
    double sum = 0;
    for (qint64 t : all)
        sum += double(t);
    m.meanMs = sum / double(all.size()) / 1e6;
    m.minMs = *std::min_element(all.begin(), all.end()) / 1e6;
    return m;
}

} // namespace

// Measures all controls in one engine and one window. A later control may therefore find files
// loaded by an earlier one, which lowers its firstMs, so the order of the controls matters for
// that figure.
int runCreationChild(const QString &style, const CreationOptions &options, const QString &resultFile)
{
    QQmlEngine engine;
    prepareStyle(style, engine);
    QQuickWindow window;
    window.resize(800, 600);
    window.show();
    // Waits for the empty window's first frame, so that the window's own set-up does not fall into
    // the first control's figures.
    waitForFrames(&window, 1);

    QJsonObject results;
    bool failed = false;
    for (const QString &control : options.controls) {
        Creator creator(engine, window, options.listObjects);
        const Measurement m = creator.measure(control, options.count, options.rounds);
        if (m.status == u"error") {
            std::fprintf(stderr, "tamsel-bench: %s %s: %s\n", qPrintable(displayName(style)),
                         qPrintable(control), qPrintable(m.error));
            failed = true;
        }
        // Stored for failed controls too, so the parent can show their status in the table.
        results.insert(control, m.toJson());
        if (options.listObjects && m.status == u"ok") {
            std::fprintf(stderr, "%s %s: %s\n", qPrintable(displayName(style)), qPrintable(control),
                         qPrintable(m.objectClasses.join(QStringLiteral(", "))));
        }
    }

    QJsonObject out = childHeader(style);
    out.insert(QStringLiteral("results"), results);
    // writeJson stands first in the condition so that the file is written even when a control
    // failed; the parent then gets the other controls' figures along with exit code 1.
    return writeJson(resultFile, out) && !failed ? 0 : 1;
}

namespace {

// ---------------------------------------------------------------------------------------
// Parent: the table.

QJsonObject resultOf(const StyleRun &run, const QString &control)
{
    // A missing level reads as an empty object. A style whose child left no file thus has no
    // status: isOk is false for it and cell prints a dash.
    return run.results.value(QStringLiteral("results")).toObject().value(control).toObject();
}

bool isOk(const QJsonObject &r)
{
    return r.value(QStringLiteral("status")).toString() == u"ok";
}

QString count(double value)
{
    // A value within 0.05 of a whole number is printed as whole: 12.04 becomes 12, 12.3 stays
    // 12.3.
    return std::abs(value - std::round(value)) < 0.05 ? QString::number(qRound64(value))
                                                      : QString::number(value, 'f', 1);
}

QString cell(const QJsonObject &r)
{
    if (!isOk(r))
        return r.value(QStringLiteral("status")).toString(QStringLiteral("-"));
    // The field widths and separators add up to 23 characters, which fits the table's columns of
    // 26. A negative width aligns left, so the item count follows its slash directly.
    return QStringLiteral("%1 %2/%3 %4")
        .arg(r.value(QStringLiteral("medianMs")).toDouble(), 7, 'f', 4)
        .arg(count(r.value(QStringLiteral("objects")).toDouble()), 4)
        .arg(count(r.value(QStringLiteral("items")).toDouble()), -3)
        .arg(r.value(QStringLiteral("heapBytes")).toDouble() / 1024.0, 6, 'f', 1);
}

// The child shares no memory with the parent, so the options it needs go on the command line. The
// list of Tamsel's own controls and the qmldir path stay behind, since only the report uses them.
StyleRun runStyle(const QString &style, const CreationOptions &options, const QString &dir)
{
    QStringList arguments{QStringLiteral("--figure"), QStringLiteral("creation"),
                          QStringLiteral("--count"), QString::number(options.count),
                          QStringLiteral("--rounds"), QString::number(options.rounds),
                          QStringLiteral("--controls"), options.controls.join(u',')};
    if (options.listObjects)
        arguments.append(QStringLiteral("--list-objects"));
    std::fprintf(stderr, "measuring %s ...\n", qPrintable(displayName(style)));
    return runChildProcess(style, arguments, dir, displayName(style));
}

// The creation table over the children's results: figures, medians, and Tamsel's ratios
// to each other style with the targets.
class CreationReport
{
public:
    // runs must hold one entry for each style, in the order of styles: positions found in the
    // style list are used to index the runs and the medians.
    CreationReport(const QStringList &styles, const CreationOptions &options, std::vector<StyleRun> runs);

    void printFigures() const;
    // Appends to m_medians, so it is to be called once, and before printRatios and json.
    void printMedians();
    // Besides printing, fills m_ratios and the two lists of misses, which stay empty if it isn't
    // called before json.
    void printRatios();
    QJsonObject json() const;

private:
    QString firstColumn(const QString &text) const { return QStringLiteral("%1").arg(text, m_firstWidth); }
    // Adds the unrounded ratios to controlRatios under the other style's display name.
    QString ratiosCell(const QJsonObject &t, const QJsonObject &o, const QString &style, const QString &control,
                       QJsonObject *controlRatios);
    void printTargets() const;

    const QStringList m_styles;
    const CreationOptions m_options;
    const std::vector<StyleRun> m_runs;
    // -1 when Tamsel is not among the styles; the ratios and targets are then left out.
    const int m_tamselIndex;
    const QString m_medianLabel = QStringLiteral("median of controls");
    int m_firstWidth = 0;                // negative: left-aligned
    QStringList m_common;                // the controls medians and targets are taken over
    std::vector<double> m_medians;       // by run
    QJsonObject m_ratios;
    QStringList m_missesTime, m_missesObjects;
};

CreationReport::CreationReport(const QStringList &styles, const CreationOptions &options, std::vector<StyleRun> runs)
    : m_styles(styles), m_options(options), m_runs(std::move(runs)),
      m_tamselIndex(int(styles.indexOf(QString::fromLatin1(tamselStyle))))
{
    qsizetype width = m_medianLabel.size();
    for (const QString &control : m_options.controls)
        width = std::max(width, control.size());
    // Two spaces of gap are added and the sign is turned for left alignment. The median label has
    // 18 characters, so with no longer control name the width is -20.
    m_firstWidth = -int(width + 2);

    // Medians and targets over the controls every style has and, when Tamsel is measured,
    // that Tamsel itself provides (the others are the default style's in its run).
    for (const QString &control : m_options.controls) {
        if (m_tamselIndex >= 0 && !m_options.tamselControls.contains(control))
            continue;
        // One style without an ok result drops the control for all, so that the medians compare
        // the same set. If a child left no results at all, the common list is empty.
        if (std::all_of(m_runs.begin(), m_runs.end(), [&](const StyleRun &run) { return isOk(resultOf(run, control)); }))
            m_common.append(control);
    }
}

void CreationReport::printFigures() const
{
    // Taken from the first style's result header; empty if that child left no results.
    const QString qt = m_runs.empty() ? QString() : m_runs.front().results.value(QStringLiteral("qt")).toString();
    print(QStringLiteral("\nCreation cost per instance, N=%1, Qt %2. Each cell: median ms, QObjects/QQuickItems, heap KiB.")
              .arg(m_options.count).arg(qt));
    QString header = firstColumn(QStringLiteral("control"));
    for (const StyleRun &run : m_runs)
        header += QStringLiteral("%1").arg(displayName(run.style), -26);
    print(header);
    for (const QString &control : m_options.controls) {
        QString row = firstColumn(control);
        for (const StyleRun &run : m_runs)
            row += QStringLiteral("%1").arg(cell(resultOf(run, control)), -26);
        if (m_tamselIndex >= 0 && !m_options.tamselControls.contains(control))
            row += QStringLiteral("(not in the style: default style's)");
        print(row);
    }
}

void CreationReport::printMedians()
{
    QString medianRow = firstColumn(m_medianLabel);
    for (const StyleRun &run : m_runs) {
        std::vector<double> values;
        for (const QString &control : std::as_const(m_common))
            values.push_back(resultOf(run, control).value(QStringLiteral("medianMs")).toDouble());
        // With no common controls the median is 0 for every run, which the ratio row shows as a
        // dash.
        m_medians.push_back(medianOf(values));
        medianRow += QStringLiteral("%1").arg(QString::number(m_medians.back(), 'f', 4), -26);
    }
    print(medianRow);
    if (m_common.size() != m_options.controls.size())
        print(QStringLiteral("(medians and targets over the %1 controls that Tamsel provides and every style has)").arg(m_common.size()));
}

// One "time (objects, heap)" cell; records the ratios and Material's misses.
QString CreationReport::ratiosCell(const QJsonObject &t, const QJsonObject &o, const QString &style,
                                   const QString &control, QJsonObject *controlRatios)
{
    if (!isOk(t) || !isOk(o))
        return QStringLiteral("-");
    const auto get = [](const QJsonObject &r, const char *key) {
        return r.value(QLatin1StringView(key)).toDouble();
    };
    // A share is 0 in the JSON when the other style's value isn't positive, such as a heap figure
    // of -1; the printed cell shows a dash for the same case.
    const auto share = [&](const char *key) { return get(o, key) > 0 ? get(t, key) / get(o, key) : 0; };
    controlRatios->insert(displayName(style), QJsonObject{
        {QStringLiteral("time"), share("medianMs")},
        {QStringLiteral("objects"), share("objects")},
        {QStringLiteral("heap"), share("heapBytes")},
    });
    // Controls outside the common list are not held against the style. With a tolerance of 1.05,
    // 0.22 ms against 0.20 is a miss, as the limit is 0.21, while 0.205 passes.
    if (style == u"Material" && m_common.contains(control)) {
        // Within the noise of a timing run counts as a match.
        if (get(t, "medianMs") > timeTolerance * get(o, "medianMs"))
            m_missesTime.append(control);
        // Object counts are exact, so they get no tolerance: any excess is a miss.
        if (get(t, "objects") > get(o, "objects"))
            m_missesObjects.append(control);
    }
    return QStringLiteral("%1 (%2, %3)")
        .arg(ratio(get(t, "medianMs"), get(o, "medianMs")), 6)
        .arg(ratio(get(t, "objects"), get(o, "objects")))
        .arg(ratio(get(t, "heapBytes"), get(o, "heapBytes")));
}

void CreationReport::printRatios()
{
    // A ratio needs Tamsel and at least one other style. Without them m_ratios and the lists of
    // misses stay empty.
    if (m_tamselIndex < 0 || m_runs.size() < 2)
        return;
    print(QStringLiteral("\nTamsel / other style: time (objects, heap)"));
    QString header = firstColumn(QStringLiteral("control"));
    for (size_t i = 0; i < m_runs.size(); ++i) {
        if (int(i) != m_tamselIndex)
            header += QStringLiteral("%1").arg(QStringLiteral("vs ") + displayName(m_runs[i].style), -26);
    }
    print(header);
    const StyleRun &tamsel = m_runs[size_t(m_tamselIndex)];
    for (const QString &control : m_options.controls) {
        const QJsonObject t = resultOf(tamsel, control);
        QString row = firstColumn(control);
        QJsonObject controlRatios;
        for (size_t i = 0; i < m_runs.size(); ++i) {
            if (int(i) != m_tamselIndex) {
                const QString text = ratiosCell(t, resultOf(m_runs[i], control), m_runs[i].style, control, &controlRatios);
                row += QStringLiteral("%1").arg(text, -26);
            }
        }
        // A control without a valid comparison is stored as an empty object, so each requested
        // control has its key.
        m_ratios.insert(control, controlRatios);
        print(row);
    }
    QString row = firstColumn(m_medianLabel);
    for (size_t i = 0; i < m_runs.size(); ++i) {
        if (int(i) != m_tamselIndex)
            row += QStringLiteral("%1").arg(ratio(m_medians[size_t(m_tamselIndex)], m_medians[i]), -26);
    }
    print(row);
    printTargets();
}

void CreationReport::printTargets() const
{
    print(QString());
    const auto listed = [](const QStringList &controls) {
        return controls.isEmpty() ? QStringLiteral("none") : controls.join(u' ');
    };
    if (m_styles.contains(u"Material")) {
        print(QStringLiteral("slower than Material (by over 5%): %1").arg(listed(m_missesTime)));
        print(QStringLiteral("more objects than Material: %1").arg(listed(m_missesObjects)));
    }
    const qsizetype fusion = m_styles.indexOf(u"Fusion");
    // printRatios has already returned if Tamsel is absent, so its index is valid here. A Fusion
    // median of 0, as with no common controls, would leave nothing to divide by.
    if (fusion >= 0 && m_medians[size_t(fusion)] > 0) {
        const double r = m_medians[size_t(m_tamselIndex)] / m_medians[size_t(fusion)];
        print(QStringLiteral("median time vs Fusion: %1x (target 1.5x or less)").arg(r, 0, 'f', 2));
    }
}

QJsonObject CreationReport::json() const
{
    QJsonObject perStyle;
    for (size_t i = 0; i < m_runs.size(); ++i) {
        // Starts from everything the child wrote, header fields included, and adds the parent's
        // own verdict and median to that copy.
        QJsonObject s = m_runs[i].results;
        s.insert(QStringLiteral("ok"), m_runs[i].ok);
        s.insert(QStringLiteral("medianOfControlsMs"), m_medians[i]);
        perStyle.insert(displayName(m_runs[i].style), s);
    }
    return {
        {QStringLiteral("qt"), m_runs.empty() ? QString() : m_runs.front().results.value(QStringLiteral("qt")).toString()},
        {QStringLiteral("count"), m_options.count},
        {QStringLiteral("rounds"), m_options.rounds},
        {QStringLiteral("controls"), QJsonArray::fromStringList(m_options.controls)},
        {QStringLiteral("tamselControls"), QJsonArray::fromStringList(m_options.tamselControls)},
        {QStringLiteral("tamselQmldir"), m_options.qmldirPath},
        {QStringLiteral("commonControls"), QJsonArray::fromStringList(m_common)},
        {QStringLiteral("styles"), perStyle},
        {QStringLiteral("ratios"), m_ratios},
        {QStringLiteral("slowerThanMaterial"), QJsonArray::fromStringList(m_missesTime)},
        {QStringLiteral("moreObjectsThanMaterial"), QJsonArray::fromStringList(m_missesObjects)},
    };
}

} // namespace

QJsonObject reportCreation(const QStringList &styles, const CreationOptions &options, const QString &dir,
                           bool *ok)
{
    std::vector<StyleRun> runs;
    // The children run one after another, so they don't compete for the processor while timing. A
    // failed style turns *ok false for good, but the remaining styles are still measured and the
    // report is still printed.
    for (const QString &style : styles) {
        runs.push_back(runStyle(style, options, dir));
        *ok = *ok && runs.back().ok;
    }
    CreationReport report(styles, options, std::move(runs));
    report.printFigures();
    report.printMedians();
    report.printRatios();
    return report.json();
}

} // namespace bench
