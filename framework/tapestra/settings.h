#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

// Process-wide switches of touch and mobile behaviour. tabletMode and
// isMobile start from TAPESTRA_TABLET_MODE and TAPESTRA_IS_MOBILE (1/true,
// 0/false); hasTransientTouchInput follows the last real input: a touch sets
// it, a mouse clears it. alwaysShowMnemonics marks mnemonic letters at all
// times instead of only while Alt is held; it starts from
// TAPESTRA_ALWAYS_SHOW_MNEMONICS, else the key AlwaysShowMnemonics of group
// [Tapestra] in the application's configuration over orvikglobals. All four
// can be written.
class Settings : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

    Q_PROPERTY(bool tabletMode READ tabletMode WRITE setTabletMode NOTIFY tabletModeChanged FINAL)
    Q_PROPERTY(bool isMobile READ isMobile WRITE setIsMobile NOTIFY isMobileChanged FINAL)
    Q_PROPERTY(bool hasTransientTouchInput READ hasTransientTouchInput WRITE setHasTransientTouchInput NOTIFY hasTransientTouchInputChanged FINAL)
    Q_PROPERTY(bool alwaysShowMnemonics READ alwaysShowMnemonics WRITE setAlwaysShowMnemonics NOTIFY alwaysShowMnemonicsChanged FINAL)

public:
    explicit Settings(QObject *parent = nullptr);
    ~Settings() override;

    bool tabletMode() const;
    void setTabletMode(bool tablet);

    bool isMobile() const;
    void setIsMobile(bool mobile);

    bool hasTransientTouchInput() const;
    void setHasTransientTouchInput(bool touch);

    bool alwaysShowMnemonics() const;
    void setAlwaysShowMnemonics(bool always);

    // "1"/"true"/"yes"/"on" or "0"/"false"/"no"/"off" in the environment variable;
    // fallback when it is unset or holds anything else (with a warning).
    static bool environmentFlag(const char *name, bool fallback);

Q_SIGNALS:
    void tabletModeChanged();
    void isMobileChanged();
    void hasTransientTouchInputChanged();
    void alwaysShowMnemonicsChanged();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool m_tabletMode = false;
    bool m_isMobile = false;
    bool m_hasTransientTouchInput = false;
};
