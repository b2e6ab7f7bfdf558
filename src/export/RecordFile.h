#pragma once
// The stored records a file of the program gives back, for bringing old files into the
// archive: a raw record text (a saved txtReceive, download --raw), page.txt or data.txt
// (one quoted block text per line), a listing, or one of the program's workbooks (the
// layout of "处理并导出EXCEL"). A listing or a workbook holds times and values, not bytes:
// each record's bytes are made again from them.
#include "StoredRecord.h"

#include <QByteArray>
#include <QString>
#include <QVector>
#include <optional>

namespace qd {

// A record as a file gives it back: its RecordSize bytes and its place in the recorder's
// memory as far as the file tells it (a multiple of RecordSize: the records of a file
// made from a whole download lie where the recorder keeps them).
struct FileRecord {
    int offset = 0;
    QByteArray bytes;
};

struct RecordFile {
    enum class Kind { RawText, BlockLines, Listing, Workbook };
    Kind kind = Kind::RawText;
    QVector<FileRecord> records; // each record once, in the file's order
    int repeated = 0;            // records the file holds more than once (given once)
    int unreadable = 0;          // records that cannot be read back (cut short, damaged, values no recorder stores)
};

// The records of the file's bytes. nullopt with *error when the file is none of the
// kinds or cannot be read whole: then nothing of it is to be used.
std::optional<RecordFile> ReadRecordFile(const QByteArray &bytes, QString *error);
// The same for a file on disk (*error names it).
std::optional<RecordFile> ReadRecordFile(const QString &path, QString *error);

// A record's bytes made again from what the listing and the workbook show: the time
// text ("2012年05月03日14时30分00秒", the time bytes' own digits) and the values in the
// unit. nullopt when the time is not in that form, a value is missing, or a value has
// more than two decimals or lies outside what the recorder's sign rule stores
// (-529.92 to 125.43).
std::optional<QByteArray> RecordBytesOf(const QString &timeText, const QVector<double> &values,
                                        int channelCount = ChannelCount);

} // namespace qd
