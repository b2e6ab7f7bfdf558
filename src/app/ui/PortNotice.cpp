#include "PortNotice.h"

#include "ports/PortOpenMessage.h"

#include <QCoreApplication>

namespace {
// The texts of this file for the translations (context "qd::ui::PortNotice"): the
// recorder's English, put into Chinese by a zh_CN run.
struct Tr {
    Q_DECLARE_TR_FUNCTIONS(qd::ui::PortNotice)
};
} // namespace

namespace qd::ui {

QString BusyText()
{
    return Tr::tr("Selected serial port has been used by other devices!");
}

QString BusyTitle()
{
    return Tr::tr("System Information");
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
