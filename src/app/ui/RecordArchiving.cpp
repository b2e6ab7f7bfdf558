#include "RecordArchiving.h"

#include "Messages.h"
#include "WindowContext.h"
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

RecordArchiving::RecordArchiving(WindowContext &ctx) : m_ctx(ctx) {}

const archive::Archive *RecordArchiving::archive() const
{
    return m_ctx.archive;
}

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

QString RecordArchiving::store(const records::RunResult &result, const archive::DownloadToArchive &download)
{
    if (!archive::ArchivesRun(result))
        return {};
    archive::ArchiveResult stored;
    if (!m_ctx.archive || !m_ctx.archive->isOpen()) {
        // Told in a box when the window opened the archive; here the line under the buttons.
        stored.error =
            m_ctx.archive && !m_ctx.archive->error().isEmpty() ? m_ctx.archive->error() : Tr::tr("记录存档未打开");
        const QString text = stored.message();
        show(text);
        return text;
    }
    if (download.recorder.port.isEmpty())
        stored.error = Tr::tr("端口或设备地址无效，不知道是哪台记录仪");
    else
        stored = m_ctx.archive->storeDownload(download);
    const QString text = stored.message();
    show(text);
    if (!stored.ok)
        ShowMessage(m_ctx.window, Tr::tr("系统提示"), text, QMessageBox::Warning);
    return text;
}

std::optional<long long> RecordArchiving::unarchivedNow() const
{
    const auto key = recorderNow();
    const archive::DownloadContext c = contextNow();
    if (!key || !c.recordCount || !m_ctx.archive || !m_ctx.archive->isOpen())
        return std::nullopt;
    return m_ctx.archive->unarchivedCount(*key, *c.recordCount);
}

void RecordArchiving::show(const QString &text) const
{
    m_ctx.ui.records.lblArchive->setText(QString(text).replace(u'\n', u' '));
}

} // namespace qd::ui
