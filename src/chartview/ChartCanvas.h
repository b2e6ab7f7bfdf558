#pragma once
// The chart of records over time: each channel its own line on its own value axis (left
// channel 1, right channel 2), titled with the channel's measurement name and unit, the
// alarm limits as dashed lines, and a note of the records left out. What it is handed to
// draw is the per-column reduction of the records in the range shown, recomputed whenever
// that range or the plot's width changes.
#include "charts/ChannelStats.h"
#include "charts/Limits.h"
#include "charts/RecordSeries.h"

#include <QChart>
#include <QString>
#include <QStringList>
#include <array>
#include <memory>

class QDateTimeAxis;
class QGraphicsSimpleTextItem;
class QLineSeries;
class QValueAxis;

namespace qd::chartview {

struct ChartChannel {
    QString title; // the measurement name, "土壤水分"
    QString unit;  // "%", or blank
};
using ChartChannels = std::array<ChartChannel, charts::kChartChannels>;

// "土壤水分 (%)", or the name alone when the unit is blank.
QString ChannelAxisTitle(const ChartChannel &channel);

// The channels of two measurement type codes (ModSet.set's sensor types); a code outside
// the table leaves its channel unnamed ("通道2" alone on the chart).
ChartChannels ChartChannelsOfTypes(double sensor1Type, double sensor2Type);

class ChartCanvas : public QChart {
    Q_OBJECT
public:
    explicit ChartCanvas(QGraphicsItem *parent = nullptr);

    // New records; the range shown becomes all of them unless keepRange. interval is the
    // recording interval in ms (0: the typical step of the records).
    void setRecords(std::shared_ptr<const charts::RecordSeries> records, qint64 interval = 0, bool keepRange = false);
    void setChannels(const ChartChannels &channels);
    void setLimits(const charts::Limits &limits);
    // A channel in alarm is drawn red.
    void setAlarmed(int channel, bool alarmed);

    const charts::RecordSeries &records() const { return *m_records; }
    const ChartChannels &channels() const { return m_channels; }
    // The channel's measurement name, "通道1" or "通道2" when it has none.
    QString channelName(int channel) const;
    const charts::Limits &limits() const { return m_limits; }
    qint64 gapLimit() const { return m_gapMs; }

    // The time range shown (ms since the epoch); the chart is redrawn at once.
    void showRange(qint64 from, qint64 to);
    void showAll();
    // Narrower (factor < 1) or wider around a time.
    void zoomAround(qint64 centre, double factor);
    qint64 shownFrom() const { return m_from; }
    qint64 shownTo() const { return m_to; }
    // First and last record time (an hour around a lone record).
    std::pair<qint64, qint64> fullRange() const;

    // Statistics of the range shown, per channel.
    const std::array<charts::ChannelStats, charts::kChartChannels> &stats() const { return m_stats; }
    // The record nearest to a time, -1 when none lies within the gap limit.
    qsizetype nearestRecord(qint64 time) const;
    // The time under an x position in the chart's coordinates.
    qint64 timeAt(qreal x) const;

    // The text under the plot ("3 条记录日期无效，未画出"), empty when there is none.
    QString note() const;
    // Instead of the note of left-out records (the live trend says what it shows).
    void setNoteOverride(const QString &text);

    QDateTimeAxis *timeAxis() const { return m_timeAxis; }
    QValueAxis *valueAxis(int channel) const { return m_valueAxis[std::size_t(channel)]; }
    // The line pieces of a channel that hold points (a gap starts a new piece).
    QList<QLineSeries *> lines(int channel) const;
    QLineSeries *limitLine(int channel, bool upper) const;

    // A separate chart with the same records, channels, limits, alarms and range: for
    // pictures at another size.
    std::unique_ptr<ChartCanvas> copy() const;

    // Recomputes the lines for the range and the plot's width now.
    void refresh();

signals:
    // After every redraw: the range now shown.
    void rangeShown(qint64 from, qint64 to);

private:
    void scheduleRefresh();
    void axisRangeChanged();
    void layoutNote();
    void applyChannels();
    void applyPens();
    void fitValueAxes();
    void fitValueTitles();
    // In a view on the screen, or in a picture's scene.
    bool onShow() const;
    QLineSeries *newLine(int channel);

    std::shared_ptr<const charts::RecordSeries> m_records;
    ChartChannels m_channels;
    // Each value axis' titles, longest first: the longest that fits is shown.
    std::array<QStringList, charts::kChartChannels> m_titleChoices;
    charts::Limits m_limits{};
    std::array<bool, charts::kChartChannels> m_alarmed{};
    qint64 m_interval = 0;
    qint64 m_gapMs = 0;
    qint64 m_from = 0;
    qint64 m_to = 0;
    int m_columns = 0;
    bool m_updating = false;
    bool m_refreshQueued = false;
    QString m_noteOverride;

    QDateTimeAxis *m_timeAxis;
    std::array<QValueAxis *, charts::kChartChannels> m_valueAxis{};
    std::array<QList<QLineSeries *>, charts::kChartChannels> m_pool;
    std::array<int, charts::kChartChannels> m_used{};
    std::array<std::array<QLineSeries *, 2>, charts::kChartChannels> m_limitLines{};
    std::array<charts::ChannelStats, charts::kChartChannels> m_stats{};
    QGraphicsSimpleTextItem *m_note;
};

} // namespace qd::chartview
