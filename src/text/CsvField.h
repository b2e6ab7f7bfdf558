#pragma once
// One field of a CSV line in the RFC 4180 form, for every CSV file the program writes
// (the history export, the traffic monitor's log): a field holding a comma, a double
// quote, CR or LF is quoted, its quotes doubled; any other field stays as it is.
#include <QString>

namespace qd {

QString CsvField(const QString &text);

} // namespace qd
