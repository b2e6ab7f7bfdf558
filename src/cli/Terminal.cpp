#include "Terminal.h"

#include "Output.h"
#include "Streams.h"

#include <array>
#include <csignal>
#include <string>
#include <termios.h>
#include <unistd.h>

namespace qd::cli {

namespace {

// A Ctrl-C (or a closed terminal) at the password prompt must not leave the operator's
// terminal without echo: the handler puts the saved settings back, then the signal
// ends the program as it would have.
termios g_echoing{};
constexpr std::array<int, 4> kEndingSignals{SIGINT, SIGTERM, SIGHUP, SIGQUIT};

void restoreEchoAndEnd(int signal)
{
    ::tcsetattr(STDIN_FILENO, TCSANOW, &g_echoing);
    ::signal(signal, SIG_DFL);
    ::raise(signal);
}

class EchoOff {
public:
    EchoOff()
    {
        if (!IsTerminal(STDIN_FILENO) || ::tcgetattr(STDIN_FILENO, &g_echoing) != 0)
            return;
        struct sigaction action {};
        action.sa_handler = restoreEchoAndEnd;
        sigemptyset(&action.sa_mask);
        for (std::size_t k = 0; k < kEndingSignals.size(); ++k)
            ::sigaction(kEndingSignals[k], &action, &m_previous[k]);
        termios noEcho = g_echoing;
        noEcho.c_lflag &= ~tcflag_t(ECHO);
        ::tcsetattr(STDIN_FILENO, TCSAFLUSH, &noEcho);
        m_active = true;
    }
    ~EchoOff()
    {
        if (!m_active)
            return;
        ::tcsetattr(STDIN_FILENO, TCSAFLUSH, &g_echoing);
        for (std::size_t k = 0; k < kEndingSignals.size(); ++k)
            ::sigaction(kEndingSignals[k], &m_previous[k], nullptr);
        // The operator's Enter was not echoed either.
        WriteStderr(QStringLiteral("\n"));
    }
    EchoOff(const EchoOff &) = delete;
    EchoOff &operator=(const EchoOff &) = delete;

private:
    bool m_active = false;
    std::array<struct sigaction, kEndingSignals.size()> m_previous{};
};

} // namespace

namespace {
bool g_unattended = false;
} // namespace

void SetUnattended(bool on)
{
    g_unattended = on;
}

bool Unattended()
{
    return g_unattended;
}

bool MayAsk()
{
    return !g_unattended && IsTerminal(STDIN_FILENO);
}

std::optional<QString> AskLine(const QString &prompt, bool hidden)
{
    if (g_unattended)
        return std::nullopt;
    std::optional<EchoOff> echoOff;
    if (hidden)
        echoOff.emplace();
    // The prompt only once the echo is off, so nothing typed after it is shown.
    WriteStderr(prompt);
    std::string line;
    bool got = false;
    int c;
    while ((c = CurrentStreams().readIn()) >= 0) {
        got = true;
        if (c == '\n')
            break;
        line.push_back(char(c));
    }
    echoOff.reset();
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
