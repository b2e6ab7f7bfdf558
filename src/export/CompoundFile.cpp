/*
 * Lays out a compound document and writes it front to back: header, data sectors, one directory
 * sector, FAT, then DIFAT. Sector numbers count from the first sector after the header, so the
 * data starts at sector 0. WriteCompoundFile settles all the sector counts first, because the
 * start of each area follows from the sizes of those before it. The order of the final writes must
 * match those computed starts, or the links in the header, directory and FAT point at the wrong
 * sectors.
 */
#include "CompoundFile.h"

#include <QIODevice>
#include <QtEndian>
#include <vector>

namespace qd {
namespace {

constexpr qsizetype SectorSize = 512;
constexpr quint32 EntriesPerSector = SectorSize / 4;
constexpr quint32 HeaderDifatEntries = 109;
constexpr quint32 MiniStreamCutoff = 4096;
constexpr quint32 FreeSect = 0xFFFFFFFF;
constexpr quint32 EndOfChain = 0xFFFFFFFE;
constexpr quint32 FatSect = 0xFFFFFFFD;
constexpr quint32 DifSect = 0xFFFFFFFC;
constexpr quint32 NoStream = 0xFFFFFFFF;

// Overwrites bytes in place and does not grow the array, so the buffer must already reach past the
// field. Put32 has the same precondition.
void Put16(QByteArray &b, qsizetype at, quint16 v)
{
    qToLittleEndian(v, b.data() + at);
}
void Put32(QByteArray &b, qsizetype at, quint32 v)
{
    qToLittleEndian(v, b.data() + at);
}

// Rounds up to whole sectors: 512 bytes need 1, 513 need 2.
quint32 SectorsFor(quint64 bytes)
{
    return quint32((bytes + SectorSize - 1) / SectorSize);
}

// One 128-byte directory entry; an unused entry has only its three links set.
QByteArray DirectoryEntry(const QString &name, quint8 type, quint32 child, quint32 start, quint32 size)
{
    QByteArray e(128, '\0');
    if (type != 0) {
        // 31 characters and the terminating zero fill the 64-byte name field; a longer name is
        // cut.
        const QString n = name.left(31);
        for (qsizetype i = 0; i < n.size(); ++i)
            Put16(e, 2 * i, n[i].unicode());
        // The length is in bytes and counts the terminator: "Workbook" gives 2 * (8 + 1) = 18.
        Put16(e, 0x40, quint16(2 * (n.size() + 1)));
        e[0x42] = char(type);
        e[0x43] = 1; // black: a one-entry tree needs no balancing
    }
    Put32(e, 0x44, NoStream);
    Put32(e, 0x48, NoStream);
    Put32(e, 0x4C, type == 0 ? NoStream : child);
    if (type != 0) {
        Put32(e, 0x74, start);
        Put32(e, 0x78, size);
    }
    return e;
}

// A device may take fewer bytes than offered, so the rest is offered again until nothing is left.
// An empty block succeeds without a write, which is the normal case for the DIFAT of a small file.
bool WriteAll(QIODevice &out, const char *data, qsizetype size, QString *error)
{
    while (size > 0) {
        const qint64 done = out.write(data, size);
        if (done <= 0) {
            if (error)
                *error = out.errorString();
            return false;
        }
        data += done;
        size -= done;
    }
    return true;
}

} // namespace

bool WriteCompoundFile(QIODevice &out, const QByteArray &stream, QString *error, const QString &streamName)
{
    const quint64 streamSize = qMax<quint64>(quint64(stream.size()), MiniStreamCutoff);
    // The size must fit the 32-bit field of the directory entry; staying under 2 GB also keeps the
    // sector arithmetic below within 32 bits.
    if (streamSize > 0x7FFFF000ULL) {
        if (error)
            *error = QStringLiteral("the workbook is larger than an Excel 97-2003 file can hold");
        return false;
    }
    const quint32 dataSectors = SectorsFor(streamSize);
    const quint32 dirSectors = 1; // root entry, the stream and two unused entries

    // The FAT covers itself and the DIFAT sectors too, so grow both until they settle.
    quint32 fatSectors = 0;
    quint32 difatSectors = 0;
    // Both counts start at 0 and can only grow from pass to pass, so the loop ends. For 4096
    // bytes: 8 data sectors and 1 directory sector give 1 FAT sector, and the next pass, with a
    // total of 10, still gives 1.
    for (;;) {
        const quint32 total = dataSectors + dirSectors + fatSectors + difatSectors;
        const quint32 fat = (total + EntriesPerSector - 1) / EntriesPerSector;
        // Rounds up the FAT sectors beyond the header's 109 over 127 per DIFAT sector, as the last
        // entry of each is the link to the next: 110 to 236 FAT sectors need one, 237 need two.
        const quint32 difat =
            fat > HeaderDifatEntries ? (fat - HeaderDifatEntries + EntriesPerSector - 2) / (EntriesPerSector - 1) : 0;
        if (fat == fatSectors && difat == difatSectors)
            break;
        fatSectors = fat;
        difatSectors = difat;
    }
    const quint32 dirStart = dataSectors;
    const quint32 fatStart = dirStart + dirSectors;
    const quint32 difatStart = fatStart + fatSectors;

    // Starting out free leaves the entries past the last real sector correctly marked in the final
    // FAT sector.
    std::vector<quint32> fat(std::size_t(fatSectors) * EntriesPerSector, FreeSect);
    // The data sectors lie in sequence, so each one simply points at the next and the last ends
    // the chain.
    for (quint32 s = 0; s < dataSectors; ++s)
        fat[s] = s + 1 < dataSectors ? s + 1 : EndOfChain;
    fat[dirStart] = EndOfChain;
    for (quint32 s = 0; s < fatSectors; ++s)
        fat[fatStart + s] = FatSect;
    for (quint32 s = 0; s < difatSectors; ++s)
        fat[difatStart + s] = DifSect;

    QByteArray header(SectorSize, '\0');
    static const unsigned char signature[8] = {0xD0, 0xCF, 0x11, 0xE0, 0xA1, 0xB1, 0x1A, 0xE1};
    memcpy(header.data(), signature, 8);
    Put16(header, 0x18, 0x003E); // minor version
    Put16(header, 0x1A, 0x0003); // major version 3: 512-byte sectors
    Put16(header, 0x1C, 0xFFFE); // little-endian
    Put16(header, 0x1E, 9);      // 2^9 = 512-byte sectors
    Put16(header, 0x20, 6);      // 2^6 = 64-byte mini sectors
    Put32(header, 0x2C, fatSectors);
    Put32(header, 0x30, dirStart);
    Put32(header, 0x38, MiniStreamCutoff);
    Put32(header, 0x3C, EndOfChain); // no mini FAT
    Put32(header, 0x44, difatSectors ? difatStart : EndOfChain);
    Put32(header, 0x48, difatSectors);
    for (quint32 i = 0; i < HeaderDifatEntries; ++i)
        Put32(header, 0x4C + 4 * i, i < fatSectors ? fatStart + i : FreeSect);

    QByteArray directory;
    // The child link 1 is the index of the stream's entry, so that entry must stay second. The
    // root has no mini stream, hence no start sector.
    directory += DirectoryEntry(QStringLiteral("Root Entry"), 5, 1, EndOfChain, 0);
    // The size recorded is the padded one: a 100-byte stream is listed as 4096 bytes, which keeps
    // readers from looking for it in a mini stream.
    directory += DirectoryEntry(streamName, 2, NoStream, 0, quint32(streamSize));
    directory += DirectoryEntry({}, 0, 0, 0, 0);
    directory += DirectoryEntry({}, 0, 0, 0, 0);

    QByteArray fatBytes(qsizetype(fat.size()) * 4, '\0');
    for (std::size_t i = 0; i < fat.size(); ++i)
        Put32(fatBytes, qsizetype(i) * 4, fat[i]);

    // FAT sectors past the first 109 are listed in a chain of DIFAT sectors, 127 each.
    QByteArray difatBytes(qsizetype(difatSectors) * SectorSize, '\0');
    for (quint32 d = 0; d < difatSectors; ++d) {
        const qsizetype base = qsizetype(d) * SectorSize;
        for (quint32 i = 0; i < EntriesPerSector - 1; ++i) {
            const quint32 index = HeaderDifatEntries + d * (EntriesPerSector - 1) + i;
            Put32(difatBytes, base + 4 * i, index < fatSectors ? fatStart + index : FreeSect);
        }
        // The last slot of a sector links to the next DIFAT sector, or ends the chain.
        Put32(difatBytes, base + SectorSize - 4, d + 1 < difatSectors ? difatStart + d + 1 : EndOfChain);
    }

    // Measured from the real stream length, so it covers both the minimum size and the rest of the
    // last sector: 5000 bytes take 10 sectors and get 120 zero bytes.
    const QByteArray padding(qsizetype(dataSectors) * SectorSize - stream.size(), '\0');
    return WriteAll(out, header.constData(), header.size(), error) &&
           WriteAll(out, stream.constData(), stream.size(), error) &&
           WriteAll(out, padding.constData(), padding.size(), error) &&
           WriteAll(out, directory.constData(), directory.size(), error) &&
           WriteAll(out, fatBytes.constData(), fatBytes.size(), error) &&
           WriteAll(out, difatBytes.constData(), difatBytes.size(), error);
}

} // namespace qd
