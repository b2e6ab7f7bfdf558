// Decodes 1,000,000 records of raw text into listing lines, then exports 60,000 of
// them into a workbook, printing records per second for each.
#include "export/RecordDecoder.h"
#include "export/WorkbookExport.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstdio>

using namespace qd;

namespace {

QString Hex(int b)
{
    // The mask keeps the low byte, so a caller splits a 16-bit value by passing it shifted and
    // then whole: 12543 (0x30FF) gives " 30" and " FF".
    return QStringLiteral(" %1").arg(b & 0xFF, 2, 16, QChar(u'0')).toUpper();
}
QString Bcd(int v)
{
    // The decimal digits are written as they stand, so the two-digit text of the byte is its BCD
    // form: 59 gives " 59".
    return QStringLiteral(" %1").arg(v % 100, 2, 10, QChar(u'0'));
}

// The raw text as the page download leaves it: " 5B 5D YY MM DD hh mm ss H1 L1 H2 L2" per record.
QString RawRecords(int count)
{
    QString raw;
    // 12 bytes of three characters each make 36 per record, and main cuts the text by the same
    // figure.
    raw.reserve(qsizetype(count) * 36);
    for (int i = 0; i < count; ++i) {
        raw += QStringLiteral(" 5B 5D");
        // The day stays within 1 to 28, so the date exists in each month. Record 100000 gets
        // 12-03-14 10:40:40.
        raw += Bcd(12 + i / 500000) + Bcd(i / 40000 % 12 + 1) + Bcd(i / 1440 % 28 + 1) + Bcd(i / 60 % 24) +
               Bcd(i % 60) + Bcd(i * 7 % 60);
        // v1 runs from 0 to 12543 and v2 from 65535 down to 63536, so both fit the two bytes
        // written below.
        const int v1 = i % 12544, v2 = 65535 - i % 2000;
        raw += Hex(v1 >> 8) + Hex(v1) + Hex(v2 >> 8) + Hex(v2);
    }
    return raw;
}

double PerSecond(long long n, qint64 ns)
{
    return ns > 0 ? double(n) * 1e9 / double(ns) : 0.0;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int decodeCount = 1000000;
    const int exportCount = 60000;

    const QString raw = RawRecords(decodeCount);
    QElapsedTimer timer;
    timer.start();
    long long lines = 0;
    qsizetype listingChars = 0;
    // The callback counts the records while the listing is built, so the printed rate rests on
    // records really delivered, not on decodeCount.
    const QString listing = ListingOf(raw, 0, [&](const ListedRecord &) { ++lines; });
    listingChars = listing.size();
    const qint64 decodeNs = timer.nsecsElapsed();
    std::printf("decode: %lld records (%lld chars of raw text, %lld of listing) in %.3f s: %.0f records/s\n", lines,
                (long long)raw.size(), (long long)listingChars, decodeNs / 1e9, PerSecond(lines, decodeNs));

    QTemporaryDir dir;
    if (!dir.isValid()) {
        std::fprintf(stderr, "no temporary folder\n");
        return 1;
    }
    // The cut falls on a record boundary, 60,000 x 36 characters. The decoder is built before the
    // timer restarts, so its construction is not in the export time.
    const RecordDecoder decoder(raw.left(qsizetype(exportCount) * 36));
    timer.restart();
    WorkbookExport book(dir.path(), QDateTime::currentDateTime());
    if (book.prepare() != WorkbookExport::Status::Ok) {
        std::fprintf(stderr, "export refused: %s\n", qPrintable(book.lastError()));
        return 1;
    }
    long long exported = 0;
    for (int n = 1; n <= decoder.total(); ++n) {
        // A record that yields no value is neither written nor counted.
        if (const auto r = decoder.decode(n)) {
            book.add(*r);
            ++exported;
        }
    }
    QString error;
    if (book.save(&error) != WorkbookExport::Status::Ok) {
        std::fprintf(stderr, "export failed: %s\n", qPrintable(error));
        return 1;
    }
    // Read after save(), so the rate includes preparing and saving the workbook as well as
    // decoding.
    const qint64 exportNs = timer.nsecsElapsed();
    std::printf("export: %lld records decoded and written (%lld bytes) in %.3f s: %.0f records/s\n", exported,
                (long long)QFileInfo(book.path()).size(), exportNs / 1e9, PerSecond(exported, exportNs));
    return 0;
}
