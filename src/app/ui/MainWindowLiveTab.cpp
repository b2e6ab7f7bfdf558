// Tab "实时采集": request fields, status images, the two channels' large values and the
// live-reading buttons.
#include "ChartAreas.h"
#include "MainWindowLayout.h"
#include "StatusImages.h"
#include "WindowWidgets.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// The texts of this file for the translations (context "qd::ui::MainWindowLiveTab").
struct Tr {
    // QT_TRANSLATE_NOOP in the tables below only marks a caption for extraction; Tr::tr looks it
    // up at run time. The context named in those macros must be the same as this one, or the
    // lookup finds nothing and the Chinese source text is shown.
    Q_DECLARE_TR_FUNCTIONS(qd::ui::MainWindowLiveTab)
};
} // namespace

namespace qd::ui::layout {

using namespace build;

namespace {

// Line1: the short slanted stroke between the two counters.
class SlantedLine : public QFrame {
public:
    using QFrame::QFrame;
    // The stroke has no content from which a layout could derive a size, so it states one itself.
    QSize sizeHint() const override { return {10, 18}; }

protected:
    // The ends follow the current size, one or two pixels inside the edges so that the pen is not
    // cut off. At the hinted 10 by 18 the stroke runs from (1, 16) at the lower left to (9, 2) at
    // the upper right.
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(QColor(QString::fromLatin1(kDarkGreen)), 1.5));
        p.drawLine(QPointF(1, height() - 2), QPointF(width() - 1, 2));
    }
};

// Works on a copy of the widget's font, so family and other traits stay; the caller has to hand
// the result to setFont for it to take effect.
QFont Sized(QWidget *w, int points, bool bold)
{
    QFont f = w->font();
    f.setPointSize(points);
    f.setBold(bold);
    return f;
}

// The three discs lie on the same 16 by 16 spot, so the one in front is the one seen. Changing the
// light means raising a label, not showing and hiding; a label with another geometry would let a
// second colour show beside it.
QWidget *BuildStatusImages(QWidget *parent, LiveTab &c)
{
    auto *area = new QWidget(parent);
    area->setObjectName(QStringLiteral("Picture2"));
    area->setFixedSize(16, 16);
    c.Picture2 = area;
    const struct {
        const char *name;
        QColor colour;
        QLabel *LiveTab::*member;
    } images[] = {{"imgConnected", QColor(0x20, 0xc0, 0x30), &LiveTab::imgConnected},
                  {"ImgYellow", QColor(0xf0, 0xc8, 0x00), &LiveTab::ImgYellow},
                  {"imgNotConnected", QColor(0xe0, 0x20, 0x20), &LiveTab::imgNotConnected}};
    // Qt stacks a later child above its earlier siblings, so the order of the table decides the
    // first picture: imgNotConnected comes last and its red disc is in front until another label
    // is raised.
    for (const auto &image : images) {
        auto *label = Label(area, QString::fromLatin1(image.name), QString());
        label->setPixmap(StatusDisc(image.colour));
        label->setGeometry(0, 0, 16, 16);
        label->setToolTip(Tr::tr("数据采集通讯状态指示"));
        // Reads as c.*(image.member): the table row names the LiveTab field that receives the
        // label.
        c.*image.member = label;
    }
    return area;
}

// Fills the four request boxes, the status images and the two counters of c. The order of the
// table is the order on screen, which is why the label indices run 0, 1, 3, 2.
QLayout *BuildRequestRow(QWidget *parent, LiveTab &c)
{
    auto *row = new QHBoxLayout;
    const struct {
        const char *label, *caption, *box, *text;
        QLineEdit *LiveTab::*member;
    } fields[] = {
        {"Label8(0)", QT_TRANSLATE_NOOP("qd::ui::MainWindowLiveTab", "设备地址"), "txtStationID", "2",
         &LiveTab::txtStationID},
        {"Label8(1)", QT_TRANSLATE_NOOP("qd::ui::MainWindowLiveTab", "起始地址"), "txtStartID", "1",
         &LiveTab::txtStartID},
        {"Label8(3)", QT_TRANSLATE_NOOP("qd::ui::MainWindowLiveTab", "功能号"), "txtFunID", "3", &LiveTab::txtFunID},
        {"Label8(2)", QT_TRANSLATE_NOOP("qd::ui::MainWindowLiveTab", "数据长度"), "txtDataLength", "2",
         &LiveTab::txtDataLength}};
    for (const auto &f : fields) {
        // The box is made before its label because Label takes the box as its last argument; the
        // layout still puts the label first.
        auto *box = Box(parent, QString::fromLatin1(f.box), QString::fromLatin1(f.text));
        box->setFixedWidth(56);
        c.*f.member = box;
        row->addWidget(Label(parent, QString::fromLatin1(f.label), Tr::tr(f.caption), box));
        row->addWidget(box);
        row->addSpacing(10);
    }
    row->addStretch(1);
    row->addWidget(BuildStatusImages(parent, c));
    row->addSpacing(12);
    // Both counters start at "0" and are plain labels, so the user cannot edit them.
    c.lblCounter = Label(parent, QStringLiteral("lblCounter"), QStringLiteral("0"));
    auto *line = new SlantedLine(parent);
    line->setObjectName(QStringLiteral("Line1"));
    c.lblCicle = Label(parent, QStringLiteral("lblCicle"), QStringLiteral("0"));
    for (QLabel *l : {c.lblCounter, c.lblCicle})
        SetTextColour(l, kDarkGreen);
    row->addWidget(c.lblCounter);
    row->addWidget(line);
    row->addWidget(c.lblCicle);
    return row;
}

// The channel number serves three times: in the object names, as the grid row and as the index
// into lblValue, txtValue1 and lblUnit. It must therefore stay within those arrays; the calls
// below pass 0 and 1.
void AddChannel(QWidget *parent, QGridLayout *grid, int channel, LiveTab &c)
{
    auto *title = Label(parent, Indexed(QStringLiteral("lblValue"), channel), Tr::tr("环境温度"));
    title->setFont(Sized(title, 22, true));
    title->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    SetTextColour(title, kRed);

    // A line edit used as a display: read-only, without frame and with a transparent background,
    // it looks like a large label while its text can still be selected and copied.
    auto *value = Box(parent, Indexed(QStringLiteral("txtValue1"), channel), QStringLiteral("0"));
    value->setFont(Sized(value, 54, true));
    value->setFrame(false);
    value->setReadOnly(true);
    value->setStyleSheet(QStringLiteral("background: transparent;"));
    // The value column takes the room the title leaves; 260 still holds "-123.45".
    value->setMinimumWidth(260);

    auto *unit = Label(parent, Indexed(QStringLiteral("lblUnit"), channel), Tr::tr("℃"));
    unit->setFont(Sized(unit, 22, false));
    unit->setMinimumWidth(90);
    SetTextColour(unit, kRed);

    grid->addWidget(title, channel, 0);
    grid->addWidget(value, channel, 1);
    grid->addWidget(unit, channel, 2);
    c.lblValue[channel] = title;
    c.txtValue1[channel] = value;
    c.lblUnit[channel] = unit;
}

// The start monitor's countdown labels, created hidden.
QLayout *BuildStartMonitorRow(QWidget *parent, LiveTab &c)
{
    // Hidden widgets take no room in a Qt layout, so this row leaves its height to the trend
    // above. The two numbers are kept in c; the three texts around them are not, and have to be
    // found by object name when the row is to be shown.
    auto *row = new QHBoxLayout;
    row->addWidget(Hidden(Label(parent, QStringLiteral("Label11(3)"), Tr::tr("时间间隔："))));
    c.lblMinuterCount = Hidden(Label(parent, QStringLiteral("lblMinuterCount"), QStringLiteral("0")));
    row->addWidget(c.lblMinuterCount);
    row->addWidget(Hidden(Label(parent, QStringLiteral("Label11(4)"), Tr::tr("秒   倒计时："))));
    c.lblStartCount = Hidden(Label(parent, QStringLiteral("lblStartCount"), QStringLiteral("0")));
    row->addWidget(c.lblStartCount);
    row->addWidget(Hidden(Label(parent, QStringLiteral("Label11(5)"), Tr::tr("秒后开始记录"))));
    row->addStretch(1);
    return row;
}

// Makes the reading period box, preset to 1000 ms, and the buttons. The period goes to
// txtTimerSet[0]; cmdStartMonitor is made and placed but starts hidden.
QGroupBox *BuildOperations(QWidget *parent, LiveTab &c)
{
    auto *frame = Frame(parent, QStringLiteral("Frame11(0)"), Tr::tr("数据实时采集操作"));
    auto *row = new QHBoxLayout(frame);
    auto *period = Box(frame, QStringLiteral("txtTimerSet(0)"), QStringLiteral("1000"));
    period->setFixedWidth(70);
    c.txtTimerSet[0] = period;
    row->addWidget(Label(frame, QStringLiteral("Label8(4)"), Tr::tr("定时(ms)"), period));
    row->addWidget(period);
    row->addSpacing(20);
    c.cmdStartMonitor = Hidden(Button(frame, QStringLiteral("cmdStartMonitor"), Tr::tr("开始监测")));
    row->addWidget(c.cmdStartMonitor);
    row->addStretch(1);
    const struct {
        const char *name, *caption;
        QPushButton *LiveTab::*member;
    } buttons[] = {{"comDoOnce", QT_TRANSLATE_NOOP("qd::ui::MainWindowLiveTab", "单次"), &LiveTab::comDoOnce},
                   {"cmdOneM", QT_TRANSLATE_NOOP("qd::ui::MainWindowLiveTab", "循环"), &LiveTab::cmdOneM},
                   {"cmdStopOnce", QT_TRANSLATE_NOOP("qd::ui::MainWindowLiveTab", "停止"), &LiveTab::cmdStopOnce}};
    for (const auto &b : buttons) {
        auto *button = Button(frame, QString::fromLatin1(b.name), Tr::tr(b.caption));
        button->setMinimumWidth(90);
        row->addWidget(button);
        c.*b.member = button;
    }
    return frame;
}

} // namespace

// The helpers fill c by reference, and it is returned by value. It holds plain pointers: the
// controls belong to their Qt parents below the page, so they are valid only as long as the page
// lives.
LiveTab BuildLiveTab(QWidget *page)
{
    LiveTab c;
    auto *pageLayout = new QVBoxLayout(page);
    pageLayout->setContentsMargins(4, 4, 4, 4);
    auto *panel = Panel(page, QStringLiteral("Frame4(1)"));
    pageLayout->addWidget(panel);

    auto *picture = Panel(panel, QStringLiteral("Picture3(0)"));
    auto *upper = new QVBoxLayout(picture);
    upper->addLayout(BuildRequestRow(picture, c));
    auto *channels = new QGridLayout;
    channels->setHorizontalSpacing(16);
    channels->setVerticalSpacing(0); // the live trend below needs the height
    AddChannel(picture, channels, 0, c);
    AddChannel(picture, channels, 1, c);
    // Spare width goes to the value column; the title and the unit keep what they need.
    channels->setColumnStretch(1, 1);
    upper->addLayout(channels);
    c.trend = BuildLiveTrendArea(picture);
    // The stretch of 1 gives the trend the spare height of the upper panel, while the request row,
    // the values and the monitor row keep their own.
    upper->addWidget(c.trend.chartLiveArea, 1);
    upper->addLayout(BuildStartMonitorRow(picture, c));

    auto *column = new QVBoxLayout(panel);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(picture, 1);
    column->addWidget(BuildOperations(panel, c));
    return c;
}

} // namespace qd::ui::layout
