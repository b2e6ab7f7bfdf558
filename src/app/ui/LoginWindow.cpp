/*
 * Runs the login dialog, which closes with success only after the account check has matched and
 * the main window has opened. The constructor builds the controls and then fills them with what
 * LoginGate has loaded. The Login button and Enter in the password box both lead to attemptLogin,
 * which gives the boxes' contents to the gate, acts on the outcome and then calls the openMain
 * callback. A refusal or failure at either stage shows a message and leaves the dialog open for
 * another try.
 */
#include "LoginWindow.h"

#include "Messages.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFrame>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLoggingCategory>
#include <QPushButton>
#include <QScreen>

namespace {
// The texts of this file for the translations (context "qd::ui::LoginWindow").
struct Tr {
    Q_DECLARE_TR_FUNCTIONS(qd::ui::LoginWindow)
};
} // namespace

namespace qd::ui {

namespace {

// Warnings are logged by default; info and debug output of this category stays off until a logging
// rule enables it.
Q_LOGGING_CATEGORY(lcLogin, "qd4715.ui.login", QtWarningMsg)

constexpr int kWidth = 417;
// The lowest control, the notice, ends at 200 + 32 = 232, which leaves 5 pixels. The window cannot
// be resized, so another row needs a larger value here.
constexpr int kHeight = 237;

// A function, not a constant: the translation is installed after static initialisation.
QString ErrorTitle()
{
    return Tr::tr("系统出错提示");
}

// The parent owns the label and deletes it. The geometry is absolute within the parent and no
// layout adjusts it, so a longer translation has to fit the given rectangle.
QLabel *MakeLabel(QWidget *parent, const QString &name, const QString &text, const QRect &geometry)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setGeometry(geometry);
    return label;
}

} // namespace

LoginWindow::LoginWindow(const QString &programDir, CredentialStore *store,
                         std::function<bool(const QString &, QString *)> openMain, QWidget *parent)
    : QDialog(parent), m_gate(programDir, store), m_openMain(std::move(openMain))
{
    setObjectName(QStringLiteral("frmLogin"));
    setWindowTitle(Tr::tr("Login"));
    // A fixed dialog border: a title and a close button, no minimise or maximise.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(kWidth, kHeight);
    // Has to run before loadLogin, which writes into the boxes and the notice made here.
    buildControls();
    loadLogin();
    // The size is already fixed at this point, so rect().center() is (208, 118), and subtracting
    // it puts the middle of the window on the middle of the usable screen area.
    if (QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void LoginWindow::buildControls()
{
    auto *panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("Picture1"));
    panel->setGeometry(0, 0, kWidth, kHeight);
    // Without this the frame paints no background of its own and the white set below would not
    // show.
    panel->setAutoFillBackground(true);
    QPalette white = panel->palette();
    white.setColor(QPalette::Window, Qt::white);
    panel->setPalette(white);

    // The recorder's own texts, English already; --lang en mends their spelling.
    auto *heading = MakeLabel(panel, QStringLiteral("Label1"), Tr::tr("QT2046 temperature acquisition software"),
                              QRect(4, 16, kWidth - 8, 32));
    QFont headingFont = heading->font();
    // 黑体 on Chinese Windows; the CJK sans fonts of other systems stand in for it.
    headingFont.setFamilies({QStringLiteral("黑体"), QStringLiteral("SimHei"), QStringLiteral("Noto Sans CJK SC"),
                             QStringLiteral("WenQuanYi Zen Hei")});
    headingFont.setPointSize(15);
    heading->setFont(headingFont);
    heading->setAlignment(Qt::AlignCenter);

    auto *userLabel =
        MakeLabel(panel, QStringLiteral("lblLabels(0)"), Tr::tr("User Name(&U):"), QRect(48, 66, 110, 24));
    m_user = new QLineEdit(panel);
    m_user->setObjectName(QStringLiteral("txtUserName"));
    m_user->setGeometry(160, 66, 200, 24);
    // The buddy makes the & in the label's text work: Alt+U moves the focus to this box, as a
    // label takes no input itself.
    userLabel->setBuddy(m_user);

    auto *passwordLabel =
        MakeLabel(panel, QStringLiteral("lblLabels(1)"), Tr::tr("PassWord(&P):"), QRect(48, 100, 110, 24));
    m_password = new QLineEdit(panel);
    m_password->setObjectName(QStringLiteral("txtPassword"));
    m_password->setGeometry(160, 100, 200, 24);
    m_password->setEchoMode(QLineEdit::Password);
    passwordLabel->setBuddy(m_password);

    m_remember = new QCheckBox(Tr::tr("Remember username and password"), panel);
    m_remember->setObjectName(QStringLiteral("Check1"));
    m_remember->setGeometry(160, 132, 240, 22);
    // loadLogin does not touch this box, so it starts unticked even when a remembered login has
    // been filled in.
    m_remember->setChecked(false);

    m_ok = new QPushButton(Tr::tr("Login"), panel);
    m_ok->setObjectName(QStringLiteral("cmdOK"));
    m_ok->setGeometry(110, 166, 90, 28);
    m_ok->setDefault(true); // Enter on the window itself logs in

    m_cancel = new QPushButton(Tr::tr("Cancle"), panel);
    m_cancel->setObjectName(QStringLiteral("cmdCancel"));
    m_cancel->setGeometry(225, 166, 90, 28);

    // Says how to create an account when the installation has none.
    m_notice = MakeLabel(panel, QStringLiteral("lblNotice"), QString(), QRect(10, 200, kWidth - 20, 32));
    m_notice->setWordWrap(true);
    m_notice->setAlignment(Qt::AlignCenter);
    m_notice->setStyleSheet(QStringLiteral("color: #a00000;"));
    m_notice->hide();

    // Each call puts its second widget directly after its first, so the chain is built from the
    // front, one pair at a time.
    setTabOrder(m_user, m_password);
    setTabOrder(m_password, m_remember);
    setTabOrder(m_remember, m_ok);
    setTabOrder(m_ok, m_cancel);

    m_user->installEventFilter(this);
    m_password->installEventFilter(this);
    connect(m_ok, &QPushButton::clicked, this, &LoginWindow::attemptLogin);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
}

// Fills the boxes and shows at most one notice, the first cause that applies. With no accounts and
// a silent credential storage, for example, only the missing account is shown; the loaded problems
// all go to the log.
void LoginWindow::loadLogin()
{
    const LoginGate::Loaded loaded = m_gate.load();
    for (const QString &problem : loaded.problems)
        qCWarning(lcLogin).noquote() << problem;
    m_user->setText(loaded.user);
    m_password->setText(loaded.password);
    if (loaded.noAccounts) {
        m_notice->setText(Tr::tr("No account yet. Create one: qd4715 --add-account USER"));
        m_notice->show();
    } else if (!loaded.accountFileError.isEmpty()) {
        // Every attempt would be refused as a wrong password; say the real cause.
        m_notice->setText(Tr::tr("No login possible: %1").arg(loaded.accountFileError));
        m_notice->show();
    } else if (!loaded.credentialProblem.isEmpty()) {
        // The password box stays empty: not forgotten, the storage did not answer.
        m_notice->setText(Tr::tr("系统的凭据存储不可用：%1").arg(loaded.credentialProblem));
        m_notice->show();
    }
}

// Gives Enter a meaning for each box. Left alone, the key would travel up to the dialog and press
// the default button, so Enter after the user name would try to log in too early. Returning true
// ends the key's journey, which also keeps Enter in the password box from starting a second
// attempt through that button.
bool LoginWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        // Key_Return is the main Enter key, Key_Enter the one on the keypad.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            if (watched == m_user) {
                // With the Tab reason the line edit selects its whole text, so typing replaces a
                // password that was filled in.
                m_password->setFocus(Qt::TabFocusReason);
                return true;
            }
            if (watched == m_password) {
                attemptLogin();
                return true;
            }
        }
    }
    return QDialog::eventFilter(watched, event);
}

void LoginWindow::attemptLogin()
{
    // Cleared first, so currentUser() is empty after an attempt that fails.
    m_currentUser.clear();
    const LoginGate::Attempt attempt = m_gate.attempt(m_user->text(), m_password->text(), m_remember->isChecked());
    switch (attempt.outcome) {
    case LoginGate::Outcome::EmptyUser:
        ShowMessage(this, ErrorTitle(), Tr::tr("用户名不能为空!"), QMessageBox::Warning);
        return;
    case LoginGate::Outcome::Refused:
        ShowMessage(this, ErrorTitle(), Tr::tr("用户名或密码错误!"), QMessageBox::Warning);
        return;
    case LoginGate::Outcome::Failed:
        // The box shows a general text; the actual cause goes to the log only.
        qCWarning(lcLogin).noquote() << "remembering the login failed:" << attempt.error;
        ShowMessage(this, Tr::tr("提示"), Tr::tr(" 登录失败，请检查您是否有此权限或与系统管理员联系！"),
                    QMessageBox::Warning);
        return;
    case LoginGate::Outcome::Matched:
        break;
    }
    // The login itself has matched, so this is only told and the attempt goes on.
    if (attempt.passwordNotRemembered)
        ShowMessage(this, Tr::tr("提示"), Tr::tr("密码未能记住：系统的凭据存储不可用。下次登录时请重新输入密码。"),
                    QMessageBox::Information);
    QString error;
    // An empty callback counts as success; calling it would throw. The main window opens while
    // this dialog is still up, so a failure here can return to it.
    if (m_openMain && !m_openMain(m_gate.currentUser(), &error)) {
        qCWarning(lcLogin).noquote() << "the main window did not open:" << error;
        ShowMessage(this, Tr::tr("提示"), Tr::tr(" 登录失败，请检查您是否有此权限或与系统管理员联系！"),
                    QMessageBox::Warning);
        return;
    }
    // Set before accept(), which ends the dialog and signals its listeners, so they already find
    // the user's name.
    m_currentUser = m_gate.currentUser();
    accept();
}

} // namespace qd::ui
