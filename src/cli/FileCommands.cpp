// decode and export: the record processing of a raw text file.
#include "Commands.h"
#include "ExitCode.h"
#include "Processing.h"
#include "RawText.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <variant>

namespace {
// The texts of this file for the translations (context "qd::cli::FileCommands").
struct Tr {
    Q_DECLARE_TR_FUNCTIONS(qd::cli::FileCommands)
};
} // namespace

namespace qd::cli {

// The comparison is exact and case-sensitive: "decode" matches, "Decode" does not.
bool IsFileCommand(const QString &command)
{
    return command == QLatin1String("decode") || command == QLatin1String("export") ||
           command == QLatin1String("chart") || command == QLatin1String("archive") ||
           command == QLatin1String("report") || command == QLatin1String("site");
}

QJsonObject RecordJson(const ListedRecord &r)
{
    QJsonArray values;
    // Each value goes through its listing text and back to a number, so the JSON carries the
    // listing's precision and not the full double. A text that does not parse would come out as 0.
    for (double v : r.values)
        values.append(FormatListingValue(v).toDouble());
    return QJsonObject{{QStringLiteral("number"), r.number},
                       {QStringLiteral("timestamp"), r.timestamp},
                       {QStringLiteral("values"), values}};
}

namespace {

} // namespace

int RunDecode(const CommandLine &line, const Output &out)
{
    const auto input = ReadRawInput(line, out);
    // The variant holds either the input or an exit status; a status ends the command and is
    // passed on unchanged.
    if (const int *status = std::get_if<int>(&input))
        return *status;
    // Refers into the variant above, which must live as long as it is used.
    const RawInput &in = std::get<RawInput>(input);
    const Processed p = ProcessRaw(in.raw, in.limit);
    // JSON gives one result per record, so no records means no result at all; plain output writes
    // the whole listing at once. Both end with ExitDone.
    if (out.json()) {
        for (const ListedRecord &r : p.records)
            out.result(RecordJson(r), {});
    } else {
        out.data(p.listing);
    }
    return ExitDone;
}

int RunExport(const CommandLine &line, const Output &out, const QString &programDir)
{
    const auto input = ReadRawInput(line, out);
    if (const int *status = std::get_if<int>(&input))
        return *status;
    const RawInput &in = std::get<RawInput>(input);
    const Processed p = ProcessRaw(in.raw, in.limit);
    const WorkbookWritten w = WriteWorkbook(programDir, p.records, line.args.value(QStringLiteral("out")));
    // A workbook that cannot be written ends with ExitUsage, and no result is output, only the
    // message.
    if (!w.ok) {
        out.message(w.message);
        return ExitUsage;
    }
    out.message(WorkbookDoneMessage(w.path));
    // The segments figure is p.total, while records counts the list handed to the workbook, so the
    // two may differ.
    out.result(QJsonObject{{QStringLiteral("workbook"), w.path},
                           {QStringLiteral("segments"), p.total},
                           {QStringLiteral("records"), int(p.records.size())}},
               w.path);
    return ExitDone;
}

} // namespace qd::cli
