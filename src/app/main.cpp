// qd4715: the login window, then the main window on the recorder's serial port or on
// the built-in simulated recorder.
#include "accounts/AccountTool.h"
#include "app/ui/LoginWindow.h"
#include "app/ui/MainWindow.h"
#include "appinfo/Language.h"
#include "appinfo/LogLines.h"
#include "appinfo/Version.h"
#include "appinfo/VersionText.h"
#include "credentials/KeychainCredentialStore.h"
#include "modbus/RoutedPort.h"
#include "ports/PortMap.h"
#include "settings/LanguageSetting.h"
#include "settings/LinkSettings.h"
#include "settings/ProgramFolder.h"
#include "sim/Recorder.h"
#include "sim/SharedLine.h"
#include "sim/SimulatedPort.h"
#include "sim/SimulatorState.h"

#include <QApplication>
#include <QCoreApplication>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

// The texts of this file for the translations (context "qd::app::Main").
struct Tr {
    Q_DECLARE_TR_FUNCTIONS(qd::app::Main)
};

// Made when printed: the run's translation is installed by then.
QString UsageText()
{
    return Tr::tr("Usage: qd4715 [options]\n"
                  "\n"
                  "  --data-dir DIR        the program folder (settings, accounts, dumps, data/)\n"
                  "  --simulate            talk to the built-in simulated recorder instead of a serial port;\n"
                  "                        it keeps its memory, clock and settings in simulator.state\n"
                  "  --sim-stations LIST   with --simulate: several recorders on the line, e.g. 2,7 (查找设备 finds "
                  "them)\n"
                  "  --fast                fast timing: a wait ends as soon as a complete reply is in\n"
                  "  --hash-password       print the Argon2id hash of a password (for default-account.set)\n"
                  "  --add-account USER    add USER to login.set or change its password\n"
                  "  --lang LANG           the language of the texts: en, zh_CN (the recorder's own) or system\n"
                  "                        (default: language.set in the program folder, else the recorder's own)\n"
                  "  --version             the program's version and the Qt it runs on\n"
                  "  --help                this text\n"
                  "\n"
                  "Log lines for diagnosis: QT_LOGGING_RULES=\"qd4715.*=true\" (README.md).\n");
}

QStringList ArgumentsOf(int argc, char **argv)
{
    QStringList args;
    for (int i = 0; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    return args;
}

// An option the program does not know, or one missing its value; empty when all is well.
QString CheckArguments(const QStringList &args)
{
    for (int i = 1; i < args.size(); ++i) {
        const QString &a = args[i];
        if (a == QLatin1String("--data-dir") || a == QLatin1String("--add-account") || a == QLatin1String("--lang") ||
            a == QLatin1String("--sim-stations")) {
            if (i + 1 >= args.size())
                return Tr::tr("%1 needs a value").arg(a);
            ++i;
        } else if (a.startsWith(QLatin1String("--data-dir=")) || a.startsWith(QLatin1String("--lang=")) ||
                   a.startsWith(QLatin1String("--sim-stations="))) {
        } else if (a.startsWith(QLatin1String("--")) && a != QLatin1String("--simulate") &&
                   a != QLatin1String("--fast") && a != QLatin1String("--hash-password") &&
                   a != QLatin1String("--help") && a != QLatin1String("--version")) {
            return Tr::tr("unknown option %1").arg(a);
        }
    }
    if (const auto lang = qd::LanguageArgument(args); lang && !qd::IsKnownLanguage(*lang))
        return qd::UnknownLanguageMessage(*lang);
    return {};
}

bool WithoutWindow(const QStringList &args)
{
    return args.contains(QLatin1String("--help")) || args.contains(QLatin1String("--version")) ||
           args.contains(QLatin1String("--hash-password")) || args.contains(QLatin1String("--add-account")) ||
           !CheckArguments(args).isEmpty();
}

// --lang, else language.set; a translation that cannot be loaded leaves the recorder's texts.
void InstallChosenLanguage(const QStringList &args, const QString &programDir)
{
    const QString lang = qd::ChosenLanguage(args, programDir, nullptr);
    if (!lang.isEmpty() && !qd::InstallLanguage(lang))
        std::fprintf(stderr, "qd4715: %s\n", qPrintable(Tr::tr("the %1 translation cannot be loaded").arg(lang)));
}

int RunWithoutWindow(int argc, char **argv)
{
    QCoreApplication core(argc, argv);
    qd::HideLogLinesUnlessAsked();
    const QStringList args = core.arguments();
    // Nothing is created for the version: it needs no folder and no language.
    if (args.contains(QLatin1String("--version"))) {
        std::printf("%s\n", qPrintable(qd::VersionText(QStringLiteral("qd4715"))));
        return 0;
    }
    // The help and the refusals in the run's language; the folder is only looked up.
    InstallChosenLanguage(args, qd::FindProgramFolder(args));
    if (args.contains(QLatin1String("--help"))) {
        std::fputs(qPrintable(UsageText()), stdout);
        return 0;
    }
    const QString problem = CheckArguments(args);
    if (!problem.isEmpty()) {
        std::fprintf(stderr, "qd4715: %s\n%s", qPrintable(problem), qPrintable(UsageText()));
        return 2;
    }
    QString folderError;
    const QString programDir = qd::ProgramFolder(args, &folderError);
    if (!folderError.isEmpty())
        std::fprintf(stderr, "qd4715: %s\n", qPrintable(folderError));
    return qd::MaybeRunAccountTool(args, programDir).value_or(0);
}

} // namespace

int main(int argc, char **argv)
{
    if (WithoutWindow(ArgumentsOf(argc, argv)))
        return RunWithoutWindow(argc, argv);

    QApplication app(argc, argv);
    qd::HideLogLinesUnlessAsked();
    QApplication::setApplicationName(QStringLiteral("qd4715"));
    QApplication::setOrganizationName(QStringLiteral("Arvencor"));
    QApplication::setApplicationVersion(QLatin1String(qd::ProgramVersion));
    // The desktop file's name, so a desktop shell puts the window under the program's icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("com.arvencor.qd4715"));
    const QStringList args = app.arguments();

    // The language first, so a folder that cannot be made is told in it.
    InstallChosenLanguage(args, qd::FindProgramFolder(args));
    QString folderError;
    const QString programDir = qd::ProgramFolder(args, &folderError);
    if (!folderError.isEmpty())
        std::fprintf(stderr, "qd4715: %s\n", qPrintable(folderError));

    qd::ui::MainWindowOptions options;
    options.programDir = programDir;
    options.timing = qd::ReadLinkSettings(programDir);
    if (args.contains(QLatin1String("--fast")))
        options.timing.fast = true;

    // The simulated recorder outlives the window that talks to it.
    std::unique_ptr<qd::sim::Recorder> recorder;
    std::vector<std::unique_ptr<qd::sim::Recorder>> others;
    std::unique_ptr<qd::sim::SimulatorKeeper> keeper; // made after them, gone before them
    if (args.contains(QLatin1String("--simulate"))) {
        recorder = std::make_unique<qd::sim::Recorder>();
        // More recorders on the same line, each with a memory of its own.
        const qsizetype at = args.indexOf(QLatin1String("--sim-stations"));
        QString list = at >= 0 && at + 1 < args.size() ? args.at(at + 1) : QString();
        for (const QString &a : args)
            if (a.startsWith(QLatin1String("--sim-stations=")))
                list = a.section(QLatin1Char('='), 1);
        if (!list.isEmpty()) {
            const auto stations = qd::sim::ParseStations(list);
            if (!stations) {
                std::fprintf(
                    stderr, "qd4715: %s\n",
                    qPrintable(Tr::tr("--sim-stations needs station addresses from 1 to 247, comma separated")));
                return 2;
            }
            recorder->setStation(quint8(stations->first()));
            for (qsizetype k = 1; k < stations->size(); ++k) {
                others.push_back(std::make_unique<qd::sim::Recorder>());
                others.back()->setStation(quint8(stations->at(k)));
            }
        }
        // They remember their memory, clock and settings between runs, as a recorder does.
        QList<qd::sim::Recorder *> line{recorder.get()};
        for (const auto &other : others)
            line << other.get();
        keeper = std::make_unique<qd::sim::SimulatorKeeper>(qd::sim::SimulatorStatePath(programDir), line);
        if (QString kept; !keeper->restore(&kept))
            std::fprintf(stderr, "qd4715: %s\n",
                         qPrintable(Tr::tr("the simulated recorder's memory %1 cannot be read (%2): it starts with "
                                           "the demo memory")
                                        .arg(qd::sim::SimulatorStatePath(programDir), kept)));
        options.makePort = [r = recorder.get(), &others](QObject *parent) -> qd::SerialPort * {
            auto *port = new qd::sim::SimulatedPort(r, parent);
            for (const auto &other : others)
                port->addRecorder(other.get());
            return port;
        };
    } else {
        options.makePort = [programDir](QObject *parent) -> qd::SerialPort * {
            // A serial device, or the network link a ports.set line names.
            return new qd::RoutedPort([programDir](int n) { return qd::ResolvePort(n, programDir); }, parent);
        };
    }

    std::unique_ptr<qd::ui::MainWindow> window;
    auto openMain = [&](const QString &user, QString *error) {
        qd::ui::MainWindowOptions forUser = options;
        forUser.user = user;
        auto w = std::make_unique<qd::ui::MainWindow>(forUser);
        if (!w->load(error))
            return false;
        w->show();
        window = std::move(w);
        return true;
    };

    qd::KeychainCredentialStore store;
    qd::ui::LoginWindow login(programDir, &store, openMain);
    login.show();
    return app.exec();
}
