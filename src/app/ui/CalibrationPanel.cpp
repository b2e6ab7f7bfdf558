/*
 * Fills boxes of the settings tab in two ways: a live voltage read from the device goes into a
 * minimum or maximum box, and two voltages with two display values are turned into a coefficient
 * and an offset. Voltage reads run as jobs submitted to the shared line, while the computation
 * uses only the texts of the first channel's boxes.
 */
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
    const SettingsTab &ui = ctx.ui.settings;
    for (int c = 0; c < config::kChannels; ++c) {
        // Both boxes are looked up here and captured by value for each channel, so one method
        // serves both rows of buttons: cmdReadV2 with c = 1 writes to params[1][VoltageMax].
        QLineEdit *low = ui.params[c][config::VoltageMin];
        QLineEdit *high = ui.params[c][config::VoltageMax];
        connect(ui.cmdReadV[c], &QPushButton::clicked, this, [this, c, low] { readVoltage(c, low); });
        connect(ui.cmdReadV2[c], &QPushButton::clicked, this, [this, c, high] { readVoltage(c, high); });
    }
    connect(ui.cmdCatalute, &QPushButton::clicked, this, &CalibrationPanel::compute);
}

void CalibrationPanel::readVoltage(int channel, QLineEdit *target)
{
    // The job carries its own copies of the channel and the box pointer and does not lean on this
    // call's locals. The station is read inside the job, and without one the device is not asked.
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
    const ParamBoxes &box = m_ctx.ui.settings.params[0];
    const config::CalibrationOutcome out =
        config::CalibrateBoxes(box[config::VoltageMin]->text(), box[config::VoltageMax]->text(),
                               box[config::DisplayMin]->text(), box[config::DisplayMax]->text());
    // Without a result the coefficient and offset boxes keep their text; badInput decides between
    // a warning and a plain message under the program's title.
    if (!out.result) {
        if (out.badInput)
            ShowMessage(m_ctx.window, Tr::tr("系统提示"), out.message, QMessageBox::Warning);
        else
            ShowMessage(m_ctx.window, AppTitle(), out.message);
        return;
    }
    box[config::Coefficient]->setText(out.result->coefficient);
    box[config::Offset]->setText(out.result->offset);
}

} // namespace qd::ui
