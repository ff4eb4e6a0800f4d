#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

// The gallery's own state, shared by the tool bar, the pages and main().
//
// The colour scheme lives in a configuration folder the gallery owns (see main.cpp):
// switching writes ColorScheme in [General] of its orvikglobals, as the desktop's settings
// do; the framework sees the change and the application's palette and themes follow.
class Gallery : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString colorScheme READ colorScheme WRITE setColorScheme NOTIFY colorSchemeChanged FINAL)
    Q_PROPERTY(bool frameworkAvailable READ frameworkAvailable CONSTANT FINAL)
    Q_PROPERTY(bool screenshotMode READ screenshotMode CONSTANT FINAL)
    Q_PROPERTY(QString styleName READ styleName CONSTANT FINAL)
    Q_PROPERTY(QString initialPage READ initialPage CONSTANT FINAL)
    // The whole window mirrored, as a right-to-left application mirrors it.
    Q_PROPERTY(bool rightToLeft READ rightToLeft WRITE setRightToLeft NOTIFY rightToLeftChanged FINAL)

public:
    struct Options {
        QString configDir;      // where orvikglobals is written
        QString styleName;
        QString initialPage;
        bool frameworkAvailable = false;
        bool screenshotMode = false;
        bool rightToLeft = false;
    };

    explicit Gallery(const Options &options, QObject *parent = nullptr);
    ~Gallery() override;

    // The engine takes the one instance main() made.
    static Gallery *create(QQmlEngine *qmlEngine, QJSEngine *jsEngine);

    QString colorScheme() const { return m_colorScheme; }
    void setColorScheme(const QString &name);

    bool frameworkAvailable() const { return m_options.frameworkAvailable; }
    bool screenshotMode() const { return m_options.screenshotMode; }
    QString styleName() const { return m_options.styleName; }
    QString initialPage() const { return m_options.initialPage; }

    bool rightToLeft() const { return m_rightToLeft; }
    void setRightToLeft(bool rightToLeft);

    QString globalsPath() const;

    static QString lightScheme() { return QStringLiteral("TamselLight"); }
    static QString darkScheme() { return QStringLiteral("TamselDark"); }

signals:
    void colorSchemeChanged();
    void rightToLeftChanged();

private:
    Options m_options;
    QString m_colorScheme;
    bool m_rightToLeft = false;
};

namespace GalleryConfig {
// Minimal editing of an INI-like file that keeps every other line as it was.
QString readEntry(const QString &path, const QString &group, const QString &key);
bool writeEntry(const QString &path, const QString &group, const QString &key, const QString &value);
}
