#pragma once
// The contents of the main window, one builder per tab. Each fills the given tab page
// with its panel and every control of that tab.
class QGroupBox;
class QTabWidget;
class QWidget;

namespace qd::ui::layout {

void BuildLiveTab(QWidget *page);     // "实时采集", panel Frame4(1)
void BuildSettingsTab(QWidget *page); // "仪器设置", panel Frame4(2)
void BuildRecordsTab(QWidget *page);  // "记录操作", panel Frame4(3)
void BuildHistoryTab(QWidget *page);  // "历史记录": the record archive

// SSTab1 with its tabs (the three of the recorder work and "历史记录") and the never-shown
// cmdReadAllpage.
QTabWidget *BuildMainTabs(QWidget *parent);
// "命令状态": txtCommand and txtState.
QGroupBox *BuildCommandFrame(QWidget *parent);

} // namespace qd::ui::layout
