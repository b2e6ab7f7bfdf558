/*
 * Reads the optional line timing. Each value is checked on its own and replaces the default only
 * when usable, so a bad first value does not spoil the second.
 */
#include "LinkSettings.h"

#include "AppCoreLog.h"
#include "text/SettingsLine.h"
#include "text/TextNumber.h"

#include <QDir>
#include <QFile>

namespace qd {

LinkTiming ReadLinkSettings(const QString &programDir)
{
    LinkTiming timing;
    const QString path = QDir(programDir).filePath(QStringLiteral("link.set"));
    if (!QFile::exists(path))
        return timing;
    QString error;
    const auto values = ReadSettingsFile(path, &error);
    if (!values) {
        qCWarning(lcAppCore).noquote() << error;
        return timing;
    }
    if (values->size() > 0) {
        const auto fast = ReadWholeNumber(values->at(0));
        if (fast && (*fast == 0 || *fast == 1))
            timing.fast = *fast == 1;
        else
            qCWarning(lcAppCore) << "link.set: the first value (fast) is not 0 or 1:" << values->at(0);
    }
    if (values->size() > 1) {
        const auto pause = ReadWholeNumber(values->at(1));
        // The range is checked before the cast to int: 60000 is still accepted, while 60001 keeps
        // the default and is logged.
        if (pause && *pause >= 0 && *pause <= 60000)
            timing.pagePauseMs = static_cast<int>(*pause);
        else
            qCWarning(lcAppCore) << "link.set: the page pause is not 0..60000 ms:" << values->at(1);
    }
    return timing;
}

} // namespace qd
