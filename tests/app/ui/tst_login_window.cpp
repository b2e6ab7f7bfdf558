// The login window on the offscreen platform, with real files in a temporary program
// folder and an in-memory credential store.
#include "accounts/Accounts.h"
#include "accounts/PasswordHash.h"
#include "app/ui/LoginWindow.h"
#include "app/ui/Messages.h"
#include "credentials/CredentialStore.h"
#include "text/SettingsLine.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

using namespace qd;
using qd::ui::LoginWindow;

namespace {
// Checks the login window from the files it reads at start to the main window it opens. Tests lay
// out login.set and startlogin.set in a fresh folder, build the window, fill it in and then look
// at the captured messages, the users handed to the main-window callback, the credential store and
// the files. The window reads and creates its files while it is constructed, so they must be in
// place before makeWindow is called. A new window on the same folder and store plays the next
// program start.
const QString kEmptyUser = QStringLiteral("用户名不能为空!");
const QString kWrong = QStringLiteral("用户名或密码错误!");
// The text is compared exactly, so the leading space is part of what is expected.
const QString kLoginFailed = QStringLiteral(" 登录失败，请检查您是否有此权限或与系统管理员联系！");
} // namespace

class TestLoginWindow : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void windowTree_data();
    void windowTree();
    void firstStartInEmptyFolder();
    void attempt_data();
    void attempt();
    void rememberedLoginFillsNextStart();
    void olderStartLoginPasswordStillUsed();
    void unavailableStoreLeavesPasswordEmpty();
    void refusedStoreStillLogsInWithNotice();
    void startLoginUnwritableFailsLogin();
    void mainWindowFailureKeepsLoginOpen();
    void plainFieldIsReplacedByHash();
    void failedHashRewriteDoesNotBlockLogin();
    void noAccountSaysHowToCreateOne();
    void unreadableAccountFileIsNamed();
    void enterKeys();

private:
    QString file(const QString &name) const { return m_dir->filePath(name); }
    // Writes the bytes as given, so each test decides on quotes and line ends itself. An existing
    // file is replaced.
    void put(const QString &name, const QByteArray &bytes)
    {
        QFile f(file(name));
        QVERIFY(f.open(QIODevice::WriteOnly));
        QCOMPARE(f.write(bytes), bytes.size());
    }
    // Returns the fields of all lines as one flat list: two lines of two fields give four entries.
    // A file that cannot be read gives "?", which no test expects, so it cannot pass for an empty
    // one.
    QStringList values(const QString &name) const { return ReadSettingsFile(file(name)).value_or(QStringList{"?"}); }
    std::unique_ptr<LoginWindow> makeWindow()
    {
        // Takes the place of opening the main window: it notes the user and succeeds or fails as
        // m_mainOpens says at the time of the call, so a test can change the outcome between two
        // attempts. The error pointer may be null and is checked before use.
        auto w = std::make_unique<LoginWindow>(m_dir->path(), &m_store, [this](const QString &user, QString *error) {
            m_opened << user;
            if (!m_mainOpens && error)
                *error = QStringLiteral("comm.set does not exist");
            return m_mainOpens;
        });
        return w;
    }
    static QLineEdit *box(LoginWindow &w, const char *name) { return w.findChild<QLineEdit *>(QLatin1String(name)); }
    // Overwrites both boxes and the tick before it clicks, so it can be called again on a window
    // that stayed open after a refusal.
    void login(LoginWindow &w, const QString &user, const QString &password, bool remember)
    {
        box(w, "txtUserName")->setText(user);
        box(w, "txtPassword")->setText(password);
        w.findChild<QCheckBox *>(QStringLiteral("Check1"))->setChecked(remember);
        QTest::mouseClick(w.findChild<QPushButton *>(QStringLiteral("cmdOK")), Qt::LeftButton);
    }

    std::unique_ptr<QTemporaryDir> m_dir;
    // Lives outside the windows, so a password remembered by one window is there for the next one
    // in the same test.
    InMemoryCredentialStore m_store;
    QList<ui::Message> m_messages;
    // One entry for each call of the main-window callback. An empty list means that the login
    // stopped before that point.
    QStringList m_opened;
    bool m_mainOpens = true;
    QString m_adminHash; // "admin" / "1234"
};

void TestLoginWindow::initTestCase()
{
    // Hashed once for the whole run, because Argon2id is slow by design. initTestCase runs before
    // the data functions, so attempt_data can build its files from this hash.
    m_adminHash = HashPassword(QStringLiteral("1234"));
    QVERIFY(m_adminHash.startsWith(QLatin1String("$argon2id$")));
}

void TestLoginWindow::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    // A new store drops the remembered passwords and also the unavailable and refusing states that
    // some tests switch on.
    m_store = InMemoryCredentialStore();
    m_messages.clear();
    m_opened.clear();
    m_mainOpens = true;
    // Messages are collected instead of shown, so no box waits for a click and the tests can
    // compare text, title and icon.
    ui::SetMessageHandler([this](const ui::Message &m) {
        m_messages << m;
        return false;
    });
}

void TestLoginWindow::cleanup()
{
    // The handler captures this test object, so it is taken out again after each test.
    ui::SetMessageHandler({});
}

void TestLoginWindow::windowTree_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("className");
    QTest::addColumn<QString>("text");
    // Each row gives an object name, the exact class and the exact text. The & marks of the
    // shortcuts belong to the text.
    QTest::newRow("Label1") << "Label1"
                            << "QLabel"
                            << "QT2046 temperature acquisition software";
    QTest::newRow("lblLabels(0)") << "lblLabels(0)"
                                  << "QLabel"
                                  << "User Name(&U):";
    QTest::newRow("txtUserName") << "txtUserName"
                                 << "QLineEdit"
                                 << "";
    QTest::newRow("lblLabels(1)") << "lblLabels(1)"
                                  << "QLabel"
                                  << "PassWord(&P):";
    QTest::newRow("txtPassword") << "txtPassword"
                                 << "QLineEdit"
                                 << "";
    QTest::newRow("Check1") << "Check1"
                            << "QCheckBox"
                            << "Remember username and password";
    QTest::newRow("cmdOK") << "cmdOK"
                           << "QPushButton"
                           << "Login";
    QTest::newRow("cmdCancel") << "cmdCancel"
                               << "QPushButton"
                               << "Cancle";
}

void TestLoginWindow::windowTree()
{
    QFETCH(QString, name);
    QFETCH(QString, className);
    QFETCH(QString, text);
    // With an account present, the window has no reason to show its notice about missing accounts.
    put(QStringLiteral("login.set"), "\"admin\",\"1234\"\r\n");
    auto w = makeWindow();
    w->show();
    QCOMPARE(w->objectName(), QStringLiteral("frmLogin"));
    QCOMPARE(w->windowTitle(), QStringLiteral("Login"));
    QVERIFY(!(w->windowFlags() & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(w->windowFlags() & Qt::WindowMaximizeButtonHint));
    QCOMPARE(w->size(), QSize(417, 237));
    QWidget *control = w->findChild<QWidget *>(name);
    QVERIFY2(control, qPrintable(name));
    // Compares the class name itself, so a subclass with its own meta-object would fail here even
    // though a cast to the base class works.
    QCOMPARE(QString::fromLatin1(control->metaObject()->className()), className);
    QVERIFY(control->isVisible());
    // The text is read through whichever class the control has. QAbstractButton covers the check
    // box as well as both push buttons.
    if (auto *label = qobject_cast<QLabel *>(control))
        QCOMPARE(label->text(), text);
    else if (auto *edit = qobject_cast<QLineEdit *>(control))
        QCOMPARE(edit->text(), text);
    else if (auto *button = qobject_cast<QAbstractButton *>(control))
        QCOMPARE(button->text(), text);
    // Labels name their boxes; the password box hides what is typed.
    QCOMPARE(w->findChild<QLabel *>(QStringLiteral("lblLabels(0)"))->buddy(), box(*w, "txtUserName"));
    QCOMPARE(w->findChild<QLabel *>(QStringLiteral("lblLabels(1)"))->buddy(), box(*w, "txtPassword"));
    QCOMPARE(box(*w, "txtPassword")->echoMode(), QLineEdit::Password);
    QVERIFY(!w->findChild<QCheckBox *>(QStringLiteral("Check1"))->isChecked());
    QCOMPARE(w->findChild<QLabel *>(QStringLiteral("Label1"))->font().pointSize(), 15);
}

void TestLoginWindow::firstStartInEmptyFolder()
{
    // Only the file with the default account is there. The window must create login.set from it
    // while being built, before it is shown.
    put(DefaultAccountFileName(), "\"admin\",\"1234\"\r\n");
    auto w = makeWindow();
    // login.set holds the default account with the password hashed.
    const QStringList accounts = values(QStringLiteral("login.set"));
    QCOMPARE(accounts.size(), 2);
    QCOMPARE(accounts.at(0), QStringLiteral("admin"));
    QVERIFY(accounts.at(1).startsWith(QLatin1String("$argon2id$")));
    // The hash is checked by matching the password against it; its text is not compared with a
    // fixed one.
    QVERIFY(PasswordMatches(accounts.at(1), QStringLiteral("1234")));
    // startlogin.set holds one line of two empty texts; both boxes are empty.
    QFile start(file(QStringLiteral("startlogin.set")));
    // Read as raw bytes, because the quotes and the line end are part of what is checked and
    // values() would lose them.
    QVERIFY(start.open(QIODevice::ReadOnly));
    QCOMPARE(start.readAll(), QByteArray("\"\",\"\"\r\n"));
    QCOMPARE(box(*w, "txtUserName")->text(), QString());
    QCOMPARE(box(*w, "txtPassword")->text(), QString());
    // The window is not shown yet, so isVisible() would be false in any case. isVisibleTo tells
    // whether the notice would appear together with the window.
    QVERIFY(!w->findChild<QLabel *>(QStringLiteral("lblNotice"))->isVisibleTo(w.get()));
    // The default account logs in.
    w->show();
    login(*w, QStringLiteral("admin"), QStringLiteral("1234"), false);
    QCOMPARE(m_opened, QStringList{"admin"});
    QCOMPARE(w->result(), int(QDialog::Accepted));
    QCOMPARE(w->currentUser(), QStringLiteral("admin"));
}

void TestLoginWindow::attempt_data()
{
    QTest::addColumn<QByteArray>("loginSet");
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("password");
    QTest::addColumn<bool>("remember");
    QTest::addColumn<QString>("message");        // empty: logs in
    QTest::addColumn<QStringList>("remembered"); // startlogin.set after the attempt

    // The hash is plain ASCII, so toLatin1 changes nothing in it.
    const QByteArray admin = "\"admin\",\"" + m_adminHash.toLatin1() + "\"\r\n";
    // What startlogin.set holds when the window has just created it: one line of two empty fields.
    // A refused login or one without the tick must leave it like this.
    const QStringList fresh{"", ""};
    QTest::newRow("hash matches") << admin << "admin"
                                  << "1234" << false << "" << fresh;
    // Remembering adds a line with the user and an empty second field. The password goes to the
    // credential store and not into the file.
    QTest::newRow("hash matches, remembered") << admin << "admin"
                                              << "1234" << true << "" << QStringList{"", "", "admin", ""};
    QTest::newRow("wrong password") << admin << "admin"
                                    << "12345" << true << kWrong << fresh;
    QTest::newRow("user differs in case") << admin << "Admin"
                                          << "1234" << true << kWrong << fresh;
    // An empty user name has its own message, even though the password typed here belongs to an
    // account.
    QTest::newRow("empty user name") << admin << ""
                                     << "1234" << true << kEmptyUser << fresh;
    QTest::newRow("unknown user") << admin << "guest"
                                  << "" << false << kWrong << fresh;
    // An account with an empty password field accepts an empty password. The next row shows that
    // it does not accept just anything.
    QTest::newRow("empty password account") << QByteArray("\"guest\",\"\"\r\n") + admin << "guest"
                                            << "" << false << "" << fresh;
    QTest::newRow("empty password account, typed one") << QByteArray("\"guest\",\"\"\r\n") << "guest"
                                                       << "x" << false << kWrong << fresh;
    // Each matching account line adds its own remembered line: 2 fields from the fresh file and 2
    // for each of the two admin lines make 6.
    QTest::newRow("account twice, remembered twice")
        << admin + QByteArray("\"op\",\"pw\"\r\n") + admin << "admin"
        << "1234" << true << "" << QStringList{"", "", "admin", "", "admin", ""};
    // A field that holds the password itself and not a hash still logs in; the next row shows that
    // upper and lower case count there too.
    QTest::newRow("plain field of an older file") << QByteArray("\"op\",\"pw\"\r\n") << "op"
                                                  << "pw" << false << "" << fresh;
    QTest::newRow("plain field is compared exactly") << QByteArray("\"op\",\"pw\"\r\n") << "op"
                                                     << "PW" << false << kWrong << fresh;
}

void TestLoginWindow::attempt()
{
    QFETCH(QByteArray, loginSet);
    QFETCH(QString, user);
    QFETCH(QString, password);
    QFETCH(bool, remember);
    QFETCH(QString, message);
    QFETCH(QStringList, remembered);
    put(QStringLiteral("login.set"), loginSet);
    auto w = makeWindow();
    w->show();
    login(*w, user, password, remember);
    // An empty message in the row stands for a successful login, which must then happen without
    // any message at all.
    if (message.isEmpty()) {
        QVERIFY(m_messages.isEmpty());
        QCOMPARE(m_opened, QStringList{user});
        QCOMPARE(w->currentUser(), user);
        QCOMPARE(w->result(), int(QDialog::Accepted));
        QVERIFY(!w->isVisible());
        if (remember)
            QCOMPARE(m_store.passwords().value(user), password);
    } else {
        QCOMPARE(m_messages.size(), 1);
        QCOMPARE(m_messages.first().text, message);
        QCOMPARE(m_messages.first().title, QStringLiteral("系统出错提示"));
        QCOMPARE(m_messages.first().icon, QMessageBox::Warning);
        QVERIFY(m_opened.isEmpty());
        QCOMPARE(w->currentUser(), QString());
        QVERIFY(w->isVisible());
        // The boxes keep their text for a correction.
        QCOMPARE(box(*w, "txtUserName")->text(), user);
        QCOMPARE(box(*w, "txtPassword")->text(), password);
        // Several refused rows have the tick set, so this also shows that a password is stored
        // only after it was accepted.
        QVERIFY(m_store.passwords().isEmpty());
    }
    // Checked after both outcomes. The test writes login.set only, so the window made this file
    // and every further field comes from the attempt.
    QCOMPARE(values(QStringLiteral("startlogin.set")), remembered);
}

void TestLoginWindow::rememberedLoginFillsNextStart()
{
    put(QStringLiteral("login.set"), "\"admin\",\"" + m_adminHash.toLatin1() + "\"\r\n\"op\",\"pw\"\r\n");
    {
        // Each window lives in its own block and is gone before the next is built, like separate
        // starts of the program. Only the folder and the store carry over.
        auto w = makeWindow();
        w->show();
        login(*w, QStringLiteral("op"), QStringLiteral("pw"), true);
        QCOMPARE(w->result(), int(QDialog::Accepted));
    }
    {
        auto w = makeWindow();
        w->show();
        login(*w, QStringLiteral("admin"), QStringLiteral("1234"), true);
        QCOMPARE(w->result(), int(QDialog::Accepted));
    }
    // The password field stays empty in the file; the last line wins.
    QCOMPARE(values(QStringLiteral("startlogin.set")), (QStringList{"", "", "op", "", "admin", ""}));
    // Nothing is typed here: the user comes from the last of the three lines, admin, and the
    // password from the store under that name. The earlier line for op is passed over.
    auto next = makeWindow();
    QCOMPARE(box(*next, "txtUserName")->text(), QStringLiteral("admin"));
    QCOMPARE(box(*next, "txtPassword")->text(), QStringLiteral("1234"));
    QVERIFY(!next->findChild<QCheckBox *>(QStringLiteral("Check1"))->isChecked());

    // Unticked, a later login adds nothing: the same pair is filled in again.
    next->show();
    login(*next, QStringLiteral("op"), QStringLiteral("pw"), false);
    QCOMPARE(values(QStringLiteral("startlogin.set")), (QStringList{"", "", "op", "", "admin", ""}));
}

void TestLoginWindow::olderStartLoginPasswordStillUsed()
{
    put(QStringLiteral("login.set"), "\"admin\",\"1234\"\r\n");
    put(QStringLiteral("startlogin.set"), "\"\",\"\"\r\n\"admin\",\"1234\"\r\n");
    // The store holds a different password for the same user on purpose. The box must show 1234
    // from the file, so a filled field wins over the store.
    QVERIFY(m_store.writePassword(QStringLiteral("admin"), QStringLiteral("other")));
    auto w = makeWindow();
    QCOMPARE(box(*w, "txtUserName")->text(), QStringLiteral("admin"));
    QCOMPARE(box(*w, "txtPassword")->text(), QStringLiteral("1234"));
}

void TestLoginWindow::unavailableStoreLeavesPasswordEmpty()
{
    put(QStringLiteral("login.set"), "\"admin\",\"1234\"\r\n");
    put(QStringLiteral("startlogin.set"), "\"admin\",\"\"\r\n");
    // Written while the store still works, then cut off: the password exists but cannot be
    // fetched. The empty field in startlogin.set leaves no other source for it.
    QVERIFY(m_store.writePassword(QStringLiteral("admin"), QStringLiteral("1234")));
    m_store.setAvailable(false);
    auto w = makeWindow();
    w->show();
    QCOMPARE(box(*w, "txtUserName")->text(), QStringLiteral("admin"));
    QCOMPARE(box(*w, "txtPassword")->text(), QString());
    // A store that does not answer at start is told in the window's notice only, without a message
    // to close first.
    QVERIFY(m_messages.isEmpty());
    // Not a forgotten password: the storage did not answer, and the window says why.
    auto *notice = w->findChild<QLabel *>(QStringLiteral("lblNotice"));
    QVERIFY(notice->isVisible());
    QCOMPARE(notice->text(), QStringLiteral("系统的凭据存储不可用：") + m_store.problem());
}

void TestLoginWindow::refusedStoreStillLogsInWithNotice()
{
    put(QStringLiteral("login.set"), "\"admin\",\"1234\"\r\n");
    m_store.setRefuseWrites(true);
    auto w = makeWindow();
    w->show();
    login(*w, QStringLiteral("admin"), QStringLiteral("1234"), true);
    QCOMPARE(w->result(), int(QDialog::Accepted));
    QCOMPARE(m_opened, QStringList{"admin"});
    // The login goes through and the one message is only a notice. The user is still added to
    // startlogin.set, so the next start can fill in the name.
    QCOMPARE(m_messages.size(), 1);
    QVERIFY(m_messages.first().text.contains(QStringLiteral("密码未能记住")));
    QCOMPARE(values(QStringLiteral("startlogin.set")), (QStringList{"", "", "admin", ""}));
}

void TestLoginWindow::startLoginUnwritableFailsLogin()
{
    put(QStringLiteral("login.set"), "\"admin\",\"1234\"\r\n");
    // A folder under the file's name makes both reading and appending fail, whatever rights the
    // test runs with.
    QVERIFY(QDir().mkpath(file(QStringLiteral("startlogin.set")))); // cannot be read or appended to
    auto w = makeWindow();
    w->show();
    login(*w, QStringLiteral("admin"), QStringLiteral("1234"), true);
    QCOMPARE(m_messages.size(), 1);
    QCOMPARE(m_messages.first().text, kLoginFailed);
    QCOMPARE(m_messages.first().title, QStringLiteral("提示"));
    QCOMPARE(m_messages.first().icon, QMessageBox::Warning);
    // The line in startlogin.set is written before the main window is opened, so its failure ends
    // the login without the callback being called.
    QVERIFY(m_opened.isEmpty());
    QVERIFY(w->isVisible());
    QCOMPARE(w->currentUser(), QString());
    // Without remembering, the same account logs in.
    m_messages.clear();
    // Without the tick nothing has to be written to startlogin.set, so the folder in its place no
    // longer matters.
    login(*w, QStringLiteral("admin"), QStringLiteral("1234"), false);
    QVERIFY(m_messages.isEmpty());
    QCOMPARE(w->result(), int(QDialog::Accepted));
}

void TestLoginWindow::mainWindowFailureKeepsLoginOpen()
{
    put(QStringLiteral("login.set"), "\"admin\",\"1234\"\r\n");
    m_mainOpens = false;
    auto w = makeWindow();
    w->show();
    login(*w, QStringLiteral("admin"), QStringLiteral("1234"), false);
    // Unlike the failure above, the callback was reached. It refused, so the login window stays
    // and no current user is set.
    QCOMPARE(m_opened, QStringList{"admin"});
    QCOMPARE(m_messages.size(), 1);
    // The message is the general text alone; the reason handed back by the callback is not part of
    // it.
    QCOMPARE(m_messages.first().text, kLoginFailed);
    QCOMPARE(m_messages.first().title, QStringLiteral("提示"));
    QVERIFY(w->isVisible());
    QCOMPARE(w->currentUser(), QString());
    // A second attempt opens it when the main window can load now.
    m_mainOpens = true;
    // The first attempt's message is dropped and the same window is used again, which shows that a
    // failed opening does not leave it stuck.
    m_messages.clear();
    login(*w, QStringLiteral("admin"), QStringLiteral("1234"), false);
    QCOMPARE(w->result(), int(QDialog::Accepted));
    QCOMPARE(w->currentUser(), QStringLiteral("admin"));
}

void TestLoginWindow::plainFieldIsReplacedByHash()
{
    // The account op stands in the file twice with guest between, to show that every matching line
    // is rewritten and the others are left as they are.
    put(QStringLiteral("login.set"), "\"op\",\"pw\"\r\n\"guest\",\"\"\r\n\"op\",\"pw\"\r\n");
    {
        auto w = makeWindow();
        w->show();
        login(*w, QStringLiteral("op"), QStringLiteral("pw"), false);
        QCOMPARE(w->result(), int(QDialog::Accepted));
    }
    QStringList after = values(QStringLiteral("login.set"));
    // Three lines of two fields: the password fields are at 1, 3 and 5. Those at 1 and 5 belong to
    // op and become hashes; the one at 3 is guest's and stays empty.
    QCOMPARE(after.size(), 6);
    QCOMPARE(after.at(0), QStringLiteral("op"));
    QVERIFY(after.at(1).startsWith(QLatin1String("$argon2id$")));
    QCOMPARE(after.at(2), QStringLiteral("guest"));
    QCOMPARE(after.at(3), QString()); // other accounts untouched
    QVERIFY(after.at(5).startsWith(QLatin1String("$argon2id$")));
    // The hashed account logs in with the same password; a wrong one is refused.
    auto w = makeWindow();
    w->show();
    // This window was built after the rewrite, so both attempts are checked against the hash and
    // no longer against the plain field.
    login(*w, QStringLiteral("op"), QStringLiteral("px"), false);
    QCOMPARE(m_messages.size(), 1);
    login(*w, QStringLiteral("op"), QStringLiteral("pw"), false);
    QCOMPARE(w->result(), int(QDialog::Accepted));
}

void TestLoginWindow::failedHashRewriteDoesNotBlockLogin()
{
    put(QStringLiteral("login.set"), "\"op\",\"pw\"\r\n");
    auto w = makeWindow();
    // The file goes away and a folder takes its place: the rewrite cannot happen.
    QVERIFY(QFile::remove(file(QStringLiteral("login.set"))));
    QVERIFY(QDir().mkpath(file(QStringLiteral("login.set"))));
    w->show();
    login(*w, QStringLiteral("op"), QStringLiteral("pw"), false);
    // Replacing the plain field by a hash is a side step of the login: when it fails, the user is
    // let in and told nothing.
    QVERIFY(m_messages.isEmpty());
    QCOMPARE(w->result(), int(QDialog::Accepted));
    QVERIFY(QFileInfo(file(QStringLiteral("login.set"))).isDir());
}

void TestLoginWindow::noAccountSaysHowToCreateOne()
{
    auto w = makeWindow();
    w->show();
    // There is no file with a default account in the folder either, so the window has nothing to
    // create login.set from and must not invent one.
    QVERIFY(!QFile::exists(file(QStringLiteral("login.set"))));
    auto *notice = w->findChild<QLabel *>(QStringLiteral("lblNotice"));
    QVERIFY(notice && notice->isVisible());
    QVERIFY(notice->text().contains(QStringLiteral("qd4715 --add-account USER")));
    // An empty password must not get through when there are no accounts at all; it is refused like
    // any wrong login.
    login(*w, QStringLiteral("admin"), QString(), false);
    QCOMPARE(m_messages.size(), 1);
    QCOMPARE(m_messages.first().text, kWrong);
}

void TestLoginWindow::unreadableAccountFileIsNamed()
{
    // A default account is at hand, so the test can show that it is used only when login.set is
    // missing, not when it is there but unreadable.
    put(DefaultAccountFileName(), "\"admin\",\"1234\"\r\n");
    QVERIFY(QDir().mkpath(file(QStringLiteral("login.set")))); // there, but not a readable file
    auto w = makeWindow();
    w->show();
    auto *notice = w->findChild<QLabel *>(QStringLiteral("lblNotice"));
    QVERIFY(notice->isVisible());
    QVERIFY2(notice->text().contains(QStringLiteral("login.set")), qPrintable(notice->text()));
    QVERIFY(QFileInfo(file(QStringLiteral("login.set"))).isDir()); // not replaced
}

void TestLoginWindow::enterKeys()
{
    put(QStringLiteral("login.set"), "\"admin\",\"1234\"\r\n");
    auto w = makeWindow();
    w->show();
    // Keyboard focus is given only inside an active window, so the focus checks below depend on
    // this.
    QApplication::setActiveWindow(w.get());
    QVERIFY(QTest::qWaitForWindowActive(w.get()));
    QLineEdit *user = box(*w, "txtUserName");
    QLineEdit *password = box(*w, "txtPassword");
    // Enter on the window itself (here on the check box, which takes no Enter) logs in.
    auto *check = w->findChild<QCheckBox *>(QStringLiteral("Check1"));
    check->setFocus();
    QTRY_VERIFY(check->hasFocus());
    QTest::keyClick(check, Qt::Key_Return);
    // The boxes are still empty, so the message about the user name is the proof that Enter did
    // start a login.
    QCOMPARE(m_messages.size(), 1);
    QCOMPARE(m_messages.first().text, kEmptyUser);
    m_messages.clear();

    user->setFocus();
    QTRY_VERIFY(user->hasFocus());
    QTest::keyClicks(user, QStringLiteral("admin"));
    QTest::keyClick(user, Qt::Key_Return);
    // Enter in the user box moves on and does not log in.
    QTRY_VERIFY(password->hasFocus());
    QVERIFY(m_messages.isEmpty());
    QVERIFY(m_opened.isEmpty());
    QTest::keyClicks(password, QStringLiteral("1234"));
    // Key_Enter is the key on the number pad, while Key_Return was used above, so both kinds of
    // Enter are covered.
    QTest::keyClick(password, Qt::Key_Enter);
    // A second entry would mean that the password box and the window had both acted on the same
    // key.
    QCOMPARE(m_opened, QStringList{"admin"}); // exactly one attempt
    QCOMPARE(w->result(), int(QDialog::Accepted));
}

QTEST_MAIN(TestLoginWindow)
#include "tst_login_window.moc"
