#include "ConnectionNote.h"

#include "PortOpenMessage.h"

#include <QCoreApplication>

namespace {
// The texts of this file for the translations (context "qd::ConnectionNote").
struct Tr {
    Q_DECLARE_TR_FUNCTIONS(qd::ConnectionNote)
};
} // namespace

namespace qd {

QString DescribeConnection(const ConnectionState &s, const QString &address, bool failed)
{
    if (!s.network)
        return {};
    if (s.lastError != PortOpenError::None) {
        // The same reason as a link that does not connect at open.
        PortOpenFacts f;
        f.device = address;
        f.error = s.lastError;
        f.systemText = s.lastErrorText;
        return Tr::tr("与 %1 的网络连接已断开，重新连接失败：%2").arg(address, DescribePortOpen(f).reason);
    }
    if (failed && !s.connected)
        return Tr::tr("与 %1 的网络连接已断开").arg(address);
    if (failed && !s.answered)
        return Tr::tr("网络连接 %1 正常，但没有收到任何应答：请检查串口服务器（或网关）串口一侧的波特率、接线和"
                      "设备地址")
            .arg(address);
    if (s.drops > 0)
        return Tr::tr("与 %1 的网络连接断开过 %2 次，重新连接了 %3 次").arg(address).arg(s.drops).arg(s.remade);
    if (failed)
        return Tr::tr("经由网络连接 %1").arg(address);
    return {};
}

QString DescribeConnection(const SerialPort &port, bool failed)
{
    return DescribeConnection(port.connectionState(), port.deviceName(), failed);
}

} // namespace qd
