// The benchmark: what the Tamsel style costs, side by side with Qt's Basic, Fusion and
// Material styles of the same Qt. Three figures: the creation cost of each control
// (creation.cpp), and two whole-application ones (app.cpp): the start-up of a page of
// about 300 controls and flicking a long list of check delegates.
//
// A process selects its style once, so the parent runs child processes per style
// (tamsel-bench --child STYLE --figure FIGURE ...), reads back each child's figures and
// prints them side by side with the ratio of Tamsel to each.

#include "bench.h"
#include "tamselsupport.h"

#include <QCommandLineParser>
#include <QGuiApplication>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <cstdio>
#include <cstring>

using namespace bench;

namespace {

const QStringList defaultStyles{QString::fromLatin1(tamselStyle), QStringLiteral("Basic"),
                                QStringLiteral("Fusion"), QStringLiteral("Material")};


// A short run for CI: a plain button, a toggle, a label, a non-visual type and a popup.
const QStringList smokeControls{QStringLiteral("Button"), QStringLiteral("CheckBox"),
                                QStringLiteral("Label"), QStringLiteral("ButtonGroup"),
                                QStringLiteral("ToolTip")};

// Fills *qmldirPath before the file is opened, so main() can name the file in its message even
// when it cannot be read. An unreadable file gives an empty list, the same as a qmldir without
// matching lines. The names come back in file order.
QStringList providedControls(QString *qmldirPath)
{
    *qmldirPath = QStringLiteral(TAMSEL_QML_IMPORT_DIR "/org/orvik/tamsel/qmldir");
    QFile file(*qmldirPath);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    // Matches lines such as "Button 1.0 Button.qml": a capitalised name, a major.minor version and
    // a .qml file. Lines that start with a lower-case word, such as "module" or "singleton", do
    // not match and are passed over.
    static const QRegularExpression line(QStringLiteral("^([A-Z]\\w*)\\s+\\d+\\.\\d+\\s+\\S+\\.qml\\s*$"));
    QStringList controls;
    while (!file.atEnd()) {
        const auto match = line.match(QString::fromUtf8(file.readLine()).trimmed());
        // A qmldir may list one type under several versions; "Button 1.0" and "Button 2.0" must
        // give one entry, or the control would be measured twice.
        if (match.hasMatch() && !controls.contains(match.captured(1)))
            controls.append(match.captured(1));
    }
    return controls;
}

// Searches the raw arguments because the choice comes before any application object exists: the
// child makes a QGuiApplication, the parent a QCoreApplication, and a process may hold only one.
// The match is exact, so the style has to follow as an argument of its own; "--child=Basic" would
// run as a parent.
bool isChild(int argc, char **argv)
{
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--child") == 0)
            return true;
    }
    return false;
}

int childMain(int argc, char **argv)
{
    // Counted from the first line: the start-up figure includes making the application.
    processClock.start();
    installObjectHooks();
    // A shown window, but never on a screen, and frames as soon as they are asked for
    // (not after the platform's idle wait), so that a run of frames measures the frames.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QPA_UPDATE_IDLE_TIME", "0");
    // Both variables have to be set by now, because this constructor loads the platform plug-in
    // that QT_QPA_PLATFORM selects.
    QGuiApplication app(argc, argv);
    countWarnings();
    QCommandLineParser parser;
    const QCommandLineOption child(QStringLiteral("child"), QString(), QStringLiteral("style"));
    const QCommandLineOption figure(QStringLiteral("figure"), QString(), QStringLiteral("name"));
    const QCommandLineOption countOption(QStringLiteral("count"), QString(), QStringLiteral("n"));
    const QCommandLineOption controlsOption(QStringLiteral("controls"), QString(), QStringLiteral("list"));
    const QCommandLineOption roundsOption(QStringLiteral("rounds"), QString(), QStringLiteral("n"));
    const QCommandLineOption result(QStringLiteral("result"), QString(), QStringLiteral("file"));
    const QCommandLineOption listObjects(QStringLiteral("list-objects"));
    const QCommandLineOption noPlugin(QStringLiteral("no-platform-plugin"));
    parser.addOptions({child, figure, countOption, controlsOption, roundsOption, result, listObjects, noPlugin});
    // Ends the process on an option that is not declared above, so a new flag passed by the parent
    // must be added to this parser too. The descriptions are empty because the child offers no
    // help.
    parser.process(app);
    // The parent's variable is not shared with this process, so the choice has to arrive as a
    // flag.
    noPlatformPlugin = parser.isSet(noPlugin);

    const QString style = parser.value(child);
    // toInt() gives 0 for a missing or non-numeric value, and the floor turns that and negative
    // numbers into 1. The list and creation figures both take their size from this option.
    const int count = std::max(1, parser.value(countOption).toInt());
    if (parser.value(figure) == u"page")
        return runPageChild(style, parser.value(result));
    if (parser.value(figure) == u"list")
        return runListChild(style, count, parser.value(result));
    // Creation is the fallback: a figure name other than "page" or "list", or none at all, ends up
    // here. The parent has its own check of the names in main().
    CreationOptions options;
    options.controls = parser.value(controlsOption).split(u',', Qt::SkipEmptyParts);
    options.count = count;
    options.rounds = std::max(1, parser.value(roundsOption).toInt());
    options.listObjects = parser.isSet(listObjects);
    return runCreationChild(style, options, parser.value(result));
}

// The option's value as a positive number, or false with a message.
bool positive(const QCommandLineParser &parser, const QCommandLineOption &option, int *value)
{
    // toInt() also clears ok on overflow, so 3000000000 is refused instead of wrapping. *value is
    // overwritten even then, so a caller must not use it after false.
    bool ok = false;
    *value = parser.value(option).toInt(&ok);
    if (ok && *value >= 1)
        return true;
    std::fprintf(stderr, "tamsel-bench: --%s needs a positive number\n", qPrintable(option.names().constFirst()));
    return false;
}

// The controls named, all of them, the smoke run's or those the style provides; empty
// after a message when a name is not a type name.
QStringList chosenControls(const QCommandLineParser &parser, const QCommandLineOption &controlsOption,
                           bool all, bool smoke, const QStringList &provided, bool *ok)
{
    // The first source that applies wins: --controls, then --all, then --smoke, then the qmldir.
    // So "--smoke --all" measures all the controls, with the short run's counts. *ok is only ever
    // cleared here, so the caller has to start it as true.
    QStringList controls;
    if (parser.isSet(controlsOption))
        controls = parser.value(controlsOption).split(u',', Qt::SkipEmptyParts);
    else if (all)
        controls = tamsel::allControls();
    else if (smoke)
        controls = smokeControls;
    else
        controls = provided;
    static const QRegularExpression typeName(QStringLiteral("^[A-Z]\\w*$"));
    for (QString &control : controls) {
        // Trimming lets "Button, Label" through. In "Button, ,Label" the middle piece is a blank,
        // which SkipEmptyParts keeps; it trims to an empty name and is refused below.
        control = control.trimmed();
        if (!typeName.match(control).hasMatch()) {
            std::fprintf(stderr, "tamsel-bench: %s is not a type name\n", qPrintable(control));
            *ok = false;
            return {};
        }
    }
    return controls;
}

} // namespace

// The parent checks the whole command line before it measures, then runs the chosen figures and
// writes one JSON file. It returns 2 for a value it refuses, 1 when the scratch folder or the JSON
// fails or ok was cleared on the way, and 0 otherwise.
int main(int argc, char **argv)
{
    if (isChild(argc, argv))
        return childMain(argc, argv);

    // The parent shows no window, so a core application is enough and no display is needed.
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("tamsel-bench"));
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Measures the Tamsel style and Qt's Basic, Fusion and Material styles side by side. "
        "creation: N instances of each control the style provides, with per instance the median "
        "creation time, the QObjects and QQuickItems made and the heap held. page: the start-up of "
        "a page of about 300 controls to its first frame. list: flicking a ListView of check "
        "delegates end to end."));
    parser.addHelpOption();
    const QCommandLineOption figuresOption(QStringLiteral("figures"),
        QStringLiteral("Comma-separated figures to measure: creation, page, list (default creation; "
                       "all three with --smoke)."), QStringLiteral("list"), QStringLiteral("creation"));
    // In the numeric options the default stands twice, in the help text and as the value the
    // parser returns when the option is absent. Change both together.
    const QCommandLineOption countOption(QStringLiteral("count"),
        QStringLiteral("Instances per control (default 500)."), QStringLiteral("n"), QStringLiteral("500"));
    const QCommandLineOption roundsOption(QStringLiteral("rounds"),
        QStringLiteral("Timed rounds of N instances; the least disturbed round's median counts (default 3)."),
        QStringLiteral("n"), QStringLiteral("3"));
    const QCommandLineOption controlsOption(QStringLiteral("controls"),
        QStringLiteral("Comma-separated controls instead of those the style's qmldir lists."), QStringLiteral("list"));
    const QCommandLineOption allOption(QStringLiteral("all"),
        QStringLiteral("All 56 controls, provided by the style or not."));
    const QCommandLineOption pageRunsOption(QStringLiteral("page-runs"),
        QStringLiteral("Processes a style that start the page; the median counts (default 7)."),
        QStringLiteral("n"), QStringLiteral("7"));
    const QCommandLineOption listRunsOption(QStringLiteral("list-runs"),
        QStringLiteral("Processes a style that flick the list; the median counts (default 3)."),
        QStringLiteral("n"), QStringLiteral("3"));
    const QCommandLineOption listCountOption(QStringLiteral("list-count"),
        QStringLiteral("Rows of the flicked list (default 10000)."), QStringLiteral("n"), QStringLiteral("10000"));
    const QCommandLineOption stylesOption(QStringLiteral("styles"),
        QStringLiteral("Comma-separated styles (default org.orvik.tamsel,Basic,Fusion,Material)."), QStringLiteral("list"));
    const QCommandLineOption listObjectsOption(QStringLiteral("list-objects"),
        QStringLiteral("Print which classes the objects of one instance are, per control and style."));
    const QCommandLineOption smokeOption(QStringLiteral("smoke"),
        QStringLiteral("A short run of every figure: 20 instances of a few controls, one start of the page, "
                       "a list of 200 rows."));
    const QCommandLineOption jsonOption(QStringLiteral("json"),
        QStringLiteral("Where to write the figures (default %1).").arg(QStringLiteral(TAMSEL_BUILD_DIR "/bench.json")),
        QStringLiteral("file"), QStringLiteral(TAMSEL_BUILD_DIR "/bench.json"));
    const QCommandLineOption noPluginOption(QStringLiteral("no-platform-plugin"),
        QStringLiteral("Leave the framework's platform plug-in out (its basic theme is used)."));
    parser.addOptions({figuresOption, countOption, roundsOption, controlsOption, allOption, pageRunsOption,
                       listRunsOption, listCountOption, stylesOption, listObjectsOption, smokeOption, jsonOption, noPluginOption});
    // Prints and exits by itself for --help and for unknown options, so the code below sees only a
    // command line that parsed.
    parser.process(app);
    noPlatformPlugin = parser.isSet(noPluginOption);

    // The smoke run is short but passes through every figure's code.
    const bool smoke = parser.isSet(smokeOption);
    CreationOptions creation;
    int pageRuns = 0;
    int listRuns = 0;
    int listCount = 0;
    // The parser's defaults pass through the same check, which is why absent options succeed.
    // Numbers for figures that were not asked for are checked too: "--figures page --count 0"
    // returns 2. The chain stops at the first bad value, so one message is printed.
    if (!positive(parser, countOption, &creation.count) || !positive(parser, roundsOption, &creation.rounds)
        || !positive(parser, pageRunsOption, &pageRuns) || !positive(parser, listRunsOption, &listRuns)
        || !positive(parser, listCountOption, &listCount))
        return 2;
    // isSet() is false for a value that came from the parser's default, so the smoke numbers
    // replace defaults but not what the user typed: "--smoke --count 50" keeps 50 instances and
    // still drops to one round. It has to run after positive(), which would otherwise overwrite
    // the smoke values.
    const auto smokeValue = [&](const QCommandLineOption &option, int *value, int smokeDefault) {
        if (smoke && !parser.isSet(option))
            *value = smokeDefault;
    };
    smokeValue(countOption, &creation.count, 20);
    smokeValue(roundsOption, &creation.rounds, 1);
    smokeValue(pageRunsOption, &pageRuns, 1);
    smokeValue(listRunsOption, &listRuns, 1);
    smokeValue(listCountOption, &listCount, 200);

    QStringList figures = parser.value(figuresOption).split(u',', Qt::SkipEmptyParts);
    // The same rule as for the numbers: "--smoke --figures page" runs the page alone.
    if (smoke && !parser.isSet(figuresOption))
        figures = {QStringLiteral("creation"), QStringLiteral("page"), QStringLiteral("list")};
    // Names are compared untrimmed, so "creation, page" is refused for its blank. A wrong name
    // ends the run before anything is measured.
    for (const QString &figure : std::as_const(figures)) {
        if (figure != u"creation" && figure != u"page" && figure != u"list") {
            std::fprintf(stderr, "tamsel-bench: %s is not a figure (creation, page, list)\n", qPrintable(figure));
            return 2;
        }
    }

    bool ok = true;
    // Read even when --controls or --all decides what is measured, because the report receives the
    // style's own list beside the chosen one.
    creation.tamselControls = providedControls(&creation.qmldirPath);
    creation.controls = chosenControls(parser, controlsOption, parser.isSet(allOption), smoke,
                                       creation.tamselControls, &ok);
    if (!ok)
        return 2;
    creation.listObjects = parser.isSet(listObjectsOption);
    // --styles has no default in the parser, so the real default is this list; the help text only
    // repeats it.
    QStringList styles = defaultStyles;
    if (parser.isSet(stylesOption))
        styles = parser.value(stylesOption).split(u',', Qt::SkipEmptyParts);

    // The folder and its contents are deleted when this object goes out of scope at the end of
    // main(), so it has to be declared here, where it outlives all three reports.
    QTemporaryDir scratch;
    if (!scratch.isValid()) {
        std::fprintf(stderr, "tamsel-bench: no temporary folder\n");
        return 1;
    }
    QJsonObject json;
    // Creation has to come first: its report is assigned to json as a whole, while page and list
    // are inserted into it. Run later, the assignment would drop their entries.
    if (figures.contains(u"creation")) {
        // An empty list is not a failure: ok stays true, and the other figures and the JSON still
        // follow.
        if (creation.controls.isEmpty())
            print(QStringLiteral("The style provides no controls yet (%1 lists none); "
                                 "name some with --controls or use --all.").arg(creation.qmldirPath));
        else
            json = reportCreation(styles, creation, scratch.path(), &ok);
    }
    if (figures.contains(u"page"))
        json.insert(QStringLiteral("page"), reportPage(styles, pageRuns, scratch.path(), &ok));
    if (figures.contains(u"list"))
        json.insert(QStringLiteral("list"), reportList(styles, listCount, listRuns, scratch.path(), &ok));

    // qVersion() names the Qt library loaded at run time, which may differ from the one compiled
    // against.
    json.insert(QStringLiteral("qt"), QString::fromLatin1(qVersion()));
    const QString jsonPath = parser.value(jsonOption);
    // Written even when ok was cleared, so the figures that were gathered are kept and the exit
    // code alone tells of the failure.
    if (!writeJson(jsonPath, json))
        return 1;
    print(QStringLiteral("\nfigures written to %1").arg(QFileInfo(jsonPath).absoluteFilePath()));
    return ok ? 0 : 1;
}
