// Password fields, the account file, the default account and the account tools.
#include "accounts/AccountTool.h"
#include "accounts/Accounts.h"
#include "accounts/LoginGate.h"
#include "accounts/PasswordHash.h"
#include "accounts/StartLogin.h"
#include "credentials/KeychainCredentialStore.h"
#include "text/SettingsLine.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace qd;

class TestAccounts : public QObject {
    Q_OBJECT
private slots:
    void init();
    void passwordMatches_data();
    void passwordMatches();
    void hashesDiffer();
    void accountTableHolds101();
    void defaultAccountPlaces();
    void damagedDefaultAccount();
    void defaultHashIsCopied();
    void setAccountAddsAndChanges();
    void setAccountSeedsDefault();
    void setAccountRefuses_data();
    void setAccountRefuses();
    void toolArguments_data();
    void toolArguments();
    void toolHashesFromStdin();
    void toolAddsAccountFromStdin();
    void loginFilesOwnerOnly_data();
    void loginFilesOwnerOnly();
    void unreachableStorageNamed();

private:
    QString programDir() const { return m_dir->filePath(QStringLiteral("prog")); }
    QString exeDir() const { return m_dir->filePath(QStringLiteral("exe")); }
    void put(const QString &path, const QByteArray &bytes)
    {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        QCOMPARE(f.write(bytes), bytes.size());
    }
    struct Run {
        int code;
        QByteArray out;
        QByteArray err;
    };
    Run runTool(const QStringList &args, const QByteArray &input)
    {
        QProcess p;
        p.start(QCoreApplication::applicationDirPath() + QStringLiteral("/account_tool_runner"),
                QStringList{"--data-dir", programDir()} + args);
        if (!p.waitForStarted())
            return {-1, {}, p.errorString().toUtf8()};
        p.write(input);
        p.closeWriteChannel();
        if (!p.waitForFinished(60000))
            return {-2, {}, "timeout"};
        return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -3, p.readAllStandardOutput(),
                p.readAllStandardError()};
    }
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestAccounts::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    QVERIFY(QDir().mkpath(programDir()));
    QVERIFY(QDir().mkpath(exeDir()));
}

void TestAccounts::passwordMatches_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("password");
    QTest::addColumn<bool>("matches");
    const QString hash = HashPassword(QStringLiteral("1234"));
    const QString emptyHash = HashPassword(QString());
    const QString chinese = HashPassword(QStringLiteral("口令"));
    QTest::newRow("hash, right") << hash << "1234" << true;
    QTest::newRow("hash, wrong") << hash << "1235" << false;
    QTest::newRow("hash, empty typed") << hash << "" << false;
    QTest::newRow("hash of empty") << emptyHash << "" << true;
    QTest::newRow("hash of empty, typed") << emptyHash << "x" << false;
    QTest::newRow("Chinese password") << chinese << "口令" << true;
    QTest::newRow("plain, exact") << "Secret"
                                  << "Secret" << true;
    QTest::newRow("plain, other case") << "Secret"
                                       << "secret" << false;
    QTest::newRow("plain empty") << ""
                                 << "" << true;
    QTest::newRow("the hash text is no password") << hash << hash << false;
    QTest::newRow("damaged hash") << "$argon2id$v=19$broken"
                                  << "$argon2id$v=19$broken" << false;
}

void TestAccounts::passwordMatches()
{
    QFETCH(QString, field);
    QFETCH(QString, password);
    QFETCH(bool, matches);
    QCOMPARE(PasswordMatches(field, password), matches);
}

void TestAccounts::hashesDiffer()
{
    const QString a = HashPassword(QStringLiteral("1234"));
    const QString b = HashPassword(QStringLiteral("1234"));
    QVERIFY(IsPasswordHash(a));
    QVERIFY(a.startsWith(QLatin1String("$argon2id$")));
    QVERIFY(a != b); // salted
    QVERIFY(!a.contains(u'"'));
}

void TestAccounts::accountTableHolds101()
{
    QList<SettingsValues> lines;
    for (int i = 0; i < 105; ++i)
        lines.append({QStringLiteral("u%1").arg(i), QStringLiteral("p%1").arg(i)});
    const QString path = LoginFilePath(programDir());
    QVERIFY(WriteSettingsFile(path, lines));
    const auto accounts = ReadAccountFile(path);
    QVERIFY(accounts);
    QCOMPARE(accounts->size(), 105); // kept for a rewrite
    const QList<Account> table = AccountTable(*accounts);
    QCOMPARE(table.size(), AccountTableSize);
    QCOMPARE(table.last().user, QStringLiteral("u100"));
    QCOMPARE(AccountTable({}).size(), AccountTableSize);
    // Only the table logs in; a plain match is hashed without losing the lines after it.
    LoginGate gate(programDir(), nullptr, exeDir());
    gate.load();
    QCOMPARE(gate.attempt(QStringLiteral("u102"), QStringLiteral("p102"), false).outcome, LoginGate::Outcome::Refused);
    QCOMPARE(gate.attempt(QStringLiteral("u100"), QStringLiteral("p100"), false).outcome, LoginGate::Outcome::Matched);
    const auto after = ReadAccountFile(path);
    QCOMPARE(after->size(), 105);
    QVERIFY(IsPasswordHash(after->at(100).password));
    QCOMPARE(after->at(104).password, QStringLiteral("p104"));
}

void TestAccounts::defaultAccountPlaces()
{
    QCOMPARE(ReadDefaultAccount(programDir(), exeDir()), std::nullopt);
    put(QDir(exeDir()).filePath(DefaultAccountFileName()), "\"installer\",\"a\"\r\n");
    QCOMPARE(ReadDefaultAccount(programDir(), exeDir())->user, QStringLiteral("installer"));
    // One in the program folder wins over the one beside the executable.
    put(QDir(programDir()).filePath(DefaultAccountFileName()), "\"local\",\"b\"\r\n");
    const auto def = ReadDefaultAccount(programDir(), exeDir());
    QCOMPARE(def->user, QStringLiteral("local"));
    QCOMPARE(def->password, QStringLiteral("b"));
}

void TestAccounts::damagedDefaultAccount()
{
    put(QDir(programDir()).filePath(DefaultAccountFileName()), "\"\",\"x\"\r\n");
    QString error;
    QCOMPARE(ReadDefaultAccount(programDir(), exeDir(), &error), std::nullopt);
    QVERIFY(error.contains(DefaultAccountFileName()));
    LoginGate gate(programDir(), nullptr, exeDir());
    QVERIFY(gate.load().noAccounts);
    QVERIFY(!QFile::exists(LoginFilePath(programDir())));
}

void TestAccounts::defaultHashIsCopied()
{
    const QString hash = HashPassword(QStringLiteral("demo"));
    put(QDir(exeDir()).filePath(DefaultAccountFileName()), "\"admin\",\"" + hash.toLatin1() + "\"\r\n");
    LoginGate gate(programDir(), nullptr, exeDir());
    QVERIFY(!gate.load().noAccounts);
    QCOMPARE(*ReadSettingsFile(LoginFilePath(programDir())), (QStringList{"admin", hash}));
    QCOMPARE(gate.attempt(QStringLiteral("admin"), QStringLiteral("demo"), false).outcome, LoginGate::Outcome::Matched);
    QCOMPARE(gate.currentUser(), QStringLiteral("admin"));
}

void TestAccounts::setAccountAddsAndChanges()
{
    put(LoginFilePath(programDir()), "\"a\",\"1\"\r\n\"b\",\"2\"\r\n\"a\",\"3\"\r\n");
    QString error;
    QVERIFY2(SetAccount(programDir(), QStringLiteral("a"), QStringLiteral("new"), &error, exeDir()), qPrintable(error));
    QVERIFY(SetAccount(programDir(), QStringLiteral("c"), QStringLiteral("pc"), &error, exeDir()));
    const auto accounts = ReadAccountFile(LoginFilePath(programDir()));
    QCOMPARE(accounts->size(), 4);
    QCOMPARE(accounts->at(0).user, QStringLiteral("a"));
    QVERIFY(PasswordMatches(accounts->at(0).password, QStringLiteral("new")));
    QCOMPARE(accounts->at(1).password, QStringLiteral("2")); // others untouched
    QVERIFY(PasswordMatches(accounts->at(2).password, QStringLiteral("new")));
    QCOMPARE(accounts->at(3).user, QStringLiteral("c"));
    QVERIFY(PasswordMatches(accounts->at(3).password, QStringLiteral("pc")));
}

void TestAccounts::setAccountSeedsDefault()
{
    put(QDir(exeDir()).filePath(DefaultAccountFileName()), "\"admin\",\"1234\"\r\n");
    QVERIFY(SetAccount(programDir(), QStringLiteral("op"), QStringLiteral("pw"), nullptr, exeDir()));
    const auto accounts = ReadAccountFile(LoginFilePath(programDir()));
    QCOMPARE(accounts->size(), 2);
    QCOMPARE(accounts->at(0).user, QStringLiteral("admin"));
    QVERIFY(PasswordMatches(accounts->at(0).password, QStringLiteral("1234")));
    QVERIFY(IsPasswordHash(accounts->at(0).password));
    QCOMPARE(accounts->at(1).user, QStringLiteral("op"));
}

void TestAccounts::setAccountRefuses_data()
{
    QTest::addColumn<QString>("user");
    QTest::newRow("empty") << "";
    QTest::newRow("double quote") << "a\"b";
    QTest::newRow("line break") << "a\r\nb";
}

void TestAccounts::setAccountRefuses()
{
    QFETCH(QString, user);
    put(LoginFilePath(programDir()), "\"a\",\"1\"\r\n");
    QString error;
    QVERIFY(!SetAccount(programDir(), user, QStringLiteral("x"), &error, exeDir()));
    QVERIFY(!error.isEmpty());
    QCOMPARE(*ReadSettingsFile(LoginFilePath(programDir())), (QStringList{"a", "1"}));
}

void TestAccounts::toolArguments_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("code");
    QTest::newRow("neither") << QStringList{"--simulate"} << 99;
    QTest::newRow("add without user") << QStringList{"--add-account"} << 2;
    QTest::newRow("add with an option as user") << QStringList{"--add-account", "--hash-password"} << 2;
    QTest::newRow("user with a quote") << QStringList{"--add-account", "a\"b"} << 2;
    QTest::newRow("no password on stdin") << QStringList{"--hash-password"} << 1;
}

void TestAccounts::toolArguments()
{
    QFETCH(QStringList, args);
    QFETCH(int, code);
    const Run run = runTool(args, QByteArray());
    QCOMPARE(run.code, code);
    QVERIFY(run.out.isEmpty());
    QVERIFY(!QFile::exists(LoginFilePath(programDir())));
}

void TestAccounts::toolHashesFromStdin()
{
    const Run run = runTool({"--hash-password"}, "demo pass\r\n");
    QCOMPARE(run.code, 0);
    const QString hash = QString::fromUtf8(run.out).trimmed();
    QVERIFY(hash.startsWith(QLatin1String("$argon2id$")));
    QVERIFY(PasswordMatches(hash, QStringLiteral("demo pass")));
    QVERIFY(!run.out.contains("demo pass"));
}

void TestAccounts::toolAddsAccountFromStdin()
{
    Run run = runTool({"--add-account", "操作员"}, QStringLiteral("口令\n").toLocal8Bit());
    QCOMPARE(run.code, 0);
    QVERIFY(run.out.isEmpty()); // messages go to stderr
    auto accounts = ReadAccountFile(LoginFilePath(programDir()));
    QVERIFY(accounts);
    QCOMPARE(accounts->size(), 1);
    QCOMPARE(accounts->at(0).user, QStringLiteral("操作员"));
    QVERIFY(PasswordMatches(accounts->at(0).password, QStringLiteral("口令")));
    run = runTool({"--add-account", "操作员"}, "other\n");
    QCOMPARE(run.code, 0);
    accounts = ReadAccountFile(LoginFilePath(programDir()));
    QCOMPARE(accounts->size(), 1);
    QVERIFY(PasswordMatches(accounts->at(0).password, QStringLiteral("other")));
}

void TestAccounts::loginFilesOwnerOnly_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("existsWide"); // there first, readable by everyone (0644)
    QTest::addColumn<int>("step");        // 0: the login window's load, 1: a remembered login, 2: --add-account
    QTest::newRow("login.set made by the first load") << "login.set" << false << 0;
    QTest::newRow("startlogin.set made by the first load") << "startlogin.set" << false << 0;
    QTest::newRow("startlogin.set made by a remembered login") << "startlogin.set" << false << 1;
    QTest::newRow("login.set made by --add-account") << "login.set" << false << 2;
    QTest::newRow("wide startlogin.set tightened by a remembered login") << "startlogin.set" << true << 1;
    QTest::newRow("wide login.set tightened by --add-account") << "login.set" << true << 2;
    QTest::newRow("wide login.set tightened when its plain password is hashed") << "login.set" << true << 1;
}

void TestAccounts::loginFilesOwnerOnly()
{
    QFETCH(QString, file);
    QFETCH(bool, existsWide);
    QFETCH(int, step);
    const QString path = QDir(programDir()).filePath(file);
    put(QDir(programDir()).filePath(DefaultAccountFileName()), "\"demo\",\"demo\"\r\n");
    if (existsWide) {
        put(path, file == QLatin1String("login.set") ? "\"demo\",\"demo\"\r\n" : "\"\",\"\"\r\n");
        QVERIFY(
            QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther));
    }
    if (step == 2) {
        QVERIFY(SetAccount(programDir(), QStringLiteral("op"), QStringLiteral("pw"), nullptr, exeDir()));
    } else {
        InMemoryCredentialStore store;
        LoginGate gate(programDir(), &store, exeDir());
        gate.load();
        if (step == 1 && !existsWide && file == QLatin1String("startlogin.set"))
            QVERIFY(QFile::remove(path)); // the remembered login makes it anew
        if (step == 1)
            QCOMPARE(gate.attempt(QStringLiteral("demo"), QStringLiteral("demo"), true).outcome,
                     LoginGate::Outcome::Matched);
    }
    QVERIFY(QFile::exists(path));
    QCOMPARE(QFileInfo(path).permissions() & ~(QFile::ReadUser | QFile::WriteUser),
             QFile::ReadOwner | QFile::WriteOwner);
}

void TestAccounts::unreachableStorageNamed()
{
    // No session bus where the address points: the storage cannot be asked.
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + m_dir->filePath(QStringLiteral("no-bus")).toLocal8Bit());
    put(StartLoginFilePath(programDir()), "\"\",\"\"\r\n\"demo\",\"\"\r\n");
    put(LoginFilePath(programDir()), "\"demo\",\"demo\"\r\n");
    KeychainCredentialStore store(QStringLiteral("qd4715-test"), 3000);
    LoginGate gate(programDir(), &store, exeDir());
    const LoginGate::Loaded loaded = gate.load();
    QCOMPARE(loaded.user, QStringLiteral("demo"));
    QCOMPARE(loaded.password, QString()); // the box stays empty
    QVERIFY(!loaded.credentialProblem.isEmpty());
    QVERIFY2(!loaded.credentialProblem.endsWith(QLatin1Char('.')), qPrintable(loaded.credentialProblem));

    // A storage that answers without a kept password is no problem.
    InMemoryCredentialStore empty;
    LoginGate answered(programDir(), &empty, exeDir());
    QCOMPARE(answered.load().credentialProblem, QString());
}

QTEST_GUILESS_MAIN(TestAccounts)
#include "tst_accounts.moc"
