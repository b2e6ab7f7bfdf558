/*
 * Fills in the version line, with the Qt loaded at run time.
 */
#include "VersionText.h"

#include "appinfo/Version.h"

#include <QtGlobal>

namespace qd {

QString VersionText(const QString &program)
{
    return QStringLiteral("%1 %2 (Qt %3)").arg(program, QLatin1String(ProgramVersion), QLatin1String(qVersion()));
}

} // namespace qd
