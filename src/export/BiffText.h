#pragma once
// Texts in BIFF8: the compressed (Latin-1) or UTF-16LE characters, the short and long
// length-prefixed forms, and the shared-string table that every text cell points into.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QStringView>

namespace qd::biff {

// True when every character fits in one byte (the "compressed" form).
bool FitsCompressed(const QString &s);
void AppendChars(QByteArray &b, QStringView s, bool compressed);
// A text with a one-byte length (sheet and font names), cut to 255 characters.
void ShortString(QByteArray &b, const QString &s);
// A text with a two-byte length (number formats).
void LongString(QByteArray &b, const QString &s);

// Appends SST and as many CONTINUE records as the strings need, then EXTSST.
// labelTotal is the number of text cells in the whole workbook.
void SharedStrings(QByteArray &out, const QStringList &strings, int labelTotal);

} // namespace qd::biff
