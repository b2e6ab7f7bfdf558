/*
 * Reads and writes the site's list as text lines. Reading splits the text, has each line checked
 * by EntryOfValues and keeps the good entries, while a bad line costs only itself and leaves a
 * numbered message. Writing puts out the same five values in the same order, so the two directions
 * must be changed together.
 */
#include "SiteFile.h"

#include "SiteLink.h"
#include "modbus/StationAddress.h"
#include "text/SettingsLine.h"
#include "text/TextNumber.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace {
// The texts of this file for the translations (context "qd::site::SiteFile").
struct Tr {
    Q_DECLARE_TR_FUNCTIONS(qd::site::SiteFile)
};
} // namespace

namespace qd::site {

namespace {

constexpr int ValuesPerLine = 5;

// Accepts whole numbers within both bounds, the bounds included. A fraction is refused, not
// rounded: 2.5 is no station.
std::optional<long long> WholeIn(const QString &text, long long first, long long last)
{
    const auto v = ReadNumber(text);
    if (!v || *v != double((long long)*v) || *v < double(first) || *v > double(last))
        return std::nullopt;
    return (long long)*v;
}

} // namespace

std::optional<SiteEntry> EntryOfValues(const QStringList &values, QString *problem)
{
    // The count is checked first because the fixed positions below rely on it. The problem pointer
    // must not be null, as it is written without a test.
    if (values.size() != ValuesPerLine) {
        *problem = Tr::tr("需要 5 个值（连接、站号、名称、是否全部下载、轮询周期），实有 %1 个").arg(values.size());
        return std::nullopt;
    }
    const auto link = CheckSiteLink(values.at(0), problem);
    if (!link)
        return std::nullopt;
    SiteEntry e;
    // The checked spelling is kept, not the typed one, so that FindEntry can recognise the same
    // link in another line.
    e.link = link->text;
    const auto station = WholeIn(values.at(1), StationAddress::UnicastFirst, StationAddress::UnicastLast);
    if (!station) {
        *problem = Tr::tr("站号“%1”不在 1 到 247 之间").arg(SafeShown(values.at(1)));
        return std::nullopt;
    }
    e.station = int(*station);
    e.name = values.at(2).trimmed();
    if (const QString why = NameProblem(e.name); !why.isEmpty()) {
        *problem = why;
        return std::nullopt;
    }
    // With the range 0 to 1 any other number is an error instead of counting as yes.
    const auto fetched = WholeIn(values.at(3), 0, 1);
    if (!fetched) {
        *problem = Tr::tr("“是否全部下载”须为 0 或 1，不是“%1”").arg(SafeShown(values.at(3)));
        return std::nullopt;
    }
    e.fetched = *fetched == 1;
    const auto period = WholeIn(values.at(4), LivePeriodFirstMs, LivePeriodLastMs);
    if (!period) {
        *problem = Tr::tr("轮询周期“%1”不在 %2 到 %3 毫秒之间")
                       .arg(SafeShown(values.at(4)))
                       .arg(LivePeriodFirstMs)
                       .arg(LivePeriodLastMs);
        return std::nullopt;
    }
    e.livePeriodMs = int(*period);
    return e;
}

SiteRead ReadSiteFile(const QString &programDir)
{
    SiteRead read;
    const QString path = QDir(programDir).filePath(SiteFileName());
    // A missing file returns with exists false and no problem; a file that cannot be read has
    // exists true and one problem.
    if (!QFileInfo::exists(path))
        return read;
    read.exists = true;
    QString error;
    const auto text = ReadSettingsText(path, &error);
    if (!text) {
        read.problems << Tr::tr("%1 无法读取：%2").arg(SiteFileName(), error);
        return read;
    }
    // The pair must stand first in the pattern. Otherwise its two characters would count as two
    // line ends and the line numbers in the messages would be too high.
    static const QRegularExpression lineEnd(QStringLiteral("\r\n|\n|\r"));
    const QStringList lines = text->split(lineEnd);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        // Blank lines are skipped but still counted, so i + 1 stays the number seen in an editor.
        if (lines.at(i).trimmed().isEmpty())
            continue;
        QString problem;
        const auto entry = EntryOfValues(ReadSettingsValues(lines.at(i)), &problem);
        if (!entry) {
            read.problems << Tr::tr("%1 第 %2 行无法使用，已忽略：%3").arg(SiteFileName()).arg(i + 1).arg(problem);
            continue;
        }
        // The first line for a place wins. AddEntry would let the later one replace it without a
        // message.
        if (FindEntry(read.entries, entry->link, entry->station) >= 0) {
            read.problems
                << Tr::tr("%1 第 %2 行与前面的 %3 重复，已忽略").arg(SiteFileName()).arg(i + 1).arg(entry->place());
            continue;
        }
        read.entries.append(*entry);
    }
    return read;
}

bool WriteSiteFile(const QString &programDir, const SiteEntries &entries, QString *error)
{
    QList<SettingsValues> lines;
    for (const SiteEntry &e : entries)
        lines.append({e.link, e.station, e.name, e.fetched ? 1 : 0, e.livePeriodMs});
    return WriteSettingsFile(QDir(programDir).filePath(SiteFileName()), lines, error);
}

} // namespace qd::site
