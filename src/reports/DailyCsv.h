#pragma once
// The daily statistics of a report as CSV (RFC 4180: CR LF line ends, fields quoted when
// they hold a comma, a quote or a line break; UTF-8 with a byte order mark so
// spreadsheet programs read the Chinese headings): one line per day and channel.
#include "ReportContent.h"

#include <QByteArray>

namespace qd::reports {

QByteArray DailyCsv(const RecorderReport &report);

} // namespace qd::reports
