// Tab "仪器设置": serial port, recording interval, device clock, the two parameter frames
// and the software settings.
#include "MainWindowLayout.h"
#include "WindowWidgets.h"
#include "config/ChannelParams.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// The texts of this file for the translations (context "qd::ui::MainWindowSettingsTab").
struct Tr {
    // Must equal the context in the QT_TRANSLATE_NOOP entries of this file: the clock units, the
    // parameter headings and the button captions all come back through Tr::tr.
    Q_DECLARE_TR_FUNCTIONS(qd::ui::MainWindowSettingsTab)
};
} // namespace

namespace qd::ui::layout {

using namespace build;

namespace {

// A click on the list's (read-only) text opens the entries, as on a plain list.
class PopupOnClick : public QObject {
public:
    // Becomes a child of the list, so it is destroyed with it and m_list cannot outlive its
    // target. That is why List can create it with new and keep no pointer.
    explicit PopupOnClick(QComboBox *list) : QObject(list), m_list(list) {}

protected:
    // Watches the list's line edit, not the list. Any mouse button opens the entries; returning
    // true swallows the press, so the line edit does not place a cursor or begin a selection.
    // Other events pass on unchanged.
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() != QEvent::MouseButtonPress)
            return false;
        m_list->showPopup();
        return true;
    }

private:
    QComboBox *m_list;
};

// A drop-down list whose text shows before any entry is chosen ("COM4", "9600").
QComboBox *List(QWidget *parent, const QString &name, const QStringList &entries, const QString &text)
{
    // The box is editable only so that it can show a text without a chosen entry; the read-only
    // line edit keeps the user from typing. The order matters: lineEdit() exists only after
    // setEditable(true).
    auto *list = new QComboBox(parent);
    list->setObjectName(name);
    list->setEditable(true);
    list->setInsertPolicy(QComboBox::NoInsert);
    list->lineEdit()->setReadOnly(true);
    list->lineEdit()->installEventFilter(new PopupOnClick(list));
    // Adding entries to an empty list selects the first one, so the index is reset to -1
    // afterwards. That clears the shown text, which is why setEditText comes last. Until the user
    // or code chooses an entry, currentIndex() is -1 although a text shows, so the text is the
    // value to read.
    list->addItems(entries);
    list->setCurrentIndex(-1);
    list->setEditText(text);
    list->setMinimumWidth(80);
    return list;
}

// Four grid columns: captions, lists, the device text with the save button under it, and the
// diagnostic buttons. Row 2 holds parity and stop bits in a layout of their own, so their widths
// do not disturb the columns above.
QGroupBox *BuildSerialFrame(QWidget *parent, SettingsTab &c)
{
    auto *frame = Frame(parent, QStringLiteral("Frame5"), Tr::tr("串口设置"));
    auto *grid = new QGridLayout(frame);
    // COM1 to COM25, so COMn is entry n - 1: COM4 is entry 3, although the list starts with no
    // entry chosen and only the text "COM4".
    QStringList ports;
    for (int n = 1; n <= 25; ++n)
        ports << QStringLiteral("COM%1").arg(n);
    auto *port = List(frame, QStringLiteral("Combo1"), ports, QStringLiteral("COM4"));
    auto *baud =
        List(frame, QStringLiteral("Combo2"),
             {QStringLiteral("9600"), QStringLiteral("19200"), QStringLiteral("38400")}, QStringLiteral("9600"));
    grid->addWidget(Label(frame, QStringLiteral("Label3"), Tr::tr("串口号"), port), 0, 0);
    grid->addWidget(port, 0, 1);
    // Which device the chosen COM number means (Linux and macOS map numbers to devices).
    auto *device = Label(frame, QStringLiteral("lblPortDevice"), QString());
    // The user can select the device name with the mouse and copy it.
    device->setTextInteractionFlags(Qt::TextSelectableByMouse);
    QFont small = device->font();
    // Scales the platform's own size and does not fix one: 10 points become 8.5. The font is a
    // copy and must be set back on the label.
    small.setPointSizeF(small.pointSizeF() * 0.85);
    device->setFont(small);
    SetTextColour(device, kDarkBlue);
#ifdef Q_OS_WIN
    // On Windows the COM name itself names the port, so a second name would add nothing. The label
    // still exists, and code that sets its text through c.lblPortDevice works on every platform.
    device->hide();
#endif
    grid->addWidget(device, 0, 2);
    grid->addWidget(Label(frame, QStringLiteral("Label5(2)"), Tr::tr("波特率"), baud), 1, 0);
    grid->addWidget(baud, 1, 1);
    c.cmdCom = Button(frame, QStringLiteral("cmdCom"), Tr::tr("保存"));
    grid->addWidget(c.cmdCom, 1, 2);
    // For RS-485 converters that need other than the recorder's usual 8N1 (kept in link.set).
    auto *parity =
        List(frame, QStringLiteral("cboParity"), {Tr::tr("无"), Tr::tr("偶校验"), Tr::tr("奇校验")}, Tr::tr("无"));
    // These entries are the same in every language, while the parity entries are translated.
    // Parity is therefore best told by position: 0 none, 1 even, 2 odd, and -1 while the list
    // still shows its first text without a choice.
    auto *stopBits =
        List(frame, QStringLiteral("cboStopBits"), {QStringLiteral("1"), QStringLiteral("2")}, QStringLiteral("1"));
    auto *format = new QHBoxLayout;
    format->addWidget(Label(frame, QStringLiteral("lblParity"), Tr::tr("校验位"), parity));
    format->addWidget(parity);
    format->addSpacing(12);
    format->addWidget(Label(frame, QStringLiteral("lblStopBits"), Tr::tr("停止位"), stopBits));
    format->addWidget(stopBits);
    format->addStretch(1);
    // Spans columns 0 to 2 and leaves column 3 to the diagnostic buttons, which occupy rows 0 and
    // 1.
    grid->addLayout(format, 2, 0, 1, 3);
    // Link diagnostics: the recorder search and the traffic monitor.
    auto *find = Button(frame, QStringLiteral("cmdFindDevice"), Tr::tr("查找设备"));
    find->setToolTip(Tr::tr("在串口上查找记录仪：试各个波特率和站号"));
    auto *traffic = Button(frame, QStringLiteral("cmdTrafficMonitor"), Tr::tr("通信监视"));
    traffic->setToolTip(Tr::tr("显示或隐藏通信监视：每一帧的时间、十六进制和含义"));
    grid->addWidget(find, 0, 3);
    grid->addWidget(traffic, 1, 3);
    grid->setColumnStretch(2, 1);
    c.Combo1 = port;
    c.Combo2 = baud;
    c.cboParity = parity;
    c.cboStopBits = stopBits;
    c.lblPortDevice = device;
    c.cmdFindDevice = find;
    c.cmdTrafficMonitor = traffic;
    return frame;
}

// The box starts at "1", the lower end of the range that the note below it gives. The note is a
// text for the user and sets no limit on the box.
QGroupBox *BuildIntervalFrame(QWidget *parent, SettingsTab &c)
{
    auto *frame = Frame(parent, QStringLiteral("Frame9"), Tr::tr("记录时间间隔"));
    auto *grid = new QGridLayout(frame);
    auto *interval = Box(frame, QStringLiteral("txtRecInt"), QStringLiteral("1"));
    interval->setFixedWidth(70);
    auto *row = new QHBoxLayout;
    row->addWidget(Label(frame, QStringLiteral("Label11(1)"), Tr::tr("时间间隔"), interval));
    row->addWidget(interval);
    row->addWidget(Label(frame, QStringLiteral("Label11(2)"), Tr::tr("秒")));
    row->addStretch(1);
    grid->addLayout(row, 0, 0);
    auto *note = Label(frame, QStringLiteral("Label11(0)"), Tr::tr("    值范围：1-9999"));
    SetTextColour(note, kDarkBlue);
    grid->addWidget(note, 1, 0);
    c.txtRecInt = interval;
    c.cmdReadInterv = Button(frame, QStringLiteral("cmdReadInterv"), Tr::tr("读参数"));
    c.cmdSetRecInt = Button(frame, QStringLiteral("cmdSetRecInt"), Tr::tr("写参数"));
    grid->addWidget(c.cmdReadInterv, 0, 1);
    grid->addWidget(c.cmdSetRecInt, 1, 1);
    return frame;
}

// Builds the boxes from the year down to the second, while the index in txtTime runs the other
// way: 6 is the year, 0 the second. Code that uses the boxes must go by the index and not by the
// position on screen.
QGroupBox *BuildClockFrame(QWidget *parent, SettingsTab &c)
{
    auto *frame = Frame(parent, QStringLiteral("设备时钟"), Tr::tr("设备时钟"));
    c.clockFrame = frame;
    auto *row = new QHBoxLayout(frame);
    // The index goes into the object name and the txtTime slot; the unit is the caption after the
    // box. A null unit marks the entry that gets no caption and is not shown.
    const struct {
        int index;
        const char *unit;
    } fields[] = {{6, QT_TRANSLATE_NOOP("qd::ui::MainWindowSettingsTab", "年")},
                  {5, QT_TRANSLATE_NOOP("qd::ui::MainWindowSettingsTab", "月")},
                  {4, QT_TRANSLATE_NOOP("qd::ui::MainWindowSettingsTab", "日")},
                  {3, nullptr},
                  {2, QT_TRANSLATE_NOOP("qd::ui::MainWindowSettingsTab", "时")},
                  {1, QT_TRANSLATE_NOOP("qd::ui::MainWindowSettingsTab", "分")},
                  {0, QT_TRANSLATE_NOOP("qd::ui::MainWindowSettingsTab", "秒")}};
    for (const auto &f : fields) {
        auto *box = Box(frame, Indexed(QStringLiteral("txtTime"), f.index), QString());
        // The year needs room for four digits, the other fields for two.
        box->setFixedWidth(f.index == 6 ? 52 : 40);
        // Stored before the test for the unit, so the hidden box of index 3 is there too and all
        // seven slots, 0 to 6, hold a valid pointer.
        c.txtTime[std::size_t(f.index)] = box;
        // The hidden box goes into the row without caption or spacing, so it leaves no gap between
        // day and hour; continue also keeps the null unit away from Tr::tr.
        if (!f.unit) {
            row->addWidget(Hidden(box));
            continue;
        }
        row->addWidget(box);
        row->addWidget(Label(frame, Indexed(QStringLiteral("lblTime"), f.index), Tr::tr(f.unit), box));
        row->addSpacing(2);
    }
    row->addStretch(1);
    const struct {
        const char *name, *caption;
        QPushButton *SettingsTab::*member;
    } buttons[] = {
        {"cmdTimeRead", QT_TRANSLATE_NOOP("qd::ui::MainWindowSettingsTab", "读时钟"), &SettingsTab::cmdTimeRead},
        {"cmdCurrent", QT_TRANSLATE_NOOP("qd::ui::MainWindowSettingsTab", "当前时间"), &SettingsTab::cmdCurrent},
        {"cmdTimeWrite", QT_TRANSLATE_NOOP("qd::ui::MainWindowSettingsTab", "写时钟"), &SettingsTab::cmdTimeWrite}};
    for (const auto &b : buttons) {
        c.*b.member = Button(frame, QString::fromLatin1(b.name), Tr::tr(b.caption));
        row->addWidget(c.*b.member);
    }
    // This button and the next are made and placed but start hidden. Their fields in c are valid,
    // so code may use them without a check.
    c.cmdSetRecTime = Hidden(Button(frame, QStringLiteral("cmdSetRecTime"), Tr::tr("设置开始记录时间")));
    row->addWidget(c.cmdSetRecTime);
    c.cmdRecStart = Hidden(Button(frame, QStringLiteral("cmdRecStart"), Tr::tr("读开始记录时间")));
    row->addWidget(c.cmdRecStart);
    return frame;
}

// One column of a parameter frame: heading, box (with its "读" button) and note. The
// columns follow the register block, so column i holds field i (config::ParamField).
struct ParamColumn {
    // Object name of the heading label. Its number does not follow the field: the second frame
    // counts it down from 9 to 0.
    const char *heading;
    const char *headingCaption;
    // First text of the box. An empty string leaves the box blank, as for "校正系数" of the first
    // channel.
    const char *text;
    // Names a whole array in SettingsTab, one button per channel; the channel picks the element
    // later. Null, the default, means a column without a button.
    std::array<QPushButton *, 2> SettingsTab::*readButton = nullptr; // cmdReadV, cmdReadV2
    // Read only when readButton is set, so the two have to be given together.
    const char *readButtonName = nullptr;
};

QLabel *Note(QWidget *parent, const QString &name, const QString &text)
{
    auto *note = Label(parent, name, text);
    note->setWordWrap(true);
    note->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The frame keeps its height: a note longer than its cell shows whole as a tooltip.
    note->setToolTip(text);
    SetTextColour(note, kDarkBlue);
    return note;
}

// Fills grid rows 0 (headings) and 1 (boxes) with one column per entry; callers place their own
// things from row 2 on. The channel picks the slot in c.params and in the read button arrays and
// must lie within both. Channel 0 comes from the calibration frame, channel 1 from the parameter
// frame.
void AddParamColumns(QGroupBox *frame, QGridLayout *grid, int channel, const std::initializer_list<ParamColumn> &cols,
                     SettingsTab &c)
{
    // Counts the entries and ties each to its field: it gives the box name, the grid column and
    // the index in c.params. Moving an entry in a caller's list would bind its box to another
    // register, even though the heading still looked right.
    int field = 0;
    for (const ParamColumn &col : cols) {
        auto *box = Box(frame, Indexed(config::ParamBoxName(field), channel), QString::fromLatin1(col.text));
        box->setMinimumWidth(50);
        // Chosen by field number, so the coefficient box of both channels gets this hint.
        if (field == config::Coefficient)
            box->setToolTip(Tr::tr("值范围：1-60000"));
        c.params[std::size_t(channel)][std::size_t(field)] = box;
        auto *heading = Label(frame, QString::fromLatin1(col.heading), Tr::tr(col.headingCaption), box);
        grid->addWidget(heading, 0, field);
        // Box and button share one grid cell through a small layout, so field number and grid
        // column stay equal. With a separate column for the button, the headings and the notes in
        // row 2 would no longer line up.
        if (col.readButton) {
            auto *cell = new QHBoxLayout;
            cell->setSpacing(2);
            cell->addWidget(box, 1);
            auto *read = Button(frame, Indexed(QString::fromLatin1(col.readButtonName), channel), Tr::tr("读"));
            // 28 pixels hold "读"; a longer translated caption gets the room it needs.
            read->setFixedWidth(qMax(28, read->fontMetrics().horizontalAdvance(read->text()) + 12));
            cell->addWidget(read);
            grid->addLayout(cell, 1, field);
            (c.*col.readButton)[std::size_t(channel)] = read;
        } else {
            grid->addWidget(box, 1, field);
        }
        // Equal stretch lets the columns grow alike when the window gets wider.
        grid->setColumnStretch(field, 1);
        ++field;
    }
}

// One button for ButtonRow: object name, translated caption and the place where the pointer to the
// new button is stored.
struct RowButton {
    QString name;
    QString caption;
    // Address of a field of the caller's SettingsTab. ButtonRow writes through it at once and does
    // not keep it, so the field has to exist only during the call, but it must not be null.
    QPushButton **made;
};

// The stretch comes first, which pushes the buttons to the right end. The row is returned without
// a parent; the caller has to add it to a layout, which then takes it over.
QLayout *ButtonRow(QWidget *parent, const std::initializer_list<RowButton> &buttons)
{
    auto *row = new QHBoxLayout;
    row->addStretch(1);
    for (const RowButton &b : buttons) {
        *b.made = Button(parent, b.name, b.caption);
        row->addWidget(*b.made);
    }
    return row;
}

// Channel 0: columns and boxes from AddParamColumns in rows 0 and 1, the notes under their columns
// in row 2, the buttons in row 3.
QGroupBox *BuildCalibrationFrame(QWidget *parent, SettingsTab &c)
{
    auto *frame = Frame(parent, QStringLiteral("Frame2"), Tr::tr("温度校准"));
    auto *grid = new QGridLayout(frame);
    grid->setVerticalSpacing(3);
    // Seven entries in field order, 0 to 6. Entries 2 and 3, the two voltages, also name a read
    // button; the others leave those members null.
    AddParamColumns(frame, grid, 0,
                    {{"lblAlarm(12)", QT_TRANSLATE_NOOP("qd::ui::MainWindowSettingsTab", "校正系数"), ""},
                     {"lblAlarm(13)", QT_TRANSLATE_NOOP("qd::ui::MainWindowSettingsTab", "偏移量"), "0"},
                     {"lblAlarm(14)", QT_TRANSLATE_NOOP("qd::ui::MainWindowSettingsTab", "电压最小值"), "352",
                      &SettingsTab::cmdReadV, "cmdReadV"},
                     {"lblAlarm(15)", QT_TRANSLATE_NOOP("qd::ui::MainWindowSettingsTab", "电压最大值"), "2352",
                      &SettingsTab::cmdReadV2, "cmdReadV2"},
                     {"lblAlarm(16)", QT_TRANSLATE_NOOP("qd::ui::MainWindowSettingsTab", "低温电阻值"), "100"},
                     {"lblAlarm(17)", QT_TRANSLATE_NOOP("qd::ui::MainWindowSettingsTab", "高温电阻值"), "119.4"},
                     {"lblAlarm(5)", QT_TRANSLATE_NOOP("qd::ui::MainWindowSettingsTab", "测点类型"), "0"}},
                    c);
    // The note speaks of two parameters, the coefficient and the offset, so it spans columns 0 and
    // 1. The notes after it sit one to a column, from 2 to 6, under the box they explain.
    grid->addWidget(Note(frame, QStringLiteral("Label14(3)"), Tr::tr("两个参数由计算得出，不要手工输入")), 2, 0, 1, 2);
    grid->addWidget(Note(frame, QStringLiteral("Label14(1)"), Tr::tr("放置0度时，读电压")), 2, 2);
    grid->addWidget(Note(frame, QStringLiteral("Label14(2)"), Tr::tr("放置60度时，读电压")), 2, 3);
    grid->addWidget(Note(frame, QStringLiteral("Label14(0)"), Tr::tr("比如0度时，此值为100")), 2, 4);
    grid->addWidget(Note(frame, QStringLiteral("Label15(0)"), Tr::tr("比如60度时，此值为123.24")), 2, 5);
    grid->addWidget(Note(frame, QStringLiteral("Label15(1)"), Tr::tr("温度时，类型代码为13")), 2, 6);
    // Spans the seven columns. The addresses point into c itself, so cmdCatalute and element 0 of
    // cmdRead, CmdWrite and cmdReset are set when ButtonRow returns.
    grid->addLayout(ButtonRow(frame, {{QStringLiteral("cmdCatalute"), Tr::tr("计数参数"), &c.cmdCatalute},
                                      {QStringLiteral("cmdRead(0)"), Tr::tr("读参数"), &c.cmdRead[0]},
                                      {QStringLiteral("CmdWrite(0)"), Tr::tr("写参数"), &c.CmdWrite[0]},
                                      {QStringLiteral("cmdReset(0)"), Tr::tr("参数复位"), &c.cmdReset[0]}}),
                    3, 0, 1, 7);
    return frame;
}

// Channel 1, built by the same AddParamColumns and in the same field order as the calibration
// frame, but shown with other headings: fields 4 and 5 are the display minimum and maximum here,
// the low and high temperature resistance there.
QGroupBox *BuildParamFrame(QWidget *parent, SettingsTab &c)
{
    auto *frame = Frame(parent, QStringLiteral("frame3"), Tr::tr("参数读取与写入"));
    auto *grid = new QGridLayout(frame);
    grid->setVerticalSpacing(3);
    AddParamColumns(frame, grid, 1,
                    {{"lblAlarm(9)", QT_TRANSLATE_NOOP("qd::ui::MainWindowSettingsTab", "校正系数"), "0"},
                     {"lblAlarm(8)", QT_TRANSLATE_NOOP("qd::ui::MainWindowSettingsTab", "偏移量"), "0"},
                     {"lblAlarm(7)", QT_TRANSLATE_NOOP("qd::ui::MainWindowSettingsTab", "电压最小值"), "0",
                      &SettingsTab::cmdReadV, "cmdReadV"},
                     {"lblAlarm(6)", QT_TRANSLATE_NOOP("qd::ui::MainWindowSettingsTab", "电压最大值"), "0",
                      &SettingsTab::cmdReadV2, "cmdReadV2"},
                     {"lblAlarm(4)", QT_TRANSLATE_NOOP("qd::ui::MainWindowSettingsTab", "显示最小值"), "0"},
                     {"lblAlarm(1)", QT_TRANSLATE_NOOP("qd::ui::MainWindowSettingsTab", "显示最大值"), "0"},
                     {"lblAlarm(0)", QT_TRANSLATE_NOOP("qd::ui::MainWindowSettingsTab", "测点类型"), "0"}},
                    c);
    auto *bottom = new QHBoxLayout;
    bottom->addWidget(Note(frame, QStringLiteral("Label14(4)"), Tr::tr("值范围1000到60000")));
    // The batch over all channels and its two boxes: kept, never shown.
    auto *device = Hidden(Box(frame, QStringLiteral("txtAlarmValue(2)"), QStringLiteral("1")));
    // This box and the device box above have no field in c; code that needs them has to look them
    // up by object name.
    auto *channel = Hidden(Box(frame, QStringLiteral("txtAlarmValue(3)"), QStringLiteral("1")));
    bottom->addWidget(Hidden(Label(frame, QStringLiteral("lblAlarm(3)"), Tr::tr("设备地址"), device)));
    bottom->addWidget(device);
    bottom->addWidget(Hidden(Label(frame, QStringLiteral("lblAlarm(2)"), Tr::tr("通道"), channel)));
    bottom->addWidget(channel);
    // The three batch buttons do have fields in c, but start hidden and so take no room in the
    // row.
    c.cmdReadAll = Hidden(Button(frame, QStringLiteral("cmdReadAll"), Tr::tr("读所有参数")));
    c.cmdSetAsOne = Hidden(Button(frame, QStringLiteral("cmdSetAsOne"), Tr::tr("所有通道设置成与通道1相同")));
    c.cmdWriteAll = Hidden(Button(frame, QStringLiteral("cmdWriteAll"), Tr::tr("写入所有参数")));
    bottom->addWidget(c.cmdReadAll);
    bottom->addWidget(c.cmdSetAsOne);
    bottom->addWidget(c.cmdWriteAll);
    // The stretch of 1 gives the button row the spare width; its own leading stretch then keeps
    // the buttons at the right edge. They fill element 1 of the arrays whose element 0 comes from
    // the calibration frame.
    bottom->addLayout(ButtonRow(frame, {{QStringLiteral("cmdRead(1)"), Tr::tr("读参数"), &c.cmdRead[1]},
                                        {QStringLiteral("CmdWrite(1)"), Tr::tr("写参数"), &c.CmdWrite[1]},
                                        {QStringLiteral("cmdReset(1)"), Tr::tr("参数复位"), &c.cmdReset[1]}}),
                      1);
    grid->addLayout(bottom, 2, 0, 1, 7);
    return frame;
}

// Shows the default device address and the types of the two channels as number codes, with the
// list of codes below as a key.
QGroupBox *BuildSoftwareFrame(QWidget *parent, SettingsTab &c)
{
    auto *frame = Frame(parent, QStringLiteral("Frame17"), Tr::tr("软件设置"));
    auto *column = new QVBoxLayout(frame);
    column->setSpacing(3);
    auto *row = new QHBoxLayout;
    // The box texts are starting values. By the list at the foot of the frame, channel 1 starts as
    // 3, 土壤水分, and channel 2 as 2, 环境湿度.
    const struct {
        const char *label, *caption, *box, *text;
        QLineEdit *SettingsTab::*member;
    } fields[] = {{"Label1", QT_TRANSLATE_NOOP("qd::ui::MainWindowSettingsTab", "默认操作设备地址"), "txtDoADDress",
                   "1", &SettingsTab::txtDoADDress},
                  {"Label5(3)", QT_TRANSLATE_NOOP("qd::ui::MainWindowSettingsTab", "通道1类型"), "txtSensor1type", "3",
                   &SettingsTab::txtSensor1type},
                  {"Label5(1)", QT_TRANSLATE_NOOP("qd::ui::MainWindowSettingsTab", "通道2类型"), "txtSensor2type", "2",
                   &SettingsTab::txtSensor2type}};
    for (const auto &f : fields) {
        auto *box = Box(frame, QString::fromLatin1(f.box), QString::fromLatin1(f.text));
        box->setFixedWidth(56);
        c.*f.member = box;
        row->addWidget(Label(frame, QString::fromLatin1(f.label), Tr::tr(f.caption), box));
        row->addWidget(box);
        row->addSpacing(14);
    }
    // Never used: the channel count of a module.
    auto *channels = Hidden(Box(frame, QStringLiteral("txtChnnelNum"), QStringLiteral("1")));
    // The hidden box and its two labels are kept in no field of c; their object names are the only
    // handle on them.
    row->addWidget(Hidden(Label(frame, QStringLiteral("Label12(4)"), Tr::tr("通道数"), channels)));
    row->addWidget(channels);
    row->addWidget(Hidden(Label(frame, QStringLiteral("Label12(6)"),
                                Tr::tr("每个模块包含通道数，温度模块从1-64个通道，温湿度为2个通道"))));
    row->addStretch(1);
    c.cmdSaveSet = Button(frame, QStringLiteral("cmdSaveSet"), Tr::tr("保存设置"));
    row->addWidget(c.cmdSaveSet);
    column->addLayout(row);
    // The key to the codes typed in the boxes above. Code 13, PT100, is the one that the note in
    // the calibration frame names for temperature. The text may be longer than its place; Note
    // wraps it and also gives it as a tooltip.
    column->addWidget(Note(frame, QStringLiteral("Label10"),
                           Tr::tr("测点类型： 0-土壤温度 1-环境温度 2-环境湿度 3-土壤水分 4-光照度 5-二氧化碳 6-电压 "
                                  "7-电流 8-酸碱度 9-氨气 10-硫化氢 11-氧气 12-pm2.5 13-土壤温度PT100")));
    return frame;
}

} // namespace

// Stacks the five frames' builders from top to bottom, serial port and interval side by side. They
// write to separate fields of c, so their order matters for the screen and the tab order, not for
// each other. The copy returned stays correct, since nothing keeps an address inside the local c.
SettingsTab BuildSettingsTab(QWidget *page)
{
    SettingsTab c;
    auto *pageLayout = new QVBoxLayout(page);
    pageLayout->setContentsMargins(4, 4, 4, 4);
    auto *panel = Panel(page, QStringLiteral("Frame4(2)"));
    pageLayout->addWidget(panel);

    auto *column = new QVBoxLayout(panel);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    auto *top = new QHBoxLayout;
    top->addWidget(BuildSerialFrame(panel, c), 1);
    top->addWidget(BuildIntervalFrame(panel, c), 1);
    column->addLayout(top);
    column->addWidget(BuildClockFrame(panel, c));
    column->addWidget(BuildCalibrationFrame(panel, c));
    column->addWidget(BuildParamFrame(panel, c));
    column->addWidget(BuildSoftwareFrame(panel, c));
    // Takes up spare height at the bottom, so the frames stay together at the top and are not
    // pulled apart in a taller window.
    column->addStretch(1);
    return c;
}

} // namespace qd::ui::layout
