#pragma once
// The words and number forms of a report, the same in the PDF, the web pages and the
// CSV: values with two decimals from the recorder's hundredths, times of its clock,
// durations, limits, and the tables a report shows (PresentReport).
#include "ReportContent.h"

#include <QString>
#include <QStringList>
#include <QVector>

namespace qd::reports {

// "25.00", "-2.05".
QString HundredthsText(qint64 hundredths);
// The limit as set, "—" when not set.
QString LimitText(const std::optional<double> &limit);
// "2025-03-01 08:30:00"; TimeOfDayText "08:30:00".
QString TimeText(qint64 at);
QString TimeOfDayText(qint64 at);
// A download's ISO 8601 local time as "2025-03-02 08:00:00".
QString DownloadTimeText(const QString &startedAt);
// "2 h 05 min", "45 s".
QString DurationText(qint64 seconds);
QString SideText(Side side);
// The state of a value against its limits, for the site's index: "正常", "高于上限", ...
QString StateText(charts::LimitSide side);
// "300 s (kept by the archive)", "60 s (the typical step of the records)", "—".
QString IntervalText(qint64 interval, IntervalSource source);
// "+12 s", "—" when not known.
QString DriftText(const std::optional<qint64> &seconds);
// The channel's heading: "土壤水分 (%)".
QString ChannelHeading(const archive::ChannelLabel &label);

// The value of the lang attribute of the web pages in the language of the run.
QString PageLanguage();
// "记录仪报告" / "Recorder report" and the document's other fixed titles.
QString ReportTitle();
QString SiteTitle();
QString GeneratedText(const QString &when);
QString PageNumberText(int page, int pages);
QString ContinuedText(const QString &title);
QString NoRecordsText();

// One table of a report as text: the same cells on paper and on the web.
struct ReportTable {
    QString id; // "channels", "days-1", ... (an anchor on the web page)
    QString title;
    QStringList headings;
    QVector<QStringList> rows;
    QVector<bool> numeric;  // right-aligned
    QVector<double> widths; // relative widths on paper
    QString whenEmpty;      // said instead of an empty table
};

struct ReportFact {
    QString name;
    QString value;
};

struct PresentedReport {
    QString title; // "记录仪报告：Station 2 on COM1"
    QVector<ReportFact> header;
    QVector<ReportTable> tables;
};

PresentedReport PresentReport(const RecorderReport &report);

} // namespace qd::reports
