/*
 * Turns the text of the station box into an optional address. ReadStation takes the text from the
 * window and ParseStation judges it, so both share one rule.
 */
#include "StationBox.h"

#include "Messages.h"
#include "WindowContext.h"
#include "modbus/StationAddress.h"
#include "text/TextNumber.h"

#include <QCoreApplication>
#include <QLineEdit>

namespace {
// The texts of this file for the translations (context "qd::ui::StationBox").
struct Tr {
    Q_DECLARE_TR_FUNCTIONS(qd::ui::StationBox)
};
} // namespace

namespace qd::ui {

QString StationBoxMessage()
{
    return Tr::tr("“设备地址”必须是 0 到 255 之间的数字，未发送");
}

std::optional<int> ParseStation(const QString &text)
{
    const auto v = ReadWholeNumber(text);
    // Text that is no number and a number that OnWire refuses both end as nullopt; "12" gives 12
    // and "256" gives nullopt.
    if (!v || !StationAddress::OnWire(*v))
        return std::nullopt;
    return int(*v);
}

std::optional<int> ReadStation(const WindowContext &ctx, bool quiet)
{
    const auto station = ParseStation(ctx.ui.live.txtStationID->text());
    if (!station && !quiet)
        ShowMessage(ctx.window, Tr::tr("系统提示"), StationBoxMessage(), QMessageBox::Warning);
    return station;
}

} // namespace qd::ui
