// The credential store over QtKeychain: against a real Secret Service keyring when a
// session bus has one, and without any storage.
#include "credentials/KeychainCredentialStore.h"

#include <QTest>
#include <QUuid>

using namespace qd;

class TestKeychainStore : public QObject {
    Q_OBJECT
private slots:
    void keepsAndReadsPassword();
    void withoutStorage();
};

void TestKeychainStore::keepsAndReadsPassword()
{
    if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        QSKIP("needs a session D-Bus with an unlocked Secret Service keyring: run it under dbus-run-session with "
              "gnome-keyring-daemon --unlock (ctest's tst_keychain_store_session does this)");
    KeychainCredentialStore store(QStringLiteral("qd4715-test"), 5000);
    if (!store.available())
        QSKIP("the session bus has no Secret Service keyring that answers (start gnome-keyring-daemon "
              "--unlock --components=secrets inside the session)");
    const QString user = QStringLiteral("操作员-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
    QCOMPARE(store.readPassword(user), std::nullopt);
    QVERIFY(store.writePassword(user, QStringLiteral("pw 1")));
    QCOMPARE(store.readPassword(user), std::optional<QString>(QStringLiteral("pw 1")));
    // A second remembered login replaces the first.
    QVERIFY(store.writePassword(user, QStringLiteral("密码2")));
    QCOMPARE(store.readPassword(user), std::optional<QString>(QStringLiteral("密码2")));
    // Another program instance finds it filed under the user name.
    KeychainCredentialStore other(QStringLiteral("qd4715-test"), 5000);
    QCOMPARE(other.readPassword(user), std::optional<QString>(QStringLiteral("密码2")));
    QVERIFY(store.deletePassword(user));
    QCOMPARE(store.readPassword(user), std::nullopt);
}

void TestKeychainStore::withoutStorage()
{
    if (!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        QSKIP("runs where no session bus exists (ctest's plain tst_keychain_store, as in CI)");
    // No bus: nothing is kept, nothing is read, nothing hangs beyond the timeout, and no
    // plain-file fallback appears.
    KeychainCredentialStore store(QStringLiteral("qd4715-test"), 3000);
    QVERIFY(!store.available());
    QCOMPARE(store.readPassword(QStringLiteral("admin")), std::nullopt);
    QVERIFY(!store.writePassword(QStringLiteral("admin"), QStringLiteral("1234")));
    QCOMPARE(store.readPassword(QStringLiteral("admin")), std::nullopt);
}

QTEST_GUILESS_MAIN(TestKeychainStore)
#include "tst_keychain_store.moc"
