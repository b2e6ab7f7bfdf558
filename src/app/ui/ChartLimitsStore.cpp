/*
 * Keeps the alarm limits in memory in step with their files and works out which recorder the
 * window's line reaches. A change is checked, written to disk, taken into memory and then
 * announced with changed(), in that order, so a failed write leaves memory and listeners as they
 * were. The list of seen recorders turns a port and station into a recorder, which selects the
 * limits that apply. EditChartLimits() joins these parts to the dialog.
 */
#include "ChartLimitsStore.h"

#include "ChartLimitsDialog.h"
#include "Messages.h"
#include "WindowContext.h"
#include "text/TextNumber.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <algorithm>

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
    // The store is found by type among the window's descendants, so this is null until one has
    // been created there.
    return ctx.window->findChild<ChartLimitsStore *>();
}

bool ChartLimitsStore::set(const charts::Limits &limits, QString *error)
{
    // Refused limits and a failed write both return before m_limits is touched or changed() is
    // emitted. error may be null here, hence the test before it is filled.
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
    // The change is made on a copy, so a failed write leaves the limits in force untouched.
    charts::AlarmLimits changedLimits = m_limits;
    changedLimits.setOwn(recorder, limits);
    if (!charts::WriteRecorderLimitsFile(m_programDir, changedLimits.recorders, error))
        return false;
    m_limits = changedLimits;
    // The signal carries the common limits although only one recorder's set changed; listeners
    // have to ask limitsFor() again to get what applies to theirs.
    emit changed(m_limits.all);
    return true;
}

void ChartLimitsStore::recorderSeen(const charts::RecorderRef &recorder, const QString &name)
{
    // An id of 0 marks a place where no archived recorder is known, as FindOnLine() returns it, so
    // such an entry must not enter the list.
    if (recorder.id <= 0 || recorder.port.isEmpty())
        return;
    // One recorder per place: the one seen there last; one place per recorder.
    m_seen.removeIf([&recorder](const std::pair<charts::RecorderRef, QString> &s) {
        // With recorder 7 at COM3 station 1 and recorder 9 at COM4 station 2, seeing 7 at COM4
        // station 2 drops both entries and leaves just the new one.
        return s.first.samePlace(recorder) || s.first.id == recorder.id;
    });
    m_seen.append({recorder, name});
}

void ChartLimitsStore::recordersSeen(QVector<archive::RecorderInfo> recorders)
{
    // Sorting the oldest first makes the latest sighting the last one passed to recorderSeen(),
    // where it displaces earlier ones. The list is taken by value, so the caller's order is not
    // disturbed.
    std::stable_sort(
        recorders.begin(), recorders.end(),
        [](const archive::RecorderInfo &a, const archive::RecorderInfo &b) { return a.lastSeen < b.lastSeen; });
    for (const archive::RecorderInfo &r : recorders)
        recorderSeen({r.id, r.key.port, r.key.station}, r.name);
}

std::optional<std::pair<charts::RecorderRef, QString>> ChartLimitsStore::recorderAt(const QString &port,
                                                                                    int station) const
{
    for (const auto &s : m_seen)
        if (s.first.port == port && s.first.station == station)
            return s;
    return std::nullopt;
}

namespace {

struct OnLine {
    charts::RecorderRef recorder;
    QString name; // empty: the archive has seen none there
};

std::optional<OnLine> FindOnLine(const WindowContext &ctx)
{
    const auto station = ReadWholeNumber(ctx.ui.live.txtStationID->text());
    const QString port = ctx.ui.settings.Combo1->currentText().trimmed();
    // A station outside 0 to 255, an unreadable one or an empty port means there is no recorder to
    // speak of; callers then get nullopt and use the common limits.
    if (!station || *station < 0 || *station > 255 || port.isEmpty())
        return std::nullopt;
    if (const ChartLimitsStore *store = ChartLimitsStore::of(ctx))
        if (const auto seen = store->recorderAt(port, int(*station)))
            return OnLine{seen->first, seen->second};
    // No store, or nothing seen at this place: the port and station still identify the recorder,
    // with id 0 and an empty name.
    return OnLine{charts::RecorderRef{0, port, int(*station)}, QString()};
}

} // namespace

std::optional<charts::RecorderRef> RecorderOnLine(const WindowContext &ctx)
{
    const auto on = FindOnLine(ctx);
    return on ? std::optional(on->recorder) : std::nullopt;
}

std::optional<LimitsRecorder> LimitsRecorderOnLine(const WindowContext &ctx)
{
    const auto on = FindOnLine(ctx);
    if (!on)
        return std::nullopt;
    const QString place = Tr::tr("%1，站 %2").arg(on->recorder.port).arg(on->recorder.station);
    // Both values go into a single arg() call, so a "%2" inside a recorder's name is not taken for
    // a placeholder.
    return LimitsRecorder{on->recorder, on->name.isEmpty() ? place : Tr::tr("%1（%2）").arg(on->name, place)};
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
    // The same dialog object is run again after a failed save, so the operator finds the entries
    // still there; Cancel leaves the loop without storing.
    while (dialog.exec() == QDialog::Accepted) {
        QString error;
        bool stored = false;
        // Unticked means the common limits should hold for this recorder too, so any limits of its
        // own are removed first. The && stops before the common set is written if that removal
        // fails.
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
