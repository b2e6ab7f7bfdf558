#include "RecordsPanel.h"

#include "DownloadProgress.h"
#include "Messages.h"
#include "ProcessingPanel.h"
#include "RecordCountersPanel.h"
#include "RecordsPanelGuard.h"
#include "StationBox.h"
#include "WindowContext.h"
#include "records/RecordMemory.h"
#include "records/RunWords.h"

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
    RunSetup s;
    s.link = m_ctx.link;
    s.line = m_ctx.line;
    s.station = m_counters->stationNow();
    s.channelCount = channelCount();
    s.pageFile = QDir(m_ctx.programDir).filePath(QStringLiteral("page.txt"));
    s.pointer = m_boxes.knownPointer();
    s.numbers = {m_boxes.record->text(), m_boxes.recCount->text()};
    s.tick = tick;
    s.timer = m_boxes.timer3;
    return s;
}

RecordRun *RecordsPanel::makeRun(RunMode mode, RunSetup setup)
{
    auto *run = new RecordRun(mode, std::move(setup), this);
    connect(run, &RecordRun::fileProblem, this, &RecordsPanel::reportFileProblem);
    connect(run, &RecordRun::progress, this, [this](int done, int total, qint64 msLeft) {
        // A new-records-only run learns its total as it goes.
        DownloadProgress *progress = DownloadProgress::of(m_ctx.window);
        progress->setTotal(total);
        progress->step(done, msLeft);
    });
    return run;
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
        m_boxes.appendRawTrimmed(block.text);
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
    m_boxes.appendRawTrimmed(block.text);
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
    setup.numbersNow = [this] { return RunNumbers{m_boxes.record->text(), m_boxes.recCount->text()}; };
    setup.listingNow = [this] { return m_boxes.listingFileText(); };
    RecordRun *run = makeRun(RunMode::RecordByRecord, std::move(setup));
    m_recordRun = run;
    const archive::DownloadContext context = m_archiving.contextNow();
    connect(run, &RecordRun::loopStarting, this, [this](int total) {
        m_boxes.receive->clear();
        m_boxes.listing->clear();
        m_boxes.panel->show();
        m_recordRunBusy = std::make_unique<RecordsWorkScope>(RecordsWork::of(m_ctx));
        DownloadProgress::of(m_ctx.window)->begin(total);
    });
    connect(run, &RecordRun::blockRead, this, &RecordsPanel::showRecord);
    connect(run, &RecordRun::finished, this, [this, run, context](const RunResult &result) {
        run->deleteLater();
        m_recordRun = nullptr;
        archiveRun(result, context, nullptr);
        // A record that cannot be asked for ends the run with the panel left as it is.
        if (result.loopStarted && result.end != RunEnd::Refused)
            hideProgress();
        endRecordRun();
        tellEnd(result);
    });
    run->start();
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
    setup.pages = m_boxes.pages->text();
    setup.pauseMs = m_ctx.link->timing().pagePauseMs;
    const archive::DownloadContext context = m_archiving.contextNow();
    newOnly = newOnly || m_ctx.ui.records.chkNewOnly->isChecked();
    std::shared_ptr<archive::NewRecordsSteps> steps;
    // The page loop plans from the pointer box; without a pointer read it reads the pages.
    if (newOnly && (oneClick || setup.pointer)) {
        steps = m_archiving.newRecordsSteps(context.recorder, channelCount());
        if (oneClick) {
            setup.planner = [this, steps](const RecordInfo &info) { return m_archiving.plan(*steps, info); };
        } else {
            RecordInfo known;
            known.sent = true;
            if (*setup.pointer <= 0xFFFF)
                known.pointer = quint16(*setup.pointer);
            setup.plan = m_archiving.plan(*steps, known);
        }
        setup.continuation = [steps](const RunResult &soFar) { return steps->next(soFar); };
    } else if (newOnly) {
        tell(Tr::tr("未读到记录指针（请先按“读记录信息”），读取全部记录。"), false);
    }
    // The one-click read holds the buttons from its counters to the end of its processing.
    if (oneClick)
        m_loopBusy = std::make_unique<RecordsWorkScope>(RecordsWork::of(m_ctx));
    RecordRun *run = makeRun(oneClick ? RunMode::OneClick : RunMode::PageLoop, std::move(setup));
    m_loop = run;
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
            [this](int index, BlockSpec) { m_boxes.countIC->setText(QString::number(index)); });
    connect(run, &RecordRun::blockRead, this,
            [this](const RunBlock &block, const QString &) { m_boxes.appendRaw(block.text); });
    connect(run, &RecordRun::finished, this, [this, run, context, steps](const RunResult &result) {
        run->deleteLater();
        m_loop = nullptr;
        if (result.loopStarted)
            hideProgress();
        archiveRun(result, context, steps.get());
        tellEnd(result);
        if (result.mode == RunMode::OneClick && result.loopStarted) {
            // What was read is processed, also after a stop or a failure.
            if (auto *processing = m_ctx.window->findChild<ProcessingPanel *>())
                processing->processRecords();
        }
        m_loopBusy.reset();
    });
    run->start();
}

// Before the end is told the download is handed to the archive; its outcome shows when
// it comes. A new-records-only run leaves the raw text of the new records only, for the
// listing and the workbook.
void RecordsPanel::archiveRun(const RunResult &result, const archive::DownloadContext &context,
                              const archive::NewRecordsSteps *steps)
{
    if (!archive::ArchivesRun(result)) {
        // A whole-memory download that stored nothing: the line under the buttons no
        // longer tells of the one before.
        if (result.mode != RunMode::SinglePage && result.mode != RunMode::SingleRecord)
            m_ctx.ui.records.lblArchive->clear();
        return;
    }
    if (!steps) {
        m_archiving.store(result, archive::DownloadOf(result, context));
        return;
    }
    m_boxes.receive->setPlainText(steps->listingText(result));
    const QString reason = steps->fullReason();
    m_archiving.store(result, steps->download(result, context), [this, reason](const QString &outcome) {
        if (!reason.isEmpty())
            tell(reason + u'\n' + outcome, false);
    });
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
