/*
 * Checks the texts of the four request boxes and turns them into a frame. ParseLiveRequest passes
 * each text through BoxValue and stops at the first one it refuses. RequestBoxMessage can then
 * name that box with the limits the check used, since both take them from RangeOf.
 * BuildLiveRequest leaves the CRC to BuildFrame.
 */
#include "LiveRequest.h"

#include "modbus/Frames.h"
#include "text/TextNumber.h"

#include <QCoreApplication>

namespace {
// The texts of this file for the translations (context "qd::live::LiveRequest").
struct Tr {
    Q_DECLARE_TR_FUNCTIONS(qd::live::LiveRequest)
};
} // namespace

namespace qd::live {

namespace {
struct Range {
    long long low, high;
};

// The start box has its own range because 1 is subtracted from it later: 1 to 256 becomes 0 to
// 255, which fits one byte.
Range RangeOf(RequestBox box)
{
    return box == RequestBox::Start ? Range{1, 256} : Range{0, 255};
}

std::optional<long long> BoxValue(const QString &text, RequestBox box)
{
    const auto v = ReadWholeNumber(text);
    const Range r = RangeOf(box);
    if (!v || *v < r.low || *v > r.high)
        return std::nullopt;
    return v;
}
} // namespace

QString BoxCaption(RequestBox box)
{
    switch (box) {
    case RequestBox::Station:
        return Tr::tr("设备地址");
    case RequestBox::Function:
        return Tr::tr("功能号");
    case RequestBox::Start:
        return Tr::tr("起始地址");
    case RequestBox::Count:
        return Tr::tr("数据长度");
    }
    return {};
}

QString RequestBoxMessage(RequestBox box)
{
    const Range r = RangeOf(box);
    return Tr::tr("“%1”必须是 %2 到 %3 之间的数字，未发送").arg(BoxCaption(box)).arg(r.low).arg(r.high);
}

RequestParse ParseLiveRequest(const RequestTexts &texts)
{
    RequestParse result;
    // This order decides which box is reported when several are bad. The indexes into values below
    // depend on it: 2 is the start, 3 the count.
    const std::pair<RequestBox, const QString *> boxes[] = {{RequestBox::Station, &texts.station},
                                                            {RequestBox::Function, &texts.function},
                                                            {RequestBox::Start, &texts.start},
                                                            {RequestBox::Count, &texts.count}};
    long long values[4] = {};
    for (int i = 0; i < 4; ++i) {
        const auto v = BoxValue(*boxes[i].second, boxes[i].first);
        if (!v) {
            result.failed = boxes[i].first;
            return result;
        }
        values[i] = *v;
    }
    // BoxValue has limited every number, so the byte casts lose nothing: start 256 becomes 255.
    LiveRequest request;
    request.station = quint8(values[0]);
    request.function = quint8(values[1]);
    request.start = quint8(values[2] - 1); // the box counts from 1, the wire from 0
    request.count = quint8(values[3]);
    result.request = request;
    return result;
}

QByteArray BuildLiveRequest(const LiveRequest &request)
{
    // The two zeros are the high bytes of start and count.
    return BuildFrame(request.station, request.function, 0, request.start, 0, request.count);
}

} // namespace qd::live
