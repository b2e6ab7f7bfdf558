#pragma once
// The simulated recorder on its in-process port, and downloads from it through the
// program's own block download (the page loop's blocks, with its retries), so the
// archive is tested with what a real download hands it. Counts the blocks requested.
// The rig's line runs on the steered clock while it lives: the downloads pass in
// virtual time.
#include "archive/Archive.h"
#include "common/TestClock.h"
#include "modbus/LineScheduler.h"
#include "modbus/Link.h"
#include "records/BlockDownload.h"
#include "records/Counters.h"
#include "records/DownloadPlans.h"
#include "records/RecordMemory.h"
#include "sim/Recorder.h"
#include "sim/SimulatedPort.h"

#include <QSignalSpy>
#include <QTest>
#include <memory>

struct SimDownload {
    qd::records::DownloadResult result;
    QVector<qd::archive::ArchiveBlock> blocks;
    bool finished = false;
};

class SimRig {
public:
    static constexpr int Station = 2;

    explicit SimRig(int records)
    {
        recorder.setRecording(false);
        recorder.setStation(Station);
        recorder.loadDemoRecords(records);
        port = std::make_unique<qd::sim::SimulatedPort>(&recorder);
        port->setBaudRate(115200);
        port->open();
        link.setTiming(qd::LinkTiming{true, 0});
        link.setPort(port.get());
        QObject::connect(&recorder, &qd::sim::Recorder::requestHandled, [this](const QByteArray &request) {
            if (request.size() > 1 && quint8(request[1]) == 4)
                ++blockRequests;
        });
    }
    ~SimRig() { line.clearQueue(); }

    qd::archive::RecorderKey key() const { return {QStringLiteral("COM3"), Station}; }

    // "读记录信息": count and pointer.
    qd::records::RecordInfo info()
    {
        qd::records::RecordInfo i;
        line.submit([&] { i = qd::records::ReadRecordInfo(link, Station); });
        return i;
    }

    SimDownload download(const QVector<qd::records::BlockRange> &blocks, std::optional<long long> pointer)
    {
        qd::records::DownloadSetup setup;
        setup.link = &link;
        setup.line = &line;
        setup.station = [] { return std::optional<int>(Station); };
        setup.pointer = pointer;
        qd::records::BlockDownload d(setup);
        SimDownload out;
        QObject::connect(&d, &qd::records::BlockDownload::blockRead,
                         [&](int, qd::records::BlockRange block, const QByteArray &data) {
                             out.blocks.append({block.start, data});
                         });
        QSignalSpy finished(&d, &qd::records::BlockDownload::finished);
        d.start(blocks);
        out.finished = runUntil([&] { return !finished.isEmpty(); });
        if (out.finished)
            out.result = finished.first().at(0).value<qd::records::DownloadResult>();
        return out;
    }

    // The one-click download: counters, then the page loop, as the window does it.
    qd::archive::DownloadToArchive fullDownload(const QString &user = QStringLiteral("demo"))
    {
        const auto i = info();
        const long long pages = qd::records::PagesFor(i.pointer.value_or(0), qd::records::PageBytes(2));
        const auto plan = qd::records::PageLoopPlan(pages - 1);
        SimDownload d = download(plan.blocks, i.pointer ? std::optional<long long>(*i.pointer) : std::nullopt);
        qd::archive::DownloadToArchive a;
        a.recorder = key();
        a.user = user;
        if (i.count)
            a.recordCount = *i.count;
        if (i.pointer)
            a.pointer = *i.pointer;
        a.blocks = d.blocks;
        a.blocksPlanned = int(plan.blocks.size());
        a.complete =
            d.result.end == qd::records::DownloadEnd::Completed || d.result.end == qd::records::DownloadEnd::EndOfData;
        a.end = a.complete ? QStringLiteral("completed") : QStringLiteral("stopped");
        return a;
    }

    // Lets virtual time pass until done() holds (at most ten minutes of it).
    bool runUntil(const std::function<bool()> &done) { return clock.runUntil(done, 600000); }

    TestClock clock; // first: in force before the port and the line exist, gone after them
    qd::sim::Recorder recorder;
    std::unique_ptr<qd::sim::SimulatedPort> port;
    qd::Link link;
    qd::LineScheduler line;
    int blockRequests = 0;
};

Q_DECLARE_METATYPE(qd::records::DownloadResult)
