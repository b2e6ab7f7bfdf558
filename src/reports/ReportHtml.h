#pragma once
// The web pages of the reports' site: plain HTML and one local style sheet, no script,
// every text escaped. A recorder's period page holds the same tables as the PDF, its
// chart as an SVG file beside it and a link to the CSV of its daily statistics.
#include "ReportRecorders.h"
#include "ReportText.h"

#include <QByteArray>
#include <QSize>
#include <QString>
#include <QVector>

namespace qd::reports {

struct PageLink {
    QString href; // relative to the page
    QString text;
};

struct ReportPageParts {
    QString styleSheet;    // href of style.css
    QVector<PageLink> nav; // up to the index, the recorder, the periods before and after
    QString chart;         // href of the SVG, empty for none
    QSize chartSize;
    QString csv; // href of the daily statistics
};

QByteArray ReportPageHtml(const PresentedReport &report, const ReportPageParts &parts);

struct IndexRow {
    RecorderOverview overview;
    QString recorderPage;  // href of the recorder's list of periods
    PageLink latestReport; // its newest period's page; empty href when it has none
};

QByteArray SiteIndexHtml(const QVector<IndexRow> &rows, const std::array<archive::ChannelLabel, 2> &labels,
                         const QString &styleSheet);

struct PeriodRow {
    PageLink page; // the period's page, its key as the text
    QString period;
    qint64 records = 0;
    qint64 excursions = 0;
    qint64 gaps = 0;
    QString csv;
};

QByteArray RecorderIndexHtml(const ReportRecorder &recorder, const QVector<PeriodRow> &periods,
                             const QString &styleSheet, const PageLink &up);

QByteArray SiteStyleSheet();

} // namespace qd::reports
