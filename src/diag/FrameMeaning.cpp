#include "FrameMeaning.h"

#include "TimeRegisters.h"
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

QList<quint16> Registers(const QByteArray &data)
{
    QList<quint16> values;
    for (int at = 0; at + 1 < data.size(); at += 2)
        values << quint16(WordAt(data, at));
    return values;
}

// The first register a read request asks for; -1 for another request.
int ReadAddress(const QByteArray &request)
{
    if (request.size() < 6 ||
        (quint8(request[1]) != Function::ReadHolding && quint8(request[1]) != Function::ReadInput))
        return -1;
    return WordAt(request, 2);
}

// The data bytes of a read reply: a memory read shows its first bytes only; the clock's
// registers show as a time.
QString Values(const QByteArray &data, int function, int address)
{
    if (data.isEmpty())
        return Tr::tr("无数据");
    if (function == Function::ReadInput) {
        return Tr::tr("%1 字节 %2%3")
            .arg(data.size())
            .arg(HexText(data.left(12)))
            .arg(data.size() > 12 ? QStringLiteral(" …") : QString());
    }
    const QList<quint16> registers = Registers(data);
    if (address >= 0) {
        if (const QString time = TimeRegisterText(address, registers); !time.isEmpty())
            return time;
    }
    QStringList values;
    for (qsizetype k = 0; k < registers.size() && k < 16; ++k)
        values << QString::number(registers.at(k));
    if (registers.size() > 16)
        values << QStringLiteral("…");
    return Tr::tr("值 %1").arg(values.join(QLatin1Char(' ')));
}

// A read reply's values; one cut off before its CRC still shows its data.
QString ReadReplyText(const QByteArray &request, const QByteArray &reply, int function, const ReplyCheck &check)
{
    const int address = function == Function::ReadHolding ? ReadAddress(request) : -1;
    const int byteCount = reply.size() > 2 ? quint8(reply[2]) : -1;
    if (check.error == LinkError::ShortReply && byteCount > 0 && reply.size() >= 3 + byteCount)
        return Tr::tr("%1应答 %2（缺 CRC）")
            .arg(FunctionName(function), Values(reply.mid(3, byteCount), function, address));
    const QByteArray data = reply.size() > 5 ? reply.mid(3, reply.size() - 5) : QByteArray();
    return Tr::tr("%1应答 %2").arg(FunctionName(function), Values(data, function, address));
}

// A coil write's coil and state: " 0 ON" (a value that is neither ON nor OFF as its hex).
QString CoilState(int address, int value)
{
    const QString state = value == 0xFF00 ? QStringLiteral("ON")
                          : value == 0    ? QStringLiteral("OFF")
                                          : HexByte(quint8(value >> 8)) + HexByte(quint8(value));
    return Tr::tr(" %1 %2").arg(address).arg(state);
}

// The time fields a single register write carries, in brackets; empty for another register.
QString TimeWrite(int address, int value)
{
    const QString time = TimeRegisterText(address, {quint16(value)});
    return time.isEmpty() ? QString() : Tr::tr("（%1）").arg(time);
}

} // namespace

QString FrameMeaning::word() const
{
    if (!bad())
        return {};
    if (check.error != LinkError::None)
        return check.word();
    return MarkText(marks);
}

int MarkOf(LinkError error)
{
    switch (error) {
    case LinkError::NoReply:
        return Mark::NoReply;
    case LinkError::ShortReply:
        return Mark::Short;
    case LinkError::LongReply:
        return Mark::Long;
    case LinkError::MergedReply:
        return Mark::Merged;
    case LinkError::BadCrc:
        return Mark::BadCrc;
    case LinkError::WrongStation:
        return Mark::WrongStation;
    case LinkError::WrongFunction:
        return Mark::WrongFunction;
    case LinkError::ExceptionReply:
        return Mark::Exception;
    case LinkError::WrongReply:
        return Mark::BadEcho;
    case LinkError::Mismatch:
        return Mark::Mismatch;
    default:
        return 0;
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
    // The words are the replies' one words (LinkErrorWord), so the monitor, the
    // statistics and the messages name a failure alike.
    static const struct {
        int bit;
        LinkError error;
    } names[] = {{Mark::NoReply, LinkError::NoReply},
                 {Mark::BadCrc, LinkError::BadCrc},
                 {Mark::Short, LinkError::ShortReply},
                 {Mark::Long, LinkError::LongReply},
                 {Mark::Merged, LinkError::MergedReply},
                 {Mark::WrongStation, LinkError::WrongStation},
                 {Mark::WrongFunction, LinkError::WrongFunction},
                 {Mark::Exception, LinkError::ExceptionReply},
                 {Mark::BadEcho, LinkError::WrongReply},
                 {Mark::Mismatch, LinkError::Mismatch}};
    QStringList words;
    for (const auto &n : names)
        if (marks & n.bit)
            words << LinkErrorWord(n.error);
    if (marks & Mark::Stale)
        words << Tr::tr("残留字节");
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
            what += CoilState(address, value);
            break;
        case Function::WriteRegister:
            what += Tr::tr(" 地址 %1 值 %2").arg(address).arg(value) + TimeWrite(address, value);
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
    m.check = CheckReply(request, reply);
    m.marks = MarkOf(m.check.error);
    if (reply.isEmpty()) {
        m.text = m.check.word();
        return m;
    }
    m.station = quint8(reply[0]);
    if (reply.size() < 2) {
        m.text = Tr::tr("站 %1 ［%2］").arg(m.station).arg(m.check.word());
        return m;
    }
    m.function = quint8(reply[1]);
    const bool exception = m.function & Function::ExceptionBit;
    const int function = m.function & 0x7F;

    QString what;
    if (exception) {
        const int code = reply.size() > 2 ? quint8(reply[2]) : -1;
        what = Tr::tr("%1 %2").arg(FunctionName(function), LinkErrorWord(LinkError::ExceptionReply, code));
    } else if (function == Function::ReadHolding || function == Function::ReadInput) {
        what = ReadReplyText(request, reply, function, m.check);
    } else if (reply.size() >= 6) {
        const int address = WordAt(reply, 2), value = WordAt(reply, 4);
        if (function == Function::WriteCoil)
            what = Tr::tr("%1回显%2").arg(FunctionName(function), CoilState(address, value));
        else
            what = Tr::tr("%1回显 地址 %2 值 %3").arg(FunctionName(function)).arg(address).arg(value);
        if (function == Function::WriteRegister)
            what += TimeWrite(address, value);
    } else {
        what = FunctionName(function);
    }
    m.text = Tr::tr("站 %1 %2").arg(m.station).arg(what);
    if (!m.check.ok() && m.check.error != LinkError::ExceptionReply)
        m.text += Tr::tr(" ［%1］").arg(m.check.word());
    return m;
}

FrameMeaning DescribeStale(const QByteArray &bytes)
{
    FrameMeaning m;
    m.marks = Mark::Stale;
    m.text = Tr::tr("请求前丢弃了 %1 个残留字节（一个较早的应答还在到达）").arg(bytes.size());
    return m;
}

} // namespace qd::diag
