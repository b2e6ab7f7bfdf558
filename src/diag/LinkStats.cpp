#include "LinkStats.h"

#include "FrameMeaning.h"
#include "modbus/ReplyCheck.h"
#include "text/Hex.h"

#include <QCoreApplication>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <functional>

namespace {
// The texts of this file for the translations (context "qd::diag::LinkStats").
struct Tr {
    Q_DECLARE_TR_FUNCTIONS(qd::diag::LinkStats)
};
} // namespace

namespace qd::diag {

namespace {

// A full record memory read in the page loop's 100-register blocks, each waiting 5 ms a
// register in the default timing.
constexpr int kMemoryBytes = 65536;
constexpr int kBlockRegisters = 100;
constexpr int kBlockWaitMs = 5 * kBlockRegisters;
constexpr int kMinRepliesForHint = 3;
constexpr double kAmpleShare = 0.5;

double Percentile(QVector<double> sorted, double p)
{
    if (sorted.isEmpty())
        return 0;
    // Nearest rank.
    const int rank = qBound(1, int(std::ceil(p * sorted.size())), int(sorted.size()));
    return sorted[rank - 1];
}

QString Ms(double ms)
{
    return QString::number(ms, 'f', 1);
}

} // namespace

double LineMs(int bytes, qint32 baud)
{
    return bytes * 10.0 * 1000.0 / (baud > 0 ? baud : 9600);
}

namespace {

// The failures besides those the summary always counts, in the order they are listed.
constexpr LinkError kOtherFailures[] = {LinkError::LongReply,     LinkError::MergedReply, LinkError::WrongStation,
                                        LinkError::WrongFunction, LinkError::WrongReply,  LinkError::Mismatch};
constexpr double kSlowShare = 0.9;

void Count(ExchangeCounts &c, const ReplyCheck &check)
{
    ++c.requests;
    if (check.ok()) {
        ++c.good;
        return;
    }
    ++c.failures[check.error];
    if (check.error == LinkError::ExceptionReply)
        ++c.exceptions[check.exceptionCode];
}

// "无应答 3、CRC 错误 2": the failures of counts, each by its word.
QString FailureWords(const ExchangeCounts &c, const QString &separator)
{
    QStringList words;
    for (auto it = c.failures.cbegin(); it != c.failures.cend(); ++it) {
        if (it.key() == LinkError::ExceptionReply) {
            for (auto code = c.exceptions.cbegin(); code != c.exceptions.cend(); ++code)
                words << Tr::tr("%1 %2").arg(LinkErrorWord(LinkError::ExceptionReply, code.key())).arg(code.value());
        } else {
            words << Tr::tr("%1 %2").arg(LinkErrorWord(it.key())).arg(it.value());
        }
    }
    return words.join(separator);
}

// What it means when every request is refused with one code.
QString ExceptionHint(int code)
{
    switch (code) {
    case 1:
        return Tr::tr("记录仪不支持这个功能：是另一种设备吗？");
    case 2:
        return Tr::tr("记录仪没有这些寄存器：是另一种型号，或这个地址上是另一台设备？");
    case 3:
        return Tr::tr("记录仪不接受这些数值或数量");
    case 10:
    case 11:
        return Tr::tr("网关没有把请求送到记录仪：请检查网关串口一侧的接线、波特率和格式");
    default:
        return Tr::tr("记录仪报告故障或正忙：稍后再试，或检查记录仪");
    }
}

} // namespace

LinkStats::LinkStats(QObject *parent) : QObject(parent) {}

void LinkStats::attach(Link *link)
{
    detach();
    if (link)
        m_connection = connect(link, &Link::exchangeTimed, this, &LinkStats::add);
}

void LinkStats::detach()
{
    if (m_connection)
        disconnect(m_connection);
    m_connection = {};
}

void LinkStats::clear()
{
    m_all = {};
    m_perKey.clear();
    m_perBaud.clear();
    m_answeringStations.clear();
    m_retries = m_staleDrops = m_staleBytes = 0;
    m_replyMs.clear();
    m_latencyMs.clear();
    m_shares.clear();
    m_worstShare = 0;
    m_anyFast = false;
    emit changed();
}

void LinkStats::add(const ExchangeTiming &e)
{
    m_anyFast = m_anyFast || e.fast;
    if (e.baud > 0)
        m_baud = e.baud;
    const ReplyCheck check = CheckReply(e.frame, e.reply);
    Count(m_all, check);
    const int station = e.frame.size() > 0 ? quint8(e.frame[0]) : 0;
    const int function = e.frame.size() > 1 ? quint8(e.frame[1]) : 0;
    Count(m_perKey[station << 8 | function], check);
    Count(m_perBaud[e.baud], check);
    if (check.error == LinkError::WrongStation)
        ++m_answeringStations[quint8(e.reply[0])];
    if (e.retry)
        ++m_retries;
    if (!e.discarded.isEmpty()) {
        ++m_staleDrops;
        m_staleBytes += int(e.discarded.size());
    }
    if (check.ok() && e.replyMs >= 0) {
        m_replyMs.append(e.replyMs);
        m_latencyMs.append(qMax(0.0, e.replyMs - LineMs(int(e.frame.size() + e.reply.size()), e.baud)));
        if (e.waitMs > 0) {
            m_worstShare = qMax(m_worstShare, e.replyMs / e.waitMs);
            m_shares.append(e.replyMs / e.waitMs);
        }
    }
    emit changed();
}

ReplyTimes LinkStats::replyTimes() const
{
    ReplyTimes t;
    QVector<double> sorted = m_replyMs;
    std::sort(sorted.begin(), sorted.end());
    t.count = int(sorted.size());
    if (sorted.isEmpty())
        return t;
    t.minMs = sorted.front();
    t.maxMs = sorted.back();
    t.medianMs = Percentile(sorted, 0.5);
    t.p95Ms = Percentile(sorted, 0.95);
    return t;
}

std::optional<QString> LinkStats::diagnosis() const
{
    if (m_all.requests == 0 || m_all.good > 0)
        return std::nullopt;
    const QMap<LinkError, int> &f = m_all.failures;
    const auto only = [&](std::initializer_list<LinkError> errors) {
        int n = 0;
        for (LinkError e : errors)
            n += f.value(e);
        return n == m_all.requests;
    };
    if (only({LinkError::NoReply}))
        return Tr::tr("完全没有应答：请检查接线、供电、站号和波特率");
    if (only({LinkError::ExceptionReply}) && m_all.exceptions.size() == 1) {
        const int code = m_all.exceptions.firstKey();
        return Tr::tr("每个请求都被拒绝（%1）：%2")
            .arg(LinkErrorWord(LinkError::ExceptionReply, code), ExceptionHint(code));
    }
    if (only({LinkError::BadCrc})) {
        if (m_perBaud.size() == 1)
            return Tr::tr("在 %1 波特下每个应答都是 CRC 错误：线路干扰，或波特率、格式不对？")
                .arg(m_perBaud.firstKey());
        return Tr::tr("在试过的每个波特率下应答都是 CRC 错误：线路干扰，或格式（校验位、停止位）不对？");
    }
    if (only({LinkError::ShortReply}))
        return Tr::tr("每个应答都不完整：等待时间太短，或线路干扰？");
    if (only({LinkError::LongReply, LinkError::MergedReply}))
        return Tr::tr("应答一个接一个地重叠：记录仪应答得比等待时间晚（请不用快速模式），或两台设备用了同一地址？");
    if (only({LinkError::WrongStation}) && m_answeringStations.size() == 1)
        return Tr::tr("每个应答都来自另一个站号（%1）：记录仪的设备地址是 %1 吗？").arg(m_answeringStations.firstKey());
    if (only({LinkError::WrongFunction, LinkError::WrongReply, LinkError::Mismatch}))
        return Tr::tr("没有一个应答与请求相符（%1）：这个地址上是另一种设备？").arg(FailureWords(m_all, Tr::tr("、")));
    return Tr::tr("没有一次交换成功：%1").arg(FailureWords(m_all, Tr::tr("、")));
}

std::optional<QString> LinkStats::slowWarning() const
{
    if (m_shares.isEmpty())
        return std::nullopt;
    // The slowest 5 % (at least the slowest one): the least of them is what counts.
    QVector<double> sorted = m_shares;
    std::sort(sorted.begin(), sorted.end(), std::greater<>());
    const int slowest = qMax(1, int(std::ceil(0.05 * sorted.size())));
    const double share = sorted.at(slowest - 1);
    if (share < kSlowShare)
        return std::nullopt;
    return Tr::tr("最慢的 5% 应答用了等待时间的 %1% 以上：再慢一点就会丢失，请检查线路和转换器")
        .arg(int(std::floor(100 * share)));
}

std::optional<FastModeHint> LinkStats::fastModeHint() const
{
    if (m_anyFast || m_replyMs.size() < kMinRepliesForHint || timeouts() > 0 || crcErrors() > 0 || shortReplies() > 0 ||
        m_worstShare > kAmpleShare)
        return std::nullopt;
    QVector<double> latency = m_latencyMs;
    std::sort(latency.begin(), latency.end());
    FastModeHint h;
    h.worstShare = m_worstShare;
    h.blocks = (kMemoryBytes + 2 * kBlockRegisters - 1) / (2 * kBlockRegisters);
    // A block's reply: the request and 5 + 200 bytes on the wire plus the recorder's own
    // time to answer (the slowest seen, to be safe).
    const double blockMs = LineMs(8 + 5 + 2 * kBlockRegisters, m_baud) + latency.back();
    h.savedMs = h.blocks * qMax(0.0, kBlockWaitMs - blockMs);
    h.text = Tr::tr("应答时间远短于固定等待（最长只用了等待时间的 %1%）：可以试一次快速模式（--fast，或 "
                    "link.set 的第一个值 1）。完整下载（%2 块）约可节省 %3 秒。")
                 .arg(qRound(100 * h.worstShare))
                 .arg(h.blocks)
                 .arg(QString::number(h.savedMs / 1000.0, 'f', 0));
    return h;
}

QStringList LinkStats::breakdown() const
{
    QStringList out;
    for (auto it = m_perKey.cbegin(); it != m_perKey.cend(); ++it) {
        const ExchangeCounts &c = it.value();
        const QString failures = FailureWords(c, Tr::tr("，"));
        out << Tr::tr("站 %1 %2：请求 %3，正确 %4%5")
                   .arg(it.key() >> 8)
                   .arg(FunctionName(it.key() & 0xFF))
                   .arg(c.requests)
                   .arg(c.good)
                   .arg(failures.isEmpty() ? QString() : Tr::tr("，") + failures);
    }
    return out;
}

QStringList LinkStats::lines() const
{
    QStringList out;
    out << Tr::tr("请求 %1").arg(requests()) << Tr::tr("正确应答 %1").arg(good())
        << Tr::tr("超时（无应答） %1").arg(timeouts()) << Tr::tr("CRC 错误 %1").arg(crcErrors())
        << Tr::tr("应答不完整 %1").arg(shortReplies());
    for (LinkError e : kOtherFailures)
        if (count(e) > 0)
            out << Tr::tr("%1 %2").arg(LinkErrorWord(e)).arg(count(e));
    QStringList codes;
    for (auto it = exceptions().cbegin(); it != exceptions().cend(); ++it)
        codes << QStringLiteral("%1 × %2").arg(HexByte(quint8(it.key()))).arg(it.value());
    out << Tr::tr("异常应答 %1%2")
               .arg(exceptionCount())
               .arg(codes.isEmpty() ? QString() : Tr::tr("（代码 %1）").arg(codes.join(Tr::tr("，"))));
    for (auto it = exceptions().cbegin(); it != exceptions().cend(); ++it)
        out << Tr::tr("  %1 %2").arg(LinkErrorWord(LinkError::ExceptionReply, it.key())).arg(it.value());
    out << Tr::tr("重试 %1").arg(m_retries);
    if (m_staleDrops > 0)
        out << Tr::tr("请求前丢弃残留字节 %1 次（共 %2 字节）").arg(m_staleDrops).arg(m_staleBytes);
    const ReplyTimes t = replyTimes();
    if (t.count > 0)
        out << Tr::tr("应答时间 最短 %1 ms，中位 %2 ms，95% %3 ms，最长 %4 ms")
                   .arg(Ms(t.minMs), Ms(t.medianMs), Ms(t.p95Ms), Ms(t.maxMs));
    const QStringList parts = breakdown();
    if (!parts.isEmpty()) {
        out << Tr::tr("按站号和功能：");
        for (const QString &part : parts)
            out << QStringLiteral("  ") + part;
    }
    if (const auto why = diagnosis())
        out << Tr::tr("诊断：%1").arg(*why);
    if (const auto slow = slowWarning())
        out << Tr::tr("注意：%1").arg(*slow);
    if (const auto hint = fastModeHint())
        out << hint->text;
    return out;
}

QString LinkStats::summary() const
{
    const ReplyTimes t = replyTimes();
    QString s = Tr::tr("请求 %1 · 正确 %2 · 超时 %3 · CRC 错误 %4 · 不完整 %5 · 异常 %6")
                    .arg(requests())
                    .arg(good())
                    .arg(timeouts())
                    .arg(crcErrors())
                    .arg(shortReplies())
                    .arg(exceptionCount());
    for (LinkError e : kOtherFailures)
        if (count(e) > 0)
            s += Tr::tr(" · %1 %2").arg(LinkErrorWord(e)).arg(count(e));
    if (m_retries > 0)
        s += Tr::tr(" · 重试 %1").arg(m_retries);
    if (m_staleDrops > 0)
        s += Tr::tr(" · 丢弃残留 %1 次").arg(m_staleDrops);
    if (t.count > 0)
        s += Tr::tr(" · 应答 %1/%2/%3/%4 ms（最短/中位/95%/最长）")
                 .arg(Ms(t.minMs), Ms(t.medianMs), Ms(t.p95Ms), Ms(t.maxMs));
    return s;
}

} // namespace qd::diag
