/*
 * Reads and writes raw text files and checks the RAWFILE and --records of a command line.
 * ReadRawInput joins the steps: one positional word, then the limit, then the file, then the test
 * for empty text. The first step that fails prints its message and returns ExitUsage, so a caller
 * that gets an int has nothing left to report.
 */
#include "RawText.h"

#include "ExitCode.h"

#include "text/TextNumber.h"
#include "text/WriteFailure.h"

#include <QCoreApplication>
#include <QFile>
#include <QSaveFile>

namespace {
// The texts of this file for the translations (context "qd::cli::RawText").
struct Tr {
    Q_DECLARE_TR_FUNCTIONS(qd::cli::RawText)
};
} // namespace

namespace qd::cli {

std::optional<QString> ReadRawFile(const QString &path, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = Tr::tr("cannot read the file %1: %2").arg(path, file.errorString());
        return std::nullopt;
    }
    QString text = QString::fromUtf8(file.readAll());
    // The two-character ending is tested first, since the test for \n alone would match it too and
    // leave the \r in the text. One line end is taken off; a second one stays.
    if (text.endsWith(QLatin1String("\r\n")))
        text.chop(2);
    else if (text.endsWith(u'\n'))
        text.chop(1);
    return text;
}

bool WriteTextFile(const QString &path, const QString &text, QString *error)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        *error = Tr::tr("cannot create the file %1: %2").arg(path, file.errorString());
        return false;
    }
    file.write(text.toUtf8());
    // A write that failed (a full disk) leaves the temporary file only, and commit()
    // removes that: no part of the text is ever left under the name.
    if (!file.commit()) {
        *error = Tr::tr("cannot write the file %1: %2").arg(path, WriteFailureWords(file.errorString()));
        return false;
    }
    return true;
}

std::optional<long long> ReadRecordLimit(const QString &text)
{
    const auto v = ReadNumber(text);
    // The cast drops the fraction, so a number that changes by it is not whole: 12.5 becomes 12
    // and is refused, 12.0 is accepted as 12.
    if (!v || *v < 0 || *v != double((long long)*v))
        return std::nullopt;
    return (long long)*v;
}

QString EmptySourceMessage()
{
    return Tr::tr("The data source is empty: read the recorder's data first!");
}

std::variant<RawInput, int> ReadRawInput(const CommandLine &line, const Output &out)
{
    const QStringList &words = line.args.positionals;
    if (words.size() != 1) {
        out.message(Tr::tr("%1 needs one RAWFILE (see --help)").arg(line.command));
        return ExitUsage;
    }
    RawInput in;
    if (line.args.has(QStringLiteral("records"))) {
        const auto limit = ReadRecordLimit(line.args.value(QStringLiteral("records")));
        if (!limit) {
            out.message(Tr::tr("--records needs a whole number of records (0: all), not \"%1\"")
                            .arg(line.args.value(QStringLiteral("records"))));
            return ExitUsage;
        }
        in.limit = *limit;
    }
    QString error;
    const auto raw = ReadRawFile(line.args.positionals.first(), &error);
    if (!raw) {
        out.message(error);
        return ExitUsage;
    }
    // A file holding just one line end also comes here, as ReadRawFile has taken that off.
    if (raw->isEmpty()) {
        out.message(EmptySourceMessage());
        return ExitUsage;
    }
    in.raw = *raw;
    return in;
}

} // namespace qd::cli
