/*
 * Writes the report site's pages as HTML strings and returns them as UTF-8. The page builders
 * share Head() and Tail() as a frame, and E() escapes the texts on their way in. Link(), Cell(),
 * Nav() and Table() return finished HTML, which must not be escaped again. Data reaches the
 * builders as plain text, with the hrefs already worked out by the caller.
 */
#include "ReportHtml.h"

#include "archive/MemoryImage.h"

#include <QCoreApplication>

namespace {
// The texts of this file for the translations (context "qd::reports::ReportHtml").
struct Tr {
    // Provides a static tr() without a QObject class, so the free functions below can translate.
    Q_DECLARE_TR_FUNCTIONS(qd::reports::ReportHtml)
};
} // namespace

namespace qd::reports {

namespace {

// Escapes the angle brackets, the ampersand and the double quote. That suits element text and
// attributes in double quotes; an attribute in single quotes would not be covered.
QString E(const QString &text)
{
    return text.toHtmlEscaped();
}

QString Head(const QString &title, const QString &styleSheet)
{
    // The texts go in with a single arg() call, which does not look for markers in what it
    // inserts. With chained calls a title holding "%3" would swallow the style sheet's href.
    return QStringLiteral("<!DOCTYPE html>\n<html lang=\"%1\">\n<head>\n<meta charset=\"utf-8\">\n"
                          "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n"
                          "<title>%2</title>\n<link rel=\"stylesheet\" href=\"%3\">\n</head>\n<body>\n")
        .arg(E(PageLanguage()), E(title), E(styleSheet));
}

QString Tail()
{
    return QStringLiteral("</body>\n</html>\n");
}

// Takes plain text and escapes both parts itself, so callers place the result in the page as it
// is.
QString Link(const PageLink &link)
{
    return QStringLiteral("<a href=\"%1\">%2</a>").arg(E(link.href), E(link.text));
}

// A cell of already escaped html.
QString Cell(const QString &html, const char *cls = nullptr)
{
    // Joined with + and not with arg(), so a "%1" within the cell stays as it is. The class goes
    // in unescaped and must be a fixed name from the code.
    if (!cls)
        return QStringLiteral("<td>") + html + QStringLiteral("</td>");
    return QStringLiteral("<td class=\"") + QLatin1String(cls) + QStringLiteral("\">") + html + QStringLiteral("</td>");
}

QString Nav(const QVector<PageLink> &links)
{
    QStringList items;
    for (const PageLink &l : links)
        items << Link(l);
    return QStringLiteral("<nav>%1</nav>\n").arg(items.join(QStringLiteral(" · ")));
}

// A section with a heading and either the table or, without rows, the sentence that explains why
// it is empty. The table's id becomes the section's, so it can serve as a link target within the
// page.
QString Table(const ReportTable &t)
{
    QString html = QStringLiteral("<section id=\"%1\">\n<h2>%2</h2>\n").arg(E(t.id), E(t.title));
    if (t.rows.isEmpty())
        return html + QStringLiteral("<p class=\"empty\">%1</p>\n</section>\n").arg(E(t.whenEmpty));
    html += QStringLiteral("<table>\n<thead><tr>");
    // value() gives false for a column that has no entry in numeric, so a short list leaves the
    // remaining columns aligned as text.
    for (int c = 0; c < t.headings.size(); ++c)
        html += QStringLiteral("<th scope=\"col\"%1>%2</th>")
                    .arg(t.numeric.value(c) ? QStringLiteral(" class=\"n\"") : QString(), E(t.headings[c]));
    html += QStringLiteral("</tr></thead>\n<tbody>\n");
    for (const QStringList &row : t.rows) {
        html += QStringLiteral("<tr>");
        // Runs over the row's own cells, not the headings: a shorter row gives fewer cells, and
        // the builder does not pad it.
        for (int c = 0; c < row.size(); ++c)
            html += QStringLiteral("<td%1>%2</td>")
                        .arg(t.numeric.value(c) ? QStringLiteral(" class=\"n\"") : QString(), E(row[c]));
        html += QStringLiteral("</tr>\n");
    }
    return html + QStringLiteral("</tbody>\n</table>\n</section>\n");
}

} // namespace

// Puts the page together in reading order: navigation, title, the table of facts, the chart, the
// CSV link and then the report's tables. The chart and the CSV are left out when their href is
// empty.
QByteArray ReportPageHtml(const PresentedReport &report, const ReportPageParts &parts)
{
    QString html = Head(report.title, parts.styleSheet) + Nav(parts.nav);
    html += QStringLiteral("<h1>%1</h1>\n<table class=\"facts\">\n").arg(E(report.title));
    for (const ReportFact &f : report.header)
        html += QStringLiteral("<tr><th scope=\"row\">%1</th><td>%2</td></tr>\n").arg(E(f.name), E(f.value));
    html += QStringLiteral("</table>\n");
    // The size in the tag gives the browser the picture's proportions before it is loaded; the
    // style sheet still lets it shrink on a narrow screen.
    if (!parts.chart.isEmpty())
        html += QStringLiteral("<figure><img src=\"%1\" width=\"%2\" height=\"%3\" alt=\"%4\"></figure>\n")
                    .arg(E(parts.chart), QString::number(parts.chartSize.width()),
                         QString::number(parts.chartSize.height()), E(Tr::tr("这段时间的记录图表")));
    if (!parts.csv.isEmpty())
        html += QStringLiteral("<p class=\"files\">%1</p>\n").arg(Link({parts.csv, Tr::tr("每日统计（CSV 文件）")}));
    for (const ReportTable &t : report.tables)
        html += Table(t);
    return (html + Tail()).toUtf8();
}

// The start page: one row for each recorder with its latest values, alarm state, last download and
// newest report. An archive without recorders gets a sentence instead of an empty table.
QByteArray SiteIndexHtml(const QVector<IndexRow> &rows, const std::array<archive::ChannelLabel, 2> &labels,
                         const QString &styleSheet)
{
    QString html = Head(SiteTitle(), styleSheet) + QStringLiteral("<h1>%1</h1>\n").arg(E(SiteTitle()));
    if (rows.isEmpty())
        return (html + QStringLiteral("<p class=\"empty\">%1</p>\n").arg(E(Tr::tr("存档中还没有记录仪。"))) + Tail())
            .toUtf8();
    // The nine headings match the nine cells written for a row below; a column added or moved here
    // must change there too. One arg() call fills them, so a "%" in a channel's label is not taken
    // for a marker.
    html += QStringLiteral("<table id=\"recorders\">\n<thead><tr><th scope=\"col\">%1</th><th scope=\"col\">%2</th>"
                           "<th scope=\"col\" class=\"n\">%3</th><th scope=\"col\">%4</th>"
                           "<th scope=\"col\" class=\"n\">%5</th><th scope=\"col\" class=\"n\">%6</th>"
                           "<th scope=\"col\">%7</th><th scope=\"col\">%8</th><th scope=\"col\">%9</th></tr></thead>\n"
                           "<tbody>\n")
                .arg(E(Tr::tr("记录仪")), E(Tr::tr("端口")), E(Tr::tr("设备地址")), E(Tr::tr("最新记录")),
                     E(ChannelHeading(labels[0])), E(ChannelHeading(labels[1])), E(Tr::tr("报警状态")),
                     E(Tr::tr("最后下载")), E(Tr::tr("报告")));
    for (const IndexRow &row : rows) {
        const RecorderOverview &o = row.overview;
        // The zeros only fill the array when there is no latest record; the values then show a
        // dash and the zeros are not converted.
        const std::array<quint16, 2> raw{o.latest ? o.latest->raw1 : quint16(0),
                                         o.latest ? o.latest->raw2 : quint16(0)};
        // values gets one entry for each channel, as the cells below read both by index. states
        // gets one only for a channel outside its limits, so it can stay empty.
        QStringList values, states;
        for (int c = 0; c < 2; ++c) {
            values << (o.latest ? HundredthsText(archive::RecordHundredths(raw[std::size_t(c)])) : QStringLiteral("—"));
            if (o.state[std::size_t(c)] != charts::LimitSide::Inside)
                states << QStringLiteral("%1 %2").arg(labels[std::size_t(c)].title, StateText(o.state[std::size_t(c)]));
        }
        // Without a record there is nothing to judge, hence the dash. With one, an empty list
        // means that both channels are inside; otherwise the channels outside are named and
        // joined.
        const QString state = !o.latest          ? QStringLiteral("—")
                              : states.isEmpty() ? StateText(charts::LimitSide::Inside)
                                                 : states.join(Tr::tr("；"));
        // Still plain text: the user's name is escaped with the whole cell further down.
        const QString download =
            o.lastDownload ? Tr::tr("%1（%2）").arg(DownloadTimeText(o.lastDownload->startedAt), o.lastDownload->user)
                           : QStringLiteral("—");
        // Cell by cell: a name holding "%1" stays as typed.
        html += o.alarmed() ? QStringLiteral("<tr class=\"alarm\">") : QStringLiteral("<tr>");
        // Values from the data pass through E() or Link() before Cell(), which does not escape.
        // The station is a number and needs no escaping. A recorder without a newest report gets a
        // dash, as a link with an empty href would lead back to this page.
        html += Cell(Link({row.recorderPage, o.recorder.name})) + Cell(E(o.recorder.port)) +
                Cell(QString::number(o.recorder.station), "n") +
                Cell(E(o.latest ? TimeText(o.latest->recordedAt) : QStringLiteral("—"))) + Cell(E(values[0]), "n") +
                Cell(E(values[1]), "n") + Cell(E(state), "state") + Cell(E(download)) +
                Cell(row.latestReport.href.isEmpty() ? QStringLiteral("—") : Link(row.latestReport));
        html += QStringLiteral("</tr>\n");
    }
    return (html + QStringLiteral("</tbody>\n</table>\n") + Tail()).toUtf8();
}

// A recorder's own page: its port and address, then one row for each period with the counts and
// the links to the report and the CSV. The rows appear in the order the caller gives them.
QByteArray RecorderIndexHtml(const ReportRecorder &recorder, const QVector<PeriodRow> &periods,
                             const QString &styleSheet, const PageLink &up)
{
    const QString title = Tr::tr("%1 的报告").arg(recorder.name);
    QString html = Head(title, styleSheet) + Nav({up}) + QStringLiteral("<h1>%1</h1>\n").arg(E(title));
    // Port and station are filled in first and the finished sentence is escaped as a whole, which
    // also covers the translated text.
    html += QStringLiteral("<p>%1</p>\n")
                .arg(E(Tr::tr("端口 %1，设备地址 %2").arg(recorder.port, QString::number(recorder.station))));
    if (periods.isEmpty())
        return (html + QStringLiteral("<p class=\"empty\">%1</p>\n").arg(E(NoRecordsText())) + Tail()).toUtf8();
    // Six headings for the six cells of a period's row; the count columns carry the class n in
    // both places, so that headings and numbers align to the right together.
    html += QStringLiteral("<table id=\"periods\">\n<thead><tr><th scope=\"col\">%1</th><th scope=\"col\">%2</th>"
                           "<th scope=\"col\" class=\"n\">%3</th><th scope=\"col\" class=\"n\">%4</th>"
                           "<th scope=\"col\" class=\"n\">%5</th><th scope=\"col\">%6</th></tr></thead>\n<tbody>\n")
                .arg(E(Tr::tr("报告")), E(Tr::tr("时段")), E(Tr::tr("记录数")), E(Tr::tr("超出报警限值")),
                     E(Tr::tr("数据缺口")), E(Tr::tr("每日统计")));
    for (const PeriodRow &p : periods)
        html += QStringLiteral("<tr>") + Cell(Link(p.page)) + Cell(E(p.period)) +
                Cell(QString::number(p.records), "n") + Cell(QString::number(p.excursions), "n") +
                Cell(QString::number(p.gaps), "n") + Cell(Link({p.csv, QStringLiteral("CSV")})) +
                QStringLiteral("</tr>\n");
    return (html + QStringLiteral("</tbody>\n</table>\n") + Tail()).toUtf8();
}

// The selectors use the class names the builders above write, such as n, state, facts, alarm and
// empty, so a renamed class must change in both places. Cells stay on one line except the state,
// which can name two channels and may wrap.
QByteArray SiteStyleSheet()
{
    // System fonts only: the pages load nothing from outside the folder.
    return QByteArrayLiteral(
        "body { font-family: \"Noto Sans CJK SC\", \"Microsoft YaHei\", \"PingFang SC\", sans-serif;\n"
        "       margin: 1.5em; color: #1a1a1a; background: #fff; }\n"
        "h1 { font-size: 1.5em; margin: 0.4em 0; }\n"
        "h2 { font-size: 1.15em; margin: 1.4em 0 0.4em; color: #1f3f7f; }\n"
        "nav { margin-bottom: 1em; }\n"
        "a { color: #1f5fbf; }\n"
        "table { border-collapse: collapse; margin: 0.3em 0; }\n"
        "th, td { border: 1px solid #c8c8d0; padding: 0.2em 0.6em; text-align: left; }\n"
        "td { white-space: nowrap; }\n"
        "td.state { white-space: normal; }\n"
        "thead th { background: #eef1f7; }\n"
        "td.n, th.n { text-align: right; font-variant-numeric: tabular-nums; }\n"
        "table.facts th { background: #eef1f7; font-weight: normal; }\n"
        "tr.alarm td { background: #fde8e8; }\n"
        "tr.alarm td.state { color: #c00000; font-weight: bold; }\n"
        "p.empty { color: #555; font-style: italic; }\n"
        "figure { margin: 1em 0; }\n"
        "figure img { max-width: 100%; height: auto; border: 1px solid #d8d8e0; }\n");
}

} // namespace qd::reports
