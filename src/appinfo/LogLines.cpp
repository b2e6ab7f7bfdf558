#include "LogLines.h"

#include <QLoggingCategory>
#include <QString>

namespace qd {

void HideLogLinesUnlessAsked()
{
    // Rules set here give way to those of the environment, so asking always wins.
    QLoggingCategory::setFilterRules(QStringLiteral("qd4715.*=false\n"
                                                    "qd.*=false\n"
                                                    "qd4715.*.critical=true\n"
                                                    "qd.*.critical=true"));
}

} // namespace qd
