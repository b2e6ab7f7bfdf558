#include "ParamsPanel.h"

#include "Messages.h"
#include "RecordArchiving.h"
#include "StationBox.h"
#include "WindowContext.h"
#include "config/ChannelParams.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>

namespace {
// The texts of this file for the translations (context "qd::ui::ParamsPanel").
struct Tr {
    Q_DECLARE_TR_FUNCTIONS(qd::ui::ParamsPanel)
};
} // namespace

namespace qd::ui {

using namespace qd::config;

namespace {
const QString kRead = QStringLiteral("READ");
const QString kWrite = QStringLiteral("WRITE");
} // namespace

ParamsPanel::ParamsPanel(WindowContext &ctx, QObject *parent) : QObject(parent), m_ctx(ctx)
{
    const SettingsTab &ui = ctx.ui.settings;
    for (int c = 0; c < kChannels; ++c) {
        for (int f = 0; f < kParamFields; ++f)
            m_boxes[c][f] = ui.params[c][f];
        connect(ui.cmdRead[c], &QPushButton::clicked, this, [this, c] { readChannel(c); });
        connect(ui.CmdWrite[c], &QPushButton::clicked, this, [this, c] { writeChannel(c); });
        connect(ui.cmdReset[c], &QPushButton::clicked, this, [this, c] { resetChannel(c); });
    }
    connect(ui.cmdReadAll, &QPushButton::clicked, this, [this] { startBatch(kRead); });
    connect(ui.cmdWriteAll, &QPushButton::clicked, this, [this] { startBatch(kWrite); });
    connect(ui.cmdSetAsOne, &QPushButton::clicked, this, &ParamsPanel::copyFirstToSecond);
    m_timer = ctx.ui.Timer1;
    connect(m_timer, &ClockTimer::timeout, this, &ParamsPanel::batchTick);
}

ParamTexts ParamsPanel::texts(int channel) const
{
    ParamTexts t;
    for (int f = 0; f < kParamFields; ++f)
        t[f] = m_boxes[channel][f]->text();
    return t;
}

void ParamsPanel::readChannel(int channel)
{
    m_ctx.line->submit([this, channel] { readNow(channel); });
}

void ParamsPanel::writeChannel(int channel)
{
    m_ctx.line->submit([this, channel] { writeNow(channel); });
}

void ParamsPanel::readNow(int channel)
{
    const auto station = ReadStation(m_ctx);
    if (!station)
        return;
    const ParamFill fill = ParamFillOf(m_ctx.device->readParams(channel).registers);
    for (int f = 0; f < kParamFields; ++f)
        if (fill[f])
            m_boxes[channel][f]->setText(*fill[f]);
}

void ParamsPanel::writeNow(int channel)
{
    // One unit: the checks, the warnings and the write of the channel's block.
    QString error;
    const auto plan = PrepareParamWrite(channel, texts(channel), &error);
    if (!plan) {
        ShowMessage(m_ctx.window, Tr::tr("系统提示"), error, QMessageBox::Warning);
        return;
    }
    const auto station = ReadStation(m_ctx);
    if (!station)
        return;
    for (const QString &warning : plan->warnings)
        ShowMessage(m_ctx.window, AppTitle(), warning);
    // A recorder recalibrated with the program stays itself in the record archive.
    if (m_ctx.device->writeParams(channel, plan->registers).outcome() == LinkError::None)
        RecordArchiving::paramsWritten(m_ctx, channel);
}

void ParamsPanel::resetChannel(int channel)
{
    const ParamTexts reset = ResetValues(channel);
    for (int f = 0; f < kParamFields; ++f)
        m_boxes[channel][f]->setText(reset[f]);
}

void ParamsPanel::copyFirstToSecond()
{
    for (int f = 0; f < kParamFields; ++f)
        m_boxes[1][f]->setText(m_boxes[0][f]->text());
}

void ParamsPanel::startBatch(const QString &mode)
{
    m_batchMode = mode;
    m_batchStep = 0;
    ++m_batchRun;
    m_timer->start();
}

void ParamsPanel::batchTick()
{
    const int step = m_batchStep;
    const int run = m_batchRun;
    if (step >= kChannels) {
        m_timer->stop();
        return;
    }
    // A tick that finds the line busy (this batch's previous step still in its wait or
    // behind a warning box, or any other exchange) is skipped, and the step is taken by
    // a later tick: each channel is handled once, in order.
    m_ctx.line->submit(
        [this, step, run] {
            if (m_batchMode == kRead)
                readNow(step);
            else
                writeNow(step);
            if (run != m_batchRun)
                return; // restarted meanwhile
            m_batchStep = step + 1;
            if (m_batchStep >= kChannels)
                m_timer->stop();
        },
        LineScheduler::Origin::Tick);
}

} // namespace qd::ui
