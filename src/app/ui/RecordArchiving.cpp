#include "RecordArchiving.h"

#include "Messages.h"
#include "WindowContext.h"
#include "archive/ArchiveWorker.h"
#include "modbus/StationAddress.h"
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

std::unique_ptr<qd::download::ArchiveAccess> AccessOf(qd::archive::ArchiveWorker *worker)
{
    if (worker)
        return std::make_unique<qd::download::WorkerArchive>(*worker);
    return std::make_unique<qd::download::DirectArchive>(nullptr);
}
} // namespace

namespace qd::ui {

RecordArchiving::RecordArchiving(WindowContext &ctx) : m_ctx(ctx), m_access(AccessOf(ctx.archive)) {}

RecordArchiving::~RecordArchiving() = default;

std::optional<archive::RecorderKey> RecordArchiving::recorderNow() const
{
    const auto address = ReadWholeNumber(m_ctx.ui.live.txtStationID->text());
    if (!address || !StationAddress::OnWire(*address))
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

void RecordArchiving::storing() const
{
    show(QStringLiteral("…"));
}

QString RecordArchiving::tell(const archive::ArchiveResult &stored, const QString &kept)
{
    const QString text = stored.message(kept);
    show(text);
    // An archive that did not open was told in a box when the window opened it; here
    // the line under the buttons only.
    if (!stored.ok && stored.archiveOpen)
        ShowMessage(m_ctx.window, Tr::tr("系统提示"), text, QMessageBox::Warning);
    return text;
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
