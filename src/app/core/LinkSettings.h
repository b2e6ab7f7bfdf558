#pragma once
// Optional line timing of the installation: `link.set` in the program folder holds
// fast (0/1) and the page pause in milliseconds.
#include <QString>
#include <modbus/Link.h>

namespace qd {

// The timing of link.set; the defaults of LinkTiming when the file is missing, and for
// each value that is missing or not usable (a warning goes to the log).
LinkTiming ReadLinkSettings(const QString &programDir);

} // namespace qd
