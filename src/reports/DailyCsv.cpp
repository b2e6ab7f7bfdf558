/*
 * Turns a report into CSV bytes: the byte order mark and a heading line, then the days in report
 * order with a line for each channel. Every line passes through one helper that quotes, joins and
 * encodes it, so callers hand over raw text.
 */
#include "DailyCsv.h"

#include "ReportText.h"
#include "archive/HistoryExport.h"
#include "text/CsvField.h"

#include <QCoreApplication>

namespace {
// The texts of this file for the translations (context "qd::reports::DailyCsv").
struct Tr {
    Q_DECLARE_TR_FUNCTIONS(qd::reports::DailyCsv)
};
} // namespace

namespace qd::reports {

namespace {

void Line(QByteArray &out, const QStringList &fields)
{
    // Fields are quoted before the join, so a comma inside a name cannot be taken for a separator.
    QStringList quoted;
    for (const QString &f : fields)
        quoted << CsvField(f);
    out += quoted.join(u',').toUtf8() + "\r\n";
}

} // namespace

QByteArray DailyCsv(const RecorderReport &report)
{
    QByteArray out("\xEF\xBB\xBF");
    Line(out, {Tr::tr("日期"), Tr::tr("通道"), Tr::tr("名称"), Tr::tr("记录数"), Tr::tr("最小值"), Tr::tr("最小值时间"),
               Tr::tr("最大值"), Tr::tr("最大值时间"), Tr::tr("平均值")});
    for (const DayRow &d : report.days)
        for (int c = 0; c < kReportChannels; ++c) {
            const ValueStats &s = d.channel[std::size_t(c)];
            const QString name = ChannelHeading(report.channels[std::size_t(c)].label);
            const QString day = d.day.toString(Qt::ISODate);
            // A channel without values that day still gets its line: count 0 and five empty fields
            // keep the nine columns of the heading, and the unset statistics are not printed as
            // readings.
            if (s.count == 0) {
                Line(out, {day, QString::number(c + 1), name, QStringLiteral("0"), {}, {}, {}, {}, {}});
                continue;
            }
            Line(out,
                 {day, QString::number(c + 1), name, QString::number(s.count), HundredthsText(s.min), TimeText(s.minAt),
                  HundredthsText(s.max), TimeText(s.maxAt), HundredthsText(s.meanHundredths())});
        }
    return out;
}

} // namespace qd::reports
