#pragma once
// The counter buttons of the frame "有效记录总数（及指针）": 读记录信息, the hidden 读指针,
// 清指针, 清条数 and 手动记录.
#include "RecordArchiving.h"
#include "RecordBoxes.h"
#include "records/Counters.h"

#include <QObject>
#include <functional>

namespace qd::ui {

struct WindowContext;

class RecordCountersPanel : public QObject {
    Q_OBJECT
public:
    RecordCountersPanel(WindowContext &ctx, QObject *parent);

    // The station of each request, read from the address box when its frame is built.
    records::StationSource stationNow() const;
    int channelCount() const;
    // Before 清指针 and 清条数: the records not yet archived are told, and downloadFirst
    // offered to read them instead of clearing.
    void setArchiveGuard(const RecordArchiving *archiving, std::function<void()> downloadFirst);

private:
    void readRecordInfo();
    void readPointer();
    void clearPointer();
    void confirmClearPointer();
    void clearCount();
    void confirmClearCount();
    void manualRecord();

    void tellNoStation();
    // Runs clear once the archive said every record is archived, or the operator chose to
    // clear anyway; not when the operator chose to download the unarchived records first.
    void whenArchivedOrAccepted(std::function<void()> clear);
    // Checks the station box, then queues send, which the device addresses as the box
    // reads when it runs.
    void submitWithStation(std::function<void()> send);

    WindowContext &m_ctx;
    RecordBoxes m_boxes;
    const RecordArchiving *m_archiving = nullptr;
    std::function<void()> m_downloadFirst;
    bool m_askingArchive = false;
};

} // namespace qd::ui
