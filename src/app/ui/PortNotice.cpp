#include "PortNotice.h"

#include <QFileInfo>

namespace qd::ui {

namespace {

QString PortName(const SerialPort &port)
{
    const QString device = port.deviceName();
    const QString com = QStringLiteral("COM%1").arg(port.portNumber());
    return device.isEmpty() || device == com ? com : QStringLiteral("%1（%2）").arg(com, device);
}

QString DeviceGroup(const SerialPort &port)
{
    const QFileInfo info(port.deviceName());
    const QString group = info.exists() ? info.group() : QString();
    return group.isEmpty() || group == QLatin1String("root") ? QStringLiteral("dialout") : group;
}

} // namespace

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
#ifdef Q_OS_LINUX
    const QString group = DeviceGroup(port);
    return QStringLiteral("无权打开串口 %1，串口未打开。\n当前用户必须属于拥有该设备的用户组（%2，通常是 dialout）："
                          "\nsudo usermod -aG %2 $USER\n然后注销并重新登录。")
        .arg(PortName(port), group);
#else
    return QStringLiteral("无权打开串口 %1，串口未打开：%2").arg(PortName(port), port.errorString());
#endif
}

PortNotice DescribeOpenFailure(const SerialPort &port)
{
    PortNotice n;
    if (port.isOpen())
        return n;
    n.error = port.lastOpenError();
    const QString name = PortName(port);
    switch (n.error) {
    case PortOpenError::None:
    case PortOpenError::Other:
        n.error = PortOpenError::Other;
        n.reason = port.errorString().isEmpty() ? QStringLiteral("无法打开") : port.errorString();
        break;
    case PortOpenError::NotFound:
        n.reason = port.deviceName().isEmpty() ? QStringLiteral("没有对应的串口设备") : QStringLiteral("设备不存在");
        break;
    case PortOpenError::Busy:
        n.reason = QStringLiteral("已被其他程序占用");
        break;
    case PortOpenError::AccessDenied:
        n.reason = QStringLiteral("当前用户无权访问（须属于用户组 %1）").arg(DeviceGroup(port));
        break;
    }
    n.line = QStringLiteral("串口 %1 未打开：%2").arg(name, n.reason);
    return n;
}

} // namespace qd::ui
