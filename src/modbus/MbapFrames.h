#pragma once
// Modbus TCP application data units beside the RTU frames: the MBAP header (transaction
// id, protocol 0, length, unit id) before the PDU, no CRC. The program and the simulator
// turn one form into the other at the network, so everything above still sees RTU.
#include <QByteArray>
#include <QtGlobal>
#include <optional>

namespace qd {

struct MbapFrame {
    quint16 transaction = 0;
    quint8 unit = 0; // the station
    QByteArray pdu;  // function code and data
};

// MBAP header length, and the largest length field a Modbus TCP unit may carry (unit id
// and a PDU of at most 253 bytes).
constexpr int kMbapHeaderBytes = 7;
constexpr int kMbapMaxLength = 254;

// The ADU of an RTU frame (station, PDU, CRC): its CRC dropped, station as unit id.
// Empty for a frame too short to hold a function code and a CRC.
QByteArray RtuToMbap(const QByteArray &rtu, quint16 transaction);

// The RTU frame of a unit: station, PDU and a CRC computed afresh.
QByteArray MbapToRtu(const MbapFrame &frame);
QByteArray MbapToRtu(quint8 unit, const QByteArray &pdu);

// The bytes of an ADU.
QByteArray MbapBytes(const MbapFrame &frame);

enum class MbapTake { Frame, NeedMore, Broken };

// Takes the first ADU off a stream buffer. NeedMore leaves the buffer as it is; Broken
// (a protocol other than 0, a length of no unit) means the stream is out of step and
// cannot be read on.
MbapTake TakeMbapFrame(QByteArray &buffer, MbapFrame *frame);

} // namespace qd
