#pragma once
// The manual page qd4715-cli(1) in roff, made from the command table: every command
// with its forms and options, the global options, EXIT STATUS (with each status's word
// in download.log), ENVIRONMENT and FILES.
#include <QString>

namespace qd::cli {

// date: the page's date, YYYY-MM-DD (the changelog's newest entry, so a build is reproducible).
QString ManPageText(const QString &version, const QString &date);

} // namespace qd::cli
