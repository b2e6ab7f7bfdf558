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
    // A missing device, or one that is no serial port: the status line names the devices
    // to choose from, the first few of them.
    if (!m.present.isEmpty()) {
        constexpr qsizetype kShown = 4;
        const QString shown = m.present.mid(0, kShown).join(Tr::tr("、"));
        n.line += m.present.size() > kShown ? Tr::tr("（现有的串口设备：%1 等 %2 个）").arg(shown).arg(m.present.size())
                                            : Tr::tr("（现有的串口设备：%1）").arg(shown);
    }
    n.text = m.text();
    return n;
}

} // namespace qd::ui
