#include "RecordsPanel.h"

#include "DownloadProgress.h"
#include "Messages.h"
#include "RecordsPanelGuard.h"
#include "StationBox.h"
#include "WindowContext.h"
#include "records/Counters.h"
#include "records/DoneData.h"
#include "records/DownloadPlans.h"
#include "records/RecordMemory.h"
#include "text/TextNumber.h"

#include "ProcessingPanel.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextCursor>
#include <QTimer>

#include <cfenv>
#include <cmath>

namespace qd::ui {

using namespace qd::records;

namespace {
const QString Prompt = QStringLiteral("系统提示");

QString TrimSpaces(const QString &text)
{
    qsizetype from = 0, to = text.size();
    while (from < to && text[from] == u' ')
        ++from;
    while (to > from && text[to - 1] == u' ')
        --to;
    return text.mid(from, to - from);
}

void AppendAtEnd(QPlainTextEdit *box, const QString &text)
{
    if (text.isEmpty())
        return;
    QTextCursor cursor(box->document());
    cursor.movePosition(QTextCursor::End);
    cursor.insertText(text);
}

// The listing box as the recorder's program wrote it to a file: lines ended by CR LF.
QString BoxText(const QPlainTextEdit *box)
{
    QString text = box->toPlainText();
    text.replace(u'\n', QStringLiteral("\r\n"));
    return text;
}

void Connect(const WindowContext &ctx, const char *name, QObject *receiver, std::function<void()> slot)
{
    QObject::connect(ctx.control<QPushButton>(QLatin1String(name)), &QPushButton::clicked, receiver,
                     [slot = std::move(slot)] { slot(); });
}
} // namespace

QString RecordsPanel::NotANumberMessage(const QString &boxCaption)
{
    return QStringLiteral("“%1”中不是数字，未发送。").arg(boxCaption);
}

RecordsPanel::RecordsPanel(WindowContext &ctx, QObject *parent)
    : QObject(parent), m_ctx(ctx), m_record(ctx.control<QLineEdit>(QStringLiteral("txtRecord"))),
      m_pointer(ctx.control<QLineEdit>(QStringLiteral("txtRecPoint"))),
      m_pages(ctx.control<QLineEdit>(QStringLiteral("txtRecPages"))),
      m_recCount(ctx.control<QLineEdit>(QStringLiteral("txtRecCount"))),
      m_searchAdd(ctx.control<QLabel>(QStringLiteral("lblSearchAdd"))),
      m_countIC(ctx.control<QLabel>(QStringLiteral("lblCountIC"))),
      m_panel(ctx.control<QWidget>(QStringLiteral("PicCounter"))),
      m_receive(ctx.control<QPlainTextEdit>(QStringLiteral("txtReceive"))),
      m_listing(ctx.control<QPlainTextEdit>(QStringLiteral("txtHaveDone"))),
      m_timer3(ctx.control<QTimer>(QStringLiteral("Timer3")))
{
    setObjectName(QStringLiteral("recordsPanel"));
    Connect(ctx, "cmdPoint", this, [this] { readRecordInfo(); });
    Connect(ctx, "cmdReadAddress", this, [this] { readPointer(); });
    Connect(ctx, "cmdWriteREC", this, [this] { clearPointer(); });
    Connect(ctx, "cmdClearRecCount", this, [this] { clearCount(); });
    Connect(ctx, "Command1", this, [this] { manualRecord(); });
    Connect(ctx, "cmdReadOneRec", this, [this] { readOneRecord(false); });
    Connect(ctx, "cmdRedall", this, [this] { startRecordRun(); });
    Connect(ctx, "Command2", this, [this] { readSinglePage(); });
    Connect(ctx, "CmdReadByPage", this, [this] { startPageLoop(false); });
    Connect(ctx, "cmdReadAllpage", this, [this] { startOneClick(); });
    Connect(ctx, "cmdStopGet", this, [this] { stopReading(); });
    connect(m_timer3, &QTimer::timeout, this, [this] { readOneRecord(true); });
}

RecordsPanel::~RecordsPanel() = default;

int RecordsPanel::channelCount() const
{
    return m_ctx.state ? m_ctx.state->channelCount : 2;
}

void RecordsPanel::tell(const QString &text, bool warning)
{
    ShowMessage(m_ctx.window, Prompt, text, warning ? QMessageBox::Warning : QMessageBox::Information);
}

void RecordsPanel::reportFileProblem(const QString &message)
{
    if (m_reported.contains(message))
        return;
    m_reported.insert(message);
    // Told from the event loop, not from inside an exchange, while the download goes on.
    QTimer::singleShot(0, this, [this, message] { tell(message); });
}

std::optional<long long> RecordsPanel::knownPointer() const
{
    const auto p = ReadWholeNumber(m_pointer->text());
    if (!p || *p < 0)
        return std::nullopt;
    return p;
}

DownloadSetup RecordsPanel::setupFor(bool tick) const
{
    DownloadSetup s;
    s.link = m_ctx.link;
    s.line = m_ctx.line;
    s.station = stationNow();
    s.pageFile = QDir(m_ctx.programDir).filePath(QStringLiteral("page.txt"));
    s.pointer = knownPointer();
    s.origin = tick ? LineScheduler::Origin::Tick : LineScheduler::Origin::Button;
    return s;
}

QString RecordsPanel::recordsKnownText() const
{
    const auto n = ReadWholeNumber(m_record->text());
    if (!n || *n < 0)
        return {};
    return QStringLiteral("（共 %1 条）").arg(*n);
}

void RecordsPanel::appendRaw(const QString &text)
{
    AppendAtEnd(m_receive, text);
}

void RecordsPanel::appendRawTrimmed(const QString &text)
{
    m_receive->setPlainText(TrimSpaces(m_receive->toPlainText()) + text);
}

void RecordsPanel::hideProgress()
{
    m_panel->hide();
    DownloadProgress::of(m_ctx.window)->finish();
}

// ---- counters -------------------------------------------------------------------------

// The click checks the address box so a bad address is told at once and nothing is
// queued; the unit asks the box again as each frame is built, because a unit queued
// behind a download runs later and the operator may have changed the address since.
StationSource RecordsPanel::stationNow() const
{
    return [this] { return ReadStation(m_ctx, /*quiet=*/true); };
}

void RecordsPanel::tellNoStation()
{
    // Told from the event loop, not while the unit holds the line.
    QTimer::singleShot(0, this, [this] { tell(StationBoxMessage()); });
}

void RecordsPanel::readRecordInfo(std::function<void(InfoRead)> then)
{
    if (!ReadStation(m_ctx)) {
        if (then)
            then(InfoRead::NoStation);
        return;
    }
    QPointer<RecordsPanel> self(this);
    m_ctx.line->submit([self, then] {
        if (!self)
            return;
        self->m_record->clear();
        const RecordInfo info = ReadRecordInfo(*self->m_ctx.link, self->stationNow());
        if (info.noStation) {
            // The pointer request was left out: the pointer and page boxes keep their text.
            if (info.count)
                self->m_record->setText(QString::number(*info.count));
            self->tellNoStation();
        } else if (info.sent) {
            self->m_record->setText(info.count ? QString::number(*info.count) : QString());
            self->m_pointer->setText(info.pointer ? QString::number(*info.pointer) : QString());
            if (info.pointer)
                self->m_pages->setText(QString::number(PagesFor(*info.pointer, PageBytes(self->channelCount()))));
        }
        if (then) {
            const InfoRead how = info.noStation ? InfoRead::NoStation
                                 : !info.sent   ? InfoRead::PortClosed
                                 : info.pointer ? InfoRead::Ok
                                                : InfoRead::NoReply;
            QTimer::singleShot(0, self, [then, how] { then(how); });
        }
    });
}

void RecordsPanel::readPointer()
{
    if (!ReadStation(m_ctx))
        return;
    QPointer<RecordsPanel> self(this);
    m_ctx.line->submit([self] {
        if (!self || !self->m_ctx.link->portOpen()) {
            if (self)
                self->m_ctx.link->clearEcho();
            return;
        }
        const auto station = self->stationNow()();
        if (!station) {
            self->tellNoStation();
            return;
        }
        self->m_pointer->clear();
        const RecordInfo info = ReadPointer(*self->m_ctx.link, *station);
        if (info.pointer) {
            self->m_pointer->setText(QString::number(*info.pointer));
            self->m_pages->setText(QString::number(PagesFor(*info.pointer, LoopBlockBytes)));
        }
    });
}

void RecordsPanel::clearPointer()
{
    const QString question =
        QStringLiteral("“清指针”将把记录仪的记录指针清零，记录仪中已存储的记录%1将无法再读取。\n确定要清指针吗？")
            .arg(recordsKnownText());
    if (!AskYesNo(m_ctx.window, Prompt, question))
        return;
    submitWithStation([this](int station) { ClearPointer(*m_ctx.link, station); });
}

void RecordsPanel::clearCount()
{
    const QString question =
        QStringLiteral("“清条数”将把记录仪的有效记录条数清零，记录仪中已存储的记录%1将无法再读取。\n确定要清条数吗？")
            .arg(recordsKnownText());
    if (!AskYesNo(m_ctx.window, Prompt, question))
        return;
    if (!ReadStation(m_ctx))
        return;
    QPointer<RecordsPanel> self(this);
    m_ctx.line->submit([self] {
        if (self && !ClearCount(*self->m_ctx.link, self->stationNow()))
            self->tellNoStation();
    });
}

void RecordsPanel::manualRecord()
{
    submitWithStation([this](int station) { ManualRecord(*m_ctx.link, station); });
}

void RecordsPanel::submitWithStation(std::function<void(int station)> send)
{
    // The box is checked at the click, so a bad address is told at once, and read again
    // when the queued work builds its frame.
    if (!ReadStation(m_ctx))
        return;
    QPointer<RecordsPanel> self(this);
    m_ctx.line->submit([self, send = std::move(send)] {
        if (!self)
            return;
        if (const auto station = self->stationNow()())
            send(*station);
        else
            self->tellNoStation();
    });
}

// ---- 单页 -------------------------------------------------------------------------------

void RecordsPanel::readSinglePage()
{
    const auto r = ReadWholeNumber(m_record->text());
    if (!r) {
        tell(NotANumberMessage(QStringLiteral("条数")));
        return;
    }
    const auto page = ReadNumber(m_recCount->text());
    if (!page) {
        tell(NotANumberMessage(QStringLiteral("正在读取第    页")));
        return;
    }
    const long long p = static_cast<long long>(std::floor(*page));
    if (*r < p || *r == 0) {
        hideProgress();
        m_timer3->stop();
        endRecordRun();
        return;
    }
    const auto block = SinglePageBlock(*page, channelCount());
    if (!block) {
        tell(QStringLiteral("第 %1 页的起始地址不在 0 到 65535 之间，未发送。").arg(m_recCount->text().trimmed()));
        return;
    }
    const auto station = ReadStation(m_ctx);
    if (!station)
        return;

    m_reported.clear();
    auto busy = std::make_shared<RecordsWorkScope>(RecordsWork::of(m_ctx));
    auto *download = new BlockDownload(setupFor(false), this);
    m_single = download;
    const long long pageBytes = PageBytes(channelCount());
    connect(download, &BlockDownload::blockRead, this, [this, p, pageBytes](int, BlockSpec, const QString &text) {
        m_searchAdd->setText(QString::number((p - 1) * pageBytes));
        m_countIC->setText(m_recCount->text());
        m_ctx.link->setReplyText(text); // the data bytes replace the reply shown
        appendRawTrimmed(text);
        m_recCount->setText(QString::number(p + 1));
    });
    connect(download, &BlockDownload::fileProblem, this, &RecordsPanel::reportFileProblem);
    connect(download, &BlockDownload::finished, this, [this, download, busy, p](const DownloadResult &result) mutable {
        download->deleteLater();
        busy.reset();
        if (result.end == DownloadEnd::EndOfData)
            tell(QStringLiteral("第 %1 页（起始地址 %2）已在记录末尾之后，记录仪没有返回数据。")
                     .arg(p)
                     .arg(result.block.start),
                 false);
        else if (const QString text = DescribeDownloadEnd(result); !text.isEmpty())
            tell(text);
    });
    download->start({*block});
}

// ---- 单条 and 按条读取所有记录 ------------------------------------------------------------------

void RecordsPanel::readOneRecord(bool tick)
{
    // A tick that finds something wrong ends the run before it says why, so the timer
    // does not repeat the message.
    auto refuse = [this, tick](const QString &why) {
        if (tick) {
            m_timer3->stop();
            endRecordRun();
        }
        tell(why);
    };
    const QString recordText = m_record->text();
    if (recordText.trimmed().isEmpty()) {
        if (!tick) // an armed timer keeps ticking without effect
            tell(NotANumberMessage(QStringLiteral("条数")));
        return;
    }
    const auto r = ReadWholeNumber(recordText);
    if (!r)
        return refuse(NotANumberMessage(QStringLiteral("条数")));
    const auto n = ReadWholeNumber(m_recCount->text());
    if (!n)
        return refuse(NotANumberMessage(QStringLiteral("正在读取第    页")));
    if (*r < *n || *r == 0) {
        hideProgress();
        m_timer3->stop();
        endRecordRun();
        return;
    }
    const auto block = RecordBlock(*n, channelCount());
    if (!block)
        return refuse(QStringLiteral("第 %1 条记录的起始地址不在 0 到 65535 之间，未发送。").arg(*n));
    if (!ReadStation(m_ctx, /*quiet=*/true))
        return refuse(StationBoxMessage());

    std::shared_ptr<RecordsWorkScope> busy;
    if (!m_recordRun) {
        m_reported.clear();
        m_dataFile = DumpFile(QDir(m_ctx.programDir).filePath(QStringLiteral("data.txt")));
        busy = std::make_shared<RecordsWorkScope>(RecordsWork::of(m_ctx));
    }
    auto *download = new BlockDownload(setupFor(tick), this);
    m_single = download;
    const long long number = *n;
    connect(download, &BlockDownload::blockRead, this, [this, number](int, BlockSpec block, const QString &text) {
        m_searchAdd->setText(QString::number(block.start));
        AppendAtEnd(m_listing, DoneData(text, number, channelCount()) + u'\n');
        appendDataFile();
        m_countIC->setText(m_recCount->text());
        m_ctx.link->setReplyText(text);
        appendRawTrimmed(text);
        m_recCount->setText(QString::number(number + 1));
        if (m_recordRun)
            DownloadProgress::of(m_ctx.window)->step(++m_recordRunDone);
    });
    connect(download, &BlockDownload::fileProblem, this, &RecordsPanel::reportFileProblem);
    connect(download, &BlockDownload::finished, this,
            [this, download, busy, number, tick](const DownloadResult &result) mutable {
                download->deleteLater();
                busy.reset();
                switch (result.end) {
                case DownloadEnd::Completed:
                case DownloadEnd::Skipped:
                case DownloadEnd::Stopped:
                    return;
                case DownloadEnd::EndOfData:
                    if (tick && m_recordRun) {
                        // Past the pointer the recorder has nothing more: the run is done.
                        m_timer3->stop();
                        hideProgress();
                        endRecordRun();
                    } else if (!tick) {
                        tell(QStringLiteral("第 %1 条记录（起始地址 %2）已在记录末尾之后，记录仪没有返回数据。")
                                 .arg(number)
                                 .arg(result.block.start),
                             false);
                    }
                    return;
                default:
                    break;
                }
                if (tick) {
                    m_timer3->stop();
                    hideProgress();
                    endRecordRun();
                }
                if (const QString text = DescribeDownloadEnd(result, /*record=*/true, number); !text.isEmpty())
                    tell(text);
            });
    download->start({*block});
}

void RecordsPanel::appendDataFile()
{
    m_dataFile.append(BoxText(m_listing));
    if (const QString problem = m_dataFile.takeProblem(); !problem.isEmpty())
        reportFileProblem(problem);
}

void RecordsPanel::startRecordRun()
{
    if (m_recordRun)
        return;
    const auto r = ReadWholeNumber(m_record->text());
    if (!r) {
        tell(NotANumberMessage(QStringLiteral("条数")));
        return;
    }
    const auto n = ReadWholeNumber(m_recCount->text());
    if (!n) {
        tell(NotANumberMessage(QStringLiteral("正在读取第    页")));
        return;
    }
    m_receive->clear();
    m_listing->clear();
    m_panel->show();
    m_recordRun = true;
    m_recordRunDone = 0;
    m_recordRunBusy = std::make_unique<RecordsWorkScope>(RecordsWork::of(m_ctx));
    m_reported.clear();
    m_dataFile = DumpFile(QDir(m_ctx.programDir).filePath(QStringLiteral("data.txt")));
    DownloadProgress::of(m_ctx.window)->begin(int(std::clamp<long long>(*r - *n + 1, 0, 1 << 20)));
    // The first record is read on the first tick.
    m_timer3->setInterval(500);
    m_timer3->start();
}

void RecordsPanel::endRecordRun()
{
    if (!m_recordRun)
        return;
    m_recordRun = false;
    m_recordRunBusy.reset();
    DownloadProgress::of(m_ctx.window)->finish();
}

// ---- page loops -----------------------------------------------------------------------

void RecordsPanel::startPageLoop(bool oneClick)
{
    auto giveUp = [this, oneClick] {
        if (oneClick) {
            m_oneClick = false;
            m_loopBusy.reset();
        }
    };
    if (m_loop)
        return giveUp();
    const auto pages = ReadNumber(m_pages->text());
    if (!pages) {
        tell(NotANumberMessage(QStringLiteral("页数")));
        return giveUp();
    }
    if (!ReadStation(m_ctx))
        return giveUp();
    std::fesetround(FE_TONEAREST);
    const double last = std::nearbyint(*pages - 1);
    const LoopPlan plan = PageLoopPlan(static_cast<long long>(std::clamp(last, -1.0, 1.0e6)));

    if (!m_loopBusy)
        m_loopBusy = std::make_unique<RecordsWorkScope>(RecordsWork::of(m_ctx));
    m_oneClick = oneClick;
    m_reported.clear();
    m_receive->clear();
    m_listing->clear();
    m_panel->show();
    DownloadProgress::of(m_ctx.window)->begin(int(plan.blocks.size()));

    DownloadSetup setup = setupFor(false);
    setup.pauseMs = m_ctx.link->timing().pagePauseMs;
    auto *download = new BlockDownload(setup, this);
    m_loop = download;
    connect(download, &BlockDownload::blockStarting, this,
            [this](int index, BlockSpec) { m_countIC->setText(QString::number(index)); });
    connect(download, &BlockDownload::blockRead, this,
            [this](int, BlockSpec, const QString &text) { appendRaw(text); });
    connect(download, &BlockDownload::progress, this,
            [this](int done, int) { DownloadProgress::of(m_ctx.window)->step(done); });
    connect(download, &BlockDownload::fileProblem, this, &RecordsPanel::reportFileProblem);
    connect(download, &BlockDownload::finished, this, [this, download](const DownloadResult &result) {
        download->deleteLater();
        m_loop = nullptr;
        hideProgress();
        if (const QString text = DescribeDownloadEnd(result); !text.isEmpty())
            tell(text);
        const bool process = m_oneClick;
        m_oneClick = false;
        if (process) {
            // What was read is processed, also after a stop or a failure.
            if (auto *processing = m_ctx.window->findChild<ProcessingPanel *>())
                processing->processRecords();
        }
        m_loopBusy.reset();
    });
    download->start(plan.blocks, plan.cut);
}

void RecordsPanel::startOneClick()
{
    if (m_oneClick || m_loop)
        return;
    m_oneClick = true;
    m_oneClickStopped = false;
    m_loopBusy = std::make_unique<RecordsWorkScope>(RecordsWork::of(m_ctx));
    readRecordInfo([this](InfoRead how) {
        if (m_oneClickStopped || how != InfoRead::Ok) {
            m_oneClick = false;
            m_loopBusy.reset();
            if (how == InfoRead::PortClosed)
                tell(DescribeLinkError(LinkError::PortClosed) + QStringLiteral("\n未读取记录。"));
            else if (how == InfoRead::NoReply && !m_oneClickStopped)
                tell(QStringLiteral("未能读取记录信息（记录指针）：") + DescribeLinkError(LinkError::NoReply) +
                     QStringLiteral("\n未读取记录。"));
            return;
        }
        startPageLoop(true);
    });
}

void RecordsPanel::stopReading()
{
    if (m_loop)
        m_loop->stop();
    // A single page or record on the line completes; its retries are not made.
    if (m_single)
        m_single->stop();
    if (m_oneClick && !m_loop)
        m_oneClickStopped = true;
    hideProgress();
    m_timer3->stop();
    endRecordRun();
}

} // namespace qd::ui
