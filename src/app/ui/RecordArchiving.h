#pragma once
// The window's side of the record archive for the downloads of the record tab: which
// recorder and user a download belongs to, storing a finished download (its outcome in
// lblArchive, a failure told in a box), and the count of records not yet archived that
// the clear buttons warn about.
#include "archive/DownloadArchiving.h"

#include <QString>
#include <optional>

namespace qd::ui {

struct WindowContext;

class RecordArchiving {
public:
    explicit RecordArchiving(WindowContext &ctx);

    // The recorder the boxes name now: the port of Combo1 and the station address.
    std::optional<archive::RecorderKey> recorderNow() const;
    // Recorder, user and the counters the boxes hold, taken when a download starts.
    archive::DownloadContext contextNow() const;

    // Stores a finished download; returns the outcome in the operator's words (empty
    // when the run is no download the archive keeps). A failure is told in a box: the
    // raw text, page.txt and the workbook stay as they are.
    QString store(const records::RunResult &result, const archive::DownloadToArchive &download);

    // Records of the recorder not yet in the archive, given the record count read
    // (txtRecord); nullopt when unknown (no archive, no count read, no recorder).
    std::optional<long long> unarchivedNow() const;

    const archive::Archive *archive() const;

private:
    void show(const QString &text) const;

    WindowContext &m_ctx;
};

} // namespace qd::ui
