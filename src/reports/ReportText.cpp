/*
 * Turns the numbers of a RecorderReport into the words and cells a reader sees. Small functions
 * format one value each, the table builders put those texts into rows, and PresentReport gathers
 * title, header facts and tables into one PresentedReport. Nothing here keeps state or measures a
 * page: column widths are handed on as proportions. Texts go through Tr::tr, so they follow the
 * translation loaded at the time of the call.
 */
#include "ReportText.h"

#include <QCoreApplication>
#include <QDateTime>

namespace {
// The texts of the reports for the translations (context "qd::reports::ReportText").
struct Tr {
    Q_DECLARE_TR_FUNCTIONS(qd::reports::ReportText)
};
} // namespace

namespace qd::reports {

namespace {

// The dash for a value that is not set or not known. It fills the cell, so a row still has as many
// cells as the table has headings.
const QString None = QStringLiteral("—");

// Plain digits: QString::number ignores the locale, so no group separators come in.
QString Count(qint64 n)
{
    return QString::number(n);
}

} // namespace

QString HundredthsText(qint64 hundredths)
{
    // The sign is taken off first because / and % keep it in C++: -5 would give "0.-5". This way
    // -5 becomes "-0.05" and -205 becomes "-2.05".
    const qint64 magnitude = hundredths < 0 ? -hundredths : hundredths;
    return QStringLiteral("%1%2.%3")
        .arg(hundredths < 0 ? QStringLiteral("-") : QString())
        .arg(magnitude / 100)
        .arg(magnitude % 100, 2, 10, QLatin1Char('0'));
}

QString LimitText(const std::optional<double> &limit)
{
    // Two decimals, as HundredthsText writes the values a limit is compared with: 25 becomes
    // "25.00".
    return limit ? QString::number(*limit, 'f', 2) : None;
}

QString TimeText(qint64 at)
{
    // Formatted as UTC so that the computer's time zone and summer time do not shift the
    // recorder's clock time.
    return QDateTime::fromSecsSinceEpoch(at, Qt::UTC).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

QString TimeOfDayText(qint64 at)
{
    return QDateTime::fromSecsSinceEpoch(at, Qt::UTC).toString(QStringLiteral("HH:mm:ss"));
}

QString DownloadTimeText(const QString &startedAt)
{
    // The text is changed in a copy and not parsed: whatever follows the seconds would stay in it.
    return QString(startedAt).replace(u'T', u' ');
}

QString DurationText(qint64 seconds)
{
    // The two largest units are shown and the rest is cut off, not rounded. 93784 s is 1 day, 2 h,
    // 3 min and 4 s and reads "1天2小时"; 7500 s reads "2小时05分". The % 24 and % 60 take out what the
    // next larger unit already holds.
    const qint64 days = seconds / 86400, hours = seconds / 3600 % 24, minutes = seconds / 60 % 60, s = seconds % 60;
    if (days > 0)
        return Tr::tr("%1天%2小时").arg(days).arg(hours);
    if (hours > 0)
        return Tr::tr("%1小时%2分").arg(hours).arg(minutes, 2, 10, QLatin1Char('0'));
    if (minutes > 0)
        return Tr::tr("%1分%2秒").arg(minutes).arg(s, 2, 10, QLatin1Char('0'));
    return Tr::tr("%1秒").arg(s);
}

QString SideText(Side side)
{
    return side == Side::Above ? Tr::tr("高于上限") : Tr::tr("低于下限");
}

QString StateText(charts::LimitSide side)
{
    switch (side) {
    case charts::LimitSide::Above:
        return SideText(Side::Above);
    case charts::LimitSide::Below:
        return SideText(Side::Below);
    case charts::LimitSide::Inside:
        break;
    }
    return Tr::tr("正常");
}

QString IntervalText(qint64 interval, IntervalSource source)
{
    switch (source) {
    case IntervalSource::Archive:
        return Tr::tr("%1 秒（记录仪的设置）").arg(interval);
    case IntervalSource::Records:
        return Tr::tr("%1 秒（按记录的间隔推算）").arg(interval);
    case IntervalSource::Unknown:
        break;
    }
    return Tr::tr("未知");
}

QString DriftText(const std::optional<qint64> &seconds)
{
    if (!seconds)
        return None;
    // A negative number brings its own minus, so only the plus is added here; 0 stands without a
    // sign.
    return Tr::tr("%1%2 秒").arg(*seconds > 0 ? QStringLiteral("+") : QString()).arg(*seconds);
}

QString ChannelHeading(const archive::ChannelLabel &label)
{
    return label.heading();
}

QString PageLanguage()
{
    // The source text is itself the language tag for Chinese. A translation has to put its own tag
    // here, not a translated word.
    return Tr::tr("zh-CN", "the lang attribute of the web pages");
}

QString ReportTitle()
{
    return Tr::tr("记录仪报告");
}

QString SiteTitle()
{
    return Tr::tr("QD4715 记录仪");
}

QString GeneratedText(const QString &when)
{
    return Tr::tr("生成于 %1").arg(when);
}

QString PageNumberText(int page, int pages)
{
    return Tr::tr("第 %1 页，共 %2 页").arg(page).arg(pages);
}

QString ContinuedText(const QString &title)
{
    return Tr::tr("%1（续）").arg(title);
}

QString NoRecordsText()
{
    return Tr::tr("这段时间没有记录");
}

namespace {

ReportTable ChannelsTable(const RecorderReport &r)
{
    // The values follow the order of ReportTable's fields: id, title, headings, rows, numeric,
    // widths, whenEmpty. A new column needs an entry in headings, numeric and widths and a cell in
    // each row, at the same place.
    ReportTable t{QStringLiteral("channels"),
                  Tr::tr("通道概况"),
                  {Tr::tr("通道"), Tr::tr("记录数"), Tr::tr("最小值"), Tr::tr("最大值"), Tr::tr("平均值"),
                   Tr::tr("下限"), Tr::tr("上限"), Tr::tr("高于上限时长"), Tr::tr("低于下限时长")},
                  {},
                  {false, true, true, true, true, true, true, true, true},
                  {84, 44, 50, 52, 40, 48, 48, 60, 60},
                  {}};
    for (const ChannelPart &c : r.channels) {
        const bool any = c.total.count > 0;
        // Without counted values the minimum, maximum and mean have no meaning and show a dash. A
        // duration shows a dash when its limit is not set, which differs from "0秒": there the
        // limit is set but no time beyond it was counted.
        t.rows.append({ChannelHeading(c.label), Count(c.total.count), any ? HundredthsText(c.total.min) : None,
                       any ? HundredthsText(c.total.max) : None, any ? HundredthsText(c.total.meanHundredths()) : None,
                       LimitText(c.limits.lower), LimitText(c.limits.upper),
                       c.limits.upper ? DurationText(c.secondsAbove) : None,
                       c.limits.lower ? DurationText(c.secondsBelow) : None});
    }
    return t;
}

ReportTable DaysTable(const RecorderReport &r, int channel)
{
    // The channel counts from 0 but the id from 1: channel 0 gives "days-1". The index also picks
    // the channel's label and its statistics in each day's row.
    ReportTable t{QStringLiteral("days-%1").arg(channel + 1),
                  Tr::tr("%1：每日统计").arg(ChannelHeading(r.channels[std::size_t(channel)].label)),
                  {Tr::tr("日期"), Tr::tr("记录数"), Tr::tr("最小值"), Tr::tr("最小值时间"), Tr::tr("最大值"),
                   Tr::tr("最大值时间"), Tr::tr("平均值")},
                  {},
                  {false, true, true, true, true, true, true},
                  {1.4, 1, 1, 1, 1, 1, 1},
                  NoRecordsText()};
    for (const DayRow &d : r.days) {
        const ValueStats &s = d.channel[std::size_t(channel)];
        // A day without values of this channel keeps its row, with 0 and dashes, because its
        // extremes and their times do not exist.
        if (s.count == 0) {
            t.rows.append({d.day.toString(Qt::ISODate), Count(0), None, None, None, None, None});
            continue;
        }
        t.rows.append({d.day.toString(Qt::ISODate), Count(d.records), HundredthsText(s.min), TimeOfDayText(s.minAt),
                       HundredthsText(s.max), TimeOfDayText(s.maxAt), HundredthsText(s.meanHundredths())});
    }
    return t;
}

ReportTable ExcursionsTable(const RecorderReport &r)
{
    // An empty table can mean two things: no record went beyond a limit, or neither channel has a
    // limit to go beyond. This chooses the sentence shown in its place.
    const bool anyLimit = r.channels[0].limits.isSet() || r.channels[1].limits.isSet();
    ReportTable t{QStringLiteral("excursions"),
                  Tr::tr("超出报警限值"),
                  {Tr::tr("通道"), Tr::tr("超限"), Tr::tr("开始"), Tr::tr("结束"), Tr::tr("持续"), Tr::tr("极值"),
                   Tr::tr("记录数")},
                  {},
                  {false, false, false, false, true, true, true},
                  {84, 94, 93, 93, 55, 48, 48},
                  anyLimit ? Tr::tr("没有超出报警限值的记录") : Tr::tr("未设置报警限值（limits.set）")};
    for (const Excursion &e : r.excursions)
        t.rows.append({ChannelHeading(r.channels[std::size_t(e.channel)].label), SideText(e.side), TimeText(e.start),
                       TimeText(e.end), DurationText(e.seconds()), HundredthsText(e.extreme), Count(e.records)});
    return t;
}

ReportTable GapsTable(const RecorderReport &r)
{
    // Gaps can be judged only against a known interval, so with an interval of 0 the empty table
    // says that instead of claiming there are none.
    ReportTable t{QStringLiteral("gaps"),
                  Tr::tr("数据缺口"),
                  {Tr::tr("缺口前的记录"), Tr::tr("缺口后的记录"), Tr::tr("持续"), Tr::tr("缺少的记录")},
                  {},
                  {false, false, true, true},
                  {1.5, 1.5, 1, 1},
                  r.interval > 0 ? Tr::tr("没有数据缺口") : Tr::tr("记录间隔未知，无法判断缺口")};
    for (const DataGap &g : r.gaps)
        t.rows.append({TimeText(g.start), TimeText(g.end), DurationText(g.end - g.start), Count(g.missing)});
    return t;
}

ReportTable DownloadsTable(const RecorderReport &r)
{
    ReportTable t{QStringLiteral("downloads"),
                  Tr::tr("带来这些记录的下载"),
                  {Tr::tr("下载时间"), Tr::tr("操作员"), Tr::tr("记录数"), Tr::tr("时钟偏差"), Tr::tr("记录间隔")},
                  {},
                  {false, false, true, true, true},
                  {1.5, 1.2, 0.8, 1, 1},
                  NoRecordsText()};
    // Drift and interval may be missing from a download; each then shows a dash while the rest of
    // the row stays.
    for (const archive::ReportDownload &d : r.downloads)
        t.rows.append({DownloadTimeText(d.startedAt), d.user, Count(d.records), DriftText(d.clockDriftSeconds),
                       d.intervalSeconds ? Tr::tr("%1 秒").arg(*d.intervalSeconds) : None});
    return t;
}

} // namespace

PresentedReport PresentReport(const RecorderReport &r)
{
    PresentedReport p;
    p.title = Tr::tr("%1：%2").arg(ReportTitle(), r.recorder.name);
    // The first and last times are missing when the report has none to give. Records without a
    // valid time have their own line at the end.
    p.header = {
        {Tr::tr("记录仪"), r.recorder.name},
        {Tr::tr("端口"), r.recorder.port},
        {Tr::tr("设备地址"), QString::number(r.recorder.station)},
        {Tr::tr("记录间隔"), IntervalText(r.interval, r.intervalSource)},
        {Tr::tr("时段"), PeriodText(r.period)},
        {Tr::tr("记录数"), Count(r.records)},
        {Tr::tr("第一条"), r.first ? TimeText(*r.first) : None},
        {Tr::tr("最后一条"), r.last ? TimeText(*r.last) : None},
        {Tr::tr("时间无效的记录"), Count(r.undated)},
    };
    // This is the order in which the PDF lays the tables out. The daily table comes twice, once
    // for each channel.
    p.tables = {ChannelsTable(r),   DaysTable(r, 0), DaysTable(r, 1),
                ExcursionsTable(r), GapsTable(r),    DownloadsTable(r)};
    return p;
}

} // namespace qd::reports
