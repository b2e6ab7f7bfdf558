#pragma once
// The alarm limits of the window: read from limits.set (every recorder) and
// recorderlimits.set (recorders with limits of their own) in the program's folder when
// the window starts, written back when the operator changes them, and handed to every
// chart, the history's table, the listing and the site's overview, each for the recorder
// it shows.
#include "archive/Archive.h"
#include "charts/Limits.h"

#include <QObject>
#include <optional>

namespace qd::ui {

struct WindowContext;

class ChartLimitsStore : public QObject {
    Q_OBJECT
public:
    ChartLimitsStore(const QString &programDir, QObject *parent);

    // The store of the window (created with the chart panels).
    static ChartLimitsStore *of(const WindowContext &ctx);

    // The limits for every recorder.
    const charts::Limits &limits() const { return m_limits.all; }
    // Those and the recorders' own, for whoever chooses among them (the site's overview).
    const charts::AlarmLimits &alarmLimits() const { return m_limits; }
    // Those in force for a recorder: its own, else those for every recorder.
    charts::Limits limitsFor(const std::optional<charts::RecorderRef> &recorder) const
    {
        return m_limits.forRecorder(recorder);
    }
    std::optional<charts::Limits> ownLimits(const charts::RecorderRef &recorder) const
    {
        return m_limits.own(recorder);
    }
    QStringList problems() const { return m_problems; }
    // Writes the file first: nothing changes when it cannot be written.
    bool set(const charts::Limits &limits, QString *error);
    // The recorder's own limits, or none (nullopt: those for every recorder hold for it).
    bool setForRecorder(const charts::RecorderRef &recorder, const std::optional<charts::Limits> &limits,
                        QString *error);

    // Which recorder of the archive was seen last at a port and station (told by each
    // download archived and by the archive's list of recorders), with its name.
    void recorderSeen(const charts::RecorderRef &recorder, const QString &name);
    // The same for the archive's list, the recorder seen last at a place winning.
    void recordersSeen(QVector<archive::RecorderInfo> recorders);
    std::optional<std::pair<charts::RecorderRef, QString>> recorderAt(const QString &port, int station) const;

signals:
    // Any limits changed; the argument is those for every recorder.
    void changed(const charts::Limits &limits);

private:
    QString m_programDir;
    charts::AlarmLimits m_limits;
    QStringList m_problems;
    QVector<std::pair<charts::RecorderRef, QString>> m_seen;
};

// The recorder the window's line reaches now: the chosen port and the station box, and
// the archive's recorder seen there last.
std::optional<charts::RecorderRef> RecorderOnLine(const WindowContext &ctx);

// A recorder the limits dialog may set limits of its own for, with the name it shows.
struct LimitsRecorder {
    charts::RecorderRef recorder;
    QString name;
};

// The recorder on the line for the limits dialog: "Site B（COM4，站 2）", or "COM4，站 2"
// when the archive has seen none there.
std::optional<LimitsRecorder> LimitsRecorderOnLine(const WindowContext &ctx);

// "报警限值": the limits dialog; stores what the operator accepts, for every recorder or,
// when asked for, for the recorder alone.
void EditChartLimits(QWidget *parent, ChartLimitsStore *store, const std::array<QString, 2> &channelTitles,
                     const std::optional<LimitsRecorder> &recorder = std::nullopt);

} // namespace qd::ui
