#pragma once
// The programs' log lines ("qd4715.modbus: cannot open ...") are for whoever asks for
// them. In a normal run they stay hidden: the program says what went wrong in its own
// words, in the run's language. QT_LOGGING_RULES (or a QT_LOGGING_CONF file) shows them,
// e.g. QT_LOGGING_RULES="qd4715.*=true" for all, "qd4715.modbus.frames.debug=true" for
// the frames. Critical lines (a fault of the program itself) are always shown.

#include <QString>

namespace qd {

// The filter rules that hide them (the environment's rules, given after, win).
QString HiddenLogLineRules();

// Called by each program's main before anything is logged.
void HideLogLinesUnlessAsked();

} // namespace qd
