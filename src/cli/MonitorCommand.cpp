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
    : QObject(parent), m_options(options), m_csv(options.logFile.endsWith(QLatin1String(".csv"), Qt::CaseInsensitive)),
      m_log(this)
{
    m_log.attach(&link);
    connect(&m_log, &diag::TrafficLog::entriesAdded, this, &MonitorWatch::write);
}

bool MonitorWatch::open(const Output &out)
{
    if (m_options.logFile.isEmpty())
        return true;
    m_file = std::make_unique<QFile>(m_options.logFile);
    QByteArray head;
    if (m_csv)
        head = QByteArray(diag::kUtf8Mark) + diag::CsvHeader().toUtf8();
    if (!m_file->open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        (!head.isEmpty() && (m_file->write(head) != head.size() || !m_file->flush()))) {
        out.message(Tr::tr("cannot write %1: %2; nothing sent").arg(m_options.logFile, m_file->errorString()));
        m_file.reset();
        m_log.detach();
        return false;
    }
    return true;
}

void MonitorWatch::write(int first, int count)
{
    for (int k = first; k < first + count && k < m_log.entries().size(); ++k) {
        const diag::TrafficEntry &e = m_log.entries().at(k);
        if (m_options.errorsOnly && !e.failed)
            continue;
        const QString line = m_csv ? diag::CsvLine(e) : diag::EntryLine(e) + QLatin1Char('\n');
        if (!m_file) {
            WriteStderr(line);
            continue;
        }
        const QByteArray bytes = line.toUtf8();
        if ((m_file->write(bytes) != bytes.size() || !m_file->flush()) && m_writeError.isEmpty())
            m_writeError = m_file->errorString();
    }
}

bool MonitorWatch::finish(const Output &out)
{
    m_log.detach();
    if (m_file)
        m_file->close();
    if (m_writeError.isEmpty())
        return true;
    out.message(Tr::tr("cannot write %1: %2").arg(m_options.logFile, m_writeError));
    return false;
}

} // namespace qd::cli
