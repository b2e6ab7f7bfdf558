#pragma once
// The live reading of the whole site: every recorder asked for its live values (the
// live tab's request: two registers from register 1, function 3), each at its own
// period, each on its line. The first reads of a start wait their turn on the line; a
// later tick that finds its line taken is skipped, so reads never stack up. Each value
// is judged against its recorder's alarm limits (its own, else those for every
// recorder) as on the live tab: a channel that leaves its limits raises one alarm, which
// lasts until a value inside them ends it.
#include "SiteEntry.h"
#include "SiteOverview.h"
#include "charts/AlarmWatch.h"

#include <QObject>
#include <array>
#include <map>
#include <memory>

namespace qd {
class ClockTimer;
}

namespace qd::site {

class SiteLines;

class SitePoll : public QObject {
    Q_OBJECT
public:
    explicit SitePoll(SiteLines *lines, QObject *parent = nullptr);
    ~SitePoll() override;

    // The channels' divisors (ChannelDivisor of the sensor types), as the live tab's.
    void setDivisors(const std::array<int, 2> &divisors) { m_divisors = divisors; }
    // The limits for every recorder and the recorders' own. New limits end every alarm:
    // the next values are judged afresh.
    void setLimits(const charts::AlarmLimits &limits);
    // The archive's recorder at each entry's place (the overview's rows: the one last
    // downloaded there), so its own limits hold for it. An entry whose limits change
    // with it has its alarms ended; the others keep theirs.
    void setRecorders(const QVector<OverviewRow> &rows);
    // The limits an entry's values are judged against.
    charts::Limits limitsOf(const SiteEntry &entry) const;

    // Reads every entry once, in turn, then each at its period. A running poll starts over.
    void start(const SiteEntries &entries);
    void stop();
    bool running() const { return !m_polled.empty(); }

    // The newest values of an entry since the start; nullopt before its first answer.
    std::optional<LiveSample> latest(const SiteEntry &entry) const;

signals:
    void valuesRead(const qd::site::SiteEntry &entry, const qd::site::LiveSample &sample);
    // The recorder did not answer, or its line is not open.
    void readFailed(const qd::site::SiteEntry &entry, const QString &why);
    void alarmRaised(const qd::site::SiteEntry &entry, const qd::charts::AlarmEvent &event);

private:
    struct Polled;
    void read(Polled &polled, bool tick);

    SiteLines *m_lines;
    std::array<int, 2> m_divisors{100, 100};
    charts::AlarmLimits m_limits;
    std::map<std::pair<QString, int>, qint64> m_recorders; // by link and station
    std::map<std::pair<QString, int>, std::unique_ptr<Polled>> m_polled;
};

} // namespace qd::site
