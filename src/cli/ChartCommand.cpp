// chart: a picture of the stored records for reports made by scripts, drawn by the same
// chart as the window's "数据显示" tab: of a raw dump, or of the record archive.
#include "ChartCommand.h"

#include "ArchiveAccess.h"
#include "Commands.h"
#include "ExitCode.h"
#include "RawText.h"
#include "StoredSettings.h"
#include "archive/Archive.h"
#include "charts/Limits.h"
#include "charts/RecordSeries.h"
#include "chartview/ChartCanvas.h"
#include "chartview/ChartPicture.h"
#include "chartview/HistoryChart.h"
#include "export/MeasurementTypes.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QJsonObject>
#include <variant>

namespace {
// The texts of this file for the translations (context "qd::cli::ChartCommand").
struct Tr {
    Q_DECLARE_TR_FUNCTIONS(qd::cli::ChartCommand)
};
} // namespace

namespace qd::cli {

using namespace qd::charts;

namespace {

// Picture size in pixels for a side whose option is absent.
constexpr int kDefaultWidth = 1200;
constexpr int kDefaultHeight = 700;

// Both sources deliver this type, so RunChart draws them by one path. In the variants below, the
// int alternative is an exit status that RunChart returns unchanged.
struct ChartSource {
    RecordSeries records;
    QJsonObject about; // what the result says of the source beyond the records
};

// Formats milliseconds since the epoch as local time, the same way round as ReadTime reads them.
// Milliseconds are dropped from the text.
QString Shown(qint64 ms)
{
    return QDateTime::fromMSecsSinceEpoch(ms).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

// The raw text of a download (page.txt, data.txt or --raw FILE).
std::variant<ChartSource, int> FromRawDump(const CommandLine &line, const Output &out)
{
    auto input = ReadRawInput(line, out);
    if (const int *status = std::get_if<int>(&input))
        return *status;
    const RawInput &in = std::get<RawInput>(input);
    // A raw dump has nothing to add to the result, so about stays empty. The time range is not
    // applied here but in RunChart, by index.
    return ChartSource{SeriesOfRaw(in.raw, in.limit), {}};
}

// --archive: one recorder's archived records of the range (only those are read).
std::variant<ChartSource, int> FromArchive(const CommandLine &line, const Output &out, const QString &programDir,
                                           const std::optional<qint64> &from, const std::optional<qint64> &to)
{
    if (!line.args.positionals.isEmpty()) {
        out.message(Tr::tr("chart --archive takes no RAWFILE"));
        return ExitUsage;
    }
    // Refused rather than ignored, so that a script does not get a chart of other records than it
    // asked for.
    if (line.args.has(QStringLiteral("records"))) {
        out.message(Tr::tr("--records is for a RAWFILE; with --archive --from and --to choose the records"));
        return ExitUsage;
    }
    archive::Archive store;
    if (!OpenCliArchive(store, programDir, out))
        return ExitUsage;
    const auto recorder = PickArchiveRecorder(store, line.args, out);
    if (!recorder)
        return ExitUsage;
    // The range starts with the recorder alone; an end whose option is absent is left as the type
    // sets it.
    archive::HistoryRange range{recorder->id};
    if (from)
        range.from = chartview::RecorderSecondsOfChartTime(*from);
    if (to)
        range.to = chartview::RecorderSecondsOfChartTime(*to) + 1; // --to is the last second drawn
    QString error;
    auto series = chartview::HistorySeries(archive::HistoryQuery(store, range), &error);
    if (!series) {
        out.message(error);
        return ExitUsage;
    }
    // An empty series is reported here when a range was asked for, because this message can name
    // the recorder and the range. Without a range it passes on, and RunChart reports that there is
    // nothing to draw.
    if (series->isEmpty() && (from || to)) {
        out.message(
            Tr::tr("the archive holds no records of %1 between %2 and %3")
                .arg(recorder->name, from ? Shown(*from) : Tr::tr("the first"), to ? Shown(*to) : Tr::tr("the last")));
        return ExitUsage;
    }
    return ChartSource{std::move(*series),
                       {{QStringLiteral("recorder"), recorder->id}, {QStringLiteral("name"), recorder->name}}};
}

// "YYYY-MM-DD hh:mm:ss", "YYYY-MM-DD hh:mm" or "YYYY-MM-DD" (a day alone: its start for
// --from, its end for --to), local time.
std::optional<qint64> ReadTime(const QString &text, bool endOfDay)
{
    const QString t = text.trimmed();
    // A format must match the whole text, so "2026-12-31 08:00" fails the two forms with seconds
    // and is read by the third, as 08:00:00 even for --to.
    for (const char *format : {"yyyy-MM-dd HH:mm:ss", "yyyy-MM-ddTHH:mm:ss", "yyyy-MM-dd HH:mm"}) {
        const QDateTime dt = QDateTime::fromString(t, QLatin1String(format));
        if (dt.isValid())
            return dt.toMSecsSinceEpoch();
    }
    const QDate day = QDate::fromString(t, QStringLiteral("yyyy-MM-dd"));
    if (!day.isValid())
        return std::nullopt;
    // As local time, "2026-12-31" becomes 00:00:00.000 for --from and 23:59:59.999 for --to, so
    // the same day given to both covers that whole day.
    return endOfDay ? day.endOfDay().toMSecsSinceEpoch() : day.startOfDay().toMSecsSinceEpoch();
}

// Reads one side of the picture. An absent option gives the fallback without a range check;
// nullopt means that the message has already been written.
std::optional<int> ReadSide(const CommandLine &line, const char *name, int fallback, const Output &out)
{
    const QString option = QString::fromLatin1(name);
    if (!line.args.has(option))
        return fallback;
    bool ok = false;
    const int v = line.args.value(option).trimmed().toInt(&ok);
    if (!ok || v < chartview::kPictureMinSide || v > chartview::kPictureMaxSide) {
        out.message(Tr::tr("--%1 needs a number of pixels from %2 to %3, not \"%4\"")
                        .arg(option)
                        .arg(chartview::kPictureMinSide)
                        .arg(chartview::kPictureMaxSide)
                        .arg(line.args.value(option)));
        return std::nullopt;
    }
    return v;
}

// Titles and units come from the sensor types in the stored settings. Problems in the settings are
// reported but do not stop the chart.
chartview::ChartChannels ChannelsOf(const QString &programDir, const Output &out)
{
    const StoredSettings settings = ReadStoredSettings(programDir);
    for (const QString &problem : settings.problems)
        out.message(problem);
    ChannelTitles titles;
    ShowChannelTitles(settings.sensor1Type, settings.sensor2Type, titles);
    return {chartview::ChartChannel{titles.title[0], titles.unit[0]},
            chartview::ChartChannel{titles.title[1], titles.unit[1]}};
}

} // namespace

// Runs before there is an application object, so the words are taken from argv directly, without
// the program name. The parse here serves only to pick the application type: its error text is
// dropped, and a line that fails to parse gets the plain application. Qt keeps the reference to
// argc, so argc and argv must outlive the returned object.
std::unique_ptr<QCoreApplication> MakeApplication(int &argc, char **argv)
{
    QStringList args;
    for (int i = 1; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    QString ignored;
    const auto line = ParseCommandLine(args, &ignored);
    // report draws the records chart into its PDF and web pages.
    const bool draws = line && (line->command == QLatin1String("chart") || line->command == QLatin1String("report"));
    if (!draws || line->global.help)
        return std::make_unique<QCoreApplication>(argc, argv);
    // QApplication chooses its platform while it is constructed, so the variable has to be set
    // before that. A value already in the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    return std::make_unique<QApplication>(argc, argv);
}

int RunChart(const CommandLine &line, const Output &out, const QString &programDir)
{
    // Drawing needs the QApplication that MakeApplication creates for this command; under a plain
    // QCoreApplication the command stops here.
    if (!qobject_cast<QApplication *>(QCoreApplication::instance())) {
        out.message(Tr::tr("chart: no drawing application"));
        return ExitUsage;
    }
    const QString path = line.args.value(QStringLiteral("out"));
    // The output name and the other options are checked before the source is opened, so a usage
    // error costs no reading.
    if (path.isEmpty() || !chartview::PictureFormatOf(path)) {
        out.message(Tr::tr("chart needs --out FILE ending in .png, .svg or .pdf"));
        return ExitUsage;
    }
    // Both sides are read before either is tested, so two bad values give two messages in one run.
    const auto width = ReadSide(line, "width", kDefaultWidth, out);
    const auto height = ReadSide(line, "height", kDefaultHeight, out);
    if (!width || !height)
        return ExitUsage;
    std::optional<qint64> from, to;
    // Each entry pairs an option name with the variable it fills through the pointer, and with the
    // end of the day that a bare date means. An absent option leaves its variable empty, which
    // later stands for an open end.
    for (const auto &[name, target, endOfDay] : {std::tuple{"from", &from, false}, std::tuple{"to", &to, true}}) {
        const QString option = QString::fromLatin1(name);
        if (!line.args.has(option))
            continue;
        *target = ReadTime(line.args.value(option), endOfDay);
        if (!*target) {
            out.message(Tr::tr("--%1 needs a time such as \"2026-12-31 08:00:00\" or a day such as "
                               "2026-12-31, not \"%2\"")
                            .arg(option, line.args.value(option)));
            return ExitUsage;
        }
    }
    // Equal times are allowed and select a single moment.
    if (from && to && *from > *to) {
        out.message(Tr::tr("--from lies after --to"));
        return ExitUsage;
    }

    if (line.args.has(QStringLiteral("recorder")) && !line.args.has(QStringLiteral("archive"))) {
        out.message(Tr::tr("--recorder chooses a recorder of the archive: give --archive too"));
        return ExitUsage;
    }
    auto source = line.args.has(QStringLiteral("archive")) ? FromArchive(line, out, programDir, from, to)
                                                           : FromRawDump(line, out);
    if (const int *status = std::get_if<int>(&source))
        return *status;
    // The records are moved out into shared ownership for the chart. The about member is untouched
    // by that move and can still be read on the next line.
    auto records = std::make_shared<RecordSeries>(std::move(std::get<ChartSource>(source).records));
    const QJsonObject about = std::get<ChartSource>(source).about;
    if (records->undated > 0)
        out.message(Tr::tr("%1 records without a valid date are left out").arg(records->undated));
    // This test must stay ahead of first() and last() below, which need a list that is not empty.
    if (records->isEmpty()) {
        out.message(Tr::tr("no record with a valid date to draw"));
        return ExitUsage;
    }
    // An open end takes the time of the first or last record. With only --from given, the range
    // runs from there to the last record.
    const qint64 first = from.value_or(records->time.first());
    const qint64 last = to.value_or(records->time.last());
    // The index range is half open: begin 3 and end 8 mean the five records 3 to 7, which is why
    // end - begin is the count reported below.
    const auto [begin, end] = IndexRange(records->time, first, last);
    if (begin == end) {
        out.message(Tr::tr("no records between %1 and %2").arg(Shown(first), Shown(last)));
        return ExitUsage;
    }

    const LimitsRead limits = ReadLimitsFile(programDir);
    for (const QString &problem : limits.problems)
        out.message(problem);
    chartview::ChartCanvas chart;
    chart.setChannels(ChannelsOf(programDir, out));
    chart.setLimits(limits.limits);
    chart.setRecords(records);
    // With no range given, the chart keeps the view it has after setRecords.
    if (from || to)
        chart.showRange(first, last);
    QString error;
    if (!chartview::SaveChartPicture(chart, path, QSize(*width, *height), &error)) {
        out.message(error);
        return ExitUsage;
    }
    const QString written = QFileInfo(path).absoluteFilePath();
    out.message(Tr::tr("chart of %1 records written to %2").arg(end - begin).arg(written));
    // The times come from the chart itself, so the result tells the range the picture shows, which
    // need not equal the options as typed.
    QJsonObject result{{QStringLiteral("picture"), written},
                       {QStringLiteral("records"), qint64(end - begin)},
                       {QStringLiteral("undated"), records->undated},
                       {QStringLiteral("from"), Shown(chart.shownFrom())},
                       {QStringLiteral("to"), Shown(chart.shownTo())}};
    // For an archive this adds the recorder's id and name; for a raw dump the loop does nothing.
    for (auto it = about.begin(); it != about.end(); ++it)
        result.insert(it.key(), it.value());
    out.result(result, written);
    return ExitDone;
}

} // namespace qd::cli
