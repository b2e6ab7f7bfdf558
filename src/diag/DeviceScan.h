#pragma once
// Finds the recorders on the line: for each port of the plan it tries the baud rates
// (and, when asked, line formats) and station addresses with one harmless read of the
// record count (register 38), and reports every station that answers. Each try is one
// unit of the line scheduler, so a search never interleaves with other work; a stop
// takes effect after the try under way. A try waits as the fast mode does: a complete
// reply ends it, else a timeout fitted to the baud rate.
#include "modbus/LineFormat.h"
#include "modbus/StationAddress.h"

#include <QList>
#include <QObject>
#include <QString>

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
};

struct ScanFinding {
    int comNumber = 0;
    QString device;
    qint32 baud = 0;
    LineFormat format;
    int station = 0;
    int recordCount = 0;
    double replyMs = 0;
};

// The baud rates the program offers, most likely first, the saved one before all.
QList<qint32> ScanBaudOrder(qint32 saved = 0);
// The line formats a search tries when asked for more than 8N1.
QList<LineFormat> ScanFormats(bool all);
// A try's wait: request and reply on the wire plus the recorder's turnaround.
int ScanTryTimeoutMs(qint32 baud, const LineFormat &format = {});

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
    void next();
    void runTry();
    void finish();
    void giveBackBetweenTries();
    bool preparePort(int portIndex);
    void skipRestOfPort(int portIndex);
    qint64 msLeft() const;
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
    // What the port was before the search, restored after it.
    int m_savedNumber = 0;
    qint32 m_savedBaud = 0;
    LineFormat m_savedFormat;
    bool m_savedOpen = false;
};

} // namespace qd::diag
