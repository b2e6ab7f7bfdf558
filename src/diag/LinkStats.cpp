#include "LinkStats.h"

#include "modbus/LinkError.h"

#include <QCoreApplication>
#include <QStringList>
#include <algorithm>
#include <cmath>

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
    m_requests = m_good = m_timeouts = m_crcErrors = m_short = m_wrong = 0;
    m_exceptions.clear();
    m_replyMs.clear();
    m_latencyMs.clear();
    m_worstShare = 0;
    m_anyFast = false;
    emit changed();
}

void LinkStats::add(const ExchangeTiming &e)
{
    ++m_requests;
    m_anyFast = m_anyFast || e.fast;
    if (e.baud > 0)
        m_baud = e.baud;
    switch (ClassifyReply(e.frame, e.reply)) {
    case LinkError::None:
        ++m_good;
        if (e.replyMs >= 0) {
            m_replyMs.append(e.replyMs);
            m_latencyMs.append(qMax(0.0, e.replyMs - LineMs(int(e.frame.size() + e.reply.size()), e.baud)));
            if (e.waitMs > 0)
                m_worstShare = qMax(m_worstShare, e.replyMs / e.waitMs);
        }
        break;
    case LinkError::NoReply:
        ++m_timeouts;
        break;
    case LinkError::BadCrc:
        ++m_crcErrors;
        break;
    case LinkError::ShortReply:
        ++m_short;
        break;
    case LinkError::ExceptionReply:
        ++m_exceptions[quint8(e.reply[2])];
        break;
    default:
        ++m_wrong;
        break;
    }
    emit changed();
}

int LinkStats::exceptionCount() const
{
    int n = 0;
    for (int count : m_exceptions)
        n += count;
    return n;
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

std::optional<FastModeHint> LinkStats::fastModeHint() const
{
    if (m_anyFast || m_replyMs.size() < kMinRepliesForHint || m_timeouts > 0 || m_crcErrors > 0 || m_short > 0 ||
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

QStringList LinkStats::lines() const
{
    QStringList out;
    out << Tr::tr("请求 %1").arg(m_requests) << Tr::tr("正确应答 %1").arg(m_good)
        << Tr::tr("超时（无应答） %1").arg(m_timeouts) << Tr::tr("CRC 错误 %1").arg(m_crcErrors)
        << Tr::tr("应答不完整 %1").arg(m_short);
    if (m_wrong > 0)
        out << Tr::tr("应答与请求不符 %1").arg(m_wrong);
    QStringList codes;
    for (auto it = m_exceptions.cbegin(); it != m_exceptions.cend(); ++it)
        codes << QStringLiteral("%1 × %2").arg(it.key(), 2, 16, QLatin1Char('0')).arg(it.value());
    out << Tr::tr("异常应答 %1%2")
               .arg(exceptionCount())
               .arg(codes.isEmpty() ? QString() : Tr::tr("（代码 %1）").arg(codes.join(Tr::tr("，"))));
    const ReplyTimes t = replyTimes();
    if (t.count > 0)
        out << Tr::tr("应答时间 最短 %1 ms，中位 %2 ms，95% %3 ms，最长 %4 ms")
                   .arg(Ms(t.minMs), Ms(t.medianMs), Ms(t.p95Ms), Ms(t.maxMs));
    if (const auto hint = fastModeHint())
        out << hint->text;
    return out;
}

QString LinkStats::summary() const
{
    const ReplyTimes t = replyTimes();
    QString s = Tr::tr("请求 %1 · 正确 %2 · 超时 %3 · CRC 错误 %4 · 不完整 %5 · 异常 %6")
                    .arg(m_requests)
                    .arg(m_good)
                    .arg(m_timeouts)
                    .arg(m_crcErrors)
                    .arg(m_short)
                    .arg(exceptionCount());
    if (t.count > 0)
        s += Tr::tr(" · 应答 %1/%2/%3/%4 ms（最短/中位/95%/最长）")
                 .arg(Ms(t.minMs), Ms(t.medianMs), Ms(t.p95Ms), Ms(t.maxMs));
    return s;
}

} // namespace qd::diag
