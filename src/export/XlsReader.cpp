/*
 * Turns the bytes of a .xls file into sheets of cells. ReadXls takes the workbook stream out of
 * the compound file, Records cuts it into records, and Sheets walks these once: first the globals,
 * which yield the sheet names and the shared strings, then the substreams behind them, whose text
 * cells refer back to those strings. Bytes are fetched through bounds checks that throw Damaged;
 * ReadXls turns that into nullopt and a message, so a failure midway hands out no partial sheets.
 */
#include "XlsReader.h"

#include "BiffRecordIds.h"
#include "CompoundFileReader.h"

#include <QCoreApplication>
#include <QMap>
#include <QtEndian>
#include <cstring>

namespace {
// The texts of this file for the translations (context "qd::XlsReader").
struct Tr {
    Q_DECLARE_TR_FUNCTIONS(qd::XlsReader)
};
} // namespace

namespace qd {

using namespace biff;

namespace {

constexpr quint16 RtLabel = 0x0204;
constexpr quint16 RtRk = 0x027E;
constexpr quint16 RtMulRk = 0x00BD;
constexpr quint16 RtFilePass = 0x002F;
constexpr quint16 Biff8 = 0x0600;
constexpr quint16 GlobalsStream = 0x0005;
constexpr quint16 WorksheetSubstream = 0x0010;

// Carries the reason from any depth of the parsing up to ReadXls, which copies it into *error.
struct Damaged {
    QString why;
};

QString Cut()
{
    return Tr::tr("工作簿不完整或已损坏");
}

// Offsets here and in U16, U32 and F64 count from the start of b, and a value not lying wholly
// inside b throws: U32 at 2 fails on a 5-byte body, since 2 + 4 > 5.
quint8 U8(const QByteArray &b, qsizetype at)
{
    if (at < 0 || at + 1 > b.size())
        throw Damaged{Cut()};
    return quint8(b[at]);
}
quint16 U16(const QByteArray &b, qsizetype at)
{
    if (at < 0 || at + 2 > b.size())
        throw Damaged{Cut()};
    return qFromLittleEndian<quint16>(b.constData() + at);
}
quint32 U32(const QByteArray &b, qsizetype at)
{
    if (at < 0 || at + 4 > b.size())
        throw Damaged{Cut()};
    return qFromLittleEndian<quint32>(b.constData() + at);
}
double F64(const QByteArray &b, qsizetype at)
{
    if (at < 0 || at + 8 > b.size())
        throw Damaged{Cut()};
    const quint64 bits = qFromLittleEndian<quint64>(b.constData() + at);
    double v;
    std::memcpy(&v, &bits, 8);
    return v;
}

// An RK number: a 30-bit integer or the top 30 bits of a double, maybe times 100.
double RkValue(quint32 rk)
{
    double v;
    // Bit 1 picks the integer form, bit 0 the division by 100. 4939 is 1234 << 2 with both bits
    // set, so it gives 1234 and then 12.34. The shift works on a signed value to keep negative
    // integers negative. 0x3FF00000 has neither bit and becomes the upper half of the double 1.0.
    if (rk & 0x02) {
        v = double(qint32(rk) >> 2);
    } else {
        const quint64 bits = quint64(rk & 0xFFFFFFFC) << 32;
        std::memcpy(&v, &bits, 8);
    }
    return (rk & 0x01) ? v / 100 : v;
}

struct BiffRecord {
    quint16 id = 0;
    qsizetype at = 0; // stream position of the record's header
    QByteArray body;
};

// The characters of a text whose flags byte says whether they take one byte or two.
QString Chars(const QByteArray &b, qsizetype at, int count, bool wide)
{
    // count is in characters, so wide text needs twice as many bytes. A one-byte character is the
    // low half of its UTF-16 unit.
    if (at < 0 || at + qsizetype(count) * (wide ? 2 : 1) > b.size())
        throw Damaged{Cut()};
    QString s;
    s.reserve(count);
    for (int i = 0; i < count; ++i)
        s.append(wide ? QChar(qFromLittleEndian<quint16>(b.constData() + at + 2 * i)) : QChar(quint8(b[at + i])));
    return s;
}

// The shared strings: the SST record and the CONTINUE records after it, read as one
// sequence of bytes in which a string's characters carried on into the next record
// start there with a flags byte of their own.
class SstCursor {
public:
    explicit SstCursor(QVector<QByteArray> chunks) : m_chunks(std::move(chunks)) {}

    QStringList strings()
    {
        u32(); // text cells in the workbook
        const quint32 unique = u32();
        QStringList out;
        // The count comes from the file, so the reservation is capped; a count larger than the
        // data ends in Damaged when byte() runs out of chunks.
        out.reserve(int(std::min<quint32>(unique, 1u << 20)));
        for (quint32 i = 0; i < unique; ++i)
            out.append(string());
        return out;
    }

private:
    quint32 u32()
    {
        const quint16 lo = u16();
        return quint32(lo) | quint32(u16()) << 16;
    }

    // Asked before each character, because byte() would cross into the next record by itself and
    // the flags byte there would be taken for text.
    bool atChunkEnd() const { return m_chunk < m_chunks.size() && m_at >= m_chunks[m_chunk].size(); }
    quint8 byte()
    {
        // A loop, so that empty records are passed over as well.
        while (m_chunk < m_chunks.size() && m_at >= m_chunks[m_chunk].size()) {
            ++m_chunk;
            m_at = 0;
        }
        if (m_chunk >= m_chunks.size())
            throw Damaged{Cut()};
        return quint8(m_chunks[m_chunk][m_at++]);
    }
    quint16 u16()
    {
        // The low byte is read in its own statement: both calls move the cursor, and inside one
        // expression their order would not be fixed.
        const quint8 lo = byte();
        return quint16(lo | byte() << 8);
    }
    void skip(quint64 n)
    {
        while (n > 0) {
            byte();
            --n;
        }
    }

    QString string()
    {
        const int count = u16();
        quint8 flags = byte();
        // The sizes of the formatting runs and the extension stand before the characters, their
        // data after them. They must be taken from this first flags byte, since the one in a
        // CONTINUE overwrites flags and is used for the width alone.
        const int runs = (flags & 0x08) ? u16() : 0;
        const quint32 ext = (flags & 0x04) ? u32() : 0;
        QString s;
        s.reserve(count);
        while (s.size() < count) {
            if (atChunkEnd()) {
                // Characters go on in the next CONTINUE, which repeats the width flag.
                ++m_chunk;
                m_at = 0;
                if (m_chunk >= m_chunks.size())
                    throw Damaged{Cut()};
                flags = byte();
            }
            if (flags & 0x01)
                s.append(QChar(u16()));
            else
                s.append(QChar(byte()));
        }
        // Four bytes per run: two runs and no extension skip 8 bytes. Without this the next string
        // would start in the middle of that data.
        skip(quint64(runs) * 4 + ext);
        return s;
    }

    QVector<QByteArray> m_chunks;
    int m_chunk = 0;
    qsizetype m_at = 0;
};

QVector<BiffRecord> Records(const QByteArray &stream)
{
    QVector<BiffRecord> out;
    qsizetype at = 0;
    while (at + 4 <= stream.size()) {
        BiffRecord r;
        r.id = U16(stream, at);
        const quint16 length = U16(stream, at + 2);
        if (at + 4 + length > stream.size())
            throw Damaged{Cut()};
        // The header's position is kept because BOUNDSHEET names a sheet by where its BOF starts.
        r.at = at;
        r.body = stream.mid(at + 4, length);
        at += 4 + length;
        out.append(std::move(r));
    }
    return out;
}

QVector<XlsSheet> Sheets(const QByteArray &stream)
{
    const QVector<BiffRecord> records = Records(stream);
    if (records.isEmpty() || records[0].id != RtBof || U16(records[0].body, 0) != Biff8 ||
        U16(records[0].body, 2) != GlobalsStream)
        throw Damaged{Tr::tr("不是 Excel 97-2003 (BIFF8) 工作簿")};

    QMap<quint32, QString> names; // stream position of a worksheet's BOF -> its name
    QStringList strings;
    int i = 1;
    for (; i < records.size() && records[i].id != RtEof; ++i) {
        const BiffRecord &r = records[i];
        // The records behind FILEPASS are encrypted, so reading stops here instead of taking them
        // for plain data.
        if (r.id == RtFilePass)
            throw Damaged{Tr::tr("工作簿有密码保护")};
        if (r.id == RtBoundSheet) {
            names.insert(U32(r.body, 0), Chars(r.body, 8, U8(r.body, 6), U8(r.body, 7) & 0x01));
        } else if (r.id == RtSst) {
            QVector<QByteArray> chunks{r.body};
            // Moves i over the CONTINUE records too, leaving it on the last one used.
            while (i + 1 < records.size() && records[i + 1].id == RtContinue)
                chunks.append(records[++i].body);
            strings = SstCursor(chunks).strings();
        }
    }
    if (i >= records.size())
        throw Damaged{Cut()};

    QVector<XlsSheet> sheets;
    // i stands on the EOF of the globals here, and after each pass on the EOF of the substream
    // just read.
    for (++i; i < records.size(); ++i) {
        if (records[i].id != RtBof)
            continue;
        const bool worksheet = U16(records[i].body, 2) == WorksheetSubstream;
        XlsSheet sheet;
        // A BOF that no BOUNDSHEET points at gets an empty name.
        sheet.name = names.value(quint32(records[i].at));
        const auto put = [&](int row, int column, QVariant value) {
            sheet.cells.insert(XlsSheet::key(row, column), std::move(value));
            sheet.rows = std::max(sheet.rows, row + 1);
        };
        bool ended = false;
        for (++i; i < records.size(); ++i) {
            const BiffRecord &r = records[i];
            if (r.id == RtEof) {
                ended = true;
                break;
            }
            // Other substreams, such as chart sheets, are still walked to their EOF, so that the
            // search for the next BOF resumes behind them.
            if (!worksheet)
                continue;
            const QByteArray &b = r.body;
            switch (r.id) {
            case RtLabelSst: {
                const quint32 index = U32(b, 6);
                if (index >= quint32(strings.size()))
                    throw Damaged{Cut()};
                put(U16(b, 0), U16(b, 2), strings[int(index)]);
                break;
            }
            case RtLabel:
                put(U16(b, 0), U16(b, 2), Chars(b, 9, U16(b, 6), U8(b, 8) & 0x01));
                break;
            case RtNumber:
                put(U16(b, 0), U16(b, 2), F64(b, 6));
                break;
            case RtRk:
                put(U16(b, 0), U16(b, 2), RkValue(U32(b, 6)));
                break;
            case RtMulRk: {
                const int row = U16(b, 0);
                const int first = U16(b, 2);
                // Row, first column and last column take 6 bytes, each cell 6 more: a style index,
                // then the RK number. A body of 24 bytes holds 3 cells, with their numbers at 6,
                // 12 and 18.
                const int cells = int((b.size() - 6) / 6);
                for (int c = 0; c < cells; ++c)
                    put(row, first + c, RkValue(U32(b, 4 + 6 * c + 2)));
                break;
            }
            default:
                break;
            }
        }
        if (!ended)
            throw Damaged{Cut()};
        if (worksheet)
            sheets.append(std::move(sheet));
    }
    if (sheets.isEmpty())
        throw Damaged{Tr::tr("工作簿中没有工作表")};
    return sheets;
}

} // namespace

std::optional<QVector<XlsSheet>> ReadXls(const QByteArray &file, QString *error)
{
    // The stream name alone proves nothing about the format; Sheets still demands a BIFF8 BOF at
    // its start.
    const auto stream = ReadCompoundStream(file, {QStringLiteral("Workbook"), QStringLiteral("Book")}, error);
    if (!stream)
        return std::nullopt;
    try {
        return Sheets(*stream);
    } catch (const Damaged &d) {
        if (error)
            *error = d.why;
        return std::nullopt;
    }
}

} // namespace qd
