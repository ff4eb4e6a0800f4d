#include <QtQuickTest/quicktest.h>
#include <QQmlEngine>

// Runs the Qt Quick test suites with the build's QML import path.
class Setup : public QObject
{
    Q_OBJECT
public slots:
    void qmlEngineAvailable(QQmlEngine *engine)
    {
        const QByteArray path = qgetenv("QML_IMPORT_PATH");
        if (!path.isEmpty())
            engine->addImportPath(QString::fromLocal8Bit(path));
    }
};

QUICK_TEST_MAIN_WITH_SETUP(tamsel, Setup)

#include "quicktestmain.moc"
