#include "Recorder.h"

#include "SimLog.h"
#include "modbus/Crc16.h"

// Fault injection: what the recorder puts on the line once the configured faults have
// had their say.
namespace qd::sim {

void Recorder::setFaults(const Faults &faults)
{
    m_faults = faults;
    m_replyNumber = 0;
    qCInfo(lcSim).noquote() << "faults:" << DescribeFaults(faults);
}

ShapedReply Recorder::answer(const QByteArray &request)
{
    if (m_faults.silent)
        return {};
    if (m_faults.exception) {
        if (request.size() < 4 || !ReplyCrcOk(request) || quint8(request[0]) != m_station)
            return {};
        return {exception(quint8(request[1]) & 0x7F, m_faults.exceptionCode), m_faults.slowMs};
    }
    const QByteArray reply = handle(request);
    if (reply.isEmpty())
        return {};
    return ApplyFaults(m_faults, reply, ++m_replyNumber);
}

} // namespace qd::sim
