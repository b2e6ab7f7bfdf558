#include "RecordCountersPanel.h"

#include "Messages.h"
#include "StationBox.h"
#include "WindowContext.h"
#include "records/RecordMemory.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <climits>

namespace {
// The texts of this file for the translations (context "qd::ui::RecordCountersPanel").
struct Tr {
    Q_DECLARE_TR_FUNCTIONS(qd::ui::RecordCountersPanel)
};
} // namespace

namespace qd::ui {

using namespace qd::records;

RecordCountersPanel::RecordCountersPanel(WindowContext &ctx, QObject *parent)
    : QObject(parent), m_ctx(ctx), m_boxes(ctx)
{
    setObjectName(QStringLiteral("recordCountersPanel"));
    const RecordsTab &ui = ctx.ui.records;
    connect(ui.cmdPoint, &QPushButton::clicked, this, [this] { readRecordInfo(); });
    connect(ui.cmdReadAddress, &QPushButton::clicked, this, [this] { readPointer(); });
    connect(ui.cmdWriteREC, &QPushButton::clicked, this, [this] { clearPointer(); });
    connect(ui.cmdClearRecCount, &QPushButton::clicked, this, [this] { clearCount(); });
    connect(ui.Command1, &QPushButton::clicked, this, [this] { manualRecord(); });
}

int RecordCountersPanel::channelCount() const
{
    return m_ctx.state ? m_ctx.state->channelCount : 2;
}

// The click checks the address box so a bad address is told at once and nothing is
// queued; the unit asks the box again as each frame is built, because a unit queued
// behind a download runs later and the operator may have changed the address since.
StationSource RecordCountersPanel::stationNow() const
{
    const WindowContext *ctx = &m_ctx;
    return [ctx] { return ReadStation(*ctx, /*quiet=*/true); };
}

void RecordCountersPanel::tellNoStation()
{
    // Told from the event loop, not while the unit holds the line.
    QTimer::singleShot(0, this,
                       [this] { ShowMessage(m_ctx.window, PromptTitle(), StationBoxMessage(), QMessageBox::Warning); });
}

void RecordCountersPanel::readRecordInfo()
{
    if (!ReadStation(m_ctx))
        return;
    QPointer<RecordCountersPanel> self(this);
    m_ctx.line->submit([self] {
        if (!self)
            return;
        self->m_boxes.record->clear();
        const RecordInfo info = self->m_ctx.device->readRecordInfo();
        self->m_boxes.showRecordInfo(info, self->channelCount());
        if (info.noStation)
            self->tellNoStation();
    });
}

void RecordCountersPanel::readPointer()
{
    if (!ReadStation(m_ctx))
        return;
    QPointer<RecordCountersPanel> self(this);
    m_ctx.line->submit([self] {
        if (!self)
            return;
        if (!self->m_ctx.device->portOpen()) {
            self->m_ctx.link->clearEcho(); // the operation start: nothing sent, no box changed
            return;
        }
        if (!self->stationNow()()) {
            self->tellNoStation();
            return;
        }
        self->m_boxes.pointer->clear();
        const RecordInfo info = self->m_ctx.device->readPointer();
        if (info.pointer) {
            self->m_boxes.pointer->setText(QString::number(*info.pointer));
            self->m_boxes.pages->setText(QString::number(PagesFor(*info.pointer, LoopBlockBytes)));
        }
    });
}

void RecordCountersPanel::setArchiveGuard(const RecordArchiving *archiving, std::function<void()> downloadFirst)
{
    m_archiving = archiving;
    m_downloadFirst = std::move(downloadFirst);
}

void RecordCountersPanel::whenArchivedOrAccepted(std::function<void()> clear)
{
    if (!m_archiving) {
        clear();
        return;
    }
    if (m_askingArchive)
        return; // the archive is being asked for the click before
    m_askingArchive = true;
    m_archiving->unarchivedNow(this, [this, clear](std::optional<long long> missing) {
        m_askingArchive = false;
        if (!missing || *missing <= 0) {
            clear();
            return;
        }
        // The answers named as the box's buttons are captioned.
        const QString question = Tr::tr("记录仪中有 %n 条记录尚未存入记录存档，清除后将无法再读取。\n"
                                        "先下载这些记录吗？（“%1”开始下载，不清除；“%2”继续清除）",
                                        nullptr, int(std::min<long long>(*missing, INT_MAX)))
                                     .arg(YesCaption(), NoCaption());
        if (!AskYesNo(m_ctx.window, PromptTitle(), question)) {
            clear();
            return;
        }
        if (m_downloadFirst)
            m_downloadFirst();
    });
}

void RecordCountersPanel::clearPointer()
{
    whenArchivedOrAccepted([this] { confirmClearPointer(); });
}

void RecordCountersPanel::confirmClearPointer()
{
    // The button named as it is captioned.
    const QString question =
        Tr::tr("“%1”将把记录仪的记录指针清零，记录仪中已存储的记录%2将无法再读取。\n确定要清指针吗？")
            .arg(m_ctx.ui.records.cmdWriteREC->text(), m_boxes.recordsKnownText());
    if (!AskYesNo(m_ctx.window, PromptTitle(), question))
        return;
    submitWithStation([this] { m_ctx.device->clearPointer(); });
}

void RecordCountersPanel::clearCount()
{
    whenArchivedOrAccepted([this] { confirmClearCount(); });
}

void RecordCountersPanel::confirmClearCount()
{
    const QString question =
        Tr::tr("“%1”将把记录仪的有效记录条数清零，记录仪中已存储的记录%2将无法再读取。\n确定要清条数吗？")
            .arg(m_ctx.ui.records.cmdClearRecCount->text(), m_boxes.recordsKnownText());
    if (!AskYesNo(m_ctx.window, PromptTitle(), question))
        return;
    if (!ReadStation(m_ctx))
        return;
    QPointer<RecordCountersPanel> self(this);
    m_ctx.line->submit([self] {
        if (self && self->m_ctx.device->clearCount().noStation)
            self->tellNoStation();
    });
}

void RecordCountersPanel::manualRecord()
{
    submitWithStation([this] { m_ctx.device->manualRecord(); });
}

void RecordCountersPanel::submitWithStation(std::function<void()> send)
{
    // The box is checked at the click, so a bad address is told at once, and read again
    // when the queued work builds its frame.
    if (!ReadStation(m_ctx))
        return;
    QPointer<RecordCountersPanel> self(this);
    m_ctx.line->submit([self, send = std::move(send)] {
        if (!self)
            return;
        if (self->stationNow()())
            send();
        else
            self->tellNoStation();
    });
}

} // namespace qd::ui
