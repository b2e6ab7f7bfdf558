/*
 * Writes the report site from the root folder down. WriteSite makes one Site object, whose write()
 * puts the style sheet first, then the folder of each recorder, and the root index last. The files
 * go through put(), which counts them and collects the error text in the shared m_result. The
 * first failure ends the run: files already written stay, and the result comes back with ok still
 * false.
 */
#include "SiteWriter.h"

#include "ChartedReport.h"
#include "chartview/ChartPicture.h"
#include "reports/DailyCsv.h"
#include "reports/FileUpdate.h"
#include "reports/ReportHtml.h"

#include <QCoreApplication>
#include <QDir>

namespace {
// The texts of this file for the translations (context "qd::reports::SiteWriter").
struct Tr {
    Q_DECLARE_TR_FUNCTIONS(qd::reports::SiteWriter)
};
} // namespace

namespace qd::reports {

namespace {

const QString StyleSheetName = QStringLiteral("style.css");
// The root and each recorder's folder have a page of this name, so "../index.html" leads from a
// recorder's list to the root.
const QString IndexName = QStringLiteral("index.html");

// Holds references to the caller's archive and request, so it must not outlive them. The counters
// in m_result add up, so use one object for one run.
class Site {
public:
    Site(const archive::Archive &archive, const SiteRequest &request) : m_archive(archive), m_request(request) {}

    SiteResult write()
    {
        const QDir root(m_request.folder);
        if (!put(root.filePath(StyleSheetName), SiteStyleSheet()))
            return m_result;
        QVector<IndexRow> rows;
        for (const ReportRecorder &recorder : m_request.recorders) {
            const auto overview = OverviewOf(m_archive, recorder, m_request.limits, &m_result.error);
            if (!overview)
                return m_result;
            // latestReport starts empty and stays so for a recorder without report pages.
            IndexRow row{*overview, recorder.fileKey() + u'/' + IndexName, {}};
            if (!writeRecorder(recorder, &row.latestReport))
                return m_result;
            rows.append(row);
        }
        // Written last, when the pages it links to are in place; after an earlier failure an
        // existing index.html keeps its old content.
        m_result.index = root.filePath(IndexName);
        if (!put(m_result.index, SiteIndexHtml(rows, m_request.labels, StyleSheetName)))
            return m_result;
        m_result.ok = true;
        return m_result;
    }

private:
    bool put(const QString &path, const QByteArray &content)
    {
        switch (UpdateFile(path, content, &m_result.error)) {
        case FileUpdate::Unchanged:
            ++m_result.unchanged;
            return true;
        case FileUpdate::Written:
            ++m_result.written;
            return true;
        case FileUpdate::Failed:
            break;
        }
        return false;
    }

    // The recorder's period pages and its list of them; *latest: its newest page.
    bool writeRecorder(const ReportRecorder &recorder, PageLink *latest)
    {
        const QDir folder(QDir(m_request.folder).filePath(recorder.fileKey()));
        // Stays empty when either end of the recorder's data is unknown; the recorder then still
        // gets its list page, with no rows.
        QVector<ReportPeriod> periods;
        if (recorder.firstAt && recorder.lastAt)
            periods = CalendarPeriods(m_request.kind, *recorder.firstAt, *recorder.lastAt);
        QVector<PeriodRow> rows;
        const PageLink up{QStringLiteral("../") + IndexName, Tr::tr("所有记录仪")};
        for (qsizetype i = 0; i < periods.size(); ++i) {
            const QString key = PeriodKey(periods[i]);
            ReportRequest request{recorder, periods[i], m_request.labels, m_request.limits};
            const auto charted = BuildChartedReport(m_archive, request, &m_result.error);
            if (!charted)
                return false;
            // The links are relative to the recorder's folder, where the page lies. The chart and
            // CSV names serve twice: as links in the page and as file names below.
            ReportPageParts parts{QStringLiteral("../") + StyleSheetName,
                                  {up, {IndexName, recorder.name}},
                                  key + QStringLiteral(".svg"),
                                  m_request.chartSize,
                                  key + QStringLiteral(".csv")};
            // The first period has no page before it and the last none after it; the middle one of
            // three gets both links. They are built from PeriodKey alone, as the next page is not
            // written yet.
            if (i > 0)
                parts.nav.append({PeriodKey(periods[i - 1]) + QStringLiteral(".html"),
                                  Tr::tr("« %1").arg(PeriodKey(periods[i - 1]))});
            if (i + 1 < periods.size())
                parts.nav.append({PeriodKey(periods[i + 1]) + QStringLiteral(".html"),
                                  Tr::tr("%1 »").arg(PeriodKey(periods[i + 1]))});
            const auto chart = ReportChart(*charted);
            const QByteArray svg = chartview::ChartSvg(*chart, m_request.chartSize);
            // The page comes after the chart and the CSV it refers to; || stops at the first file
            // that fails.
            if (!put(folder.filePath(parts.chart), svg) ||
                !put(folder.filePath(parts.csv), DailyCsv(charted->report)) ||
                !put(folder.filePath(key + QStringLiteral(".html")),
                     ReportPageHtml(PresentReport(charted->report), parts)))
                return false;
            ++m_result.reports;
            rows.append({{key + QStringLiteral(".html"), key},
                         PeriodText(periods[i]),
                         charted->report.records,
                         qint64(charted->report.excursions.size()),
                         qint64(charted->report.gaps.size()),
                         parts.csv});
        }
        // The row's link is relative to the recorder's folder, but *latest is shown on the root
        // index, so the folder name goes in front.
        if (!rows.isEmpty())
            *latest = {recorder.fileKey() + u'/' + rows.last().page.href, rows.last().page.text};
        return put(folder.filePath(IndexName),
                   RecorderIndexHtml(recorder, rows, QStringLiteral("../") + StyleSheetName, up));
    }

    const archive::Archive &m_archive;
    const SiteRequest &m_request;
    SiteResult m_result;
};

} // namespace

SiteResult WriteSite(const archive::Archive &archive, const SiteRequest &request)
{
    return Site(archive, request).write();
}

} // namespace qd::reports
