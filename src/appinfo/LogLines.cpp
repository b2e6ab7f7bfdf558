#include "LogLines.h"

#include <QLoggingCategory>
#include <QString>

namespace qd {

QString HiddenLogLineRules()
{
    return QStringLiteral("qd4715.*=false\n"
                          "qd.*=false\n"
                          "qd4715.*.critical=true\n"
                          "qd.*.critical=true");
}

void HideLogLinesUnlessAsked()
{
    // Rules set here give way to those of the environment, so asking always wins.
    QLoggingCategory::setFilterRules(HiddenLogLineRules());
}

} // namespace qd
