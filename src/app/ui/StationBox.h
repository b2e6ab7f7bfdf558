#pragma once
// The station address every request takes from txtStationID when its frame is built.
#include <QString>
#include <optional>

class QWidget;

namespace qd::ui {

struct WindowContext;

// The message that names the box when it holds no usable address.
QString StationBoxMessage();

// The box text as a station byte: a number, its whole part rounded down, 0 to 255.
std::optional<int> ParseStation(const QString &text);

// Reads txtStationID of the window; when it holds no usable address, shows the message
// (unless quiet) and returns nullopt, and the caller sends nothing.
std::optional<int> ReadStation(const WindowContext &ctx, bool quiet = false);

} // namespace qd::ui
