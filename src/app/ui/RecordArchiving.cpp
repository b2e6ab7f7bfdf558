/*
 * Connects the window's port, station and record fields with the record archive. The fields are
 * read at the moment of each call and turned into a recorder key, a place or a download context; a
 * station that is no valid address gives no key and no place. Questions to the archive go through
 * its worker and are answered in callbacks, so what they need is copied in beforehand. Results end
 * up in the line under the buttons, and some failures in a box as well.
 */
#include "RecordArchiving.h"

#include "ChartLimitsStore.h"

#include "Messages.h"
#include "RecorderChoiceDialog.h"
#include "WindowContext.h"
#include "archive/ArchiveWorker.h"
#include "download/DownloadJob.h"
#include "modbus/StationAddress.h"
#include "ports/PortMap.h"
#include "text/TextNumber.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QSysInfo>

namespace {
// The texts of this file for the translations (context "qd::ui::RecordArchiving").
struct Tr {
    Q_DECLARE_TR_FUNCTIONS(qd::ui::RecordArchiving)
};

// Without a worker the access object still exists, built on no archive, so m_access is never null.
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

// The port is kept as the list shows it, unlike in PlaceOf, which also finds the device behind it.
std::optional<archive::RecorderKey> RecordArchiving::recorderNow() const
{
    const auto address = ReadWholeNumber(m_ctx.ui.live.txtStationID->text());
    if (!address || !StationAddress::OnWire(*address))
        return std::nullopt;
    return archive::RecorderKey{m_ctx.ui.settings.Combo1->currentText(), int(*address)};
}

namespace {

// The device a port of the list means ("COM3" through ports.set or the devices present),
// links followed; empty when it means none.
QString DeviceOf(const QString &port, const QString &programDir)
{
    static const QRegularExpression com(QStringLiteral("^[Cc][Oo][Mm]([0-9]+)$"));
    const auto match = com.match(port);
    const QString device = match.hasMatch() ? ResolvePort(match.captured(1).toInt(), programDir) : port;
    if (device.isEmpty())
        return {};
    // canonicalFilePath is empty for a path that does not exist, for instance an unplugged device;
    // the unresolved name is then kept.
    const QString canonical = QFileInfo(device).canonicalFilePath();
    return canonical.isEmpty() ? device : canonical;
}

// A free function, so that the static paramsWritten can use it without a RecordArchiving object.
std::optional<archive::RecorderPlace> PlaceOf(const WindowContext &ctx)
{
    const auto address = ReadWholeNumber(ctx.ui.live.txtStationID->text());
    if (!address || !StationAddress::OnWire(*address))
        return std::nullopt;
    const QString port = ctx.ui.settings.Combo1->currentText();
    return archive::RecorderPlace{port, DeviceOf(port, ctx.programDir), int(*address), QSysInfo::machineHostName()};
}

} // namespace

std::optional<archive::RecorderPlace> RecordArchiving::placeNow() const
{
    return PlaceOf(m_ctx);
}

// The returned function holds the window and not this object, so it may outlive the object but not
// the window.
std::function<void(const archive::Identification &, std::function<void(archive::RecorderChoice)>)>
RecordArchiving::asker() const
{
    QWidget *window = m_ctx.window;
    return [window](const archive::Identification &identity, std::function<void(archive::RecorderChoice)> answer) {
        AskRecorderChoice(window, identity, std::move(answer));
    };
}

// Works in two steps after the write: the archive is asked whether it is open, then the recorder's
// fingerprint is read in a line unit of its own. A closed archive thus costs no exchange on the
// line. The place is taken before both steps, so a port or station changed meanwhile does not
// alter it.
void RecordArchiving::paramsWritten(WindowContext &ctx, int channel)
{
    const auto place = PlaceOf(ctx);
    if (!ctx.archive || !place)
        return;
    WindowContext *c = &ctx;
    ctx.archive->run([](archive::Archive &a) { return a.isOpen(); }, ctx.window,
                     [c, place, channel](bool open) {
                         if (!open)
                             return;
                         c->line->submit([c, place, channel] {
                             archive::IdentifyRequest after;
                             after.fingerprint = download::FingerprintOf(c->device->fingerprint());
                             after.place = *place;
                             // The channel just written differs from what the archive knows, so it
                             // is named here to be left out of the comparison.
                             after.ignoreChannel = channel;
                             download::WorkerArchive(*c->archive).paramsWritten(after);
                         });
                     });
}

// A field that holds no number, or a negative one, leaves its member unset: "120" gives 120, while
// "-1" and "abc" give nothing. unarchivedNow relies on this to tell an unknown count from 0.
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
    // Stands in the line until tell replaces it with the result.
    show(QStringLiteral("…"));
}

// Returns the full text with its line breaks; the label gets it on one line. The recorder is
// reported to the limits store only when the archive gave it an id and the window still names a
// valid station.
QString RecordArchiving::tell(const archive::ArchiveResult &stored, const QString &kept)
{
    QString text = stored.message(kept);
    // Which recorder of the archive it went to: the one its settings and records name.
    if (stored.ok && !stored.recorderName.isEmpty())
        text = Tr::tr("记录仪“%1”：%2").arg(stored.recorderName, text);
    // It is the recorder on the line now (its alarm limits).
    if (stored.ok && stored.recorderId > 0)
        if (const auto key = recorderNow(); key && ChartLimitsStore::of(m_ctx))
            ChartLimitsStore::of(m_ctx)->recorderSeen({stored.recorderId, key->port.trimmed(), key->station},
                                                      stored.recorderName);
    show(text);
    // An archive that did not open was told in a box when the window opened it; here
    // the line under the buttons only.
    if (!stored.ok && stored.archiveOpen)
        ShowMessage(m_ctx.window, Tr::tr("系统提示"), text, QMessageBox::Warning);
    return text;
}

// Without a place, a record count or an archive, done is called at once, before this returns, with
// no value, meaning unknown and not 0. Otherwise it is called later with the archive's answer.
// With 120 records on the recorder and none known at this place, the answer is 120.
void RecordArchiving::unarchivedNow(QObject *context, std::function<void(std::optional<long long>)> done) const
{
    const auto place = placeNow();
    const archive::DownloadContext c = contextNow();
    if (!place || !c.recordCount || !m_ctx.archive) {
        done(std::nullopt);
        return;
    }
    // The recorder last downloaded at this place (nothing of it archived: all are new).
    m_ctx.archive->run(
        [place = *place, count = *c.recordCount](archive::Archive &a) -> std::optional<long long> {
            if (!a.isOpen())
                return std::nullopt;
            if (const auto r = a.findRecorderAt(place))
                return a.unarchivedCount(r->id, count);
            return std::max<long long>(0, count);
        },
        context, std::move(done));
}

void RecordArchiving::show(const QString &text) const
{
    // The replacement works on a copy, so the caller's text keeps its line breaks for the box.
    m_ctx.ui.records.lblArchive->setText(QString(text).replace(u'\n', u' '));
}

} // namespace qd::ui
