#include "PortNotice.h"

#include "ports/PortOpenMessage.h"

namespace qd::ui {

QString BusyText()
{
    return QStringLiteral("Selected serial port has been used by other devices!");
}

QString BusyTitle()
{
    return QStringLiteral("System Information");
}

QString AccessDeniedText(const SerialPort &port)
{
    return DescribePortOpen(port).text();
}

PortNotice DescribeOpenFailure(const SerialPort &port)
{
    PortNotice n;
    if (port.isOpen())
        return n;
    const PortOpenMessage m = DescribePortOpen(port);
    n.error = m.error;
    n.reason = m.reason;
    n.line = m.line();
    n.text = m.text();
    return n;
}

} // namespace qd::ui
