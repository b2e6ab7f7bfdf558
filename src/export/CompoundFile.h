#pragma once
// The OLE2 compound document that holds an Excel 97-2003 workbook: one stream named
// "Workbook" in 512-byte sectors, with its FAT and, for large files, DIFAT sectors.
#include <QByteArray>
#include <QString>

class QIODevice;

namespace qd {

// Writes a compound document whose only stream, named streamName, holds stream. A stream
// shorter than 4096 bytes is padded with zero bytes to that size, so it lives in ordinary
// sectors and no mini stream is needed. Returns false with the reason when writing fails.
bool WriteCompoundFile(QIODevice &out, const QByteArray &stream, QString *error,
                       const QString &streamName = QStringLiteral("Workbook"));

} // namespace qd
