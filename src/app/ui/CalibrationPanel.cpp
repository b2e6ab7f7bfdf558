#include "CalibrationPanel.h"

#include "Messages.h"
#include "StationBox.h"
#include "WindowContext.h"
#include "config/Calibration.h"
#include "config/ConfigMap.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>

namespace {
// The texts of this file for the translations (context "qd::ui::CalibrationPanel").
struct Tr {
    Q_DECLARE_TR_FUNCTIONS(qd::ui::CalibrationPanel)
};
} // namespace

namespace qd::ui {

CalibrationPanel::CalibrationPanel(WindowContext &ctx, QObject *parent) : QObject(parent), m_ctx(ctx)
{
    for (int c = 0; c < config::kChannels; ++c) {
        auto *low = ctx.control<QLineEdit>(QStringLiteral("txtVoltageH"), c);
        auto *high = ctx.control<QLineEdit>(QStringLiteral("txtVoltageL"), c);
        connect(ctx.control<QPushButton>(QStringLiteral("cmdReadV"), c), &QPushButton::clicked, this,
                [this, c, low] { readVoltage(c, low); });
        connect(ctx.control<QPushButton>(QStringLiteral("cmdReadV2"), c), &QPushButton::clicked, this,
                [this, c, high] { readVoltage(c, high); });
    }
    connect(ctx.control<QPushButton>(QStringLiteral("cmdCatalute")), &QPushButton::clicked, this,
            &CalibrationPanel::compute);
}

void CalibrationPanel::readVoltage(int channel, QLineEdit *target)
{
    m_ctx.line->submit([this, channel, target] {
        const auto station = ReadStation(m_ctx);
        if (!station)
            return;
        // Only a normal reply sets the box; an exception or short reply is shown in the
        // reply box and leaves the voltage as it was.
        const config::VoltageRead r = m_ctx.device->readVoltage(channel);
        if (r.value)
            target->setText(QString::number(*r.value));
    });
}

void CalibrationPanel::compute()
{
    auto box = [this](const char *name) { return m_ctx.control<QLineEdit>(QString::fromLatin1(name), 0); };
    const config::CalibrationOutcome out = config::CalibrateBoxes(
        box("txtVoltageH")->text(), box("txtVoltageL")->text(), box("txtDisplayH")->text(), box("txtDisplayL")->text());
    if (!out.result) {
        if (out.badInput)
            ShowMessage(m_ctx.window, Tr::tr("系统提示"), out.message, QMessageBox::Warning);
        else
            ShowMessage(m_ctx.window, AppTitle(), out.message);
        return;
    }
    box("txtVoltageA")->setText(out.result->coefficient);
    box("txtVoltageB")->setText(out.result->offset);
}

} // namespace qd::ui
