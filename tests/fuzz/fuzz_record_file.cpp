// The reader of old files brought into the archive on any bytes: a raw text, block
// lines, a listing or a workbook that is damaged, cut short or made up. It must never
// crash or read outside the file, and what it accepts must be whole records at places
// the recorder could keep them.
#include "FuzzInput.h"
#include "export/RecordFile.h"
#include "export/XlsReader.h"

using namespace qd;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    QString error;
    const std::optional<RecordFile> file = ReadRecordFile(bytes, &error);
    if (!file) {
        fuzz::Check(!error.isEmpty(), "a refused file says why");
    } else {
        for (const FileRecord &r : file->records) {
            fuzz::Check(r.bytes.size() == RecordSize, "a record is whole");
            fuzz::Check(r.offset >= 0 && r.offset % RecordSize == 0, "a record lies at a record's place");
        }
        fuzz::Check(file->repeated >= 0 && file->unreadable >= 0, "counts are counts");
    }
    // The workbook reader on its own, for bytes that are no record file of any kind.
    QString xlsError;
    if (const auto sheets = ReadXls(bytes, &xlsError)) {
        for (const XlsSheet &sheet : *sheets)
            fuzz::Check(sheet.rows >= 0, "a sheet has rows from 0");
    } else {
        fuzz::Check(!xlsError.isEmpty(), "a refused workbook says why");
    }
    return 0;
}
