/*
 * Keeps link exchanges as a list of entries and writes them out as text or CSV. While attached,
 * each exchange the link reports reaches add(), which appends bytes dropped beforehand, if there
 * were some, then the request and the reply, and signals the new range. Both exports walk that
 * list, and save() writes one of them. Entries can be cut from the front, so an index a view holds
 * is good only until cleared().
 */
#include "TrafficLog.h"

#include "text/CsvField.h"
#include "text/Hex.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QSaveFile>

namespace {
// The texts of this file for the translations (context "qd::diag::TrafficLog").
struct Tr {
    Q_DECLARE_TR_FUNCTIONS(qd::diag::TrafficLog)
};
} // namespace

namespace qd::diag {

QString TimeText(qint64 atMs)
{
    return QDateTime::fromMSecsSinceEpoch(atMs).toString(QStringLiteral("HH:mm:ss.zzz"));
}

namespace {

QString Arrow(Direction d)
{
    switch (d) {
    case Direction::Sent:
        return QStringLiteral("->");
    case Direction::Received:
        return QStringLiteral("<-");
    case Direction::Dropped:
        return QStringLiteral("x-");
    }
    return {};
}

QString DirectionWord(Direction d)
{
    switch (d) {
    case Direction::Sent:
        return QStringLiteral("sent");
    case Direction::Received:
        return QStringLiteral("received");
    case Direction::Dropped:
        return QStringLiteral("dropped");
    }
    return {};
}

} // namespace

QString EntryLine(const TrafficEntry &e)
{
    // The texts go in with one arg call, so a percent sign and digit inside the meaning is not
    // taken for a place to fill.
    return QStringLiteral("%1 %2 %3  %4")
        .arg(TimeText(e.atMs), Arrow(e.direction), e.bytes.isEmpty() ? Tr::tr("（无）") : HexText(e.bytes),
             e.meaning.text);
}

QString CsvHeader()
{
    return QStringLiteral("time,direction,hex,meaning,marks,reply ms\n");
}

QString CsvLine(const TrafficEntry &e)
{
    // Unlike the text line, this carries the date too. A negative replyMs, as on sent and dropped
    // entries, leaves the last field empty, so each line keeps six fields.
    const QStringList fields{QDateTime::fromMSecsSinceEpoch(e.atMs).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz")),
                             DirectionWord(e.direction),
                             HexText(e.bytes),
                             e.meaning.text,
                             e.meaning.word(),
                             e.replyMs >= 0 ? QString::number(e.replyMs, 'f', 1) : QString()};
    QStringList quoted;
    for (const QString &f : fields)
        quoted << CsvField(f);
    return quoted.join(QLatin1Char(',')) + QLatin1Char('\n');
}

TrafficLog::TrafficLog(QObject *parent) : QObject(parent) {}

void TrafficLog::attach(Link *link)
{
    // Detaching first keeps a second attach from recording each exchange twice; a null link just
    // leaves the log detached.
    detach();
    if (link)
        m_connection = connect(link, &Link::exchangeTimed, this, &TrafficLog::add);
}

void TrafficLog::detach()
{
    if (m_connection)
        disconnect(m_connection);
    m_connection = {};
}

void TrafficLog::clear()
{
    m_entries.clear();
    emit cleared();
}

void TrafficLog::add(const ExchangeTiming &e)
{
    if (m_paused)
        return;
    // A tenth goes at once, so the shift and the views' rebuild stay rare: at 19999 entries 2000
    // are removed, which makes room for about a thousand exchanges.
    if (m_entries.size() + 2 > kMaxEntries) {
        m_entries.remove(0, qMin<qsizetype>(m_entries.size(), kMaxEntries / 10));
        emit cleared(); // views rebuild from what is left
    }
    // Taken after the cut above, as that moves the indexes.
    const int first = int(m_entries.size());
    FrameMeaning replyMeaning = DescribeReply(e.frame, e.reply);
    // A reply from another station that answers the request before this one: most likely
    // that station answered after its wait (a search's try, a slow recorder).
    const QByteArray &before = m_previousFrame;
    // The mask strips the exception bit of the function code: with 05 03 as the request before, a
    // reply starting 05 83 matches as well as 05 03. The size checks guard both index reads.
    if (replyMeaning.check.error == LinkError::WrongStation && before.size() >= 2 && e.reply.size() >= 2 &&
        e.reply[0] == before[0] && (quint8(e.reply[1]) & 0x7F) == quint8(before[1]))
        replyMeaning.text += Tr::tr("（可能是站 %1 对上一个请求迟到的应答）").arg(quint8(e.reply[0]));
    // before is a reference to this member, so it may be overwritten only after the test above.
    m_previousFrame = e.frame;
    const bool failed = replyMeaning.bad() || !e.discarded.isEmpty();
    if (!e.discarded.isEmpty()) {
        TrafficEntry dropped;
        dropped.atMs = e.sentAtMs;
        dropped.direction = Direction::Dropped;
        dropped.bytes = e.discarded;
        dropped.meaning = DescribeStale(e.discarded);
        dropped.failed = true;
        m_entries.append(dropped);
    }
    TrafficEntry sent;
    sent.atMs = e.sentAtMs;
    sent.direction = Direction::Sent;
    sent.bytes = e.frame;
    sent.meaning = DescribeRequest(e.frame);
    sent.failed = failed;
    m_entries.append(sent);
    TrafficEntry got;
    got.direction = Direction::Received;
    got.bytes = e.reply;
    got.replyMs = e.replyMs;
    // With no reply the time waited is added instead, so the entry sits where the wait ended. The
    // cast cuts fractions: a reply after 12.7 ms is placed 12 ms after the request.
    got.atMs = e.sentAtMs + qint64(e.replyMs >= 0 ? e.replyMs : e.waitMs);
    got.meaning = replyMeaning;
    got.failed = failed;
    m_entries.append(got);
    // Sent once the whole exchange is in the list, so a slot can read the full range of two or
    // three entries.
    emit entriesAdded(first, int(m_entries.size()) - first);
}

QString TrafficLog::toText(bool errorsOnly) const
{
    QString out;
    for (const TrafficEntry &e : m_entries)
        if (!errorsOnly || e.failed)
            out += EntryLine(e) + QLatin1Char('\n');
    return out;
}

QString TrafficLog::toCsv(bool errorsOnly) const
{
    QString out = CsvHeader();
    for (const TrafficEntry &e : m_entries)
        if (!errorsOnly || e.failed)
            out += CsvLine(e);
    return out;
}

bool TrafficLog::save(const QString &path, bool csv, bool errorsOnly, QString *error) const
{
    // QSaveFile replaces the target only on commit, so a failed save leaves an existing file as it
    // was. On failure error is written through, so it must not be null.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        *error = file.errorString();
        return false;
    }
    QByteArray bytes = (csv ? toCsv(errorsOnly) : toText(errorsOnly)).toUtf8();
    if (csv)
        bytes.prepend(kUtf8Mark);
    if (file.write(bytes) != bytes.size() || !file.commit()) {
        *error = file.errorString();
        return false;
    }
    return true;
}

} // namespace qd::diag
