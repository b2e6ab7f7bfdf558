/*
 * Carries the recording interval between its text box and the recorder; each button submits a job
 * to the shared line, and the box and the station are read when that job runs, not at the click.
 */
#include "IntervalPanel.h"

#include "Messages.h"
#include "StationBox.h"
#include "WindowContext.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>

namespace {
// The texts of this file for the translations (context "qd::ui::IntervalPanel").
struct Tr {
    Q_DECLARE_TR_FUNCTIONS(qd::ui::IntervalPanel)
};
} // namespace

namespace qd::ui {

IntervalPanel::IntervalPanel(WindowContext &ctx, QObject *parent) : QObject(parent), m_ctx(ctx)
{
    m_box = ctx.ui.settings.txtRecInt;
    connect(ctx.ui.settings.cmdReadInterv, &QPushButton::clicked, this, &IntervalPanel::read);
    connect(ctx.ui.settings.cmdSetRecInt, &QPushButton::clicked, this, &IntervalPanel::write);
}

void IntervalPanel::read()
{
    m_ctx.line->submit([this] {
        const auto station = ReadStation(m_ctx);
        // The number itself goes unused here: the device gets its address from the same box, and
        // this test only ends the job when there is none.
        if (!station)
            return;
        const config::IntervalRead r = m_ctx.device->readInterval();
        // A read without a value leaves the box's text as it was.
        if (r.seconds)
            m_box->setText(QString::number(*r.seconds));
    });
}

void IntervalPanel::write()
{
    m_ctx.line->submit([this] {
        QString error;
        // Checked before the station, so unusable text is told first and nothing is sent.
        const auto seconds = config::IntervalFromText(m_box->text(), &error);
        if (!seconds) {
            ShowMessage(m_ctx.window, Tr::tr("系统提示"), error, QMessageBox::Warning);
            return;
        }
        const auto station = ReadStation(m_ctx);
        if (!station)
            return;
        // Outside the hinted range: told, and written all the same.
        if (const QString warning = config::IntervalWarning(*seconds); !warning.isEmpty())
            ShowMessage(m_ctx.window, AppTitle(), warning);
        m_ctx.device->writeInterval(*seconds);
    });
}

} // namespace qd::ui
