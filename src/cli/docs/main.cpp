// qd4715-cli-docs: writes the manual page and the bash completion of qd4715-cli from its
// command table, at build time (never installed).
//   qd4715-cli-docs man VERSION DATE OUT
//   qd4715-cli-docs completion OUT
#include "Completion.h"
#include "ManPage.h"

#include <QCoreApplication>
#include <QFile>
#include <cstdio>

int main(int argc, char *argv[])
{
    const QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    QByteArray text;
    QString out;
    if (args.size() == 4 && args.at(0) == QLatin1String("man")) {
        text = qd::cli::ManPageText(args.at(1), args.at(2)).toUtf8();
        out = args.at(3);
    } else if (args.size() == 2 && args.at(0) == QLatin1String("completion")) {
        text = qd::cli::CompletionScript().toUtf8();
        out = args.at(1);
    } else {
        std::fputs("usage: qd4715-cli-docs man VERSION DATE OUT | completion OUT\n", stderr);
        return 2;
    }
    QFile file(out);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(text) != text.size()) {
        std::fprintf(stderr, "qd4715-cli-docs: cannot write %s: %s\n", qPrintable(out), qPrintable(file.errorString()));
        return 1;
    }
    return 0;
}
