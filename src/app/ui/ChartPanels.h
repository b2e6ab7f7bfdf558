#pragma once
// The panels that feed the window's charts: the records chart follows every run of the
// record processing, the live trend every cyclic live read.
#include "charts/AlarmWatch.h"
#include "charts/LiveTrend.h"
#include "chartview/ChartCanvas.h"

#include <QObject>

class QLineEdit;
class QListWidget;

namespace qd::ui {

struct WindowContext;
class ChartRecordView;
class ChartLimitsStore;

// Creates the limits store and both chart panels; after the other panels.
void InstallChartPanels(WindowContext &ctx);

// The data folder of the program's folder, where exports and pictures go.
QString DataFolder(const WindowContext &ctx);

// The chart channels as the live titles name them now.
chartview::ChartChannels WindowChartChannels(const WindowContext &ctx);

// The chart's channel names follow the live titles: the load step and "保存设置" set
// them after the panels exist, so a chart takes them again whenever it is shown.
class ChartChannelsFollower : public QObject {
public:
    ChartChannelsFollower(const WindowContext &ctx, ChartRecordView *view);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    const WindowContext &m_ctx;
    ChartRecordView *m_view;
};

class ChartDisplayPanel : public QObject {
    Q_OBJECT
public:
    ChartDisplayPanel(WindowContext &ctx, QObject *parent);

private:
    WindowContext &m_ctx;
    ChartRecordView *m_view;
    charts::RecordSeriesBuilder m_builder;
};

class ChartTrendPanel : public QObject {
    Q_OBJECT
public:
    ChartTrendPanel(WindowContext &ctx, QObject *parent);

    const charts::LiveTrend &trend() const { return m_trend; }
    const charts::AlarmWatch &alarms() const { return m_watch; }

private:
    void start();
    void add(qint64 time, const std::array<std::optional<double>, 2> &values, bool cyclic);
    void applyLimits();
    void setLimits(const charts::Limits &limits);
    void colourBox(int channel, bool alarmed);
    void showLatest();

    WindowContext &m_ctx;
    ChartRecordView *m_view;
    QListWidget *m_list;
    QLineEdit *m_values[2];
    QLineEdit *m_interval;
    QString m_boxStyle;
    charts::LiveTrend m_trend;
    charts::AlarmWatch m_watch;
    bool m_following = true;
};

} // namespace qd::ui
