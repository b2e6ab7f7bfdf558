#pragma once
// The links to the site's recorders, opened when first needed and kept while the site's
// work runs: one port and one line scheduler per line, however many recorders hang on
// it, and one recorder device per recorder, on its line's port and scheduler. Recorders
// sharing a line so take turns on it one exchange at a time, whatever runs on them (a
// download, the live reading, the window's own buttons when the line is the window's).
#include "SiteEntry.h"
#include "SiteLink.h"
#include "modbus/LineFormat.h"
#include "modbus/Link.h"

#include <QObject>
#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace qd {
class LineScheduler;
class SerialPort;
} // namespace qd
namespace qd::device {
class RecorderDevice;
}

namespace qd::site {

// How the site's lines are opened: the serial settings of the program (comm.set's
// rate, link.set's line format and timing) and the folder whose ports.set maps COM
// numbers.
struct LineSettings {
    QString programDir;
    qint32 baud = 9600;
    LineFormat format;
    LinkTiming timing;
};

// The device or address a link reaches: a COM number's device (ports.set, or the serial
// devices present), a device path followed to its device, a network address as host and
// port. Two links with one target are one line.
QString LineTarget(const CheckedLink &link, const QString &programDir);

// A port made for a link: open, or with the reason it did not open.
struct OpenedLine {
    SerialPort *port = nullptr; // owned by the parent given
    QString problem;            // empty when the port is open
};

// The usual way: the serial device or network link the link names (RoutedPort), with the
// settings' rate and line format, opened; a failure in the words of the port notice.
OpenedLine OpenLine(const CheckedLink &link, const LineSettings &settings, QObject *parent);

class SiteLines : public QObject {
    Q_OBJECT
public:
    using Opener = std::function<OpenedLine(const CheckedLink &link, const QString &target, QObject *parent)>;
    // Without an opener, OpenLine with the settings.
    explicit SiteLines(LineSettings settings, Opener opener = {}, QObject *parent = nullptr);
    ~SiteLines() override;

    // The port and scheduler of a line another part of the program holds (the window's
    // own) stand for every link with that target; not owned, never closed here.
    void adopt(const QString &link, SerialPort *port, LineScheduler *line);

    // The recorder of the entry on its line, the line opened at its first use; nullptr
    // with *problem when the link cannot be used or its line did not open (it is not
    // tried again for the entries after it).
    device::RecorderDevice *device(const SiteEntry &entry, QString *problem);
    // The device or address the entry's link reaches (what the archive keeps as where the
    // recorder was seen); empty when the link cannot be used.
    QString targetOf(const SiteEntry &entry) const;
    // The scheduler of the entry's line; nullptr before its first use.
    LineScheduler *lineOf(const SiteEntry &entry) const;

    // Lines that did not open are tried again at their next use ("download all" and the
    // live reading forget them when they start; within one run a line is tried once).
    void forgetFailures();
    // Closes the lines it opened (the devices stay, on closed ports); the next device()
    // opens them again.
    void closeAll();

private:
    struct Line;
    Line *lineFor(const CheckedLink &link, const QString &target);

    LineSettings m_settings;
    Opener m_opener;
    std::vector<std::unique_ptr<Line>> m_lines;
    std::map<std::pair<QString, int>, device::RecorderDevice *> m_devices; // (link, station)
};

} // namespace qd::site
