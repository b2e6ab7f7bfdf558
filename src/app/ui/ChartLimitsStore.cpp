#include "ChartLimitsStore.h"

#include "ChartLimitsDialog.h"
#include "Messages.h"
#include "WindowContext.h"
#include "text/TextNumber.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>

namespace {
// The texts of this file for the translations (context "qd::ui::ChartLimitsStore").
struct Tr {
    Q_DECLARE_TR_FUNCTIONS(qd::ui::ChartLimitsStore)
};
} // namespace

namespace qd::ui {

ChartLimitsStore::ChartLimitsStore(const QString &programDir, QObject *parent)
    : QObject(parent), m_programDir(programDir)
{
    setObjectName(QStringLiteral("chartLimitsStore"));
    const charts::AlarmLimitsRead read = charts::ReadAlarmLimits(programDir);
    m_limits = read.limits;
    m_problems = read.problems;
}

ChartLimitsStore *ChartLimitsStore::of(const WindowContext &ctx)
{
    return ctx.window->findChild<ChartLimitsStore *>();
}

bool ChartLimitsStore::set(const charts::Limits &limits, QString *error)
{
    if (const QString problem = charts::LimitsProblem(limits); !problem.isEmpty()) {
        if (error)
            *error = problem;
        return false;
    }
    if (!charts::WriteLimitsFile(m_programDir, limits, error))
        return false;
    m_limits.all = limits;
    emit changed(m_limits.all);
    return true;
}

bool ChartLimitsStore::setForRecorder(const charts::RecorderRef &recorder, const std::optional<charts::Limits> &limits,
                                      QString *error)
{
    if (limits) {
        if (const QString problem = charts::LimitsProblem(*limits); !problem.isEmpty()) {
            if (error)
                *error = problem;
            return false;
        }
    }
    charts::AlarmLimits changedLimits = m_limits;
    changedLimits.setOwn(recorder, limits);
    if (!charts::WriteRecorderLimitsFile(m_programDir, changedLimits.recorders, error))
        return false;
    m_limits = changedLimits;
    emit changed(m_limits.all);
    return true;
}

std::optional<charts::RecorderRef> RecorderOnLine(const WindowContext &ctx)
{
    const auto station = ReadWholeNumber(ctx.ui.live.txtStationID->text());
    const QString port = ctx.ui.settings.Combo1->currentText().trimmed();
    if (!station || *station < 0 || *station > 255 || port.isEmpty())
        return std::nullopt;
    return charts::RecorderRef{port, int(*station)};
}

std::optional<LimitsRecorder> LimitsRecorderOnLine(const WindowContext &ctx)
{
    const auto recorder = RecorderOnLine(ctx);
    if (!recorder)
        return std::nullopt;
    return LimitsRecorder{*recorder, Tr::tr("%1，站 %2").arg(recorder->port).arg(recorder->station)};
}

void EditChartLimits(QWidget *parent, ChartLimitsStore *store, const std::array<QString, 2> &channelTitles,
                     const std::optional<LimitsRecorder> &recorder)
{
    if (!store)
        return;
    ChartLimitsDialog dialog(channelTitles, parent);
    dialog.setLimits(store->limits());
    if (recorder)
        dialog.setRecorder(recorder->name, store->ownLimits(recorder->recorder));
    while (dialog.exec() == QDialog::Accepted) {
        QString error;
        bool stored = false;
        if (recorder && dialog.forRecorderOnly())
            stored = store->setForRecorder(recorder->recorder, dialog.limits(), &error);
        else
            stored = (!recorder || !store->ownLimits(recorder->recorder) ||
                      store->setForRecorder(recorder->recorder, std::nullopt, &error)) &&
                     store->set(dialog.limits(), &error);
        if (stored)
            return;
        ShowMessage(parent, Tr::tr("系统提示"),
                    Tr::tr("报警限值未能保存：%1").arg(error.isEmpty() ? Tr::tr("未知原因") : error),
                    QMessageBox::Warning);
    }
}

} // namespace qd::ui
