// The main window's tree: every control with its class, caption or default text,
// whether the operator sees it, and the box its label captions; the command status
// frame below the tabs; the status images and echo boxes following the link.
#include "TestPort.h"
#include "app/ui/MainWindow.h"
#include "app/ui/Messages.h"
#include "modbus/HexText.h"
#include "modbus/WaitClock.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <memory>

using qd::ui::MainWindow;

// Qt Test runs the private slots in declaration order, with init() and cleanup() around each test
// function and around each data row. tree() therefore comes first, fed by tree_data(), and its
// rows share one window, while every later test gets a window of its own. A new test that changes
// the window belongs outside tree(), because there its changes would carry over into the next
// rows.
class TestMainWindow : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void cleanupTestCase();

    void tree_data();
    void tree();
    void captionAndSize();
    void startTabs();
    void listEntries();
    void toolTips();
    void commandFrameBelowTabs();
    void statusImagesFollowLink();
    void echoBoxesFollowLink();
    void portIsTheSerialControl();
    void everyBoxHasItsLabel();

private:
    void cleanupWindow();
    QWidget *control(const QString &name) const;
    // Const only towards the test object: it does switch the current page of the tab widgets
    // around w.
    void selectTabsOf(QWidget *w) const;

    // Declared before m_window so that implicit destruction, too, takes the window down first and
    // the directory it was given last.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<MainWindow> m_window;
    // Not owned. The port factory in init() sets it, and the port's parent is the window, so the
    // pointer is good only as long as m_window lives.
    TestPort *m_port = nullptr;
    bool m_treeWindow = false; // m_window is the one the tree's rows share
};

// Builds a fresh window for a test, or keeps the shared one for a further row of tree(). The name
// check uses QByteArrayView because currentTestFunction() returns a char pointer, and comparing
// two such pointers would compare addresses, not letters.
void TestMainWindow::init()
{
    // The tree's rows only look at the window (and bring tabs to the front): they share
    // one window, made for the first of them.
    const bool tree = QTest::currentTestFunction() == QByteArrayView("tree");
    // Both conditions are needed. On the first row m_treeWindow is still false, so a window is
    // built; on the second it is true and the method returns here. In captionAndSize the flag is
    // still true from the rows but tree is false, so the shared window is replaced.
    if (tree && m_treeWindow)
        return;
    // Must come before the flag is set, since cleanupWindow() resets m_treeWindow to false. This
    // is also where the rows' shared window goes away when the first other test starts.
    cleanupWindow();
    m_treeWindow = tree;
    // Installed before the window is constructed, so that a message raised during construction
    // already reaches this handler.
    qd::ui::SetMessageHandler([](const qd::ui::Message &) { return false; });
    // A new, empty directory for each window: nothing written by an earlier window can change the
    // default texts that the rows expect.
    m_dir = std::make_unique<QTemporaryDir>();
    qd::ui::MainWindowOptions options;
    options.programDir = m_dir->path();
    // The assignment is also the return value, so the window and the test hold the same port
    // object. portIsTheSerialControl() relies on that identity.
    options.makePort = [this](QObject *parent) { return m_port = new TestPort(parent); };
    m_window = std::make_unique<MainWindow>(options);
}

// Runs after every row as well as after every test, hence the flag check: without it each row
// would lose the window that the next one expects to find.
void TestMainWindow::cleanup()
{
    if (!m_treeWindow)
        cleanupWindow();
}

// Needed when tree() is the last or only function run: cleanup() leaves its window standing, and
// no later init() comes to replace it.
void TestMainWindow::cleanupTestCase()
{
    cleanupWindow();
}

// May be called with nothing to clean up, as happens in the very first init() and after a test
// whose cleanup() has already run: resetting an empty unique_ptr does nothing.
void TestMainWindow::cleanupWindow()
{
    // The window goes first, while its program directory still exists and the test's message
    // handler is still in place for anything raised during destruction. Resetting m_dir then
    // deletes the directory from disk.
    m_window.reset();
    m_dir.reset();
    qd::ui::SetMessageHandler({});
    m_treeWindow = false;
}

// Searches the whole tree below the window, not just direct children, and gives null if no widget
// has the name. Timers and the serial port are not widgets, so it can't find them. The names
// passed to it in this test each have a row in tree_data().
QWidget *TestMainWindow::control(const QString &name) const
{
    return m_window->findChild<QWidget *>(name);
}

// Brings the tab pages that hold w to the front, SSTab1's and then SSTab2's.
void TestMainWindow::selectTabsOf(QWidget *w) const
{
    // Walks from w outward to the window, so for a control inside SSTab2 the inner page is
    // selected first and the page of the enclosing tab widget after it. The order doesn't matter,
    // as each switch touches only its own tab widget. A control outside the tabs, such as Frame1,
    // switches nothing.
    for (QWidget *c = w; c && c != m_window.get(); c = c->parentWidget()) {
        QWidget *stack = c->parentWidget();
        // QTabWidget keeps its pages in an internal stacked widget, so a page's tab widget is its
        // grandparent, not its parent. The null check covers a widget without a parent.
        if (auto *tabs = stack ? qobject_cast<QTabWidget *>(stack->parentWidget()) : nullptr) {
            // Gives -1 for a widget that has the tab widget as grandparent without being one of
            // its pages; the current tab then stays as it is.
            const int i = tabs->indexOf(c);
            if (i >= 0)
                tabs->setCurrentIndex(i);
        }
    }
}

namespace {

// Reduces any object of the tree to one string, so that a single text column can serve all
// classes. The casts go by the real type, so a label is read as a label even though QLabel is also
// a QFrame.
QString TextOf(QObject *o)
{
    if (auto *l = qobject_cast<QLabel *>(o))
        return l->text();
    if (auto *b = qobject_cast<QPushButton *>(o))
        return b->text();
    if (auto *e = qobject_cast<QLineEdit *>(o))
        return e->text();
    if (auto *p = qobject_cast<QPlainTextEdit *>(o))
        return p->toPlainText();
    if (auto *g = qobject_cast<QGroupBox *>(o))
        return g->title();
    // This is the text shown, which need not be a selected entry: Combo1 shows COM4 while
    // listEntries() finds its current index at -1. An editable list can do that.
    if (auto *c = qobject_cast<QComboBox *>(o))
        return c->currentText();
    // Joining the captions checks their number and order along with their words: SSTab2 gives
    // "数据显示|数据源", and an extra or swapped page would change the string.
    if (auto *t = qobject_cast<QTabWidget *>(o)) {
        QStringList captions;
        for (int i = 0; i < t->count(); ++i)
            captions << t->tabText(i);
        return captions.join(QLatin1Char('|'));
    }
    if (auto *timer = qobject_cast<QTimer *>(o))
        return QString::number(timer->interval());
    // Cast separately from QTimer, giving the interval in the same form, for example "600" for
    // Timer1.
    if (auto *timer = qobject_cast<qd::ClockTimer *>(o))
        return QString::number(timer->interval());
    // Reached by plain frames, by Picture2 and by the serial port; their rows expect an empty
    // text, which compares equal to a null QString.
    return QString();
}

} // namespace

// One row for each named object. The row's tag is the object name itself, which tree() reads back
// to look the object up, so the names must match the window's exactly, including case and index,
// as in "cmdRead(0)" and "CmdWrite(0)".
void TestMainWindow::tree_data()
{
    QTest::addColumn<QString>("cls");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("visible"); // seen by the operator when its tab is in front
    QTest::addColumn<QString>("buddy");

    // Rows may leave out buddy, which then is empty. For a label that is still a check: it must
    // have no buddy. For other classes the column is not compared.
    struct Row {
        const char *name, *cls, *text;
        bool visible;
        const char *buddy = "";
    };
    // Label10's expected text, kept out of the table for its length. That row has nullptr as its
    // text, and the loop at the end puts this string in.
    const QString noteTypes =
        QStringLiteral("测点类型： 0-土壤温度 1-环境温度 2-环境湿度 3-土壤水分 4-光照度 5-二氧化碳 "
                       "6-电压 7-电流 8-酸碱度 9-氨气 10-硫化氢 11-氧气 12-pm2.5 13-土壤温度PT100");
    // The visible column follows QWidget::isVisible(), which ignores clipping. Frame1 is therefore
    // true here, although commandFrameBelowTabs() finds none of it on screen at the start size.
    // The class column names a base class where that is enough: Picture2 needs only to be a
    // QWidget.
    const Row rows[] = {
        // The tabs and the command status frame below them.
        {"SSTab1", "QTabWidget", "实时采集|仪器设置|记录操作|历史记录|站点总览", true},
        {"cmdReadAllpage", "QPushButton", "一键读取所有记录", false},
        {"Frame1", "QGroupBox", "命令状态", true},
        {"Label7(0)", "QLabel", "发送命令", true, "txtCommand"},
        {"txtCommand", "QLineEdit", "", true},
        {"Label7(1)", "QLabel", "接收命令", true, "txtState"},
        {"txtState", "QPlainTextEdit", "", true},
        // 实时采集
        {"Frame4(1)", "QFrame", "", true},
        {"Picture3(0)", "QFrame", "", true},
        {"Label8(0)", "QLabel", "设备地址", true, "txtStationID"},
        {"txtStationID", "QLineEdit", "2", true},
        {"Label8(1)", "QLabel", "起始地址", true, "txtStartID"},
        {"txtStartID", "QLineEdit", "1", true},
        {"Label8(3)", "QLabel", "功能号", true, "txtFunID"},
        {"txtFunID", "QLineEdit", "3", true},
        {"Label8(2)", "QLabel", "数据长度", true, "txtDataLength"},
        {"txtDataLength", "QLineEdit", "2", true},
        {"Picture2", "QWidget", "", true},
        {"imgNotConnected", "QLabel", "", true},
        {"ImgYellow", "QLabel", "", true},
        {"imgConnected", "QLabel", "", true},
        {"lblCounter", "QLabel", "0", true},
        {"Line1", "QFrame", "", true},
        {"lblCicle", "QLabel", "0", true},
        {"lblValue(0)", "QLabel", "环境温度", true},
        {"txtValue1(0)", "QLineEdit", "0", true},
        {"lblUnit(0)", "QLabel", "℃", true},
        {"lblValue(1)", "QLabel", "环境温度", true},
        {"txtValue1(1)", "QLineEdit", "0", true},
        {"lblUnit(1)", "QLabel", "℃", true},
        {"Label11(3)", "QLabel", "时间间隔：", false},
        {"lblMinuterCount", "QLabel", "0", false},
        {"Label11(4)", "QLabel", "秒   倒计时：", false},
        {"lblStartCount", "QLabel", "0", false},
        {"Label11(5)", "QLabel", "秒后开始记录", false},
        {"Frame11(0)", "QGroupBox", "数据实时采集操作", true},
        {"Label8(4)", "QLabel", "定时(ms)", true, "txtTimerSet(0)"},
        {"txtTimerSet(0)", "QLineEdit", "1000", true},
        {"cmdStartMonitor", "QPushButton", "开始监测", false},
        {"comDoOnce", "QPushButton", "单次", true},
        {"cmdOneM", "QPushButton", "循环", true},
        {"cmdStopOnce", "QPushButton", "停止", true},
        // 仪器设置
        {"Frame4(2)", "QFrame", "", true},
        {"Frame5", "QGroupBox", "串口设置", true},
        {"Label3", "QLabel", "串口号", true, "Combo1"},
        {"Combo1", "QComboBox", "COM4", true},
        {"Label5(2)", "QLabel", "波特率", true, "Combo2"},
        {"Combo2", "QComboBox", "9600", true},
        {"cmdCom", "QPushButton", "保存", true},
        {"Frame9", "QGroupBox", "记录时间间隔", true},
        {"Label11(1)", "QLabel", "时间间隔", true, "txtRecInt"},
        {"txtRecInt", "QLineEdit", "1", true},
        {"Label11(2)", "QLabel", "秒", true},
        {"Label11(0)", "QLabel", "    值范围：1-9999", true},
        {"cmdReadInterv", "QPushButton", "读参数", true},
        {"cmdSetRecInt", "QPushButton", "写参数", true},
        {"设备时钟", "QGroupBox", "设备时钟", true},
        {"txtTime(6)", "QLineEdit", "", true},
        {"lblTime(6)", "QLabel", "年", true, "txtTime(6)"},
        {"txtTime(5)", "QLineEdit", "", true},
        {"lblTime(5)", "QLabel", "月", true, "txtTime(5)"},
        {"txtTime(4)", "QLineEdit", "", true},
        {"lblTime(4)", "QLabel", "日", true, "txtTime(4)"},
        {"txtTime(3)", "QLineEdit", "", false},
        {"txtTime(2)", "QLineEdit", "", true},
        {"lblTime(2)", "QLabel", "时", true, "txtTime(2)"},
        {"txtTime(1)", "QLineEdit", "", true},
        {"lblTime(1)", "QLabel", "分", true, "txtTime(1)"},
        {"txtTime(0)", "QLineEdit", "", true},
        {"lblTime(0)", "QLabel", "秒", true, "txtTime(0)"},
        {"cmdTimeRead", "QPushButton", "读时钟", true},
        {"cmdCurrent", "QPushButton", "当前时间", true},
        {"cmdTimeWrite", "QPushButton", "写时钟", true},
        {"cmdSetRecTime", "QPushButton", "设置开始记录时间", false},
        {"cmdRecStart", "QPushButton", "读开始记录时间", false},
        {"Frame2", "QGroupBox", "温度校准", true},
        {"lblAlarm(12)", "QLabel", "校正系数", true, "txtVoltageA(0)"},
        {"txtVoltageA(0)", "QLineEdit", "", true},
        {"Label14(3)", "QLabel", "两个参数由计算得出，不要手工输入", true},
        {"lblAlarm(13)", "QLabel", "偏移量", true, "txtVoltageB(0)"},
        {"txtVoltageB(0)", "QLineEdit", "0", true},
        {"lblAlarm(14)", "QLabel", "电压最小值", true, "txtVoltageH(0)"},
        {"txtVoltageH(0)", "QLineEdit", "352", true},
        {"cmdReadV(0)", "QPushButton", "读", true},
        {"Label14(1)", "QLabel", "放置0度时，读电压", true},
        {"lblAlarm(15)", "QLabel", "电压最大值", true, "txtVoltageL(0)"},
        {"txtVoltageL(0)", "QLineEdit", "2352", true},
        {"cmdReadV2(0)", "QPushButton", "读", true},
        {"Label14(2)", "QLabel", "放置60度时，读电压", true},
        {"lblAlarm(16)", "QLabel", "低温电阻值", true, "txtDisplayH(0)"},
        {"txtDisplayH(0)", "QLineEdit", "100", true},
        {"Label14(0)", "QLabel", "比如0度时，此值为100", true},
        {"lblAlarm(17)", "QLabel", "高温电阻值", true, "txtDisplayL(0)"},
        {"txtDisplayL(0)", "QLineEdit", "119.4", true},
        {"Label15(0)", "QLabel", "比如60度时，此值为123.24", true},
        {"lblAlarm(5)", "QLabel", "测点类型", true, "txtUnit(0)"},
        {"txtUnit(0)", "QLineEdit", "0", true},
        {"Label15(1)", "QLabel", "温度时，类型代码为13", true},
        {"cmdCatalute", "QPushButton", "计数参数", true},
        {"cmdRead(0)", "QPushButton", "读参数", true},
        {"CmdWrite(0)", "QPushButton", "写参数", true},
        {"cmdReset(0)", "QPushButton", "参数复位", true},
        {"frame3", "QGroupBox", "参数读取与写入", true},
        {"lblAlarm(9)", "QLabel", "校正系数", true, "txtVoltageA(1)"},
        {"txtVoltageA(1)", "QLineEdit", "0", true},
        {"lblAlarm(8)", "QLabel", "偏移量", true, "txtVoltageB(1)"},
        {"txtVoltageB(1)", "QLineEdit", "0", true},
        {"lblAlarm(7)", "QLabel", "电压最小值", true, "txtVoltageH(1)"},
        {"txtVoltageH(1)", "QLineEdit", "0", true},
        {"cmdReadV(1)", "QPushButton", "读", true},
        {"lblAlarm(6)", "QLabel", "电压最大值", true, "txtVoltageL(1)"},
        {"txtVoltageL(1)", "QLineEdit", "0", true},
        {"cmdReadV2(1)", "QPushButton", "读", true},
        {"lblAlarm(4)", "QLabel", "显示最小值", true, "txtDisplayH(1)"},
        {"txtDisplayH(1)", "QLineEdit", "0", true},
        {"lblAlarm(1)", "QLabel", "显示最大值", true, "txtDisplayL(1)"},
        {"txtDisplayL(1)", "QLineEdit", "0", true},
        {"lblAlarm(0)", "QLabel", "测点类型", true, "txtUnit(1)"},
        {"txtUnit(1)", "QLineEdit", "0", true},
        {"cmdRead(1)", "QPushButton", "读参数", true},
        {"CmdWrite(1)", "QPushButton", "写参数", true},
        {"cmdReset(1)", "QPushButton", "参数复位", true},
        {"Label14(4)", "QLabel", "值范围1000到60000", true},
        {"cmdReadAll", "QPushButton", "读所有参数", false},
        {"cmdSetAsOne", "QPushButton", "所有通道设置成与通道1相同", false},
        {"cmdWriteAll", "QPushButton", "写入所有参数", false},
        {"lblAlarm(3)", "QLabel", "设备地址", false, "txtAlarmValue(2)"},
        {"txtAlarmValue(2)", "QLineEdit", "1", false},
        {"lblAlarm(2)", "QLabel", "通道", false, "txtAlarmValue(3)"},
        {"txtAlarmValue(3)", "QLineEdit", "1", false},
        {"Frame17", "QGroupBox", "软件设置", true},
        {"Label1", "QLabel", "默认操作设备地址", true, "txtDoADDress"},
        {"txtDoADDress", "QLineEdit", "1", true},
        {"Label5(3)", "QLabel", "通道1类型", true, "txtSensor1type"},
        {"txtSensor1type", "QLineEdit", "3", true},
        {"Label5(1)", "QLabel", "通道2类型", true, "txtSensor2type"},
        {"txtSensor2type", "QLineEdit", "2", true},
        {"Label10", "QLabel", nullptr, true},
        {"cmdSaveSet", "QPushButton", "保存设置", true},
        {"Label12(4)", "QLabel", "通道数", false, "txtChnnelNum"},
        {"txtChnnelNum", "QLineEdit", "1", false},
        {"Label12(6)", "QLabel", "每个模块包含通道数，温度模块从1-64个通道，温湿度为2个通道", false},
        // 记录操作
        {"Frame4(3)", "QFrame", "", true},
        {"Frame14", "QGroupBox", "有效记录总数（及指针）", true},
        {"Label2(4)", "QLabel", "条数", true, "txtRecord"},
        {"txtRecord", "QLineEdit", "0", true},
        {"Label2(5)", "QLabel", "指针", true, "txtRecPoint"},
        {"txtRecPoint", "QLineEdit", "0", true},
        {"Label2(0)", "QLabel", "页数", true, "txtRecPages"},
        {"txtRecPages", "QLineEdit", "0", true},
        {"cmdPoint", "QPushButton", "读记录信息", true},
        {"cmdWriteREC", "QPushButton", "清指针", true},
        {"cmdClearRecCount", "QPushButton", "清条数", true},
        {"Command1", "QPushButton", "手动记录", true},
        {"cmdReadAddress", "QPushButton", "读指针", false},
        {"Frame15", "QGroupBox", "按记录按条读取（建议数据量较小及记录未中断过的情况下使用）", true},
        {"Label13", "QLabel", "起始指针", true},
        {"lblSearchAdd", "QLabel", "0", true},
        {"Label2(9)", "QLabel", "正在读取第          页", true, "txtRecCount"},
        {"txtRecCount", "QLineEdit", "1", true},
        {"cmdReadOneRec", "QPushButton", "单条", true},
        {"cmdRedall", "QPushButton", "按条读取所有记录", true},
        {"Command2", "QPushButton", "单页", true},
        {"CmdReadByPage", "QPushButton", "按页读取所有记录", true},
        {"cmdStopGet", "QPushButton", "停止", true},
        {"SSTab2", "QTabWidget", "数据显示|数据源", true},
        {"txtHaveDone", "QPlainTextEdit", "", true},
        {"cmdDoWithData", "QPushButton", "处理并导出EXCEL", true},
        {"cmdClearShow", "QPushButton", "清空显示区", true},
        {"txtReceive", "QPlainTextEdit", "", true},
        {"Command3", "QPushButton", "处理数据", true},
        {"Command4", "QPushButton", "清空数据", true},
        // The progress panel and what it holds stay out of sight until a download.
        {"PicCounter", "QFrame", "", false},
        {"Label5(0)", "QLabel", "已处理", false},
        {"lblCountIC", "QLabel", "0", false},
        {"Label4(3)", "QLabel", " ", false},
        {"Label21", "QLabel", "系统正在读取并转换数据，请耐心等待...", false},
        // Timers: text is the interval, visible is running at start.
        // The cyclic ones run on the clock of the waits.
        {"Timer1", "qd::ClockTimer", "600", false},
        {"Timer2", "qd::ClockTimer", "3000", false},
        {"Timer3", "qd::ClockTimer", "300", true},
        {"Timer4", "QTimer", "100", true},
        {"Timer5", "QTimer", "0", false},
        // The serial control: visible is open (it opens in the load step).
        {"MSComm1", "qd::SerialPort", "", false},
    };
    // Only a null text stands for noteTypes; an empty one is a real expectation of no text.
    // Captions, and names such as "设备时钟", hold Chinese characters, so they must be decoded as
    // UTF-8, while class names are plain ASCII.
    for (const Row &r : rows)
        QTest::newRow(r.name) << QString::fromLatin1(r.cls) << (r.text ? QString::fromUtf8(r.text) : noteTypes)
                              << r.visible << QString::fromUtf8(r.buddy);
}

// Checks one object per row: that it is unique, its class, its text, its state and, for a label,
// its buddy. The rows must not depend on each other beyond the shared window, since a single row
// can be run by its tag.
void TestMainWindow::tree()
{
    QFETCH(QString, cls);
    QFETCH(QString, text);
    QFETCH(bool, visible);
    QFETCH(QString, buddy);
    const QString name = QString::fromUtf8(QTest::currentDataTag());

    // Searches for QObject rather than QWidget so that the timers and the serial port are found
    // too.
    const QList<QObject *> matches = m_window->findChildren<QObject *>(name);
    QCOMPARE(matches.size(), 1); // one control of each name
    QObject *o = matches.first();
    // inherits() compares class names up the inheritance chain, so a derived class passes: the
    // port made in init() is a TestPort, and MSComm1's row asks for qd::SerialPort. On failure the
    // actual class name is printed.
    QVERIFY2(o->inherits(cls.toLatin1().constData()), o->metaObject()->className());
    QCOMPARE(TextOf(o), text);

    // For objects without a widget the visible column takes another meaning: running for timers,
    // open for the port.
    if (auto *timer = qobject_cast<QTimer *>(o)) {
        QCOMPARE(timer->isActive(), visible);
    } else if (auto *clockTimer = qobject_cast<qd::ClockTimer *>(o)) {
        QCOMPARE(clockTimer->isActive(), visible);
        // The cyclic timers must repeat; a single-shot one would stop after its first tick.
        QVERIFY(!clockTimer->isSingleShot());
    } else if (auto *port = qobject_cast<qd::SerialPort *>(o)) {
        QCOMPARE(port->isOpen(), visible);
    } else {
        auto *w = qobject_cast<QWidget *>(o);
        // A widget counts as visible only if all its ancestors are shown as well, so the window
        // must be up first. Showing it again on later rows changes nothing.
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        // Without this, controls on a back page would all report hidden. With the page in front, a
        // false result comes from the control itself or from a hidden panel that holds it.
        selectTabsOf(w);
        QCOMPARE(w->isVisible(), visible);
    }
    // A missing buddy becomes an empty string, so both directions are checked: Label8(0) must lead
    // to txtStationID, and Label11(2), whose row names none, must lead nowhere.
    if (auto *label = qobject_cast<QLabel *>(o)) {
        QCOMPARE(label->buddy() ? label->buddy()->objectName() : QString(), buddy);
    }
}

void TestMainWindow::captionAndSize()
{
    QCOMPARE(m_window->objectName(), QStringLiteral("frmMain"));
    QCOMPARE(m_window->windowTitle(), QStringLiteral("QD4715多功能记录仪-Arvencor"));
    QVERIFY(!m_window->windowIcon().isNull());
    // The size and position are read only once the window is really on screen, as showing it may
    // still change both.
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    QCOMPARE(m_window->size(), QSize(704, 614));
    // Resizable: no fixed size.
    QVERIFY(m_window->minimumSize().height() < 614 && m_window->maximumSize().height() > 614);
    // availableGeometry() leaves out task bars and the like, so the centre is that of the usable
    // area and not of the full screen.
    const QPoint centre = m_window->screen()->availableGeometry().center();
    // One pixel of tolerance, because QRect::center() rounds to whole pixels: a 704 wide window at
    // x = 0 spans 0 to 703 and gives 351, not 351.5.
    QVERIFY(qAbs(m_window->geometry().center().x() - centre.x()) <= 1);
    QVERIFY(qAbs(m_window->geometry().center().y() - centre.y()) <= 1);
}

// Needs a window of its own, since the rows of tree() bring other tabs to the front. SSTab1 starts
// on its first page, SSTab2 on its second, 数据源.
void TestMainWindow::startTabs()
{
    QCOMPARE(m_window->findChild<QTabWidget *>(QStringLiteral("SSTab1"))->currentIndex(), 0);
    QCOMPARE(m_window->findChild<QTabWidget *>(QStringLiteral("SSTab2"))->currentIndex(), 1);
}

void TestMainWindow::listEntries()
{
    auto *ports = m_window->findChild<QComboBox *>(QStringLiteral("Combo1"));
    QCOMPARE(ports->count(), 25);
    // No entry is selected at the start, even though the box shows COM4, which is in the list at
    // index 3. Code that reads the index instead of the text would get -1.
    QCOMPARE(ports->currentIndex(), -1);
    // The list counts from COM1: index 0 is COM1 and index 24 is COM25.
    for (int i = 0; i < 25; ++i)
        QCOMPARE(ports->itemText(i), QStringLiteral("COM%1").arg(i + 1));
    auto *bauds = m_window->findChild<QComboBox *>(QStringLiteral("Combo2"));
    // The same holds here: 9600 is shown and is also the first entry, but it is not selected.
    QCOMPARE(bauds->currentIndex(), -1);
    QStringList entries;
    for (int i = 0; i < bauds->count(); ++i)
        entries << bauds->itemText(i);
    // Comparing whole lists fixes the number and order of the rates as well as their text.
    QCOMPARE(entries, QStringList({QStringLiteral("9600"), QStringLiteral("19200"), QStringLiteral("38400")}));
}

void TestMainWindow::toolTips()
{
    // The three images share one rectangle, so only the stacking order decides which one is seen;
    // statusImagesFollowLink() checks that order.
    for (const char *image : {"imgNotConnected", "ImgYellow", "imgConnected"}) {
        auto *label = m_window->findChild<QLabel *>(QString::fromLatin1(image));
        QCOMPARE(label->toolTip(), QStringLiteral("数据采集通讯状态指示"));
        QCOMPARE(label->pixmap().size(), QSize(16, 16));
        QCOMPARE(label->geometry(), QRect(0, 0, 16, 16)); // stacked at one place
    }
    // The index in the control's name is the channel, 0 or 1; both boxes carry the same hint.
    for (int channel : {0, 1})
        QCOMPARE(control(QStringLiteral("txtVoltageA(%1)").arg(channel))->toolTip(), QStringLiteral("值范围：1-60000"));
}

// At the start size the command frame lies out of view below the tabs; a taller window uncovers
// it. Both states are checked in one test, because the second depends on resizing the window from
// the first.
void TestMainWindow::commandFrameBelowTabs()
{
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    QWidget *tabs = control(QStringLiteral("SSTab1"));
    QWidget *frame = control(QStringLiteral("Frame1"));
    // visibleRegion() takes clipping by parents into account, which isVisible() does not. The
    // check is repeated for a while, since the layout may settle only after the window is exposed.
    QTRY_VERIFY(frame->visibleRegion().isEmpty());
    // Both positions are mapped to the window before comparing, as y() alone is relative to each
    // widget's own parent.
    QVERIFY(frame->mapTo(m_window.get(), QPoint(0, 0)).y() >=
            tabs->mapTo(m_window.get(), QPoint(0, 0)).y() + tabs->height());
    // At a height of 614 the frame must start at 584 or lower, so at most a strip of 30 pixels at
    // the bottom edge could belong to it.
    QVERIFY(frame->mapTo(m_window.get(), QPoint(0, 0)).y() >= m_window->height() - 30);

    // 286 pixels more than the start height, which is room enough for the frame and its reply box
    // to come into view.
    m_window->resize(704, 900);
    QTRY_VERIFY(!frame->visibleRegion().isEmpty());
    QWidget *state = control(QStringLiteral("txtState"));
    QTRY_VERIFY(!state->visibleRegion().isEmpty());
    // Directly below the tabs, which keep their height.
    QCOMPARE(frame->mapTo(m_window.get(), QPoint(0, 0)).y(),
             tabs->mapTo(m_window.get(), QPoint(0, 0)).y() + tabs->height());
    // The equality above would still hold if the tabs had shrunk and the frame had moved up with
    // them; this lower limit rules that out.
    QVERIFY(tabs->height() >= 580);
}

void TestMainWindow::statusImagesFollowLink()
{
    QWidget *area = control(QStringLiteral("Picture2"));
    // Before any light is raised, the not-connected image must already be in front.
    QCOMPARE(area->property("frontImage").toString(), QStringLiteral("imgNotConnected"));
    // The order matters: each step changes the image in front, so a step that did nothing would
    // fail. Yellow comes twice, to show that an image which has been covered can return to the
    // front.
    const struct {
        qd::StatusLight light;
        const char *image;
    } steps[] = {{qd::StatusLight::Yellow, "ImgYellow"},
                 {qd::StatusLight::Green, "imgConnected"},
                 {qd::StatusLight::Red, "imgNotConnected"},
                 {qd::StatusLight::Yellow, "ImgYellow"}};
    for (const auto &s : steps) {
        // The light is raised directly on the link, with no port traffic. The results are read
        // straight afterwards without running the event loop, so the window must react within this
        // call.
        m_window->context().link->raise(s.light);
        QCOMPARE(area->property("frontImage").toString(), QString::fromLatin1(s.image));
        // The front image is the last child: it paints over the other two.
        QCOMPARE(area->children().last()->objectName(), QString::fromLatin1(s.image));
    }
}

void TestMainWindow::echoBoxesFollowLink()
{
    qd::Link *link = m_window->context().link;
    auto *command = m_window->findChild<QLineEdit *>(QStringLiteral("txtCommand"));
    auto *state = m_window->findChild<QPlainTextEdit *>(QStringLiteral("txtState"));
    // The test port starts closed, as MSComm1's row expects, so it is opened before the link sends
    // anything.
    m_port->open();
    link->startOperation();
    // A Modbus RTU read: station 02, function 03, start register 0000, two registers, then the CRC
    // bytes C4 38, low byte first.
    link->request(QByteArray::fromHex("020300000002C438"), 10);
    // The first check ties the box to RequestEcho() for the whole frame; the next one fixes the
    // format itself, two digits and a space per byte, so that a change in RequestEcho() can't slip
    // through unseen.
    QCOMPARE(command->text(), qd::RequestEcho(QByteArray::fromHex("020300000002C438")));
    QVERIFY(command->text().startsWith(QStringLiteral("02 03 00 00 00 02")));
    // The reply text must arrive unchanged, including its leading space.
    link->showReplyText(QStringLiteral(" 02 03"));
    QCOMPARE(state->toPlainText(), QStringLiteral(" 02 03"));
    // One call has to empty both boxes, the command as well as the reply.
    link->clearEcho();
    QCOMPARE(command->text(), QString());
    QCOMPARE(state->toPlainText(), QString());
}

void TestMainWindow::portIsTheSerialControl()
{
    // Compares addresses: the link must use the very port the factory made, not a second one.
    QCOMPARE(m_window->context().link->port(), m_port);
    // With the window as parent, the port is deleted together with it, which is why
    // cleanupWindow() never deletes m_port.
    QCOMPARE(m_port->parent(), m_window.get());
    QCOMPARE(m_window->context().programDir, m_dir->path());
    QCOMPARE(m_window->context().window, m_window.get());
}

// Every box the operator types into or chooses from is the buddy of its label, so the
// label's text names it to a screen reader. txtTime(3) is the clock's hidden box without
// a label.
void TestMainWindow::everyBoxHasItsLabel()
{
    // A label knows its buddy but a box doesn't know its label, so the labels are gathered first
    // and each box is then looked up in the set.
    QSet<const QWidget *> labelled;
    for (const QLabel *label : m_window->findChildren<QLabel *>())
        if (label->buddy())
            labelled.insert(label->buddy());
    int boxes = 0;
    for (QWidget *w : m_window->findChildren<QWidget *>()) {
        QWidget *parent = w->parentWidget();
        // The inner line edit would otherwise count as a box without a label. The list or date box
        // around it is a widget of its own and is checked in its own turn.
        if (qobject_cast<QComboBox *>(parent) || qobject_cast<QAbstractSpinBox *>(parent))
            continue; // the line edit inside a list or a date box
        auto *line = qobject_cast<QLineEdit *>(w);
        // Read-only line edits are left out, as nothing can be typed there. txtValue1(0) has no
        // label pointing to it in the rows, so this test holds only while that box is read-only.
        // Plain text areas count either way.
        const bool box = (line && !line->isReadOnly()) || qobject_cast<QComboBox *>(w) ||
                         qobject_cast<QAbstractSpinBox *>(w) || qobject_cast<QPlainTextEdit *>(w);
        if (!box || w->objectName() == QLatin1String("txtTime(3)"))
            continue;
        // Counted before the exception below, so the two text areas add to the total. Hidden boxes
        // count and need a label too, for example txtChnnelNum.
        ++boxes;
        // The two text areas of SSTab2 are named by their tabs.
        if (w->objectName() == QLatin1String("txtHaveDone") || w->objectName() == QLatin1String("txtReceive"))
            continue;
        QVERIFY2(labelled.contains(w), qPrintable(w->objectName()));
    }
    // Keeps the test from passing on an empty search: if the loop found few or no boxes, nothing
    // above would fail.
    QVERIFY(boxes > 30);
}

// Supplies main() with a QApplication, which the widgets need. The moc include after it is
// required because a class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(TestMainWindow)
#include "tst_main_window.moc"
