/*
 * Picks the language from the command line or language.set. A --lang argument decides alone: an
 * unknown one ends in an error and does not fall back to the file.
 */
#include "LanguageSetting.h"

#include "SettingsLog.h"
#include "appinfo/Language.h"
#include "text/SettingsLine.h"

#include <QDir>
#include <QFile>

namespace qd {

QString ChosenLanguage(const QStringList &args, const QString &programDir, QString *error)
{
    if (const auto lang = LanguageArgument(args)) {
        if (IsKnownLanguage(*lang))
            return *lang;
        if (error)
            *error = UnknownLanguageMessage(*lang);
        return {};
    }
    const QString path = QDir(programDir).filePath(QStringLiteral("language.set"));
    if (!QFile::exists(path))
        return {};
    QString problem;
    const auto values = ReadSettingsFile(path, &problem);
    if (!values) {
        qCWarning(lcSettings).noquote() << problem;
        return {};
    }
    // The test for an empty list must come before first(). For the same reason the warning uses
    // value(0), which gives an empty text when there is no value.
    if (values->isEmpty() || !IsKnownLanguage(values->first().trimmed())) {
        qCWarning(lcSettings) << "language.set: not a language of the program:" << values->value(0);
        return {};
    }
    return values->first().trimmed();
}

} // namespace qd
