#pragma once
// The pages of a PDF report laid out top to bottom on A4: titles, lists of facts, the
// chart, tables that go on over the next pages with their heading row again, and on
// every page a footer with the report's subject, the generation time and the page
// number. Laid out twice: once to count the pages, once to draw them.
#include "reports/ReportText.h"

#include <QFont>
#include <QPdfWriter>
#include <functional>

class QPainter;

namespace qd::reports {

class PdfPages {
public:
    // painter null: only count the pages.
    PdfPages(QPdfWriter &writer, QPainter *painter, QString generated, int pageCount);

    // Starts a recorder's part on a new page (the first part on the first page).
    void startPart(const QString &subject);
    void title(const QString &text);
    void facts(const QVector<ReportFact> &facts);
    // A drawing of the given height across the page (the chart).
    void drawing(double height, const std::function<void(QPainter &, const QRectF &)> &paint);
    void table(const ReportTable &table);
    void finish();

    int pages() const { return m_page; }
    double contentWidth() const { return m_right - m_left; }

private:
    void newPage();
    void footer();
    // Leaves room for height, on a new page when it does not fit.
    void room(double height);
    double headingHeight(const ReportTable &t, const QVector<double> &widths) const;
    void headingRow(const ReportTable &t, const QVector<double> &widths, double height);
    void text(const QRectF &box, const QString &text, const QFont &font, int flags);
    QVector<double> columnWidths(const ReportTable &t) const;

    QPdfWriter &m_writer;
    QPainter *m_painter;
    QString m_generated;
    int m_pageCount;
    QString m_subject;
    int m_page = 0;
    double m_y = 0;
    double m_left, m_right, m_top, m_bottom, m_pageHeight;
    QFont m_body, m_bold, m_heading, m_title, m_small;
};

} // namespace qd::reports
