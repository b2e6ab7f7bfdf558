#pragma once
// The window's side of the record archive for the downloads of the record tab: which
// recorder and user a download belongs to, the archive a download job is handed (on its
// own thread), the outcome of a stored download (in lblArchive, a failure told in a box),
// and the count of records not yet archived that the clear buttons warn about.
#include "archive/DownloadArchiving.h"
#include "download/ArchiveAccess.h"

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
    ~RecordArchiving();

    // Where the boxes reach a recorder now: the port of Combo1 and the station address.
    std::optional<archive::RecorderKey> recorderNow() const;
    // The same with the device the port means and this computer.
    std::optional<archive::RecorderPlace> placeNow() const;
    // "New or known?" for a download job (the dialog on the window).
    std::function<void(const archive::Identification &, std::function<void(archive::RecorderChoice)>)> asker() const;
    // Recorder, user and the counters the boxes hold, taken when a download starts.
    archive::DownloadContext contextNow() const;

    // The archive a download job keeps its download in.
    download::ArchiveAccess *access() const { return m_access.get(); }

    // A download is on its way into the archive: lblArchive says so until it is stored.
    void storing() const;
    // Shows how a download was stored; returns that in the operator's words. A failure
    // of an open archive is told in a box: the raw text, page.txt and the workbook stay
    // as they are.
    QString tell(const archive::ArchiveResult &stored, const QString &kept = {});

    // Records of the recorder not yet in the archive, given the record count read
    // (txtRecord), handed to done on the window's thread while context lives; nullopt
    // when unknown (no archive, no count read, no recorder).
    void unarchivedNow(QObject *context, std::function<void(std::optional<long long>)> done) const;

    // Parameters were written to the recorder at the boxes' place: with an open archive
    // its fingerprint is read again and the archive follows the new settings.
    static void paramsWritten(WindowContext &ctx, int channel);

private:
    void show(const QString &text) const;

    WindowContext &m_ctx;
    std::unique_ptr<download::ArchiveAccess> m_access;
};

} // namespace qd::ui
