#include "ChartLimitsStore.h"

#include "ChartLimitsDialog.h"
#include "Messages.h"
#include "WindowContext.h"

#include <QCoreApplication>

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
    const charts::LimitsRead read = charts::ReadLimitsFile(programDir);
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
    m_limits = limits;
    emit changed(m_limits);
    return true;
}

void EditChartLimits(QWidget *parent, ChartLimitsStore *store, const std::array<QString, 2> &channelTitles)
{
    if (!store)
        return;
    ChartLimitsDialog dialog(channelTitles, parent);
    dialog.setLimits(store->limits());
    while (dialog.exec() == QDialog::Accepted) {
        QString error;
        if (store->set(dialog.limits(), &error))
            return;
        ShowMessage(parent, Tr::tr("系统提示"),
                    Tr::tr("报警限值未能保存：%1").arg(error.isEmpty() ? Tr::tr("未知原因") : error),
                    QMessageBox::Warning);
    }
}

} // namespace qd::ui
