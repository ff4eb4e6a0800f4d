#include <QtQuickTest/quicktest.h>
#include <QtTest/qtestcase.h>
#include <QQmlEngine>

#include <cstdio>

// Runs the Qt Quick test suites with the build's QML import path.
//
// A warning fails the run wherever it is printed. Inside a test function each
// TestCase's init() asks for that (failOnWarning), so ignoreWarning() still works
// there; a warning printed while no test function runs (while a test file's own
// objects are made or destroyed, between functions) is caught here, and the run
// then ends with a failure. Set TAMSEL_ALLOW_STRAY_WARNINGS=1 to let them pass.
namespace {
QtMessageHandler previousHandler = nullptr;
int strayWarnings = 0;

void messageHandler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if ((type == QtWarningMsg || type == QtCriticalMsg) && !QTest::currentTestFunction()) {
        ++strayWarnings;
        std::fprintf(stderr, "FAIL!  : a warning outside any test function: %s\n", qPrintable(message));
    }
    if (previousHandler)
        previousHandler(type, context, message);
}

// Qt Test puts its own handler first once it logs, and passes nothing on: this
// one goes back on top before each file.
void installHandler()
{
    const QtMessageHandler current = qInstallMessageHandler(messageHandler);
    if (current != messageHandler)
        previousHandler = current;
}
} // namespace

class Setup : public QObject
{
    Q_OBJECT
public slots:
    void qmlEngineAvailable(QQmlEngine *engine)
    {
        const QByteArray path = qgetenv("QML_IMPORT_PATH");
        if (!path.isEmpty())
            engine->addImportPath(QString::fromLocal8Bit(path));
        installHandler();
    }
};

int main(int argc, char **argv)
{
    QTEST_SET_MAIN_SOURCE_PATH
    Setup setup;
    installHandler();
#ifdef QUICK_TEST_SOURCE_DIR
    const int result = quick_test_main_with_setup(argc, argv, "tamsel", QUICK_TEST_SOURCE_DIR, &setup);
#else
    const int result = quick_test_main_with_setup(argc, argv, "tamsel", nullptr, &setup);
#endif
    if (result == 0 && strayWarnings > 0 && qEnvironmentVariableIntValue("TAMSEL_ALLOW_STRAY_WARNINGS") != 1) {
        std::fprintf(stderr, "%d warning(s) outside test functions\n", strayWarnings);
        return 1;
    }
    return result;
}

#include "quicktestmain.moc"
