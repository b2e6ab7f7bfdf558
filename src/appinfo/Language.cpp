/*
 * Turns a language choice into installed Qt translators. The choice is read from the arguments,
 * checked against the known names, resolved from "system" to a real language, and its catalogues
 * are then loaded for the running application. The translators belong to the application object.
 */
#include "Language.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace qd {

namespace {

const QString kOriginal = QStringLiteral("zh_CN");

// The translations built into the program (":/i18n/qd4715_LANG.qm").
const QStringList &Translated()
{
    static const QStringList list{QStringLiteral("en")};
    return list;
}

} // namespace

std::optional<QString> LanguageArgument(const QStringList &args)
{
    static const QString flag = QStringLiteral("--lang");
    for (qsizetype i = 0; i < args.size(); ++i) {
        // A "--lang" at the very end gives an empty string, not nullopt, so a missing value
        // differs from a missing option.
        if (args[i] == flag)
            return i + 1 < args.size() ? args[i + 1] : QString();
        if (args[i].startsWith(flag + QLatin1Char('=')))
            return args[i].mid(flag.size() + 1);
    }
    return std::nullopt;
}

bool IsKnownLanguage(const QString &language)
{
    return language == kOriginal || language == QLatin1String("system") || Translated().contains(language);
}

QString UnknownLanguageMessage(const QString &language)
{
    return QStringLiteral("unknown language \"%1\" (--lang en, zh_CN or system)").arg(language);
}

QString ResolveLanguage(const QString &language, const QString &fallback)
{
    if (language != QLatin1String("system"))
        return language;
    for (QString ui : QLocale::system().uiLanguages()) {
        // Qt reports names such as "en-US"; as "en_US" it matches the prefix "en_" below.
        ui.replace(QLatin1Char('-'), QLatin1Char('_'));
        if (ui.startsWith(QLatin1String("zh")))
            return kOriginal;
        for (const QString &t : Translated())
            if (ui == t || ui.startsWith(t + QLatin1Char('_')))
                return t;
    }
    return fallback;
}

bool InstallLanguage(const QString &language)
{
    auto *app = QCoreApplication::instance();
    if (!app)
        return false;
    const QString lang = ResolveLanguage(language);
    // Qt's own texts (standard buttons) when the system has Qt's translations.
    auto *qt = new QTranslator(app);
    // Missing Qt translations are no failure; only the translator is dropped.
    if (qt->load(QStringLiteral("qtbase_") + lang, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qt);
    else
        delete qt;
    // Every catalogue built into the program for the language: the window's and the
    // core's for "en", the command line's own for "zh_CN" (its texts are English).
    const QDir catalogues(QStringLiteral(":/i18n"));
    const QStringList files = catalogues.entryList({QStringLiteral("*_%1.qm").arg(lang)}, QDir::Files, QDir::Name);
    // Only zh_CN can do without a catalogue.
    if (files.isEmpty())
        return lang == kOriginal;
    for (const QString &file : files) {
        auto *own = new QTranslator(app);
        if (!own->load(catalogues.filePath(file))) {
            delete own;
            return false;
        }
        // Qt asks the translator installed last first, so the later file name wins for a shared
        // text.
        QCoreApplication::installTranslator(own);
    }
    return true;
}

} // namespace qd
