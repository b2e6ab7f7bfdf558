/*
 * Turns the outcome of opening a port into a reason and advice for the operator. PortOpenFactsOf()
 * gathers the facts from a live port, and DescribePortOpen() picks the wording from them, so facts
 * filled in by hand work as well. Network addresses take their own branch; local devices may be
 * examined again on disk for access rights, file type or alternatives. line() and text() then
 * assemble the finished message.
 */
#include "PortOpenMessage.h"

#include "DeviceAccess.h"
#include "PortMap.h"
#include "modbus/NetworkAddress.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace {
// The texts of this file for the translations (context "qd::PortOpenMessage").
struct Tr {
    Q_DECLARE_TR_FUNCTIONS(qd::PortOpenMessage)
};
} // namespace

namespace qd {

namespace {

// COM3 on /dev/ttyUSB0 shows both names. The device stands alone when there is no COM number, and
// a device itself called "COM3" is not repeated.
QString PortText(const PortOpenFacts &f)
{
    const QString com = f.comNumber > 0 ? QStringLiteral("COM%1").arg(f.comNumber) : QString();
    if (com.isEmpty())
        return f.device;
    return f.device.isEmpty() || f.device == com ? com : Tr::tr("%1（%2）").arg(com, f.device);
}

// "picocom（进程 1234）、进程 77".
QString HoldersText(const QList<DeviceUser> &holders)
{
    QStringList names;
    // A process whose name is unknown is still listed, by its id alone.
    for (const DeviceUser &u : holders)
        names << (u.name.isEmpty() ? Tr::tr("进程 %1").arg(u.pid) : Tr::tr("%1（进程 %2）").arg(u.name).arg(u.pid));
    return names.join(Tr::tr("、"));
}

// The devices to choose from instead, USB adapters first.
void ListDevicesPresent(PortOpenMessage &m, const QString &deviceDir)
{
#ifdef Q_OS_WIN
    Q_UNUSED(deviceDir);
    m.advice = Tr::tr("请检查 USB 转换器是否插好，并在设备管理器中查看它的 COM 号。");
#else
    // The list has the same order ResolvePort() counts in, so its first entry is COM1 unless
    // ports.set maps that number elsewhere.
    m.present = SerialDevicesPresent(deviceDir);
    if (m.present.isEmpty())
        m.advice = Tr::tr("没有找到任何串口设备；请检查 USB 转换器是否插好。");
    else
        m.advice = Tr::tr("现有的串口设备：%1\n请选择其中之一（COM1 是第一个），或在 ports.set 中登记设备。")
                       .arg(m.present.join(Tr::tr("、")));
#endif
}

void DescribeAccessDenied(const PortOpenFacts &f, PortOpenMessage &m)
{
    // Looks at the file now, after the failed open, so the rights shown are the current ones.
    const DeviceAccess a = DeviceAccessOf(f.device);
    m.owner = a.owner;
    m.group = a.group;
    m.mode = a.mode;
    m.joinGroup = a.groupMayUse;
    // Without a readable file the owner, group and mode are empty, so the shorter reason avoids a
    // sentence with gaps.
    m.reason = a.known ? Tr::tr("当前用户无权读写（属主 %1，用户组 %2，权限 %3）").arg(a.owner, a.group, a.mode)
                       : Tr::tr("当前用户无权访问该设备");
#ifdef Q_OS_LINUX
    // Tested before groupMayUse, which is also true here; in the other order a user already listed
    // in the group would be told to join it again.
    if (a.joinedSinceLogin)
        m.advice = Tr::tr("当前用户已在用户组 %1 中，但是在本次登录之后才加入的：请注销并重新登录。").arg(a.group);
    else if (a.groupMayUse)
        m.advice = Tr::tr("用户组 %1 可以读写该设备；把当前用户加入该组：\n"
                          "sudo usermod -aG %1 $USER\n然后注销并重新登录。")
                       .arg(a.group);
    else
        m.advice = Tr::tr("只有管理员能让当前用户访问该设备：例如用 udev 规则把它交给用户组 dialout（权限 0660），"
                          "再把当前用户加入该组。");
#else
    m.advice = Tr::tr("请让管理员给当前用户打开该设备的权限。");
#endif
}

// A file, a folder or a device that is no terminal: what it is instead.
QString NotSerialReason(const QString &device)
{
    // QFileInfo follows symbolic links, so a link to a folder is reported as a folder. A path that
    // no longer exists falls through to the last text.
    const QFileInfo info(device);
    if (info.isDir())
        return Tr::tr("这是一个文件夹，不是串口");
    if (info.isFile())
        return Tr::tr("这是一个普通文件，不是串口");
    return Tr::tr("这个设备不是串口（不是终端设备）");
}

} // namespace

QString PortOpenMessage::line() const
{
    if (error == PortOpenError::None)
        return {};
    if (network)
        return Tr::tr("网络连接 %1 未建立：%2").arg(port, reason);
    return Tr::tr("串口 %1 未打开：%2").arg(port, reason);
}

QString PortOpenMessage::text() const
{
    // line() stays a single sentence for places without room for advice; here the advice follows
    // on a new line.
    return advice.isEmpty() ? line() : line() + QLatin1Char('\n') + advice;
}

PortOpenFacts PortOpenFactsOf(const SerialPort &port)
{
    PortOpenFacts f;
    f.comNumber = port.portNumber();
    f.device = port.deviceName();
    // The open state outranks the recorded error, so a port that is open now reports None whatever
    // lastOpenError() returns.
    f.error = port.isOpen() ? PortOpenError::None : port.lastOpenError();
    f.systemText = port.errorString();
    // A port that is closed without a recorded error still did not open.
    if (!port.isOpen() && f.error == PortOpenError::None)
        f.error = PortOpenError::Other;
    // Holders are looked up only for a busy local device; a network address has no device file
    // that a process could hold.
    if (f.error == PortOpenError::Busy && !f.device.isEmpty() && !LooksLikeNetworkAddress(f.device))
        f.holders = DeviceUsers(f.device);
    return f;
}

PortOpenMessage DescribePortOpen(const SerialPort &port, const QString &deviceDir)
{
    // The facts are captured once here, so the whole message describes the same moment.
    return DescribePortOpen(PortOpenFactsOf(port), deviceDir);
}

namespace {

// A network link that did not connect: the device server or gateway at the address.
void DescribeNetworkOpen(const PortOpenFacts &f, PortOpenMessage &m)
{
    const auto address = ParseNetworkAddress(f.device);
    // If the address cannot be parsed, its full text stands in for the host name.
    const QString host = address ? address->host : f.device;
    const QString checkServer = Tr::tr("请检查串口服务器（或网关）的地址和端口号，以及它是否已接通电源和网络。");
    switch (f.error) {
    case PortOpenError::Refused:
        m.reason = Tr::tr("连接被拒绝（该地址上没有服务在监听）");
        m.advice = checkServer;
        break;
    case PortOpenError::HostUnknown:
        m.reason = Tr::tr("找不到主机 %1").arg(host);
        m.advice = Tr::tr("请检查主机名是否拼写正确、名称解析（DNS）是否可用，或直接使用 IP 地址。");
        break;
    case PortOpenError::NoConnection:
        m.reason = f.systemText.isEmpty() ? Tr::tr("无法建立连接") : f.systemText;
        m.advice = Tr::tr("请检查网络连接和防火墙，以及串口服务器（或网关）的地址。");
        break;
    // Any remaining error, such as Busy or Other, shows the system's own text when there is one,
    // with advice to check the server.
    default:
        m.reason = f.systemText.isEmpty() ? Tr::tr("无法建立连接") : f.systemText;
        m.advice = checkServer;
        break;
    }
}

} // namespace

PortOpenMessage DescribePortOpen(const PortOpenFacts &f, const QString &deviceDir)
{
    PortOpenMessage m;
    m.error = f.error;
    m.port = PortText(f);
    m.network = LooksLikeNetworkAddress(f.device);
    // A network link without an error goes on to the switch, whose None case returns with the port
    // name set but no reason or advice.
    if (m.network && f.error != PortOpenError::None) {
        DescribeNetworkOpen(f, m);
        return m;
    }
    switch (f.error) {
    case PortOpenError::None:
        return m;
    case PortOpenError::NotFound:
        m.reason = f.device.isEmpty() ? Tr::tr("没有对应的串口设备") : Tr::tr("设备不存在");
        ListDevicesPresent(m, deviceDir);
        break;
    case PortOpenError::NotSerial:
        m.reason = NotSerialReason(f.device);
        ListDevicesPresent(m, deviceDir);
        break;
    case PortOpenError::AccessDenied:
        DescribeAccessDenied(f, m);
        break;
    case PortOpenError::Busy:
        // Copied for callers that want the processes themselves, besides the names already worked
        // into the reason.
        m.holders = f.holders;
        m.reason = f.holders.isEmpty() ? Tr::tr("已被其他程序占用")
                                       : Tr::tr("已被其他程序占用：%1").arg(HoldersText(f.holders));
        m.advice = Tr::tr("请关闭占用该串口的程序（另一个 qd4715、串口调试工具等）后重试。");
        break;
    // The three network errors arrive here only when the device text was not recognised as a
    // network address, so they get the general local wording.
    case PortOpenError::Other:
    case PortOpenError::Refused:
    case PortOpenError::HostUnknown:
    case PortOpenError::NoConnection:
        m.reason = f.systemText.isEmpty() ? Tr::tr("无法打开") : f.systemText;
        m.advice = Tr::tr("请检查串口设备和连接，然后重试。");
        break;
    }
    return m;
}

} // namespace qd
