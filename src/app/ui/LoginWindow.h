#pragma once
// frmLogin, the window the program starts with: the main window opens only after a user
// name and password have matched an account of login.set.
#include "accounts/LoginGate.h"

#include <QDialog>
#include <QString>
#include <functional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace qd {
class CredentialStore;
}

namespace qd::ui {

class LoginWindow : public QDialog {
    Q_OBJECT
public:
    // openMain opens the main window (its load step) for the user; false with the
    // reason when that fails, and the login window then stays. store may be null.
    LoginWindow(const QString &programDir, CredentialStore *store,
                std::function<bool(const QString &user, QString *error)> openMain, QWidget *parent = nullptr);

    // The user of the successful login; empty until then.
    QString currentUser() const { return m_currentUser; }

    // The login attempt (cmdOK, Enter in the password box).
    void attemptLogin();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildControls();
    void loadLogin();

    LoginGate m_gate;
    std::function<bool(const QString &, QString *)> m_openMain;
    QString m_currentUser;
    QLineEdit *m_user = nullptr;
    QLineEdit *m_password = nullptr;
    QCheckBox *m_remember = nullptr;
    QPushButton *m_ok = nullptr;
    QPushButton *m_cancel = nullptr;
    QLabel *m_notice = nullptr;
};

} // namespace qd::ui
