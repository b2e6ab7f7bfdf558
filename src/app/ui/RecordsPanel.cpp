#include "RecordsPanel.h"

#include "DownloadProgress.h"
#include "Messages.h"
#include "ProcessingPanel.h"
#include "RecordCountersPanel.h"
#include "RecordsPanelGuard.h"
#include "StationBox.h"
#include "WindowContext.h"
#include "appinfo/Version.h"
#include "records/RecordMemory.h"
#include "records/RunWords.h"
#include "text/WriteFailure.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

namespace {
// The texts of this file for the translations (context "qd::ui::RecordsPanel").
struct Tr {
    Q_DECLARE_TR_FUNCTIONS(qd::ui::RecordsPanel)
};
} // namespace

namespace qd::ui {

using namespace qd::records;

namespace {
// Functions, not constants: the translation is installed after static initialisation.
QString RecordCountCaption()
{
    return Tr::tr("条数");
}
QString NextNumberCaption()
{
    return Tr::tr("正在读取第    页");
}
QString PagesCaption()
{
    return Tr::tr("页数");
}

} // namespace

QString RecordsPanel::NotANumberMessage(const QString &boxCaption)
{
    return NotANumberText(boxCaption);
}

RecordsPanel::RecordsPanel(WindowContext &ctx, QObject *parent)
    : QObject(parent), m_ctx(ctx), m_boxes(ctx), m_archiving(ctx), m_counters(new RecordCountersPanel(ctx, this))
{
    m_counters->setArchiveGuard(&m_archiving, [this] { startPageLoop(true, true); });
    setObjectName(QStringLiteral("recordsPanel"));
    const RecordsTab &ui = ctx.ui.records;
    connect(ui.cmdReadOneRec, &QPushButton::clicked, this, [this] { readOneRecord(false); });
    connect(ui.cmdRedall, &QPushButton::clicked, this, [this] { startRecordRun(); });
    connect(ui.Command2, &QPushButton::clicked, this, [this] { readSinglePage(); });
    connect(ui.CmdReadByPage, &QPushButton::clicked, this, [this] { startPageLoop(false); });
    connect(ctx.ui.cmdReadAllpage, &QPushButton::clicked, this, [this] { startPageLoop(true); });
    connect(ui.cmdStopGet, &QPushButton::clicked, this, [this] { stopReading(); });
    connect(m_boxes.timer3, &ClockTimer::timeout, this, [this] {
        if (!m_recordRun) // a running record run reads on the ticks itself
            readOneRecord(true);
    });
}

RecordsPanel::~RecordsPanel() = default;

int RecordsPanel::channelCount() const
{
    return m_counters->channelCount();
}

void RecordsPanel::tell(const QString &text, bool warning)
{
    ShowMessage(m_ctx.window, PromptTitle(), text, warning ? QMessageBox::Warning : QMessageBox::Information);
}

void RecordsPanel::tellEnd(const RunResult &result)
{
    switch (result.refusal) {
    case RunRefusal::RecordCount:
        return tell(NotANumberMessage(RecordCountCaption()));
    case RunRefusal::NextNumber:
        return tell(NotANumberMessage(NextNumberCaption()));
    case RunRefusal::Pages:
        return tell(NotANumberMessage(PagesCaption()));
    case RunRefusal::NoStation:
        return tell(StationBoxMessage());
    case RunRefusal::AddressRange:
    case RunRefusal::None:
        break;
    }
    if (const RunWords words = DescribeRunEnd(result); !words.text.isEmpty())
        tell(words.text, words.warning);
}

void RecordsPanel::reportFileProblem(const QString &message)
{
    // Told from the event loop, not from inside an exchange, while the download goes on.
    QTimer::singleShot(0, this, [this, message] { tell(message); });
}

RunSetup RecordsPanel::setupFor(bool tick) const
{
    RunSetup s = m_ctx.device->runSetup();
    s.pauseMs = 0; // the page loops set their pause
    s.station = m_counters->stationNow();
    s.channelCount = channelCount();
    s.pageFile = QDir(m_ctx.programDir).filePath(QStringLiteral("page.txt"));
    s.pointer = m_boxes.knownPointer();
    s.numbers = m_boxes.numbers();
    s.tick = tick;
    s.timer = m_boxes.timer3;
    return s;
}

void RecordsPanel::follow(RecordRun *run)
{
    connect(run, &RecordRun::fileProblem, this, &RecordsPanel::reportFileProblem);
    connect(run, &RecordRun::progress, this, [this](int done, int total, qint64 msLeft) {
        // A new-records-only run learns its total as it goes.
        DownloadProgress *progress = DownloadProgress::of(m_ctx.window);
        progress->setTotal(total);
        progress->step(done, msLeft);
    });
}

RecordRun *RecordsPanel::makeRun(RunMode mode, RunSetup setup)
{
    auto *run = new RecordRun(mode, std::move(setup), this);
    follow(run);
    return run;
}

download::DownloadJob *RecordsPanel::makeJob(download::DownloadKind kind, RunSetup setup, bool newOnly)
{
    download::JobSetup job;
    job.device = m_ctx.device;
    job.run = std::move(setup);
    job.kind = kind;
    job.newOnly = newOnly;
    const archive::DownloadContext context = m_archiving.contextNow();
    job.recorder = m_archiving.recorderNow();
    if (const auto place = m_archiving.placeNow()) {
        job.devicePath = place->devicePath;
        job.host = place->host;
    }
    job.version = QString::fromLatin1(ProgramVersion);
    job.askRecorder = m_archiving.asker();
    job.user = context.user;
    job.recordCount = context.recordCount;
    job.pointer = context.pointer;
    job.archive = m_archiving.access();
    auto *made = new download::DownloadJob(std::move(job), this);
    follow(made->run());
    return made;
}

void RecordsPanel::hideProgress()
{
    m_boxes.panel->hide();
    DownloadProgress::of(m_ctx.window)->finish();
}

// ---- 单页 -------------------------------------------------------------------------------

// The buttons are held disabled from the request going out until the read has ended; a
// read refused by its checks leaves them (and the focus) alone.
std::shared_ptr<std::unique_ptr<RecordsWorkScope>> RecordsPanel::busyWhileReading(RecordRun *run)
{
    auto busy = std::make_shared<std::unique_ptr<RecordsWorkScope>>();
    connect(run, &RecordRun::reading, this,
            [this, busy] { *busy = std::make_unique<RecordsWorkScope>(RecordsWork::of(m_ctx)); });
    return busy;
}

void RecordsPanel::readSinglePage()
{
    RecordRun *run = makeRun(RunMode::SinglePage, setupFor(false));
    m_single = run;
    auto busy = busyWhileReading(run);
    const long long pageBytes = PageBytes(channelCount());
    connect(run, &RecordRun::blockRead, this, [this, pageBytes](const RunBlock &block, const QString &) {
        m_boxes.searchAdd->setText(QString::number((block.number - 1) * pageBytes));
        m_boxes.countIC->setText(m_boxes.recCount->text());
        m_boxes.appendRawTrimmed(block.data);
        m_boxes.recCount->setText(QString::number(block.number + 1));
    });
    connect(run, &RecordRun::finished, this, [this, run, busy](const RunResult &result) {
        run->deleteLater();
        busy->reset();
        if (result.end == RunEnd::CountReached) {
            hideProgress(); // the run has turned Timer3 off
            endRecordRun();
            return;
        }
        tellEnd(result);
    });
    run->start();
}

// ---- 单条 and 按条读取所有记录 ------------------------------------------------------------------

void RecordsPanel::showRecord(const RunBlock &block, const QString &line)
{
    m_boxes.searchAdd->setText(QString::number(block.block.start));
    m_boxes.appendListingLine(line);
    m_boxes.countIC->setText(m_boxes.recCount->text());
    m_boxes.appendRawTrimmed(block.data);
    m_boxes.recCount->setText(QString::number(block.number + 1));
}

void RecordsPanel::readOneRecord(bool tick)
{
    RunSetup setup = setupFor(tick);
    setup.dataFile = QDir(m_ctx.programDir).filePath(QStringLiteral("data.txt"));
    setup.listingNow = [this] { return m_boxes.listingFileText(); };
    RecordRun *run = makeRun(RunMode::SingleRecord, std::move(setup));
    m_single = run;
    auto busy = busyWhileReading(run);
    connect(run, &RecordRun::blockRead, this, &RecordsPanel::showRecord);
    connect(run, &RecordRun::finished, this, [this, run, busy, tick](const RunResult &result) {
        run->deleteLater();
        busy->reset();
        if (result.end == RunEnd::CountReached) {
            hideProgress(); // the run has turned Timer3 off
            endRecordRun();
            return;
        }
        // A tick that fails has turned Timer3 off.
        if (tick && (result.end == RunEnd::Failed || result.end == RunEnd::AddressLimit))
            hideProgress();
        tellEnd(result);
    });
    run->start();
}

void RecordsPanel::startRecordRun()
{
    if (m_recordRun)
        return;
    RunSetup setup = setupFor(true);
    setup.dataFile = QDir(m_ctx.programDir).filePath(QStringLiteral("data.txt"));
    setup.numbersNow = [this] { return m_boxes.numbers(); };
    setup.listingNow = [this] { return m_boxes.listingFileText(); };
    download::DownloadJob *job = makeJob(download::DownloadKind::RecordByRecord, std::move(setup), false);
    m_recordRun = job;
    connect(job->run(), &RecordRun::loopStarting, this, [this](int total) {
        m_boxes.receive->clear();
        m_boxes.listing->clear();
        m_boxes.panel->show();
        m_recordRunBusy = std::make_unique<RecordsWorkScope>(RecordsWork::of(m_ctx));
        DownloadProgress::of(m_ctx.window)->begin(total);
    });
    connect(job->run(), &RecordRun::blockRead, this, &RecordsPanel::showRecord);
    connect(job, &download::DownloadJob::read, this, [this](const download::JobResult &result) {
        m_recordRun = nullptr;
        showRead(result);
        // A record that cannot be asked for ends the run with the panel left as it is.
        if (result.run.loopStarted && result.run.end != RunEnd::Refused)
            hideProgress();
        endRecordRun();
        tellEnd(result.run);
    });
    connect(job, &download::DownloadJob::finished, this, [this, job](const download::JobResult &result) {
        job->deleteLater();
        showArchived(result);
    });
    job->start();
}

void RecordsPanel::endRecordRun()
{
    if (!m_recordRunBusy)
        return;
    m_recordRunBusy.reset();
    DownloadProgress::of(m_ctx.window)->finish();
}

// ---- page loops -----------------------------------------------------------------------

void RecordsPanel::startPageLoop(bool oneClick, bool newOnly)
{
    if (m_loop)
        return;
    RunSetup setup = setupFor(false);
    setup.pages = m_boxes.pageCount();
    setup.pauseMs = m_ctx.device->timing().pagePauseMs;
    newOnly = newOnly || m_ctx.ui.records.chkNewOnly->isChecked();
    download::DownloadJob *job = makeJob(oneClick ? download::DownloadKind::OneClick : download::DownloadKind::PageLoop,
                                         std::move(setup), newOnly);
    m_loop = job;
    // A reading that starts with the counters holds the buttons from them to its end (the
    // one-click read to the end of its processing).
    if (job->readsCounters())
        m_loopBusy = std::make_unique<RecordsWorkScope>(RecordsWork::of(m_ctx));
    RecordRun *run = job->run();
    connect(run, &RecordRun::countersReading, this, [this] { m_boxes.record->clear(); });
    connect(run, &RecordRun::countersRead, this,
            [this](const RecordInfo &info) { m_boxes.showRecordInfo(info, channelCount()); });
    connect(run, &RecordRun::loopStarting, this, [this](int total) {
        if (!m_loopBusy)
            m_loopBusy = std::make_unique<RecordsWorkScope>(RecordsWork::of(m_ctx));
        m_boxes.receive->clear();
        m_boxes.listing->clear();
        m_boxes.panel->show();
        DownloadProgress::of(m_ctx.window)->begin(total);
    });
    connect(run, &RecordRun::blockStarting, this,
            [this](int index, BlockRange) { m_boxes.countIC->setText(QString::number(index)); });
    connect(run, &RecordRun::blockRead, this,
            [this](const RunBlock &block, const QString &) { m_boxes.appendRaw(block.data); });
    connect(job, &download::DownloadJob::read, this, [this, oneClick](const download::JobResult &result) {
        m_loop = nullptr;
        if (result.run.loopStarted)
            hideProgress();
        showRead(result);
        tellEnd(result.run);
        if (oneClick && result.run.loopStarted) {
            // What was read is processed, also after a stop or a failure.
            if (auto *processing = m_ctx.window->findChild<ProcessingPanel *>())
                processing->processRecords();
        }
        m_loopBusy.reset();
    });
    connect(job, &download::DownloadJob::finished, this, [this, job](const download::JobResult &result) {
        job->deleteLater();
        showArchived(result);
    });
    job->start();
}

// Before the end is told: a download the archive keeps is on its way there ("…"); a
// new-records-only one leaves the raw text of the new records only, for the listing and
// the workbook.
void RecordsPanel::showRead(const download::JobResult &result)
{
    if (!archive::ArchivesRun(result.run)) {
        // A whole-memory download that stored nothing: the line under the buttons no
        // longer tells of the one before.
        if (result.run.mode != RunMode::SinglePage && result.run.mode != RunMode::SingleRecord)
            m_ctx.ui.records.lblArchive->clear();
        return;
    }
    if (result.newOnly)
        m_boxes.receive->setPlainText(result.raw);
    m_archiving.storing();
}

// The archive's outcome, when it comes.
void RecordsPanel::showArchived(const download::JobResult &result)
{
    if (!result.archived)
        return;
    // page.txt not written: the archive's failure must not say it was kept.
    const QString kept = result.run.pageFileError.isEmpty()
                             ? QString()
                             : Tr::tr("下载的原始数据保留在显示区中；page.txt 未能写入（%1）。")
                                   .arg(WriteFailureWords(result.run.pageFileError));
    const QString outcome = m_archiving.tell(*result.archived, kept);
    if (!result.fullReason.isEmpty())
        tell(result.fullReason + u'\n' + outcome, false);
}

void RecordsPanel::stopReading()
{
    if (m_loop)
        m_loop->stop();
    // A single page or record on the line completes; its retries are not made.
    if (m_single)
        m_single->stop();
    if (m_recordRun)
        m_recordRun->stop();
    hideProgress();
    m_boxes.timer3->stop();
    endRecordRun();
}

} // namespace qd::ui
