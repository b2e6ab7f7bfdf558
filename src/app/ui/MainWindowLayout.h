#pragma once
// The contents of the main window, one builder per tab. Each fills the given tab page
// with its panel and every control of that tab, and returns the controls it made.
#include "WindowControls.h"

class QWidget;

namespace qd::ui::layout {

LiveTab BuildLiveTab(QWidget *page);         // "实时采集", panel Frame4(1)
SettingsTab BuildSettingsTab(QWidget *page); // "仪器设置", panel Frame4(2)
RecordsTab BuildRecordsTab(QWidget *page);   // "记录操作", panel Frame4(3)
HistoryTab BuildHistoryTab(QWidget *page);   // "历史记录": the record archive
OverviewTab BuildOverviewTab(QWidget *page); // "站点总览": the site's recorders

// SSTab1 with its tabs (the three of the recorder work, "历史记录" and "站点总览") and the
// never-shown cmdReadAllpage.
MainTabs BuildMainTabs(QWidget *parent);
// "命令状态": txtCommand and txtState.
CommandFrame BuildCommandFrame(QWidget *parent);

} // namespace qd::ui::layout
