#pragma once
// A table for the terminal: columns padded to their widest cell, Chinese characters
// counted two columns wide, two spaces between columns.
#include <QString>
#include <QStringList>
#include <QVector>

namespace qd::cli {

// The heading line, then one line per row; every line ends with a line end.
QString TextTable(const QStringList &headings, const QVector<QStringList> &rows);

} // namespace qd::cli
