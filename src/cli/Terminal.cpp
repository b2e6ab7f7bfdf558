#include "Terminal.h"

#include "Output.h"

#include <cstdio>
#include <string>
#include <termios.h>
#include <unistd.h>

namespace qd::cli {

std::optional<QString> AskLine(const QString &prompt, bool hidden)
{
    termios saved{};
    const bool quiet = hidden && IsTerminal(STDIN_FILENO) && ::tcgetattr(STDIN_FILENO, &saved) == 0;
    if (quiet) {
        termios noEcho = saved;
        noEcho.c_lflag &= ~tcflag_t(ECHO);
        ::tcsetattr(STDIN_FILENO, TCSAFLUSH, &noEcho);
    }
    // The prompt only once the echo is off, so nothing typed after it is shown.
    WriteStderr(prompt);
    std::string line;
    bool got = false;
    int c;
    while ((c = std::getchar()) != EOF) {
        got = true;
        if (c == '\n')
            break;
        line.push_back(char(c));
    }
    if (quiet) {
        ::tcsetattr(STDIN_FILENO, TCSAFLUSH, &saved);
        WriteStderr(QStringLiteral("\n"));
    }
    if (!got)
        return std::nullopt;
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    return QString::fromStdString(line);
}

bool AskYes(const QString &question)
{
    const auto answer = AskLine(question + QStringLiteral(" [y/N] "));
    if (!answer)
        return false;
    const QString a = answer->trimmed();
    return a.startsWith(u'y') || a.startsWith(u'Y') || a.startsWith(QStringLiteral("是"));
}

} // namespace qd::cli
