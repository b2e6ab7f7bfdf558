#pragma once
// The byte level of BIFF8: little-endian fields and the record frame (identifier,
// body length, body). Inline: the sheet writer calls them for every cell.
#include <QByteArray>
#include <QtEndian>
#include <cstring>

namespace qd::biff {

// Longest body of one record; longer data goes on in CONTINUE records.
constexpr qsizetype MaxRecordBody = 8224;

inline void Le8(QByteArray &b, quint8 v)
{
    b.append(char(v));
}
inline void Le16(QByteArray &b, quint16 v)
{
    char raw[2];
    qToLittleEndian(v, raw);
    b.append(raw, 2);
}
inline void Le32(QByteArray &b, quint32 v)
{
    char raw[4];
    qToLittleEndian(v, raw);
    b.append(raw, 4);
}
inline void LeDouble(QByteArray &b, double v)
{
    quint64 bits;
    std::memcpy(&bits, &v, 8);
    char raw[8];
    qToLittleEndian(bits, raw);
    b.append(raw, 8);
}
inline void Patch32(QByteArray &b, qsizetype at, quint32 v)
{
    qToLittleEndian(v, b.data() + at);
}

inline void Record(QByteArray &out, quint16 id, const QByteArray &body = {})
{
    Le16(out, id);
    Le16(out, quint16(body.size()));
    out += body;
}
inline void Record16(QByteArray &out, quint16 id, quint16 v)
{
    QByteArray body;
    Le16(body, v);
    Record(out, id, body);
}

} // namespace qd::biff
