#pragma once
// Reads one stream out of an OLE2 compound document (the container of an Excel 97-2003
// workbook): 512- or 4096-byte sectors, the FAT with its DIFAT chain, the directory, and
// the mini stream for streams under 4096 bytes. Every sector number and chain is checked
// against the file, so a cut or damaged file is refused instead of read half.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

namespace qd {

// The stream of the first name in names found in the root storage (names compared
// without regard to case). nullopt with *error when the file is no compound document,
// is damaged, or holds none of them.
std::optional<QByteArray> ReadCompoundStream(const QByteArray &file, const QStringList &names, QString *error);

// True when the bytes start with the compound document signature.
bool IsCompoundFile(const QByteArray &file);

} // namespace qd
