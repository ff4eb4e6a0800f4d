#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTimer>
#include <cstdio>

// Selects the style as an application does and shows a window. With --check it
// exits after the first frame: 0 when the style's controls were created and
// nothing was printed on the way, 1 otherwise.
static int warnings = 0;

static void countWarnings(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type != QtDebugMsg && type != QtInfoMsg)
        ++warnings;
    std::fprintf(stderr, "%s\n", qPrintable(message));
}

int main(int argc, char *argv[])
{
    const bool check = argc > 1 && qstrcmp(argv[1], "--check") == 0;
    if (check)
        qInstallMessageHandler(countWarnings);

    QGuiApplication app(argc, argv);
    QQuickStyle::setStyle(QStringLiteral("org.orvik.tamsel"));

    QQmlApplicationEngine engine;
    engine.loadFromModule("InstalledExample", "Main");
    if (engine.rootObjects().isEmpty())
        return 1;
    if (!check)
        return app.exec();

    auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().constFirst());
    if (!window)
        return 1;
    bool styled = false;
    QObject::connect(window, &QQuickWindow::frameSwapped, &app, [&] {
        styled = window->property("styled").toBool();
        app.quit();
    }, Qt::QueuedConnection);
    QTimer::singleShot(20000, &app, [&] { std::fprintf(stderr, "no frame\n"); app.exit(1); });
    if (app.exec() != 0)
        return 1;
    if (!styled)
        std::fprintf(stderr, "the controls do not come from org.orvik.tamsel\n");
    return styled && warnings == 0 ? 0 : 1;
}
