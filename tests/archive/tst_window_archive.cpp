// The record tab's downloads and the record archive in the real window against the
// simulated recorder: a one-click download lands in archive.db, "只读新记录" reads only
// the new blocks and leaves only the new records to process, an archive that cannot be
// opened leaves the download as it was, and the clear buttons offer to download the
// records not yet archived.
#include "app/ui/MainWindow.h"
#include "app/ui/Messages.h"
#include "archive/Archive.h"
#include "common/TestClock.h"
#include "export/RecordDecoder.h"
#include "modbus/Link.h"
#include "modbus/LinkError.h"
#include "sim/Recorder.h"
#include "sim/SimulatedPort.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

using namespace qd;
using namespace qd::ui;

class TestWindowArchive : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void downloadsLandOnceAndNewOnlyReadsNew();
    void newOnlyPageLoopFindsRecordsAddedSince();
    void unopenedArchiveKeepsTheDownload();
    void clearOffersDownloadFirst();
    void downloadWaitsForTheWriteLock();
    void failedDownloadLeavesNoOldArchiveWord();

private:
    template <typename T> T *control(const char *name) { return window->findChild<T *>(QLatin1String(name)); }
    void makeWindow();
    std::optional<bool> openArchive();
    bool download();
    bool oneClick();
    bool outcomeShown();
    int archivedRecords();

    std::unique_ptr<TestClock> clock;
    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<sim::Recorder> recorder;
    MainWindow *window = nullptr;
    QList<Message> messages;
    bool answer = true;
    QList<QByteArray> sent;
};

void TestWindowArchive::init()
{
    clock = std::make_unique<TestClock>();
    dir = std::make_unique<QTemporaryDir>();
    recorder = std::make_unique<sim::Recorder>();
    recorder->setRecording(false);
    recorder->setStation(2);
    recorder->loadDemoRecords(400);
    messages.clear();
    answer = true;
    SetMessageHandler([this](const Message &m) {
        messages.append(m);
        return answer;
    });
}

void TestWindowArchive::makeWindow()
{
    MainWindowOptions options;
    options.programDir = dir->path();
    options.timing = LinkTiming{true, 0};
    options.user = QStringLiteral("demo");
    sim::Recorder *model = recorder.get();
    options.makePort = [model](QObject *parent) -> SerialPort * { return new sim::SimulatedPort(model, parent); };
    window = new MainWindow(options, nullptr);
    QVERIFY(window->context().link->port()->open());
    control<QLineEdit>("txtStationID")->setText(QStringLiteral("2"));
    connect(window->context().link, &Link::frameSent, this, [this](const QByteArray &f) { sent.append(f); });
}

void TestWindowArchive::cleanup()
{
    delete window;
    window = nullptr;
    recorder.reset();
    SetMessageHandler({});
    dir.reset();
    clock.reset();
    sent.clear();
}

// Opens the window's archive and waits for its thread to answer: whether it opened.
std::optional<bool> TestWindowArchive::openArchive()
{
    QSignalSpy opened(window, &MainWindow::archiveOpened);
    window->openArchive();
    if (!opened.wait(10000))
        return std::nullopt;
    return opened.first().first().toBool();
}

// "一键读取所有记录" (its button is hidden; the click is the same) to the end of processing.
bool TestWindowArchive::download()
{
    sent.clear();
    control<QPushButton>("cmdReadAllpage")->click();
    return clock->runUntil([this] { return control<QPushButton>("CmdReadByPage")->isEnabled(); }, 120000);
}

// The same and the archive's answer.
bool TestWindowArchive::oneClick()
{
    return download() && outcomeShown();
}

// The archive's thread has told how storing the download went ("…" until then).
bool TestWindowArchive::outcomeShown()
{
    return QTest::qWaitFor([this] { return control<QLabel>("lblArchive")->text() != QStringLiteral("…"); }, 10000);
}

int TestWindowArchive::archivedRecords()
{
    archive::Archive a;
    archive::ArchiveLocation l;
    l.path = QDir(dir->path()).filePath(QStringLiteral("archive.db"));
    if (!a.open(l))
        return -1;
    const auto r = a.findRecorder({control<QComboBox>("Combo1")->currentText(), 2});
    return r ? int(r->records) : 0;
}

int BlockRequests(const QList<QByteArray> &frames)
{
    int n = 0;
    for (const QByteArray &f : frames)
        n += f.size() > 1 && quint8(f[1]) == 4;
    return n;
}

void TestWindowArchive::downloadsLandOnceAndNewOnlyReadsNew()
{
    makeWindow();
    QVERIFY(openArchive().value_or(false));
    QVERIFY(oneClick());
    QCOMPARE(archivedRecords(), 400);
    QVERIFY2(control<QLabel>("lblArchive")->text().contains(QStringLiteral("新记录 400 条")),
             qPrintable(control<QLabel>("lblArchive")->text()));
    // The same download again stores nothing twice.
    QVERIFY(oneClick());
    QCOMPARE(archivedRecords(), 400);

    for (int i = 0; i < 10; ++i)
        QVERIFY(recorder->storeRecord());
    control<QCheckBox>("chkNewOnly")->setChecked(true);
    QVERIFY(oneClick());
    QVERIFY2(BlockRequests(sent) <= 3, qPrintable(QString::number(BlockRequests(sent))));
    QCOMPARE(archivedRecords(), 410);
    const QString raw = control<QPlainTextEdit>("txtReceive")->toPlainText();
    QCOMPARE(RecordDecoder(raw).total(), 10);
    QCOMPARE(control<QPlainTextEdit>("txtHaveDone")->toPlainText().count(u'\n'), 10);
    for (const Message &m : messages)
        QVERIFY2(m.icon != QMessageBox::Warning, qPrintable(m.text));
}

// Records stored after the last 读记录信息: "按页读取所有记录" with "只读新记录" reads the
// counters itself, so the pointer box's old value does not hide them.
void TestWindowArchive::newOnlyPageLoopFindsRecordsAddedSince()
{
    makeWindow();
    QVERIFY(openArchive().value_or(false));
    QVERIFY(oneClick());
    QCOMPARE(control<QLineEdit>("txtRecPoint")->text(), QStringLiteral("4800"));
    for (int i = 0; i < 10; ++i)
        QVERIFY(recorder->storeRecord());
    control<QCheckBox>("chkNewOnly")->setChecked(true);
    sent.clear();
    messages.clear();
    control<QPushButton>("CmdReadByPage")->click();
    QVERIFY(clock->runUntil([this] { return control<QPushButton>("CmdReadByPage")->isEnabled(); }, 120000));
    QVERIFY(outcomeShown());
    QCOMPARE(sent.value(0), QByteArray::fromHex("0203002600 0165F2"));
    QCOMPARE(archivedRecords(), 410);
    QCOMPARE(control<QLineEdit>("txtRecPoint")->text(), QStringLiteral("4920"));
    QCOMPARE(RecordDecoder(control<QPlainTextEdit>("txtReceive")->toPlainText()).total(), 10);
    const QString label = control<QLabel>("lblArchive")->text();
    QVERIFY2(label.contains(QStringLiteral("新记录 10 条（只读取了新记录），存档中共 410 条")), qPrintable(label));
    QVERIFY(messages.isEmpty());
}

void TestWindowArchive::unopenedArchiveKeepsTheDownload()
{
    // archive.db is a folder: no database can be opened there.
    QVERIFY(QDir(dir->path()).mkdir(QStringLiteral("archive.db")));
    makeWindow();
    QVERIFY(!openArchive().value_or(true));
    QCOMPARE(messages.size(), 1);
    QVERIFY(messages.first().text.contains(QStringLiteral("下载照常进行")));
    QVERIFY(oneClick());
    QCOMPARE(RecordDecoder(control<QPlainTextEdit>("txtReceive")->toPlainText()).total(), 400);
    QVERIFY(QFile::exists(QDir(dir->path()).filePath(QStringLiteral("page.txt"))));
    QVERIFY(control<QLabel>("lblArchive")->text().contains(QStringLiteral("未能存入记录存档")));
}

void TestWindowArchive::clearOffersDownloadFirst()
{
    makeWindow();
    QVERIFY(openArchive().value_or(false));
    QVERIFY(oneClick());
    for (int i = 0; i < 10; ++i)
        QVERIFY(recorder->storeRecord());
    control<QPushButton>("cmdPoint")->click(); // 读记录信息: the count is 410 now
    QVERIFY(clock->runUntil([this] { return control<QLineEdit>("txtRecord")->text() == QStringLiteral("410"); }, 5000));

    // "是": the ten are downloaded first, nothing is cleared.
    messages.clear();
    sent.clear();
    answer = true;
    control<QPushButton>("cmdClearRecCount")->click();
    QTRY_VERIFY(!messages.isEmpty()); // the archive is asked on its thread
    QVERIFY2(messages.first().text.contains(QStringLiteral("有 10 条记录尚未存入记录存档")),
             qPrintable(messages.first().text));
    QVERIFY(clock->runUntil([this] { return archivedRecords() == 410; }, 120000));
    QVERIFY(clock->runUntil([this] { return control<QPushButton>("CmdReadByPage")->isEnabled(); }, 120000));
    QVERIFY(BlockRequests(sent) <= 3);
    QCOMPARE(recorder->recordCount(), 410);

    // Everything archived: the usual confirmation only, then the clear.
    messages.clear();
    control<QPushButton>("cmdClearRecCount")->click();
    QTRY_COMPARE(messages.size(), 1);
    QVERIFY(messages.first().text.contains(QStringLiteral("确定要清条数吗")));
    QVERIFY(clock->runUntil([this] { return recorder->recordCount() == 0; }, 5000));
}

// Another program holds the archive's write lock while a download ends: the download is
// done and listed at once, its records wait on the archive's thread ("…") and are stored
// once the lock is given back.
void TestWindowArchive::downloadWaitsForTheWriteLock()
{
    makeWindow();
    QVERIFY(openArchive().value_or(false));
    const QString connection = QStringLiteral("other program");
    {
        QSqlDatabase other = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        other.setDatabaseName(QDir(dir->path()).filePath(QStringLiteral("archive.db")));
        QVERIFY(other.open());
        QSqlQuery lock(other);
        QVERIFY(lock.exec(QStringLiteral("BEGIN IMMEDIATE")));
        QVERIFY(download());
        QCOMPARE(control<QPlainTextEdit>("txtHaveDone")->toPlainText().count(u'\n'), 400);
        QTest::qWait(300);
        QCOMPARE(control<QLabel>("lblArchive")->text(), QStringLiteral("…"));
        QVERIFY(lock.exec(QStringLiteral("COMMIT")));
    }
    QSqlDatabase::removeDatabase(connection);
    QVERIFY(outcomeShown());
    QVERIFY2(control<QLabel>("lblArchive")->text().contains(QStringLiteral("新记录 400 条")),
             qPrintable(control<QLabel>("lblArchive")->text()));
    QCOMPARE(archivedRecords(), 400);
    for (const Message &m : messages)
        QVERIFY2(m.icon != QMessageBox::Warning, qPrintable(m.text));
}

// A download that read nothing after one that was archived: the line under the buttons
// does not go on telling of the one before.
void TestWindowArchive::failedDownloadLeavesNoOldArchiveWord()
{
    makeWindow();
    QVERIFY(openArchive().value_or(false));
    QVERIFY(oneClick());
    QVERIFY(control<QLabel>("lblArchive")->text().contains(QStringLiteral("新记录 400 条")));
    sim::Faults silent;
    silent.silent = true;
    recorder->setFaults(silent);
    QVERIFY(download());
    QCOMPARE(control<QLabel>("lblArchive")->text(), QString());
    QVERIFY(!messages.isEmpty());
    QVERIFY(messages.last().text.contains(DescribeLinkError(LinkError::NoReply)));
}

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    TestWindowArchive test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_window_archive.moc"
