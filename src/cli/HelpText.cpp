#include "HelpText.h"

#include "CommandTable.h"
#include "ExitCode.h"
#include "TextWrap.h"

#include <QCoreApplication>

namespace {
// The texts of this file for the translations (context "qd::cli::HelpText").
struct Tr {
    Q_DECLARE_TR_FUNCTIONS(qd::cli::HelpText)
};
} // namespace

namespace qd::cli {

namespace {

constexpr int kWidth = 80;
constexpr int kOptionColumn = 22;
constexpr int kCommandColumn = 32;
constexpr int kExitColumn = 6;

QString OptionHead(const OptionDoc &o)
{
    return o.value.isEmpty() ? QStringLiteral("--") + o.name : QStringLiteral("--%1 %2").arg(o.name, o.value);
}

QString Options(const QList<OptionDoc> &options)
{
    QString text;
    for (const OptionDoc &o : options)
        text += ListEntry(QStringLiteral("  ") + OptionHead(o), TableText(o.help), kOptionColumn, kWidth);
    return text;
}

// "  clock [--set-now | ...]" and its summary below or beside it, for every form.
QString Forms(const CommandDoc &c)
{
    QString text;
    for (const CommandForm &f : c.forms) {
        const QString head = f.synopsis.isEmpty() ? c.name : c.name + u' ' + f.synopsis;
        // Lines after the first go on below the synopsis, past the command's name.
        const QString laidOut = QStringLiteral("  ") + WrapWords(head, 2 + int(c.name.size()) + 1, kWidth, 2);
        text += ListEntry(laidOut, TableText(f.summary), kCommandColumn, kWidth);
    }
    return text;
}

QString Paragraphs(const char *text)
{
    QString out;
    for (const QString &paragraph : TableText(text).split(u'\n'))
        out += WrapParagraph(paragraph, kWidth).join(u'\n') + u'\n';
    return out;
}

} // namespace

QString UsageText()
{
    QString text = Tr::tr("Usage: qd4715-cli [global options] COMMAND [options]") + QStringLiteral("\n\n");
    text += Paragraphs(ProgramDescription()) + u'\n';
    text += Tr::tr("Global options:") + u'\n' + Options(GlobalOptionDocs()) + u'\n';
    text += Tr::tr("Commands:") + u'\n';
    for (const CommandDoc &c : CommandDocs())
        text += Forms(c);
    text += u'\n' +
            WrapParagraph(Tr::tr("qd4715-cli COMMAND --help shows the options of a command."), kWidth).join(u'\n') +
            u'\n';
    for (const char *note : ProgramNotes())
        text += u'\n' + Paragraphs(note);
    text += u'\n' + Tr::tr("Exit status:") + u'\n';
    for (const ExitStatus &s : ExitStatuses())
        text += ListEntry(QStringLiteral("  %1").arg(s.code),
                          QCoreApplication::translate("qd::cli::ExitCode", s.meaning), kExitColumn, kWidth);
    return text;
}

QString CommandHelpText(const CommandDoc &c)
{
    QString text = Tr::tr("Usage: qd4715-cli [global options] %1 [options]").arg(c.name) + QStringLiteral("\n\n");
    text += Forms(c);
    if (!c.options.isEmpty())
        text += u'\n' + Tr::tr("Options:") + u'\n' + Options(c.options);
    if (c.details)
        text += u'\n' + Paragraphs(c.details);
    text += u'\n' +
            WrapParagraph(Tr::tr("The global options (--port, --data-dir, --json, ...): qd4715-cli --help"), kWidth)
                .join(u'\n') +
            u'\n';
    return text;
}

} // namespace qd::cli
