#pragma once
// The main window's controls as its builders make them, one struct per tab or frame, kept
// in the window context: a panel takes the controls it uses from here, so a control the
// window lacks fails to compile. Members carry the control names; a control array
// (txtTime(0..6), cmdRead(0..1)) is an array indexed as the array. Every control keeps
// its objectName, by which tests and the accessibility tools find it.
#include "config/ChannelParams.h"

#include <array>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMainWindow;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QTableView;
class QTimer;
class QWidget;

namespace qd {
class ClockTimer;
}

namespace qd::ui {

class ChartRecordView;

// "chartLiveArea": the live trend and its alarm list beside it.
struct LiveTrendControls {
    QWidget *chartLiveArea = nullptr;
    ChartRecordView *chartLiveTrend = nullptr;
    QListWidget *lstAlarms = nullptr;
    QPushButton *cmdAlarmLimits = nullptr;
    QPushButton *cmdClearAlarms = nullptr;
};

// "实时采集", panel Frame4(1).
struct LiveTab {
    QLineEdit *txtStationID = nullptr; // every request's station address
    QLineEdit *txtStartID = nullptr;
    QLineEdit *txtFunID = nullptr;
    QLineEdit *txtDataLength = nullptr;
    QWidget *Picture2 = nullptr; // the three status images, stacked
    QLabel *imgNotConnected = nullptr;
    QLabel *ImgYellow = nullptr;
    QLabel *imgConnected = nullptr;
    QLabel *lblCounter = nullptr;
    QLabel *lblCicle = nullptr;
    std::array<QLabel *, 2> lblValue{};
    std::array<QLineEdit *, 2> txtValue1{};
    std::array<QLabel *, 2> lblUnit{};
    LiveTrendControls trend;
    QLabel *lblMinuterCount = nullptr; // hidden: the start monitor's
    QLabel *lblStartCount = nullptr;   // hidden
    std::array<QLineEdit *, 1> txtTimerSet{};
    QPushButton *cmdStartMonitor = nullptr; // hidden
    QPushButton *comDoOnce = nullptr;
    QPushButton *cmdOneM = nullptr;
    QPushButton *cmdStopOnce = nullptr;
};

// The seven boxes of a channel's parameter frame in the order of its register block
// (config::ParamField): txtVoltageA, txtVoltageB, txtVoltageH, txtVoltageL, txtDisplayH,
// txtDisplayL, txtUnit.
using ParamBoxes = std::array<QLineEdit *, config::kParamFields>;

// "仪器设置", panel Frame4(2).
struct SettingsTab {
    // Frame5 "串口设置"
    QComboBox *Combo1 = nullptr; // port number
    QComboBox *Combo2 = nullptr; // baud rate
    QComboBox *cboParity = nullptr;
    QComboBox *cboStopBits = nullptr;
    QLabel *lblPortDevice = nullptr;
    QPushButton *cmdCom = nullptr;
    QPushButton *cmdFindDevice = nullptr;
    QPushButton *cmdTrafficMonitor = nullptr;
    // Frame9 "记录时间间隔"
    QLineEdit *txtRecInt = nullptr;
    QPushButton *cmdReadInterv = nullptr;
    QPushButton *cmdSetRecInt = nullptr;
    // The frame named "设备时钟"
    QGroupBox *clockFrame = nullptr;
    std::array<QLineEdit *, 7> txtTime{};
    QPushButton *cmdTimeRead = nullptr;
    QPushButton *cmdCurrent = nullptr;
    QPushButton *cmdTimeWrite = nullptr;
    QPushButton *cmdSetRecTime = nullptr; // hidden
    QPushButton *cmdRecStart = nullptr;   // hidden
    // Frame2 "温度校准" (channel 0) and frame3 "参数读取与写入" (channel 1)
    std::array<ParamBoxes, 2> params{};
    std::array<QPushButton *, 2> cmdReadV{};
    std::array<QPushButton *, 2> cmdReadV2{};
    std::array<QPushButton *, 2> cmdRead{};
    std::array<QPushButton *, 2> CmdWrite{};
    std::array<QPushButton *, 2> cmdReset{};
    QPushButton *cmdCatalute = nullptr;
    QPushButton *cmdReadAll = nullptr;  // hidden
    QPushButton *cmdSetAsOne = nullptr; // hidden
    QPushButton *cmdWriteAll = nullptr; // hidden
    // Frame17 "软件设置"
    QLineEdit *txtDoADDress = nullptr;
    QLineEdit *txtSensor1type = nullptr;
    QLineEdit *txtSensor2type = nullptr;
    QPushButton *cmdSaveSet = nullptr;
};

// "记录操作", panel Frame4(3).
struct RecordsTab {
    // Frame14 "有效记录总数（及指针）"
    QLineEdit *txtRecord = nullptr;   // 条数
    QLineEdit *txtRecPoint = nullptr; // 指针
    QLineEdit *txtRecPages = nullptr; // 页数
    QPushButton *cmdPoint = nullptr;
    QPushButton *cmdWriteREC = nullptr;
    QPushButton *cmdClearRecCount = nullptr;
    QPushButton *Command1 = nullptr;
    QPushButton *cmdReadAddress = nullptr; // hidden
    // Frame15, the downloads
    QLabel *lblSearchAdd = nullptr;
    QLineEdit *txtRecCount = nullptr;
    QPushButton *cmdReadOneRec = nullptr;
    QPushButton *cmdRedall = nullptr;
    QPushButton *Command2 = nullptr;
    QPushButton *CmdReadByPage = nullptr;
    QPushButton *cmdStopGet = nullptr;
    QCheckBox *chkNewOnly = nullptr;
    QLabel *lblArchive = nullptr;
    // SSTab2: "数据显示" and "数据源"
    QTabWidget *SSTab2 = nullptr;
    QPlainTextEdit *txtHaveDone = nullptr;
    ChartRecordView *chartRecords = nullptr;
    QPushButton *cmdDoWithData = nullptr;
    QPushButton *cmdClearShow = nullptr;
    QPlainTextEdit *txtReceive = nullptr;
    QPushButton *Command3 = nullptr;
    QPushButton *Command4 = nullptr;
    // PicCounter, the progress panel over the raw text
    QFrame *PicCounter = nullptr;
    QLabel *Label5_0 = nullptr; // Label5(0), "已处理"
    QLabel *lblCountIC = nullptr;
    QLabel *Label4_3 = nullptr; // Label4(3), the record total
};

// "历史记录": the record archive.
struct HistoryTab {
    QWidget *page = nullptr; // the tab's page of SSTab1
    QComboBox *cboHistoryRecorder = nullptr;
    QLineEdit *txtHistoryName = nullptr;
    QPushButton *cmdHistoryRename = nullptr;
    QPushButton *cmdHistoryRefresh = nullptr;
    QDateEdit *dtHistoryFrom = nullptr;
    QDateEdit *dtHistoryTo = nullptr;
    QPushButton *cmdHistoryQuery = nullptr;
    QCheckBox *chkHistoryOutside = nullptr;
    QTabWidget *tabHistoryView = nullptr;
    QTableView *tblHistory = nullptr;
    ChartRecordView *chartHistory = nullptr;
    QLabel *lblHistorySummary = nullptr;
    QPushButton *cmdHistoryReport = nullptr;
    QPushButton *cmdHistoryXls = nullptr;
    QPushButton *cmdHistoryCsv = nullptr;
    QPushButton *cmdHistoryImport = nullptr; // "导入文件…": old files into the archive
};

// "站点总览": the site's recorders at a glance.
struct OverviewTab {
    QWidget *page = nullptr; // the tab's page of SSTab1
    QTableView *tblSite = nullptr;
    QPushButton *cmdSiteDownloadAll = nullptr;
    QPushButton *cmdSiteStop = nullptr;
    QPushButton *cmdSitePoll = nullptr;
    QPushButton *cmdSitePollStop = nullptr;
    QPushButton *cmdSiteAdd = nullptr;
    QPushButton *cmdSiteFromArchive = nullptr;
    QPushButton *cmdSiteRemove = nullptr;
    QPushButton *cmdSiteRefresh = nullptr;
    QLabel *lblSiteStatus = nullptr;
    QListWidget *lstSiteAlarms = nullptr;
};

// SSTab1 with its five tabs.
struct MainTabs {
    QTabWidget *SSTab1 = nullptr;
    QPushButton *cmdReadAllpage = nullptr; // hidden, on the tab control itself
    LiveTab live;
    SettingsTab settings;
    RecordsTab records;
    HistoryTab history;
    OverviewTab overview;
};

// Frame1 "命令状态" below the tabs.
struct CommandFrame {
    QGroupBox *Frame1 = nullptr;
    QLineEdit *txtCommand = nullptr;
    QPlainTextEdit *txtState = nullptr;
};

// Everything the window builds.
struct WindowControls : MainTabs {
    CommandFrame command;
    QLabel *lblStatusLine = nullptr;
    QMainWindow *dockHost = nullptr; // holds the tabs; tool panels dock beside them
    ClockTimer *Timer1 = nullptr;    // the parameter batch
    ClockTimer *Timer2 = nullptr;    // the live cycle
    ClockTimer *Timer3 = nullptr;    // the record timer
    QTimer *Timer4 = nullptr;
    QTimer *Timer5 = nullptr;
};

} // namespace qd::ui
