/*
 * Converts between RTU frames and Modbus TCP ADUs, and cuts ADUs off a received stream. Words are
 * big-endian in the header, while the CRC of a rebuilt RTU frame goes low byte first.
 */
#include "MbapFrames.h"

#include "Crc16.h"

namespace qd {

namespace {
void AppendWord(QByteArray &bytes, quint16 value)
{
    bytes.append(char(value >> 8));
    bytes.append(char(value & 0xFF));
}

quint16 WordAt(const QByteArray &bytes, int at)
{
    return quint16(quint8(bytes[at]) << 8 | quint8(bytes[at + 1]));
}
} // namespace

QByteArray MbapBytes(const MbapFrame &frame)
{
    QByteArray adu;
    adu.reserve(kMbapHeaderBytes + frame.pdu.size());
    AppendWord(adu, frame.transaction);
    AppendWord(adu, 0); // protocol: Modbus
    // The length counts the unit id as well: a 5-byte PDU gives 6.
    AppendWord(adu, quint16(frame.pdu.size() + 1));
    adu.append(char(frame.unit));
    adu.append(frame.pdu);
    return adu;
}

QByteArray RtuToMbap(const QByteArray &rtu, quint16 transaction)
{
    // Station, at least a function code, and the two CRC bytes.
    if (rtu.size() < 4)
        return {};
    // An 8-byte read request keeps bytes 1 to 5 as its PDU; the station moves to the header.
    return MbapBytes({transaction, quint8(rtu[0]), rtu.mid(1, rtu.size() - 3)});
}

QByteArray MbapToRtu(quint8 unit, const QByteArray &pdu)
{
    QByteArray rtu;
    rtu.reserve(pdu.size() + 3);
    rtu.append(char(unit));
    rtu.append(pdu);
    const Crc c = Crc16(rtu, int(rtu.size()) - 1);
    rtu.append(char(c.lo));
    rtu.append(char(c.hi));
    return rtu;
}

QByteArray MbapToRtu(const MbapFrame &frame)
{
    return MbapToRtu(frame.unit, frame.pdu);
}

MbapTake TakeMbapFrame(QByteArray &buffer, MbapFrame *frame)
{
    // Checked once four bytes are in, so a foreign stream is recognised without waiting for its
    // length field.
    if (buffer.size() >= 4 && WordAt(buffer, 2) != 0)
        return MbapTake::Broken;
    if (buffer.size() < 6)
        return MbapTake::NeedMore;
    const int length = WordAt(buffer, 4);
    if (length < 2 || length > kMbapMaxLength)
        return MbapTake::Broken;
    // Length 6 needs 12 bytes in all: 6 before the unit id, then the unit id and a 5-byte PDU.
    if (buffer.size() < 6 + length)
        return MbapTake::NeedMore;
    if (frame) {
        frame->transaction = WordAt(buffer, 0);
        frame->unit = quint8(buffer[6]);
        frame->pdu = buffer.mid(kMbapHeaderBytes, length - 1);
    }
    // Bytes of the next ADU stay at the front for the next call.
    buffer.remove(0, 6 + length);
    return MbapTake::Frame;
}

} // namespace qd
