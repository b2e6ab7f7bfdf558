#include "LinkError.h"

#include "Crc16.h"
#include "Frames.h"

#include <QCoreApplication>

namespace {
// The texts of this file for the translations (context "qd::modbus::LinkError").
struct Tr {
    Q_DECLARE_TR_FUNCTIONS(qd::modbus::LinkError)
};
} // namespace

namespace qd {

QString DescribeLinkError(LinkError error)
{
    switch (error) {
    case LinkError::None:
        return Tr::tr("完成");
    case LinkError::PortClosed:
        return Tr::tr("串口未打开，请在“仪器设置”中选择串口");
    case LinkError::NoReply:
        return Tr::tr("记录仪没有应答，请检查接线、串口号、波特率和设备地址");
    case LinkError::ShortReply:
        return Tr::tr("记录仪的应答不完整");
    case LinkError::BadCrc:
        return Tr::tr("记录仪的应答校验错误 (CRC)");
    case LinkError::ExceptionReply:
        return Tr::tr("记录仪拒绝了该请求 (Modbus 异常应答)");
    case LinkError::WrongReply:
        return Tr::tr("记录仪的应答与请求不符");
    case LinkError::BadArgument:
        return Tr::tr("数值超出范围，未发送");
    case LinkError::DeviceGone:
        return Tr::tr("串口设备已断开（USB 转串口适配器被拔出？），请重新插好后在“仪器设置”中重新选择串口");
    }
    return {};
}

LinkError ClassifyReply(const QByteArray &request, const QByteArray &reply)
{
    if (reply.isEmpty())
        return LinkError::NoReply;
    if (IsExceptionReply(reply))
        return LinkError::ExceptionReply;
    const int expected = ExpectedReplyLength(request);
    if (expected > 0 && reply.size() < expected)
        return LinkError::ShortReply;
    if (!ReplyCrcOk(reply))
        return LinkError::BadCrc;
    if (request.size() >= 2 && reply.size() >= 2 && (reply[0] != request[0] || reply[1] != request[1]))
        return LinkError::WrongReply;
    if (expected == 8 && !WriteEchoed(request, reply))
        return LinkError::WrongReply;
    if (expected > 0 && reply.size() != expected)
        return LinkError::WrongReply;
    return LinkError::None;
}

} // namespace qd
