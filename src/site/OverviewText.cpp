/*
 * Turns one overview row into text for people or into JSON for programs. OverviewCell picks a
 * helper by column, and each helper decides from the row's optionals whether there is something to
 * show; OverviewJson reads the same row but passes the numbers on unrounded and marks gaps with
 * null. The functions keep no state and ask no recorder, so the result depends on the row and the
 * channel labels passed in. Array index 0 or 1 means the same channel in values, alarm and labels.
 */
#include "OverviewText.h"

#include "SiteVisit.h"

#include <QCoreApplication>
#include <QJsonArray>

namespace {
// The texts of this file for the translations (context "qd::site::OverviewText").
struct Tr {
    Q_DECLARE_TR_FUNCTIONS(qd::site::OverviewText)
};
} // namespace

namespace qd::site {

namespace {

// The cell text where nothing is known, which keeps a gap apart from a 0 that was read.
const QString None = QStringLiteral("—");

QString Value(double v)
{
    return QString::number(v, 'f', 2);
}

// The switch has no default, so a compiler can warn when a side is added; until it is handled
// here, a new side would read as normal.
QString SideWord(charts::LimitSide side)
{
    switch (side) {
    case charts::LimitSide::Below:
        return Tr::tr("低于下限");
    case charts::LimitSide::Above:
        return Tr::tr("高于上限");
    case charts::LimitSide::Inside:
        break;
    }
    return Tr::tr("正常");
}

// These words are data for programs and stay untranslated, unlike those of SideWord.
QString SideJson(charts::LimitSide side)
{
    switch (side) {
    case charts::LimitSide::Below:
        return QStringLiteral("below");
    case charts::LimitSide::Above:
        return QStringLiteral("above");
    case charts::LimitSide::Inside:
        break;
    }
    return QStringLiteral("inside");
}

// Below two minutes the drift is shown in seconds, from there in whole minutes cut towards zero:
// 119 gives +119 秒, 150 gives +2 分 and -150 gives -2 分. The plus sign is added by hand because
// number formatting writes only the minus.
QString DriftText(qint64 seconds)
{
    if (std::llabs(seconds) < 120)
        return Tr::tr("%1 秒").arg(seconds > 0 ? QStringLiteral("+%1").arg(seconds) : QString::number(seconds));
    const qint64 minutes = seconds / 60;
    return Tr::tr("%1 分").arg(minutes > 0 ? QStringLiteral("+%1").arg(minutes) : QString::number(minutes));
}

QString VisitCell(const OverviewRow &row)
{
    // A recorder without a visit gets words of its own instead of the dash, since never having
    // been downloaded is itself known.
    if (!row.visit)
        return Tr::tr("从未下载");
    const LastVisit &v = *row.visit;
    QStringList parts{OverviewTime(v.when)};
    // An empty user is left out, so that no separator stands with nothing between its dots.
    if (!v.user.isEmpty())
        parts << v.user;
    parts << v.words;
    return parts.join(QStringLiteral(" · "));
}

QString UnarchivedCell(const OverviewRow &row)
{
    // Tested first because the count alone does not say how much is unarchived. With 12 unarchived
    // of 300 the cell begins 12 / 300; a missing total is shown as 0.
    if (!row.unarchived)
        return None;
    return Tr::tr("%1 / %2（读于 %3）")
        .arg(*row.unarchived)
        .arg(row.recordCount.value_or(0))
        .arg(OverviewTime(row.countReadAt));
}

// Joins the channels that have a value and puts the time of reading behind them once, for both. A
// channel without a value is passed over, so one working channel still fills the cell.
QString ValuesCell(const OverviewRow &row, const std::array<archive::ChannelLabel, 2> &labels)
{
    QStringList parts;
    for (int c = 0; c < 2; ++c) {
        const auto &v = row.values[std::size_t(c)];
        if (!v)
            continue;
        const archive::ChannelLabel &l = labels[std::size_t(c)];
        // The texts go into one arg() call, which replaces all places in a single pass: a title or
        // unit that itself contains %2 is then not taken for a place to fill.
        parts << (l.unit.isEmpty() ? Tr::tr("%1 %2").arg(l.title, Value(*v))
                                   : Tr::tr("%1 %2 %3").arg(l.title, Value(*v), l.unit));
    }
    if (parts.isEmpty())
        return None;
    // Live values carry the time of day with seconds and no date; other values may be old and
    // carry the date.
    const QString when = row.live ? Tr::tr("实时 %1").arg(row.valuesAt.toString(QStringLiteral("HH:mm:ss")))
                                  : OverviewTime(row.valuesAt);
    return Tr::tr("%1（%2）").arg(parts.join(Tr::tr("，")), when);
}

QString AlarmCell(const OverviewRow &row, const std::array<archive::ChannelLabel, 2> &labels)
{
    // Without any value there is nothing to judge, and the cell must not read as normal. One value
    // is enough to go on.
    if (!row.values[0] && !row.values[1])
        return None;
    // Only channels outside their limits are named. If channel 0 is above and channel 1 inside,
    // the cell names channel 0 alone; if neither is outside, it is the single word for normal.
    QStringList outside;
    for (int c = 0; c < 2; ++c)
        if (row.alarm[std::size_t(c)] != charts::LimitSide::Inside)
            outside << Tr::tr("%1 %2").arg(labels[std::size_t(c)].title, SideWord(row.alarm[std::size_t(c)]));
    return outside.isEmpty() ? SideWord(charts::LimitSide::Inside) : outside.join(Tr::tr("，"));
}

QString MemoryCell(const OverviewRow &row)
{
    if (!row.memory)
        return None;
    const MemoryForecast &m = *row.memory;
    // The percentage is rounded, so it can reach 100 before the memory is full: 5450 of 5461
    // records is 99.8 and shows as 100%. Whether it is full is therefore taken from the flag
    // below, not from this number.
    const QString filled = Tr::tr("%1%（%2 / %3 条）").arg(qRound(m.fraction * 100)).arg(m.records).arg(m.capacity);
    // Must come before the test of fullAt, because ForecastMemory sets fullAt for a full memory
    // too and the cell would otherwise announce a coming date.
    if (m.full)
        return Tr::tr("%1，已满").arg(filled);
    if (!m.fullAt)
        return Tr::tr("%1，不自行记录").arg(filled);
    return Tr::tr("%1，预计 %2 存满").arg(filled, m.fullAt->toString(QStringLiteral("yyyy-MM-dd")));
}

// A missing count becomes null, so a reader of the JSON can tell it from a count of 0.
QJsonValue Optional(const std::optional<long long> &v)
{
    return v ? QJsonValue(qint64(*v)) : QJsonValue(QJsonValue::Null);
}

} // namespace

QString OverviewTime(const QDateTime &t)
{
    // An invalid time would format as an empty string; the dash takes its place in every cell
    // built with this function.
    return t.isValid() ? t.toString(QStringLiteral("yyyy-MM-dd HH:mm")) : None;
}

QString OverviewHeading(OverviewColumn column)
{
    switch (column) {
    case ColName:
        return Tr::tr("名称");
    case ColPlace:
        return Tr::tr("连接 / 站号");
    case ColVisit:
        return Tr::tr("上次下载");
    case ColUnarchived:
        return Tr::tr("未存档记录");
    case ColValues:
        return Tr::tr("最新数值");
    case ColAlarm:
        return Tr::tr("报警");
    case ColDrift:
        return Tr::tr("时钟偏差");
    case ColMemory:
        return Tr::tr("存储");
    // Listed to complete the switch; it has no heading and falls through to the empty string, as
    // it does in OverviewCell.
    case OverviewColumns:
        break;
    }
    return {};
}

QString OverviewCell(const OverviewRow &row, OverviewColumn column, const std::array<archive::ChannelLabel, 2> &labels)
{
    switch (column) {
    case ColName:
        // The note behind the name marks entries that a download of all recorders passes over.
        return row.entry.fetched ? row.entry.shownName() : Tr::tr("%1（不全部下载）").arg(row.entry.shownName());
    case ColPlace:
        return row.entry.place();
    case ColVisit:
        return VisitCell(row);
    case ColUnarchived:
        return UnarchivedCell(row);
    case ColValues:
        return ValuesCell(row, labels);
    case ColAlarm:
        return AlarmCell(row, labels);
    case ColDrift:
        // A drift of 0 is a known value and is shown as 0 秒; only a missing one gives the dash.
        return row.clockDrift ? DriftText(*row.clockDrift) : None;
    case ColMemory:
        return MemoryCell(row);
    case OverviewColumns:
        break;
    }
    return {};
}

QString AttentionWord(Attention attention)
{
    switch (attention) {
    case Attention::Act:
        return Tr::tr("需要处理");
    case Attention::Watch:
        return Tr::tr("请留意");
    case Attention::None:
        break;
    }
    // Attention::None gives an empty text, so callers can test for emptiness instead of the value.
    return {};
}

QJsonObject OverviewJson(const OverviewRow &row, const std::array<archive::ChannelLabel, 2> &labels)
{
    // Indexed by the numeric value of Attention, so the words must keep the order of its
    // enumerators; a new enumerator needs a word here, or the index runs past the end.
    static const char *const attention[] = {"none", "watch", "act"};
    // The keys are the same for each row. What is not known is written as null rather than left
    // out, so a reader need not test whether a key exists. An id that is not above 0 counts as
    // unknown.
    QJsonObject o{{QStringLiteral("name"), row.entry.shownName()},
                  {QStringLiteral("link"), row.entry.link},
                  {QStringLiteral("station"), row.entry.station},
                  {QStringLiteral("fetched"), row.entry.fetched},
                  {QStringLiteral("recorder"), row.recorderId > 0 ? QJsonValue(row.recorderId) : QJsonValue()},
                  {QStringLiteral("attention"), QLatin1String(attention[int(row.worst())])}};
    if (row.visit)
        o.insert(QStringLiteral("lastVisit"),
                 QJsonObject{{QStringLiteral("when"), row.visit->when.toString(Qt::ISODate)},
                             {QStringLiteral("user"), row.visit->user},
                             {QStringLiteral("outcome"), row.visit->outcome},
                             {QStringLiteral("words"), row.visit->words},
                             {QStringLiteral("detail"), row.visit->detail}});
    else
        o.insert(QStringLiteral("lastVisit"), QJsonValue());
    o.insert(QStringLiteral("recordCount"), Optional(row.recordCount));
    o.insert(QStringLiteral("unarchived"), Optional(row.unarchived));
    // Both channels are always appended, also without a value, so the position in the array stays
    // the channel index.
    QJsonArray values;
    for (int c = 0; c < 2; ++c) {
        const auto &v = row.values[std::size_t(c)];
        values.append(QJsonObject{{QStringLiteral("channel"), labels[std::size_t(c)].title},
                                  {QStringLiteral("unit"), labels[std::size_t(c)].unit},
                                  {QStringLiteral("value"), v ? QJsonValue(*v) : QJsonValue()},
                                  {QStringLiteral("alarm"), SideJson(row.alarm[std::size_t(c)])}});
    }
    o.insert(QStringLiteral("values"), values);
    o.insert(QStringLiteral("valuesAt"),
             row.valuesAt.isValid() ? QJsonValue(row.valuesAt.toString(Qt::ISODate)) : QJsonValue());
    o.insert(QStringLiteral("live"), row.live);
    o.insert(QStringLiteral("clockDrift"),
             row.clockDrift ? QJsonValue(qint64(*row.clockDrift)) : QJsonValue(QJsonValue::Null));
    // The fraction goes out as it is, between 0 and 1, not as the rounded percentage of the cell.
    // fullAt can be null inside a memory object that is otherwise filled.
    if (row.memory) {
        const MemoryForecast &m = *row.memory;
        o.insert(QStringLiteral("memory"),
                 QJsonObject{{QStringLiteral("records"), qint64(m.records)},
                             {QStringLiteral("capacity"), qint64(m.capacity)},
                             {QStringLiteral("fraction"), m.fraction},
                             {QStringLiteral("full"), m.full},
                             {QStringLiteral("fullAt"),
                              m.fullAt ? QJsonValue(m.fullAt->toString(Qt::ISODate)) : QJsonValue()}});
    } else {
        o.insert(QStringLiteral("memory"), QJsonValue());
    }
    return o;
}

} // namespace qd::site
