#pragma once
// The chart controls of the window's tabs, built with the tabs: the records chart beside
// the listing of "数据显示", and the live trend with its alarm list on "实时采集".
#include "WindowControls.h"

class QWidget;

namespace qd::ui {

class ChartRecordView;

// "chartRecords".
ChartRecordView *BuildRecordChart(QWidget *parent);
// "chartLiveArea": the trend "chartLiveTrend", the alarm list "lstAlarms" with its label,
// "cmdAlarmLimits" and "cmdClearAlarms".
LiveTrendControls BuildLiveTrendArea(QWidget *parent);

} // namespace qd::ui
