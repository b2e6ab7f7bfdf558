#pragma once
// Optional line timing and format of the installation: `link.set` in the program folder
// holds fast (0/1), the page pause in milliseconds, and optionally the parity ("N", "E"
// or "O") and the stop bits (1 or 2) for RS-485 converters that need them, for example
// 0,600,"E",1. Without the last two the line is 8N1.
#include <QString>
#include <modbus/LineFormat.h>
#include <modbus/Link.h>

namespace qd {

// The timing of link.set; the defaults of LinkTiming when the file is missing, and for
// each value that is missing or not usable (a warning goes to the log).
LinkTiming ReadLinkSettings(const QString &programDir);

// The line format of link.set (values 3 and 4); 8N1 when they are missing or unusable.
LineFormat ReadLineFormat(const QString &programDir);

// Writes the line format into link.set, keeping its timing values (the defaults when
// the file is missing). An 8N1 format with no link.set writes nothing.
bool SaveLineFormat(const QString &programDir, const LineFormat &format, QString *error);

} // namespace qd
