#pragma once
// Every command and option of qd4715-cli in one table, with its words for the user: the
// parser takes the options each command knows from it, and --help, each command's
// --help, the manual page and the bash completion are all made from it, so none of them
// can leave a command or an option out. The texts are English and translated in the
// context "qd::cli::CommandTable" (the help speaks the run's language; the manual page
// and the completion are English).
#include <QList>
#include <QString>
#include <QStringList>

namespace qd::cli {

// What the shell offers for a value, or for the words after a command.
enum class Completion {
    Nothing, // a number or a free text: nothing to offer
    Words,   // the table's list of words
    File,
    Folder,
    Port,     // COM numbers, the serial devices present, tcp:// and modbus-tcp://
    Commands, // a command of the table (what monitor watches)
};

struct OptionDoc {
    QString name;     // without the dashes
    QString value;    // the value's placeholder ("FILE"); empty for an option without a value
    const char *help; // what it does (English, one paragraph)
    Completion completion = Completion::Nothing;
    QStringList words; // Completion::Words
};

// One way of calling a command: its words after the command name, and what it does.
struct CommandForm {
    QString synopsis;    // "[--set-now | --set \"YYYY-MM-DD hh:mm:ss\"]"; may be empty
    const char *summary; // one paragraph
};

struct CommandDoc {
    QString name;
    QList<CommandForm> forms;
    QList<OptionDoc> options;
    const char *details = nullptr;               // more paragraphs ("\n" between them), or none
    Completion positional = Completion::Nothing; // what the words after the command are
    QStringList positionalWords;                 // Completion::Words: offered as the first word
    bool recorder = true;                        // talks to the recorder (a login and the port)
};

// A file of the program folder or beside it, or an environment variable, for the manual page.
struct NamedDoc {
    QString name;
    const char *help;
};

const QList<OptionDoc> &GlobalOptionDocs();
const QList<CommandDoc> &CommandDocs();
// nullptr when there is no such command.
const CommandDoc *FindCommandDoc(const QString &name);

// The program's description, and the notes after the commands (paragraphs).
const char *ProgramSummary();
const char *ProgramDescription();
QList<const char *> ProgramNotes();
const QList<NamedDoc> &EnvironmentDocs();
const QList<NamedDoc> &FileDocs();

// A text of the table in the run's language.
QString TableText(const char *text);

} // namespace qd::cli
