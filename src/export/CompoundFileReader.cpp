/*
 * Finds a named stream in the bytes of a compound document and joins its sectors. Reader::stream()
 * works in a fixed order: the header gives the sector size and start positions, the FAT is loaded
 * with them, and only then can chain() follow the directory and the stream itself. Streams below
 * the header's cutoff take a second route through the mini FAT. Damage found at any step is thrown
 * as Damaged, which ReadCompoundStream turns into nullopt and a message.
 */
#include "CompoundFileReader.h"

#include <QCoreApplication>
#include <QtEndian>
#include <vector>

namespace {
// The texts of this file for the translations (context "qd::CompoundFileReader").
struct Tr {
    Q_DECLARE_TR_FUNCTIONS(qd::CompoundFileReader)
};
} // namespace

namespace qd {
namespace {

// Numbers above this are marks, such as the end of a chain, and not places in the file.
constexpr quint32 MaxRegularSector = 0xFFFFFFFA;
constexpr quint32 EndOfChain = 0xFFFFFFFE;
constexpr quint32 NoStream = 0xFFFFFFFF;
constexpr int HeaderDifatEntries = 109;
constexpr int DirectoryEntrySize = 128;
constexpr quint32 MiniSectorSize = 64;

const unsigned char Signature[8] = {0xD0, 0xCF, 0x11, 0xE0, 0xA1, 0xB1, 0x1A, 0xE1};

// Carries the translated reason from any depth of the reader up to ReadCompoundStream, where it is
// caught.
struct Damaged {
    QString why;
};

// Keeps only a reference to the file's bytes, so they must outlive it. readFat() appends to m_fat,
// so use a new Reader for each lookup.
class Reader {
public:
    explicit Reader(const QByteArray &file) : m_file(file) {}

    QByteArray stream(const QStringList &names)
    {
        readHeader();
        readFat();
        // No length is passed for the directory, so its chain is followed to the end mark.
        const QByteArray directory = chain(m_firstDirSector, m_fat, -1);
        const qsizetype entries = directory.size() / DirectoryEntrySize;
        // Must come before the root entry is looked at: a chain that ends at once leaves no bytes
        // to index.
        if (entries < 1)
            throw Damaged{Tr::tr("工作簿的目录是空的")};
        const auto entry = [&](qsizetype i) { return directory.mid(i * DirectoryEntrySize, DirectoryEntrySize); };
        const QByteArray root = entry(0);
        if (root[0x42] != 5)
            throw Damaged{Tr::tr("工作簿的目录没有根")};
        // The names are the outer loop, so an earlier name wins even when a later one comes first
        // in the directory.
        for (const QString &wanted : names) {
            for (qsizetype i = 1; i < entries; ++i) {
                const QByteArray e = entry(i);
                if (e[0x42] != 2 || nameOf(e).compare(wanted, Qt::CaseInsensitive) != 0)
                    continue;
                const quint32 start = U32(e, 0x74);
                const quint64 size = U32(e, 0x78); // the high half is 0 in files of 512-byte sectors
                // With the usual cutoff of 4096, a stream of 4095 bytes is in the mini stream and
                // one of 4096 in ordinary sectors.
                if (size < m_miniCutoff)
                    return miniStream(root, start, size);
                return chain(start, m_fat, qint64(size));
            }
        }
        throw Damaged{Tr::tr("文件中没有工作簿数据（%1）").arg(names.join(QStringLiteral(", ")))};
    }

private:
    static quint16 U16(const QByteArray &b, qsizetype at) { return qFromLittleEndian<quint16>(b.constData() + at); }
    static quint32 U32(const QByteArray &b, qsizetype at) { return qFromLittleEndian<quint32>(b.constData() + at); }

    static QString nameOf(const QByteArray &entry)
    {
        // The limit of 64 keeps a damaged length from reading beyond the name field. Zero
        // characters are dropped, which removes the terminator counted in the length.
        const int bytes = std::min<int>(U16(entry, 0x40), 64);
        QString name;
        for (int i = 0; i + 1 < bytes; i += 2)
            if (const quint16 c = U16(entry, i); c != 0)
                name.append(QChar(c));
        return name;
    }

    void readHeader()
    {
        if (m_file.size() < 512 || memcmp(m_file.constData(), Signature, 8) != 0)
            throw Damaged{Tr::tr("不是 Excel 97-2003 工作簿")};
        const quint16 shift = U16(m_file, 0x1E);
        if (shift != 9 && shift != 12)
            throw Damaged{Tr::tr("工作簿的扇区大小无效")};
        m_sectorSize = 1u << shift;
        m_miniCutoff = U32(m_file, 0x38);
        m_fatSectors = U32(m_file, 0x2C);
        m_firstDirSector = U32(m_file, 0x30);
        m_firstMiniFat = U32(m_file, 0x3C);
        m_miniFatSectors = U32(m_file, 0x40);
        m_firstDifat = U32(m_file, 0x44);
        m_difatSectors = U32(m_file, 0x48);
        // The file holds at most this many sectors after the header.
        m_sectorCount = quint32((m_file.size() - m_sectorSize + m_sectorSize - 1) / m_sectorSize);
        // The first check asks for 512 bytes only, but with 4096-byte sectors the header takes up
        // a whole 4096.
        if (m_file.size() < m_sectorSize)
            throw Damaged{Tr::tr("工作簿文件不完整")};
    }

    QByteArray sector(quint32 number) const
    {
        // The first test also keeps number + 1 below from wrapping around to 0.
        if (number > MaxRegularSector || number >= m_sectorCount)
            throw Damaged{Tr::tr("工作簿文件不完整或已损坏（扇区 %1 不在文件中）").arg(number)};
        // The header takes the place of one sector, so sector 3 of 512 bytes starts at byte 2048.
        const qint64 at = qint64(number + 1) * m_sectorSize;
        QByteArray s = m_file.mid(at, m_sectorSize);
        // The sector count is rounded up, so a cut last sector passes the range test and is caught
        // here.
        if (s.size() < qsizetype(m_sectorSize))
            throw Damaged{Tr::tr("工作簿文件不完整（最后一个扇区被截断）")};
        return s;
    }

    // Collects the numbers of the FAT sectors, the first 109 from the header and the rest from the
    // DIFAT chain, then joins their entries into m_fat.
    void readFat()
    {
        std::vector<quint32> fatSectors;
        for (int i = 0; i < HeaderDifatEntries && fatSectors.size() < m_fatSectors; ++i)
            fatSectors.push_back(U32(m_file, 0x4C + 4 * i));
        quint32 difat = m_firstDifat;
        for (quint32 d = 0; d < m_difatSectors && fatSectors.size() < m_fatSectors; ++d) {
            const QByteArray s = sector(difat);
            // The last entry links to the next DIFAT sector, which leaves 127 of 128 for 512-byte
            // sectors.
            const quint32 perSector = m_sectorSize / 4 - 1;
            for (quint32 i = 0; i < perSector && fatSectors.size() < m_fatSectors; ++i)
                fatSectors.push_back(U32(s, 4 * i));
            difat = U32(s, m_sectorSize - 4);
        }
        // Refusing a count larger than the file itself also keeps a damaged header from making the
        // reserve below huge.
        if (fatSectors.size() < m_fatSectors || m_fatSectors > m_sectorCount)
            throw Damaged{Tr::tr("工作簿的分配表不完整")};
        m_fat.reserve(std::size_t(m_fatSectors) * (m_sectorSize / 4));
        for (quint32 number : fatSectors) {
            const QByteArray s = sector(number);
            for (quint32 i = 0; i < m_sectorSize / 4; ++i)
                m_fat.push_back(U32(s, 4 * i));
        }
    }

    // The sectors of a chain joined; size < 0: the whole chain. A chain that loops or
    // leaves the file is damage.
    QByteArray chain(quint32 start, const std::vector<quint32> &table, qint64 size) const
    {
        QByteArray out;
        quint32 at = start;
        std::size_t steps = 0;
        while (at != EndOfChain) {
            // A chain without repeats has at most as many steps as the table has entries, so one
            // step more proves a loop.
            if (at >= table.size() || ++steps > table.size())
                throw Damaged{Tr::tr("工作簿的扇区链已损坏")};
            out += sector(at);
            // Once enough bytes are there, the rest of the chain is neither followed nor checked.
            if (size >= 0 && out.size() >= size)
                break;
            at = table[at];
        }
        if (size >= 0) {
            if (out.size() < size)
                throw Damaged{Tr::tr("工作簿文件不完整（数据流比记载的短）")};
            // Drops the filling of the last sector: 5000 bytes come from 10 sectors, 5120 bytes.
            out.truncate(size);
        }
        return out;
    }

    // Small streams are made of 64-byte pieces inside one container, an ordinary stream whose
    // start and size are in the root entry. The mini FAT links the pieces as the FAT links
    // sectors.
    QByteArray miniStream(const QByteArray &root, quint32 start, quint64 size) const
    {
        if (size == 0)
            return {};
        if (start == NoStream || start == EndOfChain)
            throw Damaged{Tr::tr("工作簿的小数据流已损坏")};
        const QByteArray miniFatBytes = chain(m_firstMiniFat, m_fat, qint64(m_miniFatSectors) * m_sectorSize);
        std::vector<quint32> miniFat;
        for (qsizetype i = 0; i + 4 <= miniFatBytes.size(); i += 4)
            miniFat.push_back(U32(miniFatBytes, i));
        const QByteArray container = chain(U32(root, 0x74), m_fat, qint64(U32(root, 0x78)));
        QByteArray out;
        quint32 at = start;
        std::size_t steps = 0;
        while (at != EndOfChain && quint64(out.size()) < size) {
            // The piece must lie wholly inside the container: piece 3 covers bytes 192 to 255 and
            // needs at least 256.
            if (at >= miniFat.size() || ++steps > miniFat.size() || qint64(at + 1) * MiniSectorSize > container.size())
                throw Damaged{Tr::tr("工作簿的小数据流已损坏")};
            out += container.mid(qint64(at) * MiniSectorSize, MiniSectorSize);
            at = miniFat[at];
        }
        if (quint64(out.size()) < size)
            throw Damaged{Tr::tr("工作簿文件不完整（数据流比记载的短）")};
        out.truncate(qsizetype(size));
        return out;
    }

    const QByteArray &m_file;
    quint32 m_sectorSize = 512;
    quint32 m_sectorCount = 0;
    quint32 m_miniCutoff = 4096;
    quint32 m_fatSectors = 0;
    quint32 m_firstDirSector = EndOfChain;
    quint32 m_firstMiniFat = EndOfChain;
    quint32 m_miniFatSectors = 0;
    quint32 m_firstDifat = EndOfChain;
    quint32 m_difatSectors = 0;
    // Entry n names the sector that follows sector n, or marks the end of the chain.
    std::vector<quint32> m_fat;
};

} // namespace

// Looks at the signature alone; a damaged document still gives true and is refused only by
// ReadCompoundStream.
bool IsCompoundFile(const QByteArray &file)
{
    return file.size() >= 8 && memcmp(file.constData(), Signature, 8) == 0;
}

std::optional<QByteArray> ReadCompoundStream(const QByteArray &file, const QStringList &names, QString *error)
{
    try {
        return Reader(file).stream(names);
    } catch (const Damaged &d) {
        if (error)
            *error = d.why;
        return std::nullopt;
    }
}

} // namespace qd
