// The record tab's downloads and the record archive in the real window against the
// simulated recorder: a one-click download lands in archive.db, "只读新记录" reads only
// the new blocks and leaves only the new records to process, an archive that cannot be
// opened leaves the download as it was, and the clear buttons offer to download the
// records not yet archived.
#include "app/ui/ChartLimitsStore.h"
#include "app/ui/MainWindow.h"
#include "app/ui/Messages.h"
#include "app/ui/RecorderChoiceDialog.h"
#include "archive/Archive.h"
#include "common/LaterRecords.h"
#include "common/TestClock.h"
#include "export/RecordDecoder.h"
#include "modbus/Frames.h"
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
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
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
    void newOrKnownAskedOnce();
    void recalibratedInTheWindowStaysItself();
    void failedDownloadLeavesNoOldArchiveWord();
    void alarmLimitsFollowTheRecorder();

private:
    template <typename T> T *control(const char *name) { return window->findChild<T *>(QLatin1String(name)); }
    void makeWindow();
    std::optional<bool> openArchive();
    bool download();
    bool oneClick();
    bool outcomeShown();
    int archivedRecords();
    // The "new or known?" dialog once it is up (nullptr after timeoutMs of the window's time).
    RecorderChoiceDialog *choiceDialog(int timeoutMs = 20000);
    QVector<archive::RecorderInfo> archivedRecorders();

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
    // The record timer's first tick after start-up finds no record count and stops; an
    // operator never clicks before it, so neither does the test (a tick left on would
    // read record 1 whenever the line is free).
    clock->run(400);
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

RecorderChoiceDialog *TestWindowArchive::choiceDialog(int timeoutMs)
{
    RecorderChoiceDialog *dialog = nullptr;
    clock->runUntil(
        [&] {
            dialog = window->findChild<RecorderChoiceDialog *>(QStringLiteral("dlgRecorderChoice"));
            return dialog && dialog->isVisible();
        },
        timeoutMs);
    return dialog && dialog->isVisible() ? dialog : nullptr;
}

QVector<archive::RecorderInfo> TestWindowArchive::archivedRecorders()
{
    archive::Archive a;
    archive::ArchiveLocation l;
    l.path = QDir(dir->path()).filePath(QStringLiteral("archive.db"));
    return a.open(l) ? a.recorders() : QVector<archive::RecorderInfo>{};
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

    QVERIFY(StoreLaterRecords(*recorder, 10));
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
    QVERIFY(StoreLaterRecords(*recorder, 10));
    control<QCheckBox>("chkNewOnly")->setChecked(true);
    sent.clear();
    messages.clear();
    control<QPushButton>("CmdReadByPage")->click();
    QVERIFY(clock->runUntil([this] { return control<QPushButton>("CmdReadByPage")->isEnabled(); }, 120000));
    QVERIFY(outcomeShown());
    // What tells the recorder apart (parameters, record start time, interval, block 0,
    // the clock), then the counters.
    const QList<QByteArray> identification{
        BuildRead(2, Function::ReadHolding, 49, 7), BuildRead(2, Function::ReadHolding, 56, 7),
        BuildRead(2, Function::ReadHolding, 24, 4), BuildRead(2, Function::ReadHolding, 45, 1),
        BuildRead(2, Function::ReadInput, 0, 100),  BuildRead(2, Function::ReadHolding, 28, 4)};
    QCOMPARE(sent.mid(0, identification.size()), identification);
    QCOMPARE(sent.value(identification.size()), QByteArray::fromHex("0203002600 0165F2"));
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
    QVERIFY(StoreLaterRecords(*recorder, 10));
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

// Another unit with the same settings on the same port and station: the window asks once
// whether it is new or known, the best match listed first, and lets it be named; known by
// its memory afterwards. A unit whose memory was cleared is filed under the one chosen.
void TestWindowArchive::newOrKnownAskedOnce()
{
    makeWindow();
    QVERIFY(openArchive().value_or(false));
    QVERIFY(oneClick()); // unit A: the first recorder, nothing to ask
    QVERIFY(!window->findChild<RecorderChoiceDialog *>());

    recorder->loadDemoRecords(300, QDateTime::currentDateTime().addDays(-10)); // unit B
    control<QPushButton>("cmdReadAllpage")->click();
    RecorderChoiceDialog *dialog = choiceDialog();
    QVERIFY(dialog);
    QVERIFY(dialog->findChild<QRadioButton *>(QStringLiteral("optNewRecorder"))->isChecked());
    auto *list = dialog->findChild<QListWidget *>(QStringLiteral("lstRecorders"));
    QCOMPARE(list->count(), 1);
    QVERIFY2(list->item(0)->text().contains(QStringLiteral("上次也在这里读取")), qPrintable(list->item(0)->text()));
    auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("txtRecorderName"));
    QVERIFY(name->text().startsWith(QStringLiteral("Station 2 on ")));
    name->clear();
    QTest::keyClicks(name, QStringLiteral("Site B"));
    dialog->accept();
    QVERIFY(clock->runUntil([this] { return control<QPushButton>("CmdReadByPage")->isEnabled(); }, 120000));
    QVERIFY(outcomeShown());
    QVector<archive::RecorderInfo> recorders = archivedRecorders();
    QCOMPARE(recorders.size(), 2);
    QCOMPARE(recorders[1].name, QStringLiteral("Site B"));
    QCOMPARE(recorders[1].records, 300);
    QVERIFY2(control<QLabel>("lblArchive")->text().startsWith(QStringLiteral("记录仪“Site B”：已存入记录存档：")),
             qPrintable(control<QLabel>("lblArchive")->text()));

    // B again: known by its memory, not asked.
    QVERIFY(oneClick());
    QVERIFY(!choiceDialog(3000));
    QCOMPARE(archivedRecorders()[1].records, 300);

    // B's memory cleared and refilled: asked, B first in the list; taken as B.
    recorder->loadDemoRecords(20, QDateTime::currentDateTime().addDays(1));
    control<QPushButton>("cmdReadAllpage")->click();
    dialog = choiceDialog();
    QVERIFY(dialog);
    list = dialog->findChild<QListWidget *>(QStringLiteral("lstRecorders"));
    QVERIFY2(list->item(0)->text().startsWith(QStringLiteral("Site B")), qPrintable(list->item(0)->text()));
    dialog->findChild<QRadioButton *>(QStringLiteral("optKnownRecorder"))->setChecked(true);
    list->setCurrentRow(0);
    dialog->accept();
    QVERIFY(clock->runUntil([this] { return control<QPushButton>("CmdReadByPage")->isEnabled(); }, 120000));
    QVERIFY(outcomeShown());
    recorders = archivedRecorders();
    QCOMPARE(recorders.size(), 2);
    QCOMPARE(recorders[1].records, 320);
    QVERIFY(control<QLabel>("lblArchive")->text().contains(QStringLiteral("新记录 20 条")));
}

// 写参数 with an open archive: the recorder takes the new settings in the archive, so a
// unit with an empty memory (nothing else to know it by) is still itself afterwards.
void TestWindowArchive::recalibratedInTheWindowStaysItself()
{
    recorder->loadDemoRecords(0);
    makeWindow();
    QVERIFY(openArchive().value_or(false));
    QVERIFY(oneClick());
    QCOMPARE(archivedRecorders().size(), 1);

    control<QPushButton>("cmdReset(1)")->click();
    control<QLineEdit>("txtVoltageA(1)")->setText(QStringLiteral("10020"));
    sent.clear();
    control<QPushButton>("CmdWrite(1)")->click();
    // The write, then the fingerprint read again for the archive.
    QVERIFY(clock->runUntil([this] { return sent.size() >= 6 && !window->context().line->busy(); }, 20000));
    QCOMPARE(quint8(sent.first()[1]), quint8(0x10));
    QVERIFY(QTest::qWaitFor([this] { return !archivedRecorders().isEmpty(); }, 5000));
    QTest::qWait(200); // the archive's thread takes the new settings

    QVERIFY(oneClick());
    QVERIFY(!choiceDialog(3000));
    const QVector<archive::RecorderInfo> recorders = archivedRecorders();
    QCOMPARE(recorders.size(), 1);
    QCOMPARE(recorders[0].downloads, 2);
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

// Limits of the recorder on the line are kept by its number in the archive: a window
// opened later finds them for it from the archive's list, and another unit answering on
// the same port and station has the limits for every recorder.
void TestWindowArchive::alarmLimitsFollowTheRecorder()
{
    makeWindow();
    QVERIFY(openArchive().value_or(false));
    QVERIFY(oneClick());
    ChartLimitsStore *store = ChartLimitsStore::of(window->context());
    const auto onLine = RecorderOnLine(window->context());
    QVERIFY(onLine && onLine->id > 0);
    const charts::Limits own{charts::ChannelLimits{std::nullopt, 30}, charts::ChannelLimits{}};
    QVERIFY(store->setForRecorder(*onLine, own, nullptr));
    QFile file(QDir(dir->path()).filePath(QStringLiteral("recorderlimits.set")));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(file.readAll().startsWith(QStringLiteral("%1,1,\"\",30\r\n").arg(onLine->id).toUtf8()));
    file.close();

    delete window;
    makeWindow();
    QVERIFY(openArchive().value_or(false));
    store = ChartLimitsStore::of(window->context());
    QCOMPARE(store->limitsFor(RecorderOnLine(window->context())), own);

    recorder->loadDemoRecords(50, QDateTime::currentDateTime().addDays(-10)); // another unit
    control<QPushButton>("cmdReadAllpage")->click();
    RecorderChoiceDialog *dialog = choiceDialog();
    QVERIFY(dialog);
    dialog->accept(); // a new recorder
    QVERIFY(clock->runUntil([this] { return control<QPushButton>("CmdReadByPage")->isEnabled(); }, 120000));
    QVERIFY(outcomeShown());
    const auto other = RecorderOnLine(window->context());
    QVERIFY(other && other->id > 0 && other->id != onLine->id);
    QCOMPARE(store->limitsFor(other), charts::Limits{});
}

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    TestWindowArchive test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_window_archive.moc"
