/*
 * Puts link errors into words at three levels: the name of a Modbus exception code, the short word
 * of an error, and the full message for the operator. DescribeLinkError() builds most messages
 * from LinkErrorWord() and Explanation(), while four values have a complete sentence of their own.
 * The strings go through Tr::tr() at each call, so a text follows the translation installed at
 * that moment.
 */
#include "LinkError.h"

#include "text/Hex.h"

#include <QCoreApplication>

namespace {
// The texts of this file for the translations (context "qd::modbus::LinkError").
struct Tr {
    // The Chinese source text is the lookup key within this context, so rewording a string here
    // loses its translation until the translation files follow.
    Q_DECLARE_TR_FUNCTIONS(qd::modbus::LinkError)
};
} // namespace

namespace qd {

QString ExceptionName(int code)
{
    switch (code) {
    case 1:
        return Tr::tr("非法功能 (ILLEGAL FUNCTION)");
    case 2:
        return Tr::tr("非法数据地址 (ILLEGAL DATA ADDRESS)");
    case 3:
        return Tr::tr("非法数据值 (ILLEGAL DATA VALUE)");
    case 4:
        return Tr::tr("从站设备故障 (SERVER DEVICE FAILURE)");
    case 5:
        return Tr::tr("确认 (ACKNOWLEDGE)");
    case 6:
        return Tr::tr("从站设备忙 (SERVER DEVICE BUSY)");
    case 8:
        return Tr::tr("存储奇偶性差错 (MEMORY PARITY ERROR)");
    case 10:
        return Tr::tr("网关路径不可用 (GATEWAY PATH UNAVAILABLE)");
    case 11:
        return Tr::tr("网关目标设备无响应 (GATEWAY TARGET FAILED TO RESPOND)");
    default:
        // Codes without a case, such as 7 or 9, end here; LinkErrorWord() still shows their number
        // in front.
        return Tr::tr("未知异常 (UNKNOWN EXCEPTION)");
    }
}

QString LinkErrorWord(LinkError error, int exceptionCode)
{
    switch (error) {
    case LinkError::None:
        return Tr::tr("正确");
    case LinkError::PortClosed:
        return Tr::tr("串口未打开");
    case LinkError::NoReply:
        return Tr::tr("无应答");
    case LinkError::ShortReply:
        return Tr::tr("应答不完整");
    case LinkError::LongReply:
        return Tr::tr("应答过长");
    case LinkError::MergedReply:
        return Tr::tr("应答重叠");
    case LinkError::BadCrc:
        return Tr::tr("CRC 错误");
    case LinkError::WrongStation:
        return Tr::tr("站号不符");
    case LinkError::WrongFunction:
        return Tr::tr("功能码不符");
    case LinkError::ExceptionReply:
        // A negative code means the caller gave none. With code 2, HexByte() supplies 02 and
        // ExceptionName() the name after it.
        if (exceptionCode < 0)
            return Tr::tr("异常应答");
        // The code as the monitor shows the reply's bytes: two upper-case hex digits.
        return Tr::tr("异常 %1 %2").arg(HexByte(quint8(exceptionCode)), ExceptionName(exceptionCode));
    case LinkError::WrongReply:
        return Tr::tr("回显不符");
    case LinkError::Mismatch:
        return Tr::tr("应答与请求不符");
    case LinkError::BadArgument:
        return Tr::tr("未发送");
    case LinkError::DeviceGone:
        return Tr::tr("设备已断开");
    }
    // The switch has no default, so a compiler can warn when a new LinkError has no word. Only a
    // value outside the enum gets here.
    return {};
}

namespace {

// What an error means and what to check, after its word.
QString Explanation(LinkError error)
{
    switch (error) {
    case LinkError::NoReply:
        return Tr::tr("记录仪没有应答，请检查接线、串口号、波特率和设备地址");
    case LinkError::ShortReply:
        return Tr::tr("应答在结束前中断，可能是线路干扰或等待时间不够");
    case LinkError::LongReply:
        return Tr::tr("收到的字节比完整的应答多，可能是线路干扰或另一台设备也在应答");
    case LinkError::MergedReply:
        return Tr::tr("一个迟到的应答与本次应答连在了一起，等待时间不够");
    case LinkError::BadCrc:
        return Tr::tr("应答的校验和不符，可能是线路干扰，或波特率、格式不对");
    case LinkError::WrongStation:
        return Tr::tr("应答来自另一个站号，可能是两台设备用了同一地址，或一个迟到的应答");
    case LinkError::WrongFunction:
        return Tr::tr("应答的功能码与请求不同");
    case LinkError::ExceptionReply:
        return Tr::tr("记录仪拒绝了该请求 (Modbus 异常应答)");
    case LinkError::WrongReply:
        return Tr::tr("记录仪的应答没有重复写入的内容，写入未得到确认");
    case LinkError::Mismatch:
        return Tr::tr("记录仪的应答与请求不符");
    // Reached by None, PortClosed, BadArgument and DeviceGone, which DescribeLinkError() answers
    // before it asks for an explanation. A new error without a case here would give a message that
    // ends after the colon.
    default:
        return {};
    }
}

} // namespace

QString DescribeLinkError(LinkError error, int exceptionCode)
{
    switch (error) {
    case LinkError::None:
        return Tr::tr("完成");
    case LinkError::PortClosed:
        return Tr::tr("串口未打开，请在“仪器设置”中选择串口");
    case LinkError::BadArgument:
        return Tr::tr("数值超出范围，未发送");
    case LinkError::DeviceGone:
        return Tr::tr("串口设备已断开（USB 转串口适配器被拔出？），请重新插好后在“仪器设置”中重新选择串口");
    default:
        // The word first, so a message names the failure as the monitor and the statistics do.
        return Tr::tr("%1：%2").arg(LinkErrorWord(error, exceptionCode), Explanation(error));
    }
}

} // namespace qd
