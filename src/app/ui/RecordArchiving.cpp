#include "RecordArchiving.h"

#include "Messages.h"
#include "WindowContext.h"
#include "archive/ArchiveWorker.h"
#include "text/TextNumber.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>

namespace {
// The texts of this file for the translations (context "qd::ui::RecordArchiving").
struct Tr {
    Q_DECLARE_TR_FUNCTIONS(qd::ui::RecordArchiving)
};
} // namespace

namespace qd::ui {

namespace {
// What storing a download came to on the archive's thread.
struct Stored {
    bool archiveOpen = false; // a closed archive was told when the window opened it
    archive::ArchiveResult result;
};
} // namespace

RecordArchiving::RecordArchiving(WindowContext &ctx) : m_ctx(ctx) {}

std::optional<archive::RecorderKey> RecordArchiving::recorderNow() const
{
    const auto address = ReadWholeNumber(m_ctx.ui.live.txtStationID->text());
    if (!address || *address < 0 || *address > 255)
        return std::nullopt;
    return archive::RecorderKey{m_ctx.ui.settings.Combo1->currentText(), int(*address)};
}

archive::DownloadContext RecordArchiving::contextNow() const
{
    archive::DownloadContext c;
    if (const auto key = recorderNow())
        c.recorder = *key;
    c.user = m_ctx.user;
    if (const auto n = ReadWholeNumber(m_ctx.ui.records.txtRecord->text()); n && *n >= 0)
        c.recordCount = *n;
    if (const auto p = ReadWholeNumber(m_ctx.ui.records.txtRecPoint->text()); p && *p >= 0)
        c.pointer = *p;
    return c;
}

void RecordArchiving::store(const records::RunResult &result, const archive::DownloadToArchive &download,
                            std::function<void(const QString &)> told)
{
    if (!archive::ArchivesRun(result)) {
        if (told)
            told({});
        return;
    }
    if (!m_ctx.archive) {
        archive::ArchiveResult none;
        none.error = Tr::tr("记录存档未打开");
        show(none.message());
        if (told)
            told(none.message());
        return;
    }
    show(QStringLiteral("…"));
    m_ctx.archive->run(
        [download](archive::Archive &a) {
            Stored s;
            s.archiveOpen = a.isOpen();
            if (!s.archiveOpen)
                s.result.error = a.error().isEmpty() ? Tr::tr("记录存档未打开") : a.error();
            else if (download.recorder.port.isEmpty())
                s.result.error = Tr::tr("端口或设备地址无效，不知道是哪台记录仪");
            else
                s.result = a.storeDownload(download);
            return s;
        },
        m_ctx.window,
        [this, told](const Stored &s) {
            const QString text = s.result.message();
            show(text);
            // Told in a box when the window opened the archive; here the line under the buttons.
            if (s.archiveOpen && !s.result.ok)
                ShowMessage(m_ctx.window, Tr::tr("系统提示"), text, QMessageBox::Warning);
            if (told)
                told(text);
        });
}

std::shared_ptr<archive::NewRecordsSteps> RecordArchiving::newRecordsSteps(const archive::RecorderKey &recorder,
                                                                           int channelCount) const
{
    if (!m_ctx.archive)
        return std::make_shared<archive::NewRecordsSteps>(nullptr, recorder, channelCount);
    // The steps keep the archive of its thread and use it only in the plans below.
    return m_ctx.archive->call(
        [&](archive::Archive &a) { return std::make_shared<archive::NewRecordsSteps>(&a, recorder, channelCount); });
}

std::optional<records::RunPlan> RecordArchiving::plan(archive::NewRecordsSteps &steps,
                                                      const records::RecordInfo &counters) const
{
    if (!m_ctx.archive)
        return steps.plan(counters);
    return m_ctx.archive->call([&](archive::Archive &) { return steps.plan(counters); });
}

void RecordArchiving::unarchivedNow(QObject *context, std::function<void(std::optional<long long>)> done) const
{
    const auto key = recorderNow();
    const archive::DownloadContext c = contextNow();
    if (!key || !c.recordCount || !m_ctx.archive) {
        done(std::nullopt);
        return;
    }
    m_ctx.archive->run(
        [key = *key, count = *c.recordCount](archive::Archive &a) {
            return a.isOpen() ? a.unarchivedCount(key, count) : std::optional<long long>();
        },
        context, std::move(done));
}

void RecordArchiving::show(const QString &text) const
{
    m_ctx.ui.records.lblArchive->setText(QString(text).replace(u'\n', u' '));
}

} // namespace qd::ui
