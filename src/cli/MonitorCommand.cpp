#include "MonitorCommand.h"

#include "Output.h"

#include <QCoreApplication>

namespace {
// The texts of this file for the translations (context "qd::cli::MonitorCommand").
struct Tr {
    Q_DECLARE_TR_FUNCTIONS(qd::cli::MonitorCommand)
};
} // namespace

namespace qd::cli {

std::optional<CommandLine> ParseMonitorLine(const QStringList &args, int monitorAt, QString *error)
{
    // The monitor's own options may stand anywhere after the word; no command has options
    // of these names. The rest is the command line of the command watched.
    MonitorOptions monitor;
    monitor.on = true;
    QStringList rest = args.mid(0, monitorAt);
    for (int i = monitorAt + 1; i < args.size(); ++i) {
        const QString &word = args.at(i);
        if (word == QLatin1String("--")) {
            rest += args.mid(i);
            break;
        }
        if (word == QLatin1String("--errors")) {
            monitor.errorsOnly = true;
        } else if (word == QLatin1String("--log")) {
            if (i + 1 >= args.size() || args.at(i + 1).isEmpty()) {
                *error = Tr::tr("--log needs a file");
                return std::nullopt;
            }
            monitor.logFile = args.at(++i);
        } else if (word.startsWith(QLatin1String("--log="))) {
            monitor.logFile = word.mid(6);
        } else {
            rest << word;
        }
    }
    auto line = ParseCommandLine(rest, error);
    if (!line)
        return std::nullopt;
    if (line->global.help) { // monitor's own help, or that of the command after it
        line->monitor = monitor;
        return line;
    }
    const QString &inner = line->command;
    if (line->monitor.on) {
        *error = Tr::tr("monitor cannot watch monitor");
        return std::nullopt;
    }
    if (inner.isEmpty()) {
        *error = Tr::tr("monitor needs a command to watch, e.g. monitor info");
        return std::nullopt;
    }
    if (inner == QLatin1String("decode") || inner == QLatin1String("export")) {
        *error = Tr::tr("monitor watches a command that talks to the recorder, not \"%1\"").arg(inner);
        return std::nullopt;
    }
    line->monitor = monitor;
    return line;
}

MonitorWatch::MonitorWatch(const MonitorOptions &options, Link &link, QObject *parent)
    : QObject(parent), m_options(options), m_log(this)
{
    m_log.attach(&link);
    connect(&m_log, &diag::TrafficLog::entriesAdded, this, &MonitorWatch::write);
}

bool MonitorWatch::open(const Output &out)
{
    if (m_options.logFile.isEmpty() || m_options.logFile.endsWith(QLatin1String(".csv"), Qt::CaseInsensitive))
        return true;
    m_file = std::make_unique<QFile>(m_options.logFile);
    if (!m_file->open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) {
        out.message(Tr::tr("cannot write %1: %2").arg(m_options.logFile, m_file->errorString()));
        return false;
    }
    return true;
}

void MonitorWatch::write(int first, int count)
{
    const bool csv = m_options.logFile.endsWith(QLatin1String(".csv"), Qt::CaseInsensitive);
    if (csv)
        return;
    for (int k = first; k < first + count && k < m_log.entries().size(); ++k) {
        const diag::TrafficEntry &e = m_log.entries().at(k);
        if (m_options.errorsOnly && !e.meaning.bad())
            continue;
        const QString line = diag::EntryLine(e) + QLatin1Char('\n');
        if (m_file) {
            m_file->write(line.toUtf8());
            m_file->flush();
        } else {
            WriteStderr(line);
        }
    }
}

bool MonitorWatch::finish(const Output &out)
{
    m_log.detach();
    if (!m_options.logFile.endsWith(QLatin1String(".csv"), Qt::CaseInsensitive))
        return true;
    QString error;
    if (!m_log.save(m_options.logFile, true, m_options.errorsOnly, &error)) {
        out.message(Tr::tr("cannot write %1: %2").arg(m_options.logFile, error));
        return false;
    }
    return true;
}

} // namespace qd::cli
