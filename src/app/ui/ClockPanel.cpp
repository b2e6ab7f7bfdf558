/*
 * Connects the buttons of the clock frame with two time blocks of the recorder, its clock and its
 * recording start, which share one row of boxes. The boxes are the only store: a read fills them,
 * the computer's time can replace them, and a write takes its texts from them. Each exchange is
 * submitted to the line as one unit that first reads the station and gives up without one. A label
 * added to the frame shows the clock drift after a clock read.
 */
#include "ClockPanel.h"

#include "Messages.h"
#include "StationBox.h"
#include "WindowContext.h"
#include "config/ClockDrift.h"

#include <QBoxLayout>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>

namespace {
// The texts of this file for the translations (context "qd::ui::ClockPanel").
struct Tr {
    Q_DECLARE_TR_FUNCTIONS(qd::ui::ClockPanel)
};
} // namespace

namespace qd::ui {

using namespace qd::config;

ClockPanel::ClockPanel(WindowContext &ctx, QObject *parent) : QObject(parent), m_ctx(ctx)
{
    const SettingsTab &ui = ctx.ui.settings;
    // Every loop here indexes the boxes by field up to kTimeFields, so a different number of boxes
    // has to stop the build.
    static_assert(kTimeFields == std::tuple_size_v<decltype(ui.txtTime)>);
    for (int f = 0; f < kTimeFields; ++f)
        m_boxes[f] = ui.txtTime[f];

    QGroupBox *frame = ui.clockFrame;
    m_drift = new QLabel(frame);
    m_drift->setObjectName(QStringLiteral("lblClockDrift"));
    m_drift->setToolTip(Tr::tr("读时钟时记录仪时钟与电脑时钟之差"));
    // Beside the boxes, in the free space before the buttons; two short lines fit the row.
    m_drift->setWordWrap(true);
    m_drift->setAlignment(Qt::AlignCenter);
    m_drift->setMinimumWidth(72);
    QFont small = m_drift->font();
    small.setPointSizeF(small.pointSizeF() * 0.85);
    m_drift->setFont(small);

    if (auto *row = qobject_cast<QBoxLayout *>(frame->layout())) {
        // indexOf gives -1 when the button is not directly in this layout; the label then goes to
        // the end of the row.
        const int at = row->indexOf(ui.cmdTimeRead);
        row->insertWidget(at < 0 ? row->count() : at, m_drift, 1);
    } else if (frame->layout()) {
        frame->layout()->addWidget(m_drift);
    }

    // Only the clock is compared with the computer's time; the recording start is a set time, and
    // its difference from now says nothing about drift.
    connect(ui.cmdTimeRead, &QPushButton::clicked, this, [this] { readBlock(ClockBlock(), true); });
    connect(ui.cmdRecStart, &QPushButton::clicked, this, [this] { readBlock(RecordStartBlock(), false); });
    connect(ui.cmdCurrent, &QPushButton::clicked, this, &ClockPanel::fillFromComputer);
    connect(ui.cmdTimeWrite, &QPushButton::clicked, this, [this] { writeBlock(ClockBlock()); });
    connect(ui.cmdSetRecTime, &QPushButton::clicked, this, [this] { writeBlock(RecordStartBlock()); });
}

TimeTexts ClockPanel::texts() const
{
    TimeTexts t;
    for (int f = 0; f < kTimeFields; ++f)
        t[f] = m_boxes[f]->text();
    return t;
}

// A field without a value leaves its box as it was, so a partial result does not wipe what is
// already there.
void ClockPanel::fill(const TimeFill &fill)
{
    for (int f = 0; f < kTimeFields; ++f)
        if (fill[f])
            m_boxes[f]->setText(*fill[f]);
}

void ClockPanel::readBlock(const TimeBlockAddresses &block, bool showDrift)
{
    // The block is captured by copy, so the unit does not depend on the caller's temporary,
    // however late it runs.
    m_ctx.line->submit([this, block, showDrift] {
        const auto station = ReadStation(m_ctx);
        if (!station)
            return;
        const TimeReadResult r = m_ctx.device->readTimeBlock(block);
        // When nothing was sent, the boxes and the drift label keep their earlier contents.
        if (!r.sent)
            return;
        fill(TimeFillOf(r.fields));
        // The computer's time is taken right after the read returns, to keep the two times
        // compared close together.
        if (showDrift)
            m_drift->setText(ClockDriftLine(r.reply, QDateTime::currentDateTime()));
    });
}

// Touches only the boxes; the recorder gets this time when one of the write buttons is pressed.
void ClockPanel::fillFromComputer()
{
    const TimeTexts now = ComputerTimeTexts(QDateTime::currentDateTime());
    for (int f = 0; f < kTimeFields; ++f)
        m_boxes[f]->setText(now[f]);
}

void ClockPanel::writeBlock(const TimeBlockAddresses &block)
{
    // One unit: the four registers, their pauses and the coil are never split by
    // another exchange, and every box is checked before the first frame goes out.
    m_ctx.line->submit([this, block] {
        QString error;
        // The boxes are read when the unit runs, not when the button is pressed, so a change made
        // while it waits is included.
        const auto bytes = PrepareTimeWrite(texts(), &error);
        if (!bytes) {
            ShowMessage(m_ctx.window, Tr::tr("系统提示"), error, QMessageBox::Warning);
            return;
        }
        const auto station = ReadStation(m_ctx);
        if (!station)
            return;
        // The weekday box is brought in line with the bytes about to be written, but only once a
        // station is known; an early return leaves it alone.
        if (bytes->weekdayFill)
            m_boxes[Weekday]->setText(*bytes->weekdayFill);
        // The coil tells the two blocks apart, so writing the recording start keeps the drift
        // figure. The label is cleared as soon as the last frame was sent, even if a failure is
        // reported below.
        const WriteResult last = m_ctx.device->writeTimeBlock(block, *bytes);
        // A drift figure from an earlier read no longer holds once the clock is set.
        if (last.sent() && block.coil == ClockBlock().coil)
            m_drift->clear();
        // An empty text means there is nothing to report.
        const QString failure = TimeWriteFailure(*station, block, last);
        if (!failure.isEmpty())
            ShowMessage(m_ctx.window, Tr::tr("系统提示"), failure, QMessageBox::Warning);
    });
}

} // namespace qd::ui
