#pragma once
// The downloads of the "记录操作" tab: 单条, 按条读取所有记录 with Timer3, 单页,
// 按页读取所有记录, the hidden 一键读取所有记录, and 停止. Each download is a RecordRun of
// the records core; the panel starts it with what the boxes hold and shows what it says.
// The counter buttons are the RecordCountersPanel's.
#include "RecordArchiving.h"
#include "RecordBoxes.h"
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
    void archiveRun(const records::RunResult &result, const archive::DownloadContext &context,
                    const archive::NewRecordsSteps *steps);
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

    QPointer<records::RecordRun> m_loop;      // the running page loop or one-click read
    QPointer<records::RecordRun> m_single;    // the latest single page or record read
    QPointer<records::RecordRun> m_recordRun; // 按条读取所有记录
    std::unique_ptr<RecordsWorkScope> m_loopBusy;
    std::unique_ptr<RecordsWorkScope> m_recordRunBusy;
};

} // namespace qd::ui
