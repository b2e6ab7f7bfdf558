#include "RecordArchiving.h"

#include "Messages.h"
#include "WindowContext.h"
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
} // namespace

namespace qd::ui {

RecordArchiving::RecordArchiving(WindowContext &ctx)
    : m_ctx(ctx), m_access(std::make_unique<download::DirectArchive>(ctx.archive))
{
}

RecordArchiving::~RecordArchiving() = default;

std::optional<archive::RecorderKey> RecordArchiving::recorderNow() const
{
    auto *port = m_ctx.control<QComboBox>(QStringLiteral("Combo1"));
    auto *station = m_ctx.control<QLineEdit>(QStringLiteral("txtStationID"));
    if (!port || !station)
        return std::nullopt;
    const auto address = ReadWholeNumber(station->text());
    if (!address || !StationAddress::OnWire(*address))
        return std::nullopt;
    return archive::RecorderKey{port->currentText(), int(*address)};
}

archive::DownloadContext RecordArchiving::contextNow() const
{
    archive::DownloadContext c;
    if (const auto key = recorderNow())
        c.recorder = *key;
    c.user = m_ctx.user;
    if (auto *count = m_ctx.control<QLineEdit>(QStringLiteral("txtRecord")))
        if (const auto n = ReadWholeNumber(count->text()); n && *n >= 0)
            c.recordCount = *n;
    if (auto *pointer = m_ctx.control<QLineEdit>(QStringLiteral("txtRecPoint")))
        if (const auto p = ReadWholeNumber(pointer->text()); p && *p >= 0)
            c.pointer = *p;
    return c;
}

QString RecordArchiving::tell(const archive::ArchiveResult &stored)
{
    const QString text = stored.message();
    show(text);
    // An archive that did not open was told in a box when the window opened it; here
    // the line under the buttons only.
    if (!stored.ok && m_ctx.archive && m_ctx.archive->isOpen())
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
    if (auto *label = m_ctx.control<QLabel>(QStringLiteral("lblArchive")))
        label->setText(QString(text).replace(u'\n', u' '));
}

} // namespace qd::ui
