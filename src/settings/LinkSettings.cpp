/*
 * Reads and writes the one line of link.set, whose values count by position: fast, page pause,
 * parity, stop bits. Two readers each take their own half of it, and SaveLineFormat joins the
 * halves again, because the file is written as a whole.
 */
#include "LinkSettings.h"

#include "SettingsLog.h"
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
        qCWarning(lcSettings).noquote() << error;
        return timing;
    }
    // Each value is judged by itself: with 5,600 the default for fast stays, with a warning, and
    // the pause still becomes 600 ms.
    if (values->size() > 0) {
        const auto fast = ReadWholeNumber(values->at(0));
        if (fast && (*fast == 0 || *fast == 1))
            timing.fast = *fast == 1;
        else
            qCWarning(lcSettings) << "link.set: the first value (fast) is not 0 or 1:" << values->at(0);
    }
    if (values->size() > 1) {
        const auto pause = ReadWholeNumber(values->at(1));
        if (pause && *pause >= 0 && *pause <= 60000)
            timing.pagePauseMs = static_cast<int>(*pause);
        else
            qCWarning(lcSettings) << "link.set: the page pause is not 0..60000 ms:" << values->at(1);
    }
    return timing;
}

} // namespace qd

namespace qd {

LineFormat ReadLineFormat(const QString &programDir)
{
    LineFormat format;
    const QString path = QDir(programDir).filePath(QStringLiteral("link.set"));
    if (!QFile::exists(path))
        return format;
    // An unreadable file gives the default format without a log entry here; ReadLinkSettings logs
    // that problem for the same file.
    const auto values = ReadSettingsFile(path);
    if (!values)
        return format;
    if (values->size() > 2) {
        if (const auto parity = ParityFromText(values->at(2)))
            format.parity = *parity;
        else
            qCWarning(lcSettings) << "link.set: the parity is not N, E or O:" << values->at(2);
    }
    if (values->size() > 3) {
        const auto stop = ReadWholeNumber(values->at(3));
        if (stop && (*stop == 1 || *stop == 2))
            format.stopBits = int(*stop);
        else
            qCWarning(lcSettings) << "link.set: the stop bits are not 1 or 2:" << values->at(3);
    }
    return format;
}

bool SaveLineFormat(const QString &programDir, const LineFormat &format, QString *error)
{
    const QString path = QDir(programDir).filePath(QStringLiteral("link.set"));
    // Only a missing file lets the default format go unwritten. An existing one may hold another
    // format, which has to be replaced.
    if (!QFile::exists(path) && format == LineFormat{})
        return true;
    // Read before the write replaces the line. A timing value that was not usable comes back as
    // its default and is saved as such.
    const LinkTiming timing = ReadLinkSettings(programDir);
    return WriteSettingsFile(path,
                             {{QVariant(timing.fast ? 1 : 0), QVariant(timing.pagePauseMs),
                               QVariant(QString(ParityLetter(format.parity))), QVariant(format.stopBits)}},
                             error);
}

} // namespace qd
