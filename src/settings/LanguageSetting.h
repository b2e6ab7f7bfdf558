#pragma once
// Which language the window and qd4715-cli show: `--lang LANG`, else `language.set` in
// the program folder (one value, for example "en"), else the recorder's own texts.
#include <QString>
#include <QStringList>

namespace qd {

// The language to install ("en", "zh_CN", "system"), or empty for the recorder's own
// texts. An unknown --lang gives empty with *error set; an unknown language.set value
// is passed over with a warning in the log.
QString ChosenLanguage(const QStringList &args, const QString &programDir, QString *error);

} // namespace qd
