#include "LivePanel.h"

#include "Messages.h"
#include "StationBox.h"
#include "WindowContext.h"
#include "live/LiveCycle.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

namespace {
// The texts of this file for the translations (context "qd::ui::LivePanel").
struct Tr {
    Q_DECLARE_TR_FUNCTIONS(qd::ui::LivePanel)
};
} // namespace

namespace qd::ui {

using namespace qd::live;

LivePanel::LivePanel(WindowContext &ctx, QObject *parent)
    : QObject(parent), m_ctx(ctx), m_station(ctx.ui.live.txtStationID), m_start(ctx.ui.live.txtStartID),
      m_function(ctx.ui.live.txtFunID), m_count(ctx.ui.live.txtDataLength),
      m_interval(ctx.ui.live.txtTimerSet[0]), m_values{ctx.ui.live.txtValue1[0], ctx.ui.live.txtValue1[1]},
      m_counter(ctx.ui.live.lblCounter), m_timer2(ctx.ui.Timer2)
{
    setObjectName(QStringLiteral("livePanel"));
    connect(ctx.ui.live.comDoOnce, &QPushButton::clicked, this, &LivePanel::readOnce);
    connect(ctx.ui.live.cmdOneM, &QPushButton::clicked, this, &LivePanel::startCycle);
    connect(ctx.ui.live.cmdStopOnce, &QPushButton::clicked, this, &LivePanel::stopCycle);
    connect(m_timer2, &ClockTimer::timeout, this, &LivePanel::tick);
}

void LivePanel::tell(const QString &text)
{
    ShowMessage(m_ctx.window, Tr::tr("系统提示"), text, QMessageBox::Warning);
}

std::optional<LiveRequest> LivePanel::requestFromBoxes(QString *message) const
{
    const RequestParse parsed =
        ParseLiveRequest({m_station->text(), m_start->text(), m_function->text(), m_count->text()});
    if (parsed.ok())
        return parsed.request;
    // The station box reads as every other request reads it, with the same words.
    *message = parsed.failed == RequestBox::Station ? StationBoxMessage() : RequestBoxMessage(parsed.failed);
    return std::nullopt;
}

void LivePanel::read(const LiveRequest &request, bool cyclic)
{
    const std::array<int, kChannels> divisors{m_ctx.state ? ChannelDivisor(m_ctx.state->titles, 0) : 0,
                                              m_ctx.state ? ChannelDivisor(m_ctx.state->titles, 1) : 0};
    const LiveRead r =
        m_ctx.device->readLive(request, divisors, [this] { m_counter->setText(CountedUp(m_counter->text())); });
    for (int k = 0; k < kChannels; ++k)
        if (const auto &text = r.decoded.boxText[std::size_t(k)])
            m_values[k]->setText(*text);
    if (!r.sent)
        return;
    std::array<std::optional<double>, 2> values;
    for (int k = 0; k < kChannels && k < 2; ++k)
        if (k < r.decoded.values.size() && divisors[std::size_t(k)] != 0)
            values[std::size_t(k)] = double(r.decoded.values.at(k)) / divisors[std::size_t(k)];
    emit valuesRead(QDateTime::currentMSecsSinceEpoch(), values, cyclic);
}

void LivePanel::readOnce()
{
    QString message;
    if (!requestFromBoxes(&message)) {
        tell(message);
        return;
    }
    // The frame is built from the boxes when the read starts, also when it had to wait
    // for the line.
    m_ctx.line->submit(
        [this] {
            QString late;
            if (const auto request = requestFromBoxes(&late))
                read(*request);
            else
                QTimer::singleShot(0, this, [this, late] { tell(late); });
        },
        LineScheduler::Origin::Button);
}

void LivePanel::startCycle()
{
    const auto interval = ParseCycleInterval(m_interval->text());
    if (!interval) {
        tell(CycleIntervalMessage());
        return;
    }
    m_counter->setText(QStringLiteral("0"));
    m_cycling = true;
    m_timer2->stop();
    m_timer2->setInterval(*interval);
    // With 0 the cycle is on but never ticks (a Qt timer of 0 would fire without pause).
    if (*interval > 0)
        m_timer2->start();
    emit cycleStarted();
}

void LivePanel::stopCycle()
{
    m_cycling = false;
    m_timer2->stop();
    m_counter->setText(QStringLiteral("0"));
}

void LivePanel::tick()
{
    QString message;
    const auto request = requestFromBoxes(&message);
    if (!request) {
        // Stopped before the message, so the box is shown once.
        m_cycling = false;
        m_timer2->stop();
        tell(message);
        return;
    }
    // A tick that finds the line taken is skipped: reads never stack up.
    m_ctx.line->submit(
        [this, request] {
            if (CounterOverLimit(m_counter->text()))
                m_counter->setText(QStringLiteral("0"));
            read(*request, true);
        },
        LineScheduler::Origin::Tick);
}

} // namespace qd::ui
