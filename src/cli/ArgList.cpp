/*
 * Sorts command-line words into named options and positional words in one pass from left to right.
 * Each word is either kept as positional or looked up in the caller's rules, which decide whether
 * the next word belongs to it. The first bad word ends the pass, so a caller gets a complete
 * result or none.
 */
#include "ArgList.h"

#include <QCoreApplication>

namespace {
// The texts of this file for the translations (context "qd::cli::ArgList").
struct Tr {
    Q_DECLARE_TR_FUNCTIONS(qd::cli::ArgList)
};
} // namespace

namespace qd::cli {

namespace {
const OptionRule *findRule(const QList<OptionRule> &known, const QString &name)
{
    for (const OptionRule &option : known)
        if (option.name == name)
            return &option;
    return nullptr;
}
} // namespace

std::optional<ParsedArgs> ParseArgs(const QStringList &words, const QList<OptionRule> &known, QString *error)
{
    ParsedArgs parsed;
    bool optionsEnded = false;
    for (int i = 0; i < words.size(); ++i) {
        const QString &word = words.at(i);
        // A single dash is no option mark here, so "-5" is kept as a positional word. After the
        // first bare "--", even "--out" or another "--" is.
        if (optionsEnded || !word.startsWith(QLatin1String("--")) || word.size() == 2) {
            if (word == QLatin1String("--") && !optionsEnded) {
                optionsEnded = true;
                continue;
            }
            parsed.positionals << word;
            continue;
        }
        QString name = word.mid(2);
        std::optional<QString> inlineValue;
        // The first "=" splits, so "--out=a=b.png" gives the name "out" and the value "a=b.png".
        const qsizetype eq = name.indexOf(u'=');
        if (eq >= 0) {
            inlineValue = name.mid(eq + 1);
            name.truncate(eq);
        }
        const OptionRule *option = findRule(known, name);
        if (!option) {
            *error = Tr::tr("unknown option --%1").arg(name);
            return std::nullopt;
        }
        if (parsed.values.contains(name)) {
            *error = Tr::tr("option --%1 given twice").arg(name);
            return std::nullopt;
        }
        QString value;
        if (option->takesValue) {
            if (inlineValue) {
                value = *inlineValue;
            } else if (i + 1 < words.size()) {
                // The next word is taken whatever it looks like: "--out --json" gives "out" the
                // value "--json".
                value = words.at(++i);
            } else {
                *error = Tr::tr("option --%1 needs a value").arg(name);
                return std::nullopt;
            }
        } else if (inlineValue) {
            *error = Tr::tr("option --%1 takes no value").arg(name);
            return std::nullopt;
        }
        parsed.values.insert(name, value);
    }
    return parsed;
}

} // namespace qd::cli
