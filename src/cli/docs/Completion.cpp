#include "Completion.h"

#include "cli/CommandTable.h"

#include <QMap>

namespace qd::cli {

namespace {

QString Dashed(const QList<OptionDoc> &options)
{
    QStringList names;
    for (const OptionDoc &o : options)
        names << QStringLiteral("--") + o.name;
    return names.join(u' ');
}

// What bash offers for a value or word of the kind; empty: nothing.
QString Offer(Completion kind, const QStringList &words)
{
    switch (kind) {
    case Completion::Nothing:
    case Completion::Commands:
        return {};
    case Completion::Words:
        return QStringLiteral("COMPREPLY=($(compgen -W \"%1\" -- \"$cur\"))").arg(words.join(u' '));
    case Completion::File:
        return QStringLiteral("COMPREPLY=($(compgen -f -- \"$cur\"))");
    case Completion::Folder:
        return QStringLiteral("COMPREPLY=($(compgen -d -- \"$cur\"))");
    case Completion::Port:
        return QStringLiteral(
            "COMPREPLY=($(compgen -W \"COM1 COM2 COM3 COM4 $(compgen -G '/dev/ttyUSB*'; compgen -G '/dev/ttyACM*'; "
            "compgen -G '/dev/ttyS*'; compgen -G '/dev/serial/by-id/*') tcp:// modbus-tcp://\" -- \"$cur\"))");
    }
    return {};
}

// One case of _qd4715_cli_value: the patterns of "COMMAND --option" joined by the values they offer.
void AddValueCases(QMap<QString, QStringList> &cases, const QString &command, const QList<OptionDoc> &options)
{
    for (const OptionDoc &o : options) {
        if (o.value.isEmpty())
            continue;
        const QString pattern = command.isEmpty() ? QStringLiteral("*\" --%1\"").arg(o.name)
                                                  : QStringLiteral("\"%1 --%2\"").arg(command, o.name);
        cases[Offer(o.completion, o.words)] << pattern;
    }
}

} // namespace

QString CompletionScript()
{
    QStringList commands;
    QStringList watchable; // what monitor can watch: the commands that talk to the recorder
    QStringList valued;    // every option that takes a value, whose value is never a command
    for (const OptionDoc &o : GlobalOptionDocs())
        if (!o.value.isEmpty())
            valued << QStringLiteral("--") + o.name;
    QMap<QString, QStringList> valueCases;
    AddValueCases(valueCases, QString(), GlobalOptionDocs());
    QString optionCases;
    QString wordCases;
    for (const CommandDoc &c : CommandDocs()) {
        commands << c.name;
        if (c.recorder && c.positional != Completion::Commands)
            watchable << c.name;
        for (const OptionDoc &o : c.options)
            if (!o.value.isEmpty() && !valued.contains(QStringLiteral("--") + o.name))
                valued << QStringLiteral("--") + o.name;
        AddValueCases(valueCases, c.name, c.options);
        if (!c.options.isEmpty())
            optionCases += QStringLiteral("        %1) echo \"%2\" ;;\n").arg(c.name, Dashed(c.options));
        if (c.positional == Completion::Words)
            wordCases += QStringLiteral("        %1) (($2 == 0)) && %2 ;;\n")
                             .arg(c.name, Offer(c.positional, c.positionalWords));
        else if (const QString offer = Offer(c.positional, {}); !offer.isEmpty())
            wordCases += QStringLiteral("        %1) %2 ;;\n").arg(c.name, offer);
        else if (c.positional == Completion::Commands)
            wordCases += QStringLiteral("        %1) (($2 == 0)) && COMPREPLY=($(compgen -W \"%2\" -- \"$cur\")) ;;\n")
                             .arg(c.name, QStringLiteral("@WATCHABLE@"));
    }
    wordCases.replace(QLatin1String("@WATCHABLE@"), watchable.join(u' '));
    QString values;
    for (auto it = valueCases.cbegin(); it != valueCases.cend(); ++it)
        values += QStringLiteral("        %1) %2 ;;\n").arg(it.value().join(QLatin1String(" | ")), it.key());

    QString s = QStringLiteral(
        "# bash completion for qd4715-cli, made from its command table by qd4715-cli-docs; do not edit.\n"
        "\n"
        "# The options of a command.\n"
        "_qd4715_cli_options()\n"
        "{\n"
        "    case $1 in\n");
    s += optionCases;
    s += QStringLiteral("    esac\n"
                        "}\n"
                        "\n"
                        "# Offers the value of option $2 after command $1 (none yet: a global option); false\n"
                        "# when that option takes no value.\n"
                        "_qd4715_cli_value()\n"
                        "{\n"
                        "    case \"$1 $2\" in\n");
    s += values;
    s += QStringLiteral("        *) return 1 ;;\n"
                        "    esac\n"
                        "}\n"
                        "\n"
                        "# Offers the words after command $1, of which $2 are there already.\n"
                        "_qd4715_cli_words()\n"
                        "{\n"
                        "    case $1 in\n");
    s += wordCases;
    s += QStringLiteral("    esac\n"
                        "}\n"
                        "\n"
                        "_qd4715_cli()\n"
                        "{\n"
                        "    local cur prev words cword\n"
                        "    if declare -F _init_completion >/dev/null; then\n"
                        "        _init_completion -n = || return\n"
                        "    else\n"
                        "        cur=${COMP_WORDS[COMP_CWORD]}\n"
                        "        prev=${COMP_WORDS[COMP_CWORD-1]}\n"
                        "        words=(\"${COMP_WORDS[@]}\")\n"
                        "        cword=$COMP_CWORD\n"
                        "    fi\n"
                        "\n");
    s += QStringLiteral("    local commands=\"%1\"\n").arg(commands.join(u' '));
    s += QStringLiteral("    local globals=\"%1\"\n").arg(Dashed(GlobalOptionDocs()));
    s += QStringLiteral("    local valued=\" %1 \"\n").arg(valued.join(u' '));
    s += QStringLiteral(
        "\n"
        "    # The command (for monitor also the command it watches) and how many words follow it.\n"
        "    local i command= watched= given=0\n"
        "    for ((i = 1; i < cword; i++)); do\n"
        "        case ${words[i]} in\n"
        "            --*=*) ;;\n"
        "            --*) [[ $valued == *\" ${words[i]} \"* ]] && ((i++)) ;;\n"
        "            *)\n"
        "                if [[ -z $command ]]; then\n"
        "                    command=${words[i]}\n"
        "                elif [[ $command == monitor && -z $watched ]]; then\n"
        "                    watched=${words[i]}\n"
        "                else\n"
        "                    ((given++))\n"
        "                fi ;;\n"
        "        esac\n"
        "    done\n"
        "\n"
        "    _qd4715_cli_value \"$command\" \"$prev\" && return\n"
        "    [[ -n $watched ]] && _qd4715_cli_value \"$watched\" \"$prev\" && return\n"
        "    if [[ -z $command ]]; then\n"
        "        if [[ $cur == -* ]]; then\n"
        "            COMPREPLY=($(compgen -W \"$globals\" -- \"$cur\"))\n"
        "        else\n"
        "            COMPREPLY=($(compgen -W \"$commands\" -- \"$cur\"))\n"
        "        fi\n"
        "        return\n"
        "    fi\n"
        "    if [[ $cur == -* ]]; then\n"
        "        COMPREPLY=($(compgen -W \"$(_qd4715_cli_options \"$command\") $(_qd4715_cli_options \"$watched\") "
        "$globals\" -- \"$cur\"))\n"
        "    elif [[ -n $watched ]]; then\n"
        "        _qd4715_cli_words \"$watched\" \"$given\"\n"
        "    else\n"
        "        _qd4715_cli_words \"$command\" \"$given\"\n"
        "    fi\n"
        "}\n"
        "\n"
        "complete -F _qd4715_cli qd4715-cli\n");
    return s;
}

} // namespace qd::cli
