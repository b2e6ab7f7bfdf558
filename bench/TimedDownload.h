#pragma once
// One block download run to its end in an event loop of its own, with the wall and CPU
// time it took: the download benchmarks' common measurement.
#include "records/BlockDownload.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QObject>
#include <ctime>

namespace qd::bench {

inline double CpuMs()
{
    return 1000.0 * double(std::clock()) / CLOCKS_PER_SEC;
}

struct TimedDownload {
    records::DownloadResult result;
    qint64 wallMs = 0;
    double cpuMs = 0;
};

template <typename Blocks> TimedDownload RunTimed(records::BlockDownload &download, const Blocks &blocks)
{
    QEventLoop loop;
    TimedDownload t;
    QObject::connect(&download, &records::BlockDownload::finished, [&](const records::DownloadResult &r) {
        t.result = r;
        loop.quit();
    });
    const double cpu0 = CpuMs();
    QElapsedTimer clock;
    clock.start();
    download.start(blocks);
    loop.exec();
    t.wallMs = clock.elapsed();
    t.cpuMs = CpuMs() - cpu0;
    return t;
}

} // namespace qd::bench
