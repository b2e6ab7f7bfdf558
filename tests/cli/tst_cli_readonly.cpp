// The reading commands on an archive that lies on a read-only mount: the program folder
// bind-mounted read-only in a mount namespace of the run's own (unshare), where every
// write fails with "Read-only file system", root's too. Skipped where no mount namespace
// can be made.
#include "CliRunner.h"
#include "DemoMemory.h"

#include <QCryptographicHash>
#include <QFile>
#include <QProcess>
#include <QTest>
#include <unistd.h>

namespace {

// unshare's words for a namespace of mounts of our own: as root, or as a user who maps
// to root in a user namespace.
QStringList UnshareArgs()
{
    return geteuid() == 0 ? QStringList{QStringLiteral("-m")} : QStringList{QStringLiteral("-r"), QStringLiteral("-m")};
}

QByteArray Hash(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256)
                                       : QByteArray();
}

} // namespace

class TestCliReadOnly : public QObject {
    Q_OBJECT
private slots:
    void readingCommandsOnAReadOnlyMount();

private:
    // qd4715-cli ARGS with DIR mounted read-only for it alone.
    CliRun runOnReadOnly(const CliRunner &cli, const QStringList &args);
};

CliRun TestCliReadOnly::runOnReadOnly(const CliRunner &cli, const QStringList &args)
{
    CliRun run;
    QProcess p;
    p.setProcessEnvironment(const_cast<CliRunner &>(cli).environment());
    const QString script = QStringLiteral("mount --bind \"$1\" \"$1\" && mount -o remount,ro,bind \"$1\" \"$1\" && "
                                          "shift && exec \"$@\"");
    p.start(QStringLiteral("unshare"),
            UnshareArgs() +
                QStringList{QStringLiteral("sh"), QStringLiteral("-c"), script, QStringLiteral("sh"), cli.dir(),
                            CliPath(), QStringLiteral("--data-dir"), cli.dir()} +
                args);
    run.finished = p.waitForFinished(60000);
    run.exitCode = p.exitCode();
    run.out = QString::fromUtf8(p.readAllStandardOutput());
    run.err = QString::fromUtf8(p.readAllStandardError());
    return run;
}

void TestCliReadOnly::readingCommandsOnAReadOnlyMount()
{
    if (QProcess::execute(QStringLiteral("unshare"), UnshareArgs() + QStringList{QStringLiteral("true")}) != 0)
        QSKIP("no mount namespace can be made here (unshare -m)");
    CliRunner cli;
    cli.writeFile(QStringLiteral("mem.bin"), MemoryOf(30));
    CHECK_EXIT(cli.run({"--simulate", "--fast", "--sim-memory", "mem.bin", "download"}), 0);
    const QString archive = cli.file(QStringLiteral("archive.db"));
    const QByteArray before = Hash(archive);
    QTemporaryDir elsewhere;

    const CliRun list = runOnReadOnly(cli, {"--json", "archive", "list"});
    CHECK_EXIT(list, 0);
    QCOMPARE(JsonLines(list.out).size(), 30 + 1);
    QVERIFY2(list.err.contains(QStringLiteral("read-only")) && list.err.contains(cli.dir()), qPrintable(list.err));

    const QString csv = elsewhere.filePath(QStringLiteral("range.csv"));
    const CliRun exported = runOnReadOnly(cli, {"archive", "export", "--format", "csv", "--out", csv});
    CHECK_EXIT(exported, 0);
    QCOMPARE(ReadText(csv).count(QStringLiteral("\r\n")), 30 + 1);

    // Storing is refused with the reason; nothing was changed.
    const QString raw = elsewhere.filePath(QStringLiteral("old.txt"));
    QFile old(raw);
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write(RawTextOf(MemoryOf(70).left(20 * 12)).toUtf8());
    old.close();
    const CliRun imported = runOnReadOnly(cli, {"archive", "import", "--recorder", "1", raw});
    CHECK_EXIT(imported, 5);
    QVERIFY2(imported.err.contains(QStringLiteral("read-only")), qPrintable(imported.err));
    QCOMPARE(Hash(archive), before);
}

QTEST_GUILESS_MAIN(TestCliReadOnly)
#include "tst_cli_readonly.moc"
