#pragma once
// A small parser of "--name", "--name VALUE", "--name=VALUE" and positional words, with
// a fixed list of the options one command knows. Unknown options are usage errors.
#include <QHash>
#include <QString>
#include <QStringList>
#include <optional>

namespace qd::cli {

struct OptionRule {
    QString name; // without the dashes
    bool takesValue = false;
};

struct ParsedArgs {
    QHash<QString, QString> values; // options given (flags map to an empty text)
    QStringList positionals;

    bool has(const QString &name) const { return values.contains(name); }
    QString value(const QString &name) const { return values.value(name); }
};

// Parses words against the known options. "--" ends the options. nullopt and *error
// for an unknown option, a missing value or an option given twice.
std::optional<ParsedArgs> ParseArgs(const QStringList &words, const QList<OptionRule> &known, QString *error);

} // namespace qd::cli
