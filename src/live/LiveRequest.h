#pragma once
// The live read request as the operator describes it in the four boxes of the panel:
// device address, start address (counted from 1), function number and data length.
#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <optional>

namespace qd::live {

// The four request boxes, in the order they are checked.
enum class RequestBox { Station, Function, Start, Count };

// The box's caption: "设备地址", "功能号", "起始地址", "数据长度".
QString BoxCaption(RequestBox box);

// The message that names a box whose text gives no usable request byte.
QString RequestBoxMessage(RequestBox box);

struct RequestTexts {
    QString station;  // txtStationID
    QString start;    // txtStartID, 1 = the first register
    QString function; // txtFunID
    QString count;    // txtDataLength
};

// The request bytes: start is already the wire address (box text - 1).
struct LiveRequest {
    quint8 station = 0;
    quint8 function = 3;
    quint8 start = 0;
    quint8 count = 2;
    bool operator==(const LiveRequest &) const = default;
};

struct RequestParse {
    std::optional<LiveRequest> request;
    RequestBox failed = RequestBox::Station; // the first unusable box when request is empty
    bool ok() const { return request.has_value(); }
};

// Each box is read as a number and its whole part taken by rounding down; station,
// function and count must then be 0 to 255, the start box 1 to 256. An empty box or one
// that holds no number fails too.
RequestParse ParseLiveRequest(const RequestTexts &texts);

// The 8-byte frame: station, function, 0, start, 0, count, CRC low, CRC high.
QByteArray BuildLiveRequest(const LiveRequest &request);

} // namespace qd::live
