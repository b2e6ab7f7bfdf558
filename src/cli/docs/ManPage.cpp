#include "ManPage.h"

#include "cli/CommandTable.h"
#include "cli/ExitCode.h"

namespace qd::cli {

namespace {

// Text as roff reads it: backslashes and minus signs escaped, no line taken for a request.
QString Roff(QString text)
{
    text.replace(QLatin1Char('\\'), QLatin1String("\\e"));
    text.replace(QLatin1Char('-'), QLatin1String("\\-"));
    QStringList lines = text.split(u'\n');
    for (QString &line : lines)
        if (line.startsWith(u'.') || line.startsWith(u'\''))
            line.prepend(QLatin1String("\\&"));
    return lines.join(u'\n');
}

QString Bold(const QString &text)
{
    return QStringLiteral("\\fB%1\\fR").arg(Roff(text));
}

QString Italic(const QString &text)
{
    return QStringLiteral("\\fI%1\\fR").arg(Roff(text));
}

// Paragraphs of the table, one .PP each (the page is filled: line breaks are roff's).
QString Paragraphs(const char *text)
{
    QString out;
    for (const QString &paragraph : QString::fromUtf8(text).split(u'\n'))
        out += QStringLiteral(".PP\n") + Roff(paragraph) + u'\n';
    return out;
}

QString Options(const QList<OptionDoc> &options)
{
    QString out;
    for (const OptionDoc &o : options) {
        out += QStringLiteral(".TP\n") + Bold(QStringLiteral("--") + o.name);
        if (!o.value.isEmpty())
            out += u' ' + Italic(o.value);
        out += u'\n' + Roff(QString::fromUtf8(o.help)) + u'\n';
    }
    return out;
}

QString Named(const QList<NamedDoc> &items, bool italic)
{
    QString out;
    for (const NamedDoc &d : items)
        out += QStringLiteral(".TP\n") + (italic ? Italic(d.name) : Bold(d.name)) + u'\n' +
               Roff(QString::fromUtf8(d.help)) + u'\n';
    return out;
}

QString Command(const CommandDoc &c)
{
    QString out = QStringLiteral(".SS %1\n").arg(Roff(c.name));
    for (const CommandForm &f : c.forms) {
        out += QStringLiteral(".PP\n") + Bold(QStringLiteral("qd4715-cli")) + QStringLiteral(" [") +
               Italic(QStringLiteral("global options")) + QStringLiteral("] ") + Bold(c.name);
        if (!f.synopsis.isEmpty())
            out += u' ' + Roff(f.synopsis);
        out += QStringLiteral("\n.RS\n") + Roff(QString::fromUtf8(f.summary)) + QStringLiteral("\n.RE\n");
    }
    out += Options(c.options);
    if (c.details)
        out += Paragraphs(c.details);
    return out;
}

} // namespace

QString ManPageText(const QString &version, const QString &date)
{
    QString page = QStringLiteral(".\\\" Made from the command table of qd4715-cli by qd4715-cli-docs; do not edit.\n");
    page += QStringLiteral(".TH \"QD4715-CLI\" 1 \"%1\" \"qd4715 %2\" \"User Commands\"\n").arg(date, version);
    page += QStringLiteral(".nh\n.ad l\n"); // neither hyphenated nor stretched: options and paths stay whole
    page += QStringLiteral(".SH NAME\nqd4715\\-cli \\- %1\n").arg(Roff(QString::fromUtf8(ProgramSummary())));
    page += QStringLiteral(".SH SYNOPSIS\n.B qd4715\\-cli\n[\\fIglobal options\\fR] \\fICOMMAND\\fR "
                           "[\\fIoptions\\fR]\n.br\n.B qd4715\\-cli\n\\fICOMMAND\\fR \\fB\\-\\-help\\fR\n");
    page += QStringLiteral(".SH DESCRIPTION\n") + Paragraphs(ProgramDescription());
    page += QStringLiteral(".PP\n") + Bold(QStringLiteral("qd4715-cli")) + QStringLiteral(" \\fICOMMAND\\fR ") +
            Bold(QStringLiteral("--help")) + QStringLiteral(" shows the options of a command.\n");
    for (const char *note : ProgramNotes())
        page += Paragraphs(note);
    page +=
        QStringLiteral(".SH OPTIONS\nThe global options, before or after the command:\n") + Options(GlobalOptionDocs());
    page += QStringLiteral(".SH COMMANDS\n");
    for (const CommandDoc &c : CommandDocs())
        page += Command(c);
    page += QStringLiteral(".SH \"EXIT STATUS\"\n");
    for (const ExitStatus &s : ExitStatuses())
        page += QStringLiteral(".TP\n.B %1\n%2 (\\fIdownload.log\\fR: \\fBoutcome=%3\\fR)\n")
                    .arg(s.code)
                    .arg(Roff(QString::fromUtf8(s.meaning)), Roff(QString::fromLatin1(s.outcome)));
    page += QStringLiteral(".SH ENVIRONMENT\n") + Named(EnvironmentDocs(), false);
    page += QStringLiteral(".SH FILES\n") + Named(FileDocs(), true);
    page += QStringLiteral(".SH \"SEE ALSO\"\n.BR qd4715 (1),\n.BR qd4715\\-sim (1)\n");
    return page;
}

} // namespace qd::cli
