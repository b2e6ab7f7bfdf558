#pragma once
// Finds the recorders on the line: for each port of the plan it tries the baud rates
// (and, when asked, line formats) and station addresses with one harmless read of the
// record count (register 38), and reports every station that answers. Each try is one
// unit of the line scheduler, so a search never interleaves with other work; a stop
// takes effect after the try under way. A try waits as the fast mode does: a complete
// reply ends it, else a timeout fitted to the baud rate (or the plan's own): the request
// and reply on the wire and a margin for the recorder's turnaround. The margin adapts:
// once a recorder on the port answered late, or only just in time, the port's further
// tries wait long enough for a recorder as slow as that one.
//
// A recorder that answers later than a try waits has its reply come in during a later
// try (or as bytes dropped before one): that reply is known by its station, the station
// is tried once more with a wait long enough for it (and a try its reply disturbed is
// made again), and the search notes how late it was. Bytes that form no frame at a rate
// are noted too: the recorder may be there at another rate or format.
#include "modbus/LineFormat.h"
#include "modbus/StationAddress.h"

#include <QList>
#include <QObject>
#include <QSet>
#include <QString>
#include <deque>

namespace qd::device {
class RecorderDevice;
} // namespace qd::device

namespace qd::diag {

struct ScanPlan {
    QList<int> ports;    // COM numbers; empty: the link's port as it is
    QList<qint32> bauds; // in the order tried
    QList<LineFormat> formats{LineFormat{}};
    int firstStation = StationAddress::UnicastFirst;
    int lastStation = StationAddress::UnicastLast;
    // Recorders on one line share its rate: once stations answer at a rate, the port's
    // other rates and formats are not tried.
    bool stopAtFirstRate = true;
    // The longest a try waits for its reply; 0: fitted to each rate (ScanTryTimeoutMs)
    // with the adaptive margin. A wait given is every try's, never adapted.
    int tryTimeoutMs = 0;
};

// The per-try wait the operator may give: 10 ms to 5 s.
constexpr int kMinTryTimeoutMs = 10;
constexpr int kMaxTryTimeoutMs = 5000;
// The margin a try gives the recorder between the end of the request and its reply,
// until the search sees it needs more.
constexpr int kScanMarginMs = 25;

struct ScanFinding {
    int comNumber = 0;
    QString device;
    qint32 baud = 0;
    LineFormat format;
    int station = 0;
    int recordCount = 0;
    double replyMs = 0;
    bool late = false; // it answered only to a try with a longer wait than the search's
};

// What the search saw besides the recorders it found.
struct ScanNote {
    enum class Kind {
        Late,       // a station answered after its try's wait
        Unreadable, // bytes came at a rate that form no frame
        Widened,    // from a station on, the port's tries wait longer (the adaptive margin)
    };
    Kind kind = Kind::Late;
    int comNumber = 0;
    QString device;
    qint32 baud = 0;
    LineFormat format;
    int station = 0;            // Late: the station
    double lateMs = 0;          // Late: from its request to the end of its reply
    int suggestedTimeoutMs = 0; // Late: a per-try wait that would take its reply in time
    int tries = 0;              // Unreadable: tries at the rate that got such bytes
    int fromStation = 0;        // Widened: the first station tried with the longer wait
    int timeoutMs = 0;          // Widened: each try's wait from then on
};

// What a search tried on one port at one rate and format: stations first .. last.
struct ScanCovered {
    int comNumber = 0;
    QString device;
    qint32 baud = 0;
    LineFormat format;
    int firstStation = 0;
    int lastStation = 0;
};

// The baud rates the program offers, most likely first, the saved one before all.
QList<qint32> ScanBaudOrder(qint32 saved = 0);
// The line formats a search tries when asked for more than 8N1.
QList<LineFormat> ScanFormats(bool all);
// A try's wait: request and reply on the wire plus the margin for the recorder's
// turnaround; at most kMaxTryTimeoutMs.
int ScanTryTimeoutMs(qint32 baud, const LineFormat &format = {}, int marginMs = kScanMarginMs);
// The margin for a recorder whose reply ended replyEndMs after its request: its
// turnaround (less the time on the wire) and half as much again, plus 10 ms, in whole
// 5 ms; never less than kScanMarginMs.
int AdaptedMarginMs(double replyEndMs, qint32 baud, const LineFormat &format = {});
// The per-try wait that takes in a reply that came lateMs after its request: twice that,
// in whole tens of milliseconds.
int SuggestedTryTimeoutMs(double lateMs);

class DeviceScan : public QObject {
    Q_OBJECT
public:
    explicit DeviceScan(device::RecorderDevice *device, QObject *parent = nullptr);

    // False (nothing starts) when a search runs already or the plan has nothing to try.
    bool start(const ScanPlan &plan);
    void stop();
    bool running() const { return m_running; }

    int total() const { return m_total; }
    int done() const { return m_done; }
    const QList<ScanFinding> &findings() const { return m_findings; }
    // Late stations (one note each, per port and rate), rates with unreadable bytes (one
    // note per port, rate and format) and each widening of the margin, in order.
    const QList<ScanNote> &notes() const { return m_notes; }
    // What the search has tried, per port, rate and format, in order.
    const QList<ScanCovered> &covered() const { return m_covered; }

signals:
    // After every try: tries done of total, and the time the rest takes at most.
    void progress(int done, int total, qint64 msLeft);
    void found(const qd::diag::ScanFinding &finding);
    // The port of the plan did not open (the device's port tells why); its tries are skipped.
    void portFailed(int comNumber);
    void finished(bool stopped);

private:
    struct Step {
        int portIndex; // into m_plan.ports, -1: the link's port as it is
        int rateIndex; // baud × format
        int station;
    };
    // A station tried again with a longer wait, before the search goes on.
    struct Retry {
        Step step;
        int timeoutMs = 0;
    };
    // A try at the port and rate under way: its station and when its frame went out.
    struct Tried {
        int station;
        qint64 sentNs;
    };
    void next();
    void runTry();
    void finish();
    void giveBackBetweenTries();
    bool preparePort(int portIndex);
    void skipRestOfPort(int portIndex);
    qint64 msLeft() const;
    int timeoutFor(int rateIndex) const;
    // A reply that ended replyEndMs after its request at this step's port and rate: the
    // margin grows when it needs more (never with a wait of the plan's own).
    void adaptMargin(const Step &step, double replyEndMs);
    // Notes a margin that grew during the try just made, once the next try is known.
    void noteWidened(const Step &step);
    // Notes a late answer seen in a try's bytes; true when it was in the reply (the try
    // was disturbed and is made again).
    bool recogniseLate(const Step &step, const QByteArray &reply, qint64 replyEndNs, const QByteArray &dropped,
                       qint64 droppedNs);
    void noteUnreadable(const Step &step);
    void cover(const Step &step);
    // nextIndex: the first step not tried yet, from which the rates cut by the finding
    // leave the total.
    void addFinding(const Step &step, int recordCount, double replyMs, bool late, int nextIndex);
    // True for a try the search leaves out: another rate of a port where stations answered.
    bool cut(const Step &step) const;
    qint32 baudOf(int rateIndex) const;
    LineFormat formatOf(int rateIndex) const;
    int ratesPerPort() const;
    int stationsPerRate() const;
    Step stepAt(int index) const;

    device::RecorderDevice *m_device;
    ScanPlan m_plan;
    bool m_running = false;
    bool m_stopping = false;
    int m_steps = 0; // every port × rate × station of the plan
    int m_total = 0; // the tries to make: less the rates cut once stations answered
    int m_done = 0;
    int m_index = 0; // next step
    int m_openPortIndex = -2;
    bool m_portUsable = false;
    int m_foundAtRate = -1;    // rate index where stations answered ...
    int m_foundPortIndex = -2; // ... on this port of the plan
    QList<ScanFinding> m_findings;
    QList<ScanNote> m_notes;
    QList<ScanCovered> m_covered;
    std::deque<Retry> m_retries;
    QList<Tried> m_recent; // the last tries at the port and rate under way
    int m_recentPort = -2, m_recentRate = -1;
    QSet<int> m_retried;            // stations tried again at the port and rate under way
    bool m_redoing = false;         // the try at m_index is being made again
    int m_marginMs = kScanMarginMs; // of the port under way
    int m_marginPort = -2;
    bool m_widened = false; // during the try under way
    // What the port was before the search, restored after it.
    int m_savedNumber = 0;
    qint32 m_savedBaud = 0;
    LineFormat m_savedFormat;
    bool m_savedOpen = false;
};

} // namespace qd::diag
