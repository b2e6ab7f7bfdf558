#pragma once
// The window's side of the record archive for the downloads of the record tab: which
// recorder and user a download belongs to, storing a finished download (its outcome in
// lblArchive, a failure told in a box), the plans of a new-records-only download, and
// the count of records not yet archived that the clear buttons warn about. The archive
// is asked on its own thread.
#include "archive/DownloadArchiving.h"

#include <QString>
#include <functional>
#include <memory>
#include <optional>

class QObject;

namespace qd::ui {

struct WindowContext;

class RecordArchiving {
public:
    explicit RecordArchiving(WindowContext &ctx);

    // The recorder the boxes name now: the port of Combo1 and the station address.
    std::optional<archive::RecorderKey> recorderNow() const;
    // Recorder, user and the counters the boxes hold, taken when a download starts.
    archive::DownloadContext contextNow() const;

    // Stores a finished download on the archive's thread. Its outcome in the operator's
    // words goes into lblArchive when it comes ("…" meanwhile) and to told (empty when the
    // run is no download the archive keeps). A failure is told in a box: the raw text,
    // page.txt and the workbook stay as they are.
    void store(const records::RunResult &result, const archive::DownloadToArchive &download,
               std::function<void(const QString &outcome)> told = {});

    // The steps of a new-records-only download of the recorder, and their plans. A plan
    // asks the archive and waits for it: the download plans between reading the counters
    // and reading the blocks.
    std::shared_ptr<archive::NewRecordsSteps> newRecordsSteps(const archive::RecorderKey &recorder,
                                                              int channelCount) const;
    std::optional<records::RunPlan> plan(archive::NewRecordsSteps &steps, const records::RecordInfo &counters) const;

    // Records of the recorder not yet in the archive, given the record count read
    // (txtRecord), handed to done on the window's thread while context lives; nullopt
    // when unknown (no archive, no count read, no recorder).
    void unarchivedNow(QObject *context, std::function<void(std::optional<long long>)> done) const;

private:
    void show(const QString &text) const;

    WindowContext &m_ctx;
};

} // namespace qd::ui
