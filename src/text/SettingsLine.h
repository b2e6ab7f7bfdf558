#pragma once
// The settings line form every file of the program uses (except the workbook): the
// values of one record on one line, separated by commas, numbers in decimal (no
// decimal part when whole), texts in double quotes, CR LF at the end.
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>

namespace qd {

// One value: a number (double or integer QVariant) or a text (QString QVariant).
using SettingsValues = QList<QVariant>;

// The line for the values, CR LF included.
QString FormatSettingsLine(const SettingsValues &values);

// Reads the values of a file's text in order, separated by commas or line ends; spaces
// around a value are ignored; a value that begins with a double quote runs to the next
// double quote and is taken without the quotes. Texts come back as QString; callers
// read numbers with ReadNumber.
QStringList ReadSettingsValues(const QString &content);

// Decodes a file's bytes: UTF-8, or the system's 8-bit code page (GBK) when the bytes
// are not valid UTF-8.
QString DecodeSettingsBytes(const QByteArray &bytes);

// True when the bytes are valid UTF-8 (an empty file is).
bool IsValidUtf8(const QByteArray &bytes);

// Reads a file's bytes as text: UTF-8, or the system's 8-bit code page (GBK) when the
// bytes are not valid UTF-8. nullopt when the file cannot be read.
std::optional<QString> ReadSettingsText(const QString &path, QString *error = nullptr);

// ReadSettingsText followed by ReadSettingsValues.
std::optional<QStringList> ReadSettingsFile(const QString &path, QString *error = nullptr);

// False when a text value holds a double quote: the reading rule would cut it there,
// so such a text cannot be stored in the line form.
bool SettingsValuesWritable(const SettingsValues &values);

// Who may read a file the program writes. OwnerOnly (mode 0600) for the files that hold
// logins: the file is made so from its first byte, and one with wider permissions is
// tightened when it is written again.
enum class FileAccess { Shared, OwnerOnly };

// Writes the file "for output": replaced atomically (temporary file, then rename), so
// a crash or a full disk never leaves it half-written. UTF-8. Refuses (false, old file
// untouched) a line that SettingsValuesWritable rejects.
bool WriteSettingsFile(const QString &path, const QList<SettingsValues> &lines, QString *error = nullptr,
                       FileAccess access = FileAccess::Shared);

// Writes the file "for append": the line is added at its end (the file is created when
// missing). UTF-8; a file an older program wrote in the 8-bit code page is first
// rewritten in UTF-8 (atomically) so the file keeps one encoding.
bool AppendSettingsLine(const QString &path, const SettingsValues &values, QString *error = nullptr,
                        FileAccess access = FileAccess::Shared);

} // namespace qd
