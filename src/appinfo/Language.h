#pragma once
// The language of the program's texts. The texts in the code are the recorder's own
// (the Chinese captions and the English messages its operators know); a translation
// replaces them only when one is chosen:
//   --lang LANG on any program, else the program folder's language.set, else none.
// LANG is "en", "zh_CN" (the recorder's own texts) or "system" (the translation of the
// system locale's language, if the program has one).
#include <QString>
#include <QStringList>
#include <optional>

namespace qd {

// The value of `--lang LANG` or `--lang=LANG`; nullopt when the arguments name none.
std::optional<QString> LanguageArgument(const QStringList &args);

// True for "en", "zh_CN" and "system".
bool IsKnownLanguage(const QString &language);

// The message for a language the program does not know.
QString UnknownLanguageMessage(const QString &language);

// The translation a choice stands for: "en" or "zh_CN" ("system" follows the locale's UI
// languages, the first one the program has a translation for; otherwise, when none is,
// fallback: zh_CN for the window, en for the command line).
QString ResolveLanguage(const QString &language, const QString &fallback = QStringLiteral("zh_CN"));

// Loads the translations of the language built into the program (":/i18n/*_LANG.qm") into
// the running application (QCoreApplication must exist). "zh_CN" needs none in the window;
// the command line, whose own texts are English, has one. False when a translation the
// language needs cannot be loaded.
bool InstallLanguage(const QString &language);

} // namespace qd
