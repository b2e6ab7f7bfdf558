#pragma once
// The raw record text as files hold it: the hex bytes of the record memory, each byte
// preceded by one space, as the window's data-source box holds it.
#include "CommandLine.h"
#include "Output.h"

#include <QString>
#include <optional>
#include <variant>

namespace qd::cli {

// Reads a raw text file. A line end at the very end of the file (an editor's) is not
// part of the text. nullopt and *error when the file cannot be read.
std::optional<QString> ReadRawFile(const QString &path, QString *error);

// Writes a text file anew (temporary file, then rename). False and *error on failure.
bool WriteTextFile(const QString &path, const QString &text, QString *error);

// The record count limit of --records: a whole number 0 or more (0: no limit).
std::optional<long long> ReadRecordLimit(const QString &text);

// The message of an empty data source, as the window words it.
QString EmptySourceMessage();

// The RAWFILE and --records of decode, export and chart.
struct RawInput {
    QString raw;
    long long limit = 0; // 0: every record
};

// The command's RAWFILE read, with its --records; an exit status (after a message) when
// they are unusable or the text is empty.
std::variant<RawInput, int> ReadRawInput(const CommandLine &line, const Output &out);

} // namespace qd::cli
