#pragma once
// The downloads of the "记录操作" tab: 单条, 按条读取所有记录 with Timer3, 单页,
// 按页读取所有记录, the hidden 一键读取所有记录, and 停止. A single page or record is a
// RecordRun of the records core; the loops over the memory are download jobs, which also
// plan new-records-only readings and keep what they read in the archive. The panel
// starts them with what the boxes hold and shows what they say. The counter buttons are
// the RecordCountersPanel's.
#include "RecordArchiving.h"
#include "RecordBoxes.h"
#include "download/DownloadJob.h"
#include "records/RecordRun.h"

#include <QObject>
#include <QPointer>
#include <memory>

namespace qd::ui {

struct WindowContext;
class RecordCountersPanel;
class RecordsWorkScope;

class RecordsPanel : public QObject {
    Q_OBJECT
public:
    RecordsPanel(WindowContext &ctx, QObject *parent);
    ~RecordsPanel() override;

    // Texts of the messages a test may look for.
    static QString NotANumberMessage(const QString &boxCaption);

private:
    int channelCount() const;
    records::RunSetup setupFor(bool tick) const;
    records::RecordRun *makeRun(records::RunMode mode, records::RunSetup setup);
    // Progress and dump file problems of a run.
    void follow(records::RecordRun *run);
    download::DownloadJob *makeJob(download::DownloadKind kind, records::RunSetup setup, bool newOnly);
    // The record modes' display: 起始指针, the listing line, the counter and the raw text.
    void showRecord(const records::RunBlock &block, const QString &line);

    std::shared_ptr<std::unique_ptr<RecordsWorkScope>> busyWhileReading(records::RecordRun *run);

    void readSinglePage();
    void readOneRecord(bool tick);
    void startRecordRun();
    void endRecordRun();
    // newOnly: only the records past the archive (the check box "只读新记录", or the
    // download the clear buttons offer first).
    void startPageLoop(bool oneClick, bool newOnly = false);
    // A download read, and how the archive kept it.
    void showRead(const download::JobResult &result);
    void showArchived(const download::JobResult &result);
    void stopReading();

    void hideProgress();
    void tell(const QString &text, bool warning = true);
    // The words for how a run ended, when it needs any.
    void tellEnd(const records::RunResult &result);
    void reportFileProblem(const QString &message);

    WindowContext &m_ctx;
    RecordBoxes m_boxes;
    RecordArchiving m_archiving;
    RecordCountersPanel *m_counters;

    QPointer<download::DownloadJob> m_loop;      // the running page loop or one-click read
    QPointer<records::RecordRun> m_single;       // the latest single page or record read
    QPointer<download::DownloadJob> m_recordRun; // 按条读取所有记录
    std::unique_ptr<RecordsWorkScope> m_loopBusy;
    std::unique_ptr<RecordsWorkScope> m_recordRunBusy;
};

} // namespace qd::ui
