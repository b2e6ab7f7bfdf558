/*
 * Runs the command-line account tools: one prints the hash of a password, the other stores an
 * account under the program folder. MaybeRunAccountTool picks the tool from the arguments,
 * ReadPasswordInput fetches the password, and HashPassword or SetAccount does the work. Prompts
 * and messages go to stderr, so stdout carries nothing but the hash. A terminal is asked twice
 * with echo off, while other input gives one line.
 */
#include "AccountTool.h"

#include "Accounts.h"
#include "PasswordHash.h"

#include <QCoreApplication>
#include <QDir>
#include <cstdio>
#include <iostream>
#include <string>

#if defined(Q_OS_UNIX)
#include <termios.h>
#include <unistd.h>
#elif defined(Q_OS_WIN)
#include <io.h>
#include <windows.h>
#endif

namespace {
// The texts of this file for the translations (context "qd::AccountTool").
struct Tr {
    Q_DECLARE_TR_FUNCTIONS(qd::AccountTool)
};
} // namespace

namespace qd {

namespace {

void Say(const QString &text)
{
    std::cerr << text.toLocal8Bit().constData() << std::endl;
}

bool StdinIsTerminal()
{
#if defined(Q_OS_UNIX)
    return isatty(STDIN_FILENO) != 0;
#elif defined(Q_OS_WIN)
    return _isatty(_fileno(stdin)) != 0;
#else
    return false;
#endif
}

// Turns terminal echo off for its lifetime.
class EchoOff {
public:
    // m_active becomes true only when the mode was both read and changed, so the destructor does
    // not write back a mode that was never saved.
    EchoOff()
    {
#if defined(Q_OS_UNIX)
        if (tcgetattr(STDIN_FILENO, &m_saved) == 0) {
            termios quiet = m_saved;
            quiet.c_lflag &= ~static_cast<tcflag_t>(ECHO);
            // ECHONL still echoes the Enter key while the typed text stays hidden, so the next
            // output starts on a new line.
            quiet.c_lflag |= ECHONL;
            m_active = tcsetattr(STDIN_FILENO, TCSAFLUSH, &quiet) == 0;
        }
#elif defined(Q_OS_WIN)
        m_handle = GetStdHandle(STD_INPUT_HANDLE);
        if (GetConsoleMode(m_handle, &m_saved))
            m_active = SetConsoleMode(m_handle, m_saved & ~ENABLE_ECHO_INPUT) != 0;
#endif
    }
    ~EchoOff()
    {
        if (!m_active)
            return;
#if defined(Q_OS_UNIX)
        tcsetattr(STDIN_FILENO, TCSAFLUSH, &m_saved);
#elif defined(Q_OS_WIN)
        SetConsoleMode(m_handle, m_saved);
        // Enter was not echoed either, so the line break is written here.
        std::cerr << std::endl;
#endif
    }
    EchoOff(const EchoOff &) = delete;
    EchoOff &operator=(const EchoOff &) = delete;

private:
    bool m_active = false;
#if defined(Q_OS_UNIX)
    termios m_saved{};
#elif defined(Q_OS_WIN)
    HANDLE m_handle = nullptr;
    DWORD m_saved = 0;
#endif
};

// nullopt means that no character was left before the end of input. An empty line gives an empty
// text, and a last line without a line break still counts.
std::optional<QString> ReadLine()
{
    std::string line;
    if (!std::getline(std::cin, line))
        return std::nullopt;
    QString text = QString::fromLocal8Bit(line.data(), static_cast<qsizetype>(line.size()));
    // getline removes the line feed but leaves the carriage return of a CRLF line, which would
    // otherwise become part of the password.
    while (text.endsWith(u'\r') || text.endsWith(u'\n'))
        text.chop(1);
    return text;
}

std::optional<QString> PromptHidden(const QString &prompt)
{
    std::cerr << prompt.toLocal8Bit().constData() << std::flush;
    // Lives until the line has been read, so echo returns only after Enter.
    EchoOff quiet;
    return ReadLine();
}

int Usage()
{
    Say(Tr::tr("Usage: qd4715 --hash-password\n"
               "       qd4715 --add-account USER [--data-dir DIR]\n"
               "The password is read from the terminal (not shown) or from standard input."));
    return 2;
}

} // namespace

std::optional<QString> ReadPasswordInput(bool confirm, QString *error)
{
    // Without a terminal there is no prompt and no second reading, so confirm has no effect here.
    if (!StdinIsTerminal()) {
        auto line = ReadLine();
        if (!line && error)
            *error = Tr::tr("No password on standard input.");
        return line;
    }
    const auto first = PromptHidden(Tr::tr("Password: "));
    if (!first) {
        if (error)
            *error = Tr::tr("No password given.");
        return std::nullopt;
    }
    if (confirm) {
        const auto again = PromptHidden(Tr::tr("Password again: "));
        // An end of input at the second prompt counts as a mismatch.
        if (!again || *again != *first) {
            if (error)
                *error = Tr::tr("The two passwords differ; nothing was changed.");
            return std::nullopt;
        }
    }
    return first;
}

std::optional<int> MaybeRunAccountTool(const QStringList &args, const QString &programDir)
{
    const bool hash = args.contains(QStringLiteral("--hash-password"));
    const qsizetype add = args.indexOf(QStringLiteral("--add-account"));
    if (!hash && add < 0)
        return std::nullopt;
    if (hash && add >= 0)
        return Usage();

    QString error;
    if (hash) {
        const auto password = ReadPasswordInput(true, &error);
        if (!password) {
            Say(error);
            return 1;
        }
        const QString text = HashPassword(*password);
        if (text.isEmpty()) {
            Say(Tr::tr("The password could not be hashed (out of memory)."));
            return 1;
        }
        std::cout << text.toStdString() << std::endl;
        return 0;
    }

    // value() gives an empty text when --add-account stands last. A following option such as
    // --data-dir is not taken for a name either.
    const QString user = args.value(add + 1);
    if (user.isEmpty() || user.startsWith(QLatin1String("--")))
        return Usage();
    // Checked before the prompt, so nobody types a password for a name that SetAccount would
    // refuse.
    const QString problem = AccountTextProblem(user, QString());
    if (!problem.isEmpty()) {
        Say(problem);
        return 2;
    }
    const auto password = ReadPasswordInput(true, &error);
    if (!password) {
        Say(error);
        return 1;
    }
    if (!SetAccount(programDir, user, *password, &error)) {
        Say(Tr::tr("The account was not saved: %1").arg(error));
        return 1;
    }
    Say(Tr::tr("Account \"%1\" saved in %2.").arg(user, QDir::toNativeSeparators(LoginFilePath(programDir))));
    return 0;
}

} // namespace qd
