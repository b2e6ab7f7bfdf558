#pragma once
// Text laid out for a terminal: paragraphs wrapped to a width, Chinese as well as
// English (a Chinese character takes two columns and a line may break between two of
// them, though not before a closing mark such as "，"), and entries of a list with
// their text in a column of its own.
#include <QString>
#include <QStringList>

namespace qd::cli {

// Columns the text takes on a terminal.
int DisplayWidth(const QString &text);

// The paragraph's lines, none wider than width where a word allows.
QStringList WrapParagraph(const QString &paragraph, int width);

// "  head      text ..." with the text's lines (paragraphs split at "\n") starting at
// column; the text begins on the next line when the head reaches the column or has
// several lines.
// The head is laid out already: its indentation and line breaks are kept.
QString ListEntry(const QString &head, const QString &text, int column, int width);

// Words (split at spaces outside brackets and quotes) wrapped to width, lines after the
// first indented by indent; the first line begins at firstColumn.
QString WrapWords(const QString &text, int indent, int width, int firstColumn = 0);

} // namespace qd::cli
