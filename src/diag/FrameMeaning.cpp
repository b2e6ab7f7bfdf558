#include "FrameMeaning.h"

#include "modbus/Crc16.h"
#include "modbus/Frames.h"
#include "text/Hex.h"

#include <QCoreApplication>
#include <QStringList>

namespace {
// The texts of this file for the translations (context "qd::diag::FrameMeaning").
struct Tr {
    Q_DECLARE_TR_FUNCTIONS(qd::diag::FrameMeaning)
};
} // namespace

namespace qd::diag {

namespace {

int WordAt(const QByteArray &b, int at)
{
    return quint8(b[at]) << 8 | quint8(b[at + 1]);
}

// The values of a read reply; a memory read shows its first bytes only.
QString Values(const QByteArray &reply, int function)
{
    const int dataBytes = int(reply.size()) - 5;
    if (dataBytes <= 0)
        return Tr::tr("无数据");
    if (function == Function::ReadInput) {
        const QByteArray data = reply.mid(3, qMin(dataBytes, 12));
        return Tr::tr("%1 字节 %2%3")
            .arg(dataBytes)
            .arg(HexText(data))
            .arg(dataBytes > 12 ? QStringLiteral(" …") : QString());
    }
    QStringList values;
    for (int at = 3; at + 1 < 3 + dataBytes && values.size() < 16; at += 2)
        values << QString::number(WordAt(reply, at));
    if (dataBytes / 2 > 16)
        values << QStringLiteral("…");
    return Tr::tr("值 %1").arg(values.join(QLatin1Char(' ')));
}

} // namespace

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
        return Tr::tr("未知异常");
    }
}

QString FunctionName(int function)
{
    switch (function) {
    case Function::ReadHolding:
        return Tr::tr("读保持寄存器");
    case Function::ReadInput:
        return Tr::tr("读记录存储器");
    case Function::WriteCoil:
        return Tr::tr("写线圈");
    case Function::WriteRegister:
        return Tr::tr("写寄存器");
    case Function::WriteRegisters:
        return Tr::tr("写多个寄存器");
    default:
        return Tr::tr("功能 %1").arg(function);
    }
}

QString MarkText(int marks)
{
    static const struct {
        int bit;
        const char *words;
    } names[] = {{Mark::NoReply, QT_TRANSLATE_NOOP("qd::diag::FrameMeaning", "无应答")},
                 {Mark::BadCrc, QT_TRANSLATE_NOOP("qd::diag::FrameMeaning", "CRC 错误")},
                 {Mark::Short, QT_TRANSLATE_NOOP("qd::diag::FrameMeaning", "应答不完整")},
                 {Mark::Long, QT_TRANSLATE_NOOP("qd::diag::FrameMeaning", "应答过长")},
                 {Mark::WrongStation, QT_TRANSLATE_NOOP("qd::diag::FrameMeaning", "站号不符")},
                 {Mark::WrongFunction, QT_TRANSLATE_NOOP("qd::diag::FrameMeaning", "功能码不符")},
                 {Mark::Exception, QT_TRANSLATE_NOOP("qd::diag::FrameMeaning", "异常应答")},
                 {Mark::BadEcho, QT_TRANSLATE_NOOP("qd::diag::FrameMeaning", "回显不符")}};
    QStringList words;
    for (const auto &n : names)
        if (marks & n.bit)
            words << Tr::tr(n.words);
    return words.join(Tr::tr("、"));
}

FrameMeaning DescribeRequest(const QByteArray &f)
{
    FrameMeaning m;
    if (f.size() < 2) {
        m.marks = Mark::Short;
        m.text = Tr::tr("不完整的帧");
        return m;
    }
    m.station = quint8(f[0]);
    m.function = quint8(f[1]);
    if (!ReplyCrcOk(f))
        m.marks |= Mark::BadCrc;
    QString what = FunctionName(m.function);
    if (f.size() >= 6) {
        const int address = WordAt(f, 2), value = WordAt(f, 4);
        switch (m.function) {
        case Function::ReadHolding:
        case Function::ReadInput:
            what += Tr::tr(" 地址 %1 数量 %2").arg(address).arg(value);
            break;
        case Function::WriteCoil:
            what += Tr::tr(" 线圈 %1 %2").arg(address).arg(value == 0xFF00 ? "ON" : "OFF");
            break;
        case Function::WriteRegister:
            what += Tr::tr(" 地址 %1 值 %2").arg(address).arg(value);
            break;
        case Function::WriteRegisters:
            what += Tr::tr(" 地址 %1 数量 %2").arg(address).arg(value);
            break;
        default:
            break;
        }
    }
    m.text = Tr::tr("站 %1 %2").arg(m.station).arg(what);
    if (m.marks)
        m.text += Tr::tr(" ［%1］").arg(MarkText(m.marks));
    return m;
}

FrameMeaning DescribeReply(const QByteArray &request, const QByteArray &reply)
{
    FrameMeaning m;
    if (reply.isEmpty()) {
        m.marks = Mark::NoReply;
        m.text = MarkText(m.marks);
        return m;
    }
    const int askedStation = request.size() > 0 ? quint8(request[0]) : -1;
    const int askedFunction = request.size() > 1 ? quint8(request[1]) : -1;
    m.station = quint8(reply[0]);
    if (askedStation >= 0 && m.station != askedStation)
        m.marks |= Mark::WrongStation;
    if (reply.size() < 2) {
        m.marks |= Mark::Short;
        m.text = Tr::tr("站 %1 ［%2］").arg(m.station).arg(MarkText(m.marks));
        return m;
    }
    m.function = quint8(reply[1]);
    const bool exception = m.function & Function::ExceptionBit;
    const int function = m.function & 0x7F;
    if (askedFunction >= 0 && function != askedFunction)
        m.marks |= Mark::WrongFunction;
    const int expected = exception ? kExceptionReplyLength : ExpectedReplyLength(request);
    if (expected > 0 && reply.size() < expected)
        m.marks |= Mark::Short;
    else if (expected > 0 && reply.size() > expected)
        m.marks |= Mark::Long;
    else if (!ReplyCrcOk(reply))
        m.marks |= Mark::BadCrc;

    QString what;
    if (exception) {
        m.marks |= Mark::Exception;
        const int code = reply.size() > 2 ? quint8(reply[2]) : -1;
        what = Tr::tr("%1 异常 %2 %3")
                   .arg(FunctionName(function))
                   .arg(code, 2, 16, QLatin1Char('0'))
                   .arg(ExceptionName(code));
    } else if (function == Function::ReadHolding || function == Function::ReadInput) {
        what = Tr::tr("%1应答 %2").arg(FunctionName(function), Values(reply, function));
    } else if (reply.size() >= 6) {
        const bool echoes = request.left(6) == reply.left(6);
        if (!echoes && !(m.marks & (Mark::Short | Mark::WrongStation | Mark::WrongFunction)))
            m.marks |= Mark::BadEcho;
        what = Tr::tr("%1回显 地址 %2 值 %3").arg(FunctionName(function)).arg(WordAt(reply, 2)).arg(WordAt(reply, 4));
    } else {
        what = FunctionName(function);
    }
    m.text = Tr::tr("站 %1 %2").arg(m.station).arg(what);
    if (m.marks & ~Mark::Exception)
        m.text += Tr::tr(" ［%1］").arg(MarkText(m.marks & ~Mark::Exception));
    return m;
}

} // namespace qd::diag
