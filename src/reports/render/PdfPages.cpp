/*
 * Lays a report out from top to bottom with one cursor, m_y. Each block first asks for room, which
 * may start a new page, then draws at the cursor and moves it down. Without a painter the same
 * arithmetic runs and nothing is drawn, so a counting pass breaks pages where the drawing pass
 * will, as long as both make the same calls. A part begins with startPart, and finish comes last
 * because a page gets its footer only when it is left.
 */
#include "PdfPages.h"

#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>

namespace qd::reports {

namespace {

constexpr double Margin = 42;       // points, about 15 mm
constexpr double FooterRoom = 34;   // below the content
constexpr double CellPadding = 3.5; // left and right of a cell's text
const QColor HeadingFill(0xee, 0xf1, 0xf7);
const QColor RuleColour(0xc8, 0xc8, 0xd0);
const QColor TitleColour(0x1f, 0x3f, 0x7f);

// The family stays the application's default; size and style are all that differ between the
// fonts.
QFont Sized(double points, bool bold = false, bool italic = false)
{
    QFont f;
    f.setPointSizeF(points);
    f.setBold(bold);
    f.setItalic(italic);
    return f;
}

} // namespace

// The page size is read once here, so the writer's paper, margins and resolution must be set
// before. With A4 at 72 dpi the page is 595 by 842 units: the content runs from 42 to 553 across
// and from 42 to 798 down, and the footer's line lies at 808.
PdfPages::PdfPages(QPdfWriter &writer, QPainter *painter, QString generated, int pageCount)
    : m_writer(writer), m_painter(painter), m_generated(std::move(generated)), m_pageCount(pageCount), m_left(Margin),
      m_right(writer.width() - Margin), m_top(Margin), m_bottom(writer.height() - FooterRoom - 10),
      m_pageHeight(writer.height()), m_body(Sized(8)), m_bold(Sized(8, true)), m_heading(Sized(11, true)),
      m_title(Sized(15, true)), m_small(Sized(7))
{
}

void PdfPages::text(const QRectF &box, const QString &text, const QFont &font, int flags)
{
    if (!m_painter)
        return;
    m_painter->setFont(font);
    m_painter->drawText(box, flags, text);
}

void PdfPages::footer()
{
    if (!m_painter || m_page == 0)
        return;
    const double y = m_pageHeight - FooterRoom;
    m_painter->setPen(QPen(RuleColour, 0.6));
    m_painter->drawLine(QPointF(m_left, y), QPointF(m_right, y));
    m_painter->setPen(Qt::black);
    // Fonts are measured for the writer, not the screen: the screen's resolution would give other
    // sizes. The painter cannot serve for this, as it is null while counting.
    const QRectF line(m_left, y + 4, m_right - m_left, QFontMetricsF(m_small, &m_writer).height() + 2);
    const QFontMetricsF fm(m_small, &m_writer);
    const QString right = m_generated + QStringLiteral("    ") + PageNumberText(m_page, m_pageCount);
    // The time and page number are kept whole; a long subject is shortened to what they leave,
    // less a gap of 12.
    const double room = line.width() - fm.horizontalAdvance(right) - 12;
    text(line, fm.elidedText(m_subject, Qt::ElideRight, room), m_small, Qt::AlignLeft | Qt::AlignVCenter);
    text(line, right, m_small, Qt::AlignRight | Qt::AlignVCenter);
}

void PdfPages::newPage()
{
    // The page being left gets its footer now, while m_page and m_subject still belong to it. The
    // first page exists once the painter has begun, so going from 0 to 1 asks the writer for no
    // page. While counting, the writer is left alone.
    if (m_page > 0) {
        footer();
        if (m_painter)
            m_writer.newPage();
    }
    ++m_page;
    m_y = m_top;
}

void PdfPages::room(double height)
{
    // A block of 120 at m_y 700 would end at 820, beyond 798, and moves to a new page. A block
    // taller than a whole page is placed at the top anyway; without the check against m_top it
    // would leave an empty page before it.
    if (m_page == 0 || (m_y + height > m_bottom && m_y > m_top))
        newPage();
}

void PdfPages::startPart(const QString &subject)
{
    // A page with nothing on it yet is used as it is, so no blank page comes between two parts.
    if (m_page == 0 || m_y > m_top) {
        newPage();
    }
    // Set after newPage, whose footer for the previous page still needs the old subject.
    m_subject = subject;
}

void PdfPages::finish()
{
    footer();
}

void PdfPages::title(const QString &t)
{
    const QFontMetricsF fm(m_title, &m_writer);
    // The height of 1e4 is just more than any title needs, so the wrapped text is measured in
    // full. Only the box's size is used below: room may change m_y.
    const QRectF box(m_left, m_y, m_right - m_left,
                     fm.boundingRect(QRectF(0, 0, m_right - m_left, 1e4), Qt::TextWordWrap, t).height());
    room(box.height() + 8);
    if (m_painter)
        m_painter->setPen(TitleColour);
    text(QRectF(m_left, m_y, box.width(), box.height()), t, m_title, Qt::TextWordWrap | Qt::AlignLeft);
    if (m_painter)
        m_painter->setPen(Qt::black);
    m_y += box.height() + 8;
}

void PdfPages::facts(const QVector<ReportFact> &facts)
{
    const QFontMetricsF bold(m_bold, &m_writer), body(m_body, &m_writer);
    double nameWidth = 0;
    // The widest name sets the column, so all values start at the same place.
    for (const ReportFact &f : facts)
        nameWidth = std::max(nameWidth, bold.horizontalAdvance(f.name));
    nameWidth += 14;
    const double rowHeight = body.height() * 1.35;
    const double valueWidth = m_right - m_left - nameWidth;
    for (const ReportFact &f : facts) {
        // Room is asked for row by row, so a long list may go on over the next page.
        room(rowHeight);
        text(QRectF(m_left, m_y, nameWidth, rowHeight), f.name, m_bold, Qt::AlignLeft | Qt::AlignVCenter);
        text(QRectF(m_left + nameWidth, m_y, valueWidth, rowHeight),
             body.elidedText(f.value, Qt::ElideRight, valueWidth), m_body, Qt::AlignLeft | Qt::AlignVCenter);
        m_y += rowHeight;
    }
    m_y += 8;
}

void PdfPages::drawing(double height, const std::function<void(QPainter &, const QRectF &)> &paint)
{
    // The height is taken up even when nothing is painted, or the pages counted would differ from
    // those drawn.
    room(height);
    if (m_painter)
        paint(*m_painter, QRectF(m_left, m_y, m_right - m_left, height));
    m_y += height + 8;
}

QVector<double> PdfPages::columnWidths(const ReportTable &t) const
{
    QVector<double> widths;
    double total = 0;
    // The widths are proportions, and a missing one counts as 1. For the daily table they add up
    // to 7.4: of 511 units the first column (1.4) gets about 96.7 and each other about 69.1.
    for (int c = 0; c < t.headings.size(); ++c)
        total += t.widths.value(c, 1.0);
    for (int c = 0; c < t.headings.size(); ++c)
        widths << (m_right - m_left) * t.widths.value(c, 1.0) / total;
    return widths;
}

double PdfPages::headingHeight(const ReportTable &t, const QVector<double> &widths) const
{
    const QFontMetricsF fm(m_bold, &m_writer);
    double h = fm.height();
    // Headings wrap within their column, less the padding, and the one with the most lines sets
    // the height of the whole row.
    for (int c = 0; c < t.headings.size(); ++c)
        h = std::max(
            h,
            fm.boundingRect(QRectF(0, 0, widths[c] - 2 * CellPadding, 1e4), Qt::TextWordWrap, t.headings[c]).height());
    return h + 6;
}

void PdfPages::headingRow(const ReportTable &t, const QVector<double> &widths, double height)
{
    double x = m_left;
    if (m_painter) {
        // The fill goes first, or it would cover the texts.
        m_painter->fillRect(QRectF(m_left, m_y, m_right - m_left, height), HeadingFill);
        m_painter->setPen(QPen(RuleColour, 0.6));
        m_painter->drawLine(QPointF(m_left, m_y + height), QPointF(m_right, m_y + height));
        m_painter->setPen(Qt::black);
    }
    for (int c = 0; c < t.headings.size(); ++c) {
        const int align = t.numeric.value(c) ? Qt::AlignRight : Qt::AlignLeft;
        text(QRectF(x + CellPadding, m_y, widths[c] - 2 * CellPadding, height), t.headings[c], m_bold,
             align | Qt::AlignVCenter | Qt::TextWordWrap);
        x += widths[c];
    }
    m_y += height;
}

void PdfPages::table(const ReportTable &t)
{
    const QFontMetricsF heading(m_heading, &m_writer), body(m_body, &m_writer);
    const double titleHeight = heading.height() * 1.5;
    const double rowHeight = body.height() * 1.45;
    auto sectionTitle = [&](const QString &title) {
        if (m_painter)
            m_painter->setPen(TitleColour);
        text(QRectF(m_left, m_y, m_right - m_left, titleHeight),
             heading.elidedText(title, Qt::ElideRight, m_right - m_left), m_heading, Qt::AlignLeft | Qt::AlignVCenter);
        if (m_painter)
            m_painter->setPen(Qt::black);
        m_y += titleHeight;
    };
    // An empty table shows its title and the sentence in whenEmpty, without a heading row. Both
    // lines ask for room together, so the title is not left alone at the foot of a page.
    if (t.rows.isEmpty()) {
        room(titleHeight + rowHeight);
        sectionTitle(t.title);
        const QFont italic = Sized(m_body.pointSizeF(), false, true);
        text(QRectF(m_left, m_y, m_right - m_left, rowHeight), t.whenEmpty, italic, Qt::AlignLeft | Qt::AlignVCenter);
        m_y += rowHeight + 10;
        return;
    }
    const QVector<double> widths = columnWidths(t);
    const double headHeight = headingHeight(t, widths);
    // The title, the heading row and a first row stay together.
    room(titleHeight + headHeight + rowHeight);
    sectionTitle(t.title);
    headingRow(t, widths, headHeight);
    for (const QStringList &row : t.rows) {
        // Not room(): a break inside a table must repeat the title, marked as continued, and the
        // heading row. Widths and heading height hold for every page, so they are worked out once.
        // The check comes before the row is drawn, so no row is split.
        if (m_y + rowHeight > m_bottom) {
            newPage();
            sectionTitle(ContinuedText(t.title));
            headingRow(t, widths, headHeight);
        }
        double x = m_left;
        // Stops at the shorter of the two: a row with fewer or more cells than headings does not
        // read past either list.
        for (int c = 0; c < row.size() && c < widths.size(); ++c) {
            const double w = widths[c] - 2 * CellPadding;
            const int align = t.numeric.value(c) ? Qt::AlignRight : Qt::AlignLeft;
            text(QRectF(x + CellPadding, m_y, w, rowHeight), body.elidedText(row[c], Qt::ElideRight, w), m_body,
                 align | Qt::AlignVCenter);
            x += widths[c];
        }
        if (m_painter) {
            m_painter->setPen(QPen(RuleColour, 0.4));
            m_painter->drawLine(QPointF(m_left, m_y + rowHeight), QPointF(m_right, m_y + rowHeight));
            // Texts are drawn with the current pen, so the line's grey must not stay for the next
            // row.
            m_painter->setPen(Qt::black);
        }
        m_y += rowHeight;
    }
    m_y += 10;
}

} // namespace qd::reports
