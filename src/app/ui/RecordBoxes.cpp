/*
 * Moves the record counters and record text between the window's widgets and plain values.
 * RecordBoxes holds widget pointers taken from the context and keeps no copy of their contents, so
 * each read returns what stands in the box at that moment, and the const methods still change the
 * widgets. Text that must be a number goes through ReadNumber or ReadWholeNumber.
 */
#include "RecordBoxes.h"

#include "WindowContext.h"
#include "modbus/HexText.h"
#include "modbus/WaitClock.h"
#include "records/RecordMemory.h"
#include "text/TextNumber.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <algorithm>
#include <climits>

namespace {
// The texts of this file for the translations (context "qd::ui::RecordBoxes").
struct Tr {
    Q_DECLARE_TR_FUNCTIONS(qd::ui::RecordBoxes)
};
} // namespace

namespace qd::ui {

namespace {
// Strips the space character only, where QString::trimmed() would take line breaks and tabs too.
// Text of nothing but spaces comes back empty, as from then meets to.
QString TrimSpaces(const QString &text)
{
    qsizetype from = 0, to = text.size();
    while (from < to && text[from] == u' ')
        ++from;
    while (to > from && text[to - 1] == u' ')
        --to;
    return text.mid(from, to - from);
}

// Inserts through a cursor of its own, so the insertion point does not depend on where the
// operator's cursor stands. Unlike appendPlainText() it starts no new paragraph, which keeps
// successive blocks in one run of text.
void AppendAtEnd(QPlainTextEdit *box, const QString &text)
{
    if (text.isEmpty())
        return;
    QTextCursor cursor(box->document());
    cursor.movePosition(QTextCursor::End);
    cursor.insertText(text);
}
} // namespace

QString NotANumberText(const QString &boxCaption)
{
    return Tr::tr("“%1”中不是数字，未发送。").arg(boxCaption);
}

RecordBoxes::RecordBoxes(const WindowContext &ctx)
    : record(ctx.ui.records.txtRecord), pointer(ctx.ui.records.txtRecPoint), pages(ctx.ui.records.txtRecPages),
      recCount(ctx.ui.records.txtRecCount), searchAdd(ctx.ui.records.lblSearchAdd), countIC(ctx.ui.records.lblCountIC),
      panel(ctx.ui.records.PicCounter), receive(ctx.ui.records.txtReceive), listing(ctx.ui.records.txtHaveDone),
      timer3(ctx.ui.Timer3)
{
}

void RecordBoxes::appendRaw(const QByteArray &data) const
{
    AppendAtEnd(receive, ShowHex(data));
}

void RecordBoxes::appendRawTrimmed(const QByteArray &data) const
{
    // Only the text already present is trimmed; spaces at the ends of the new block stay until the
    // next call.
    receive->setPlainText(TrimSpaces(receive->toPlainText()) + ShowHex(data));
}

void RecordBoxes::appendListingLine(const QString &line) const
{
    AppendAtEnd(listing, line + u'\n');
}

QString RecordBoxes::listingFileText() const
{
    QString text = listing->toPlainText();
    text.replace(u'\n', QStringLiteral("\r\n"));
    return text;
}

std::optional<long long> RecordBoxes::knownPointer() const
{
    // Zero is a valid pointer; a negative number counts as none.
    const auto p = ReadWholeNumber(pointer->text());
    if (!p || *p < 0)
        return std::nullopt;
    return p;
}

records::RunNumbers RecordBoxes::numbers() const
{
    records::RunNumbers n;
    n.recordCount = ReadNumber(record->text());
    // Also true for text that is no number, which keeps such a box apart from an empty one.
    n.recordCountGiven = !record->text().trimmed().isEmpty();
    n.next = ReadNumber(recCount->text());
    return n;
}

std::optional<double> RecordBoxes::pageCount() const
{
    return ReadNumber(pages->text());
}

QString RecordBoxes::recordsKnownText() const
{
    const auto n = ReadWholeNumber(record->text());
    if (!n || *n < 0)
        return {};
    // The plural form takes an int, so a larger count is shown as INT_MAX instead of being
    // narrowed to a wrong number.
    return Tr::tr("（共 %n 条）", nullptr, int(std::min<long long>(*n, INT_MAX)));
}

void RecordBoxes::showRecordInfo(const records::RecordInfo &info, int channelCount) const
{
    if (info.noStation) {
        // The pointer request was left out: the pointer and page boxes keep their text.
        if (info.count)
            record->setText(QString::number(*info.count));
        return;
    }
    if (!info.sent)
        return;
    record->setText(info.count ? QString::number(*info.count) : QString());
    // A value missing from the reply empties its box, while the page count, derived from the
    // pointer, is rewritten only when there is one.
    pointer->setText(info.pointer ? QString::number(*info.pointer) : QString());
    if (info.pointer)
        pages->setText(QString::number(records::PagesFor(*info.pointer, records::PageBytes(channelCount))));
}

} // namespace qd::ui
