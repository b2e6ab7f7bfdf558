/*
 * Maps each entry to a shared line and to a device of its own. An entry's link is checked, reduced
 * to the target it reaches, and looked up among the lines by that target; a line not yet there is
 * opened through the opener. The device then gets the line's port and scheduler at each request. A
 * failed opening stays on its line as a text and answers later requests until forgetFailures drops
 * it.
 */
#include "SiteLines.h"

#include "device/RecorderDevice.h"
#include "modbus/LineScheduler.h"
#include "modbus/LinkError.h"
#include "modbus/NetworkAddress.h"
#include "modbus/RoutedPort.h"
#include "modbus/SerialPort.h"
#include "ports/PortMap.h"
#include "ports/PortOpenMessage.h"

#include <QFileInfo>

namespace qd::site {

// One physical line. line is the scheduler in use; ownLine holds it only for lines opened here and
// stays empty for an adopted one, whose port and scheduler must outlive their use here.
struct SiteLines::Line {
    QString target;
    SerialPort *port = nullptr;
    bool owned = false;
    LineScheduler *line = nullptr;
    std::unique_ptr<LineScheduler> ownLine;
    QString problem; // the open failed: told to every entry of the line
};

QString LineTarget(const CheckedLink &link, const QString &programDir)
{
    switch (link.kind) {
    case LinkKind::ComNumber: {
        // Resolved at each call, so a changed port mapping gives another target and with it
        // another line.
        const QString device = ResolvePort(link.comNumber, programDir);
        if (device.isEmpty())
            return link.text;
        if (LooksLikeNetworkAddress(device)) {
            if (const auto address = ParseNetworkAddress(device))
                return address->endpoint();
            return device;
        }
        // Symbolic links are followed, so two paths to one device give one target. The result is
        // empty when the path does not exist; the path itself then serves, and the later opening
        // reports the failure.
        const QString canonical = QFileInfo(device).canonicalFilePath();
        return canonical.isEmpty() ? device : canonical;
    }
    case LinkKind::Device: {
        const QString canonical = QFileInfo(link.text).canonicalFilePath();
        return canonical.isEmpty() ? link.text : canonical;
    }
    case LinkKind::Network:
        if (const auto address = ParseNetworkAddress(link.text))
            return address->endpoint();
        return link.text;
    }
    return link.text;
}

OpenedLine OpenLine(const CheckedLink &link, const LineSettings &settings, QObject *parent)
{
    RoutedPort::Resolver resolve;
    // Both kinds of link use the same port class: a COM number is looked up when the port asks,
    // and other links answer with their own text whatever number is passed.
    if (link.kind == LinkKind::ComNumber)
        resolve = [dir = settings.programDir](int n) { return ResolvePort(n, dir); };
    else
        resolve = [text = link.text](int) { return text; };
    auto *port = new RoutedPort(resolve, parent);
    port->setPortNumber(link.kind == LinkKind::ComNumber ? link.comNumber : 1);
    port->setBaudRate(settings.baud);
    port->setLineFormat(settings.format);
    OpenedLine opened{port, {}};
    if (!port->open()) {
        PortOpenFacts facts = PortOpenFactsOf(*port);
        // The 1 set above is only a filler for such links and must not reach the message as a COM
        // number.
        if (link.kind != LinkKind::ComNumber)
            facts.comNumber = 0;
        opened.problem = DescribePortOpen(facts).line();
    }
    // After a failure the port is returned as well, so callers must judge by the problem text, not
    // by the pointer.
    return opened;
}

SiteLines::SiteLines(LineSettings settings, Opener opener, QObject *parent)
    : QObject(parent), m_settings(std::move(settings)), m_opener(std::move(opener))
{
    // The default opener reads the settings held by this object, so it must not be used after the
    // object is gone.
    if (!m_opener)
        m_opener = [this](const CheckedLink &link, const QString &, QObject *owner) {
            return OpenLine(link, m_settings, owner);
        };
}

SiteLines::~SiteLines()
{
    closeAll();
}

void SiteLines::adopt(const QString &link, SerialPort *port, LineScheduler *line)
{
    const auto checked = CheckSiteLink(link);
    if (!checked || !port || !line)
        return;
    // Call this before the first device() for the same target: a line already in the list stays
    // and the adopted one is ignored. An unusable link or a null pointer is ignored too.
    const QString target = LineTarget(*checked, m_settings.programDir);
    for (const auto &l : m_lines)
        if (l->target == target)
            return;
    auto l = std::make_unique<Line>();
    l->target = target;
    l->port = port;
    l->line = line;
    m_lines.push_back(std::move(l));
}

SiteLines::Line *SiteLines::lineFor(const CheckedLink &link, const QString &target)
{
    // Reopening keeps the same port and scheduler, so devices already on them stay connected. It
    // is tried only for lines opened here without a recorded problem; a new failure is recorded
    // and ends further tries.
    for (const auto &l : m_lines)
        if (l->target == target) {
            // A line whose port closed since (a network link given up) is opened again.
            if (l->owned && l->port && !l->port->isOpen() && l->problem.isEmpty() && !l->port->open())
                l->problem = DescribePortOpen(*l->port).line();
            return l.get();
        }
    auto l = std::make_unique<Line>();
    l->target = target;
    l->owned = true;
    l->ownLine = std::make_unique<LineScheduler>();
    l->line = l->ownLine.get();
    const OpenedLine opened = m_opener(link, target, this);
    l->port = opened.port;
    // An opener that returns neither port nor reason gets a general text. A line without a port
    // thus has a problem, which device() relies on before it uses the port.
    l->problem = opened.port || !opened.problem.isEmpty() ? opened.problem : DescribeLinkError(LinkError::PortClosed);
    m_lines.push_back(std::move(l));
    return m_lines.back().get();
}

device::RecorderDevice *SiteLines::device(const SiteEntry &entry, QString *problem)
{
    const auto checked = CheckSiteLink(entry.link, problem);
    if (!checked)
        return nullptr;
    Line *line = lineFor(*checked, LineTarget(*checked, m_settings.programDir));
    if (!line->problem.isEmpty()) {
        *problem = line->problem;
        return nullptr;
    }
    // The key is the link's text, not its target: COM3 and the path of the same device give two
    // devices for station 2, but both share one line and its scheduler.
    const auto key = std::make_pair(checked->text, entry.station);
    auto found = m_devices.find(key);
    if (found == m_devices.end()) {
        auto *device = new device::RecorderDevice(this);
        device->setTiming(m_settings.timing);
        device->setStation(entry.station);
        found = m_devices.emplace(key, device).first;
    }
    device::RecorderDevice *device = found->second;
    // The line's port and scheduler, also when the line was opened again since.
    device->setPort(line->port);
    device->shareLine(line->line);
    return device;
}

QString SiteLines::targetOf(const SiteEntry &entry) const
{
    const auto checked = CheckSiteLink(entry.link);
    return checked ? LineTarget(*checked, m_settings.programDir) : QString();
}

LineScheduler *SiteLines::lineOf(const SiteEntry &entry) const
{
    // Only looks the line up and never opens one.
    const QString target = targetOf(entry);
    for (const auto &l : m_lines)
        if (l->target == target)
            return l->line;
    return nullptr;
}

void SiteLines::forgetFailures()
{
    // Adopted lines are kept. Removing a line also destroys its scheduler, so this belongs before
    // a run and not within one.
    std::erase_if(m_lines, [](const std::unique_ptr<Line> &l) { return l->owned && !l->problem.isEmpty(); });
}

void SiteLines::closeAll()
{
    // Lines that worked stay in the list with a closed port, which lets lineFor open the same port
    // again.
    for (auto &l : m_lines)
        if (l->owned && l->port)
            l->port->close();
    forgetFailures();
}

} // namespace qd::site
