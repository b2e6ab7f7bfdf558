// Tab "记录操作": record counters, the record and page downloads, and SSTab2 with the
// processed listing and the raw record text.
#include "ChartAreas.h"
#include "ChartRecordView.h"
#include "MainWindowLayout.h"
#include "WindowWidgets.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSplitter>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {
// The texts of this file for the translations (context "qd::ui::MainWindowRecordsTab").
struct Tr {
    // Must equal the context in the QT_TRANSLATE_NOOP entries of the counters table, or their
    // captions stay untranslated.
    Q_DECLARE_TR_FUNCTIONS(qd::ui::MainWindowRecordsTab)
};
} // namespace

namespace qd::ui::layout {

using namespace build;

namespace {

// "正在读取第          页": the page box sits in the gap of spaces of its caption.
class GapLabel : public QLabel {
public:
    // The text before the gap must be the exact beginning of the whole text, because its width is
    // measured to find where the box starts. A translation has to keep the two strings in step.
    GapLabel(const QString &before, const QString &text, QWidget *parent) : QLabel(text, parent), m_before(before) {}
    // The label becomes the parent, so the box moves with it and is destroyed with it. Call this
    // before the label goes into a layout: the size hints and resizeEvent use m_gapWidget without
    // a check. Call it before the window is shown too, as Qt hides a visible widget when its
    // parent changes.
    void setGapWidget(QWidget *w)
    {
        m_gapWidget = w;
        w->setParent(this);
    }
    // The width comes from the caption with its spaces, the height from whichever is taller,
    // caption or box. Without this the box would be cut off in a row as low as the text.
    QSize sizeHint() const override { return QLabel::sizeHint().expandedTo({0, m_gapWidget->sizeHint().height()}); }
    // Minimum and preferred size are the same, so a layout does not squeeze the caption and push
    // the box over its words.
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    // No layout manages the box, so it is placed by hand from font widths whenever the label gets
    // a new size. With 70 pixels before the gap, 14 after it and 125 in total, left is 72 and
    // right 16; the box is 125 - 72 - 16 = 37 wide and keeps 2 pixels from the words on both
    // sides.
    void resizeEvent(QResizeEvent *event) override
    {
        QLabel::resizeEvent(event);
        const QFontMetrics fm(font());
        const int left = fm.horizontalAdvance(m_before) + 2;
        // Takes what follows the last space, here "页". The words after the gap must therefore hold
        // no space themselves, or the box would reach over the first of them.
        const int right = fm.horizontalAdvance(text().section(QLatin1Char(' '), -1)) + 2;
        const int h = m_gapWidget->sizeHint().height();
        // A centred caption starts at half of the spare width: 200 wide with a text of 120 starts
        // at 40. Otherwise the text is taken to start at the left edge.
        const int textLeft = alignment() & Qt::AlignHCenter ? (width() - fm.horizontalAdvance(text())) / 2 : 0;
        m_gapWidget->setGeometry(textLeft + left, (height() - h) / 2, fm.horizontalAdvance(text()) - left - right, h);
    }

private:
    QString m_before;
    QWidget *m_gapWidget = nullptr;
};

// Columns 0 and 1 hold the captions and boxes, one row per table entry; columns 2 and 3 hold the
// buttons beside the same three rows. A further entry would add a row without a button.
QGroupBox *BuildCountersFrame(QWidget *parent, RecordsTab &c)
{
    auto *frame = Frame(parent, QStringLiteral("Frame14"), Tr::tr("有效记录总数（及指针）"));
    auto *grid = new QGridLayout(frame);
    const struct {
        const char *label, *caption, *box;
        QLineEdit *RecordsTab::*member;
    } fields[] = {
        {"Label2(4)", QT_TRANSLATE_NOOP("qd::ui::MainWindowRecordsTab", "条数"), "txtRecord", &RecordsTab::txtRecord},
        {"Label2(5)", QT_TRANSLATE_NOOP("qd::ui::MainWindowRecordsTab", "指针"), "txtRecPoint",
         &RecordsTab::txtRecPoint},
        {"Label2(0)", QT_TRANSLATE_NOOP("qd::ui::MainWindowRecordsTab", "页数"), "txtRecPages",
         &RecordsTab::txtRecPages}};
    int r = 0;
    for (const auto &f : fields) {
        auto *box = Box(frame, QString::fromLatin1(f.box), QStringLiteral("0"));
        box->setFixedWidth(70);
        c.*f.member = box;
        grid->addWidget(Label(frame, QString::fromLatin1(f.label), Tr::tr(f.caption), box), r, 0);
        grid->addWidget(box, r, 1);
        ++r;
    }
    c.cmdPoint = Button(frame, QStringLiteral("cmdPoint"), Tr::tr("读记录信息"));
    c.cmdWriteREC = Button(frame, QStringLiteral("cmdWriteREC"), Tr::tr("清指针"));
    c.cmdClearRecCount = Button(frame, QStringLiteral("cmdClearRecCount"), Tr::tr("清条数"));
    c.Command1 = Button(frame, QStringLiteral("Command1"), Tr::tr("手动记录"));
    // Sits in the same cells as Command1, which spans columns 2 and 3 of row 2. They do not
    // collide as long as this button stays hidden.
    c.cmdReadAddress = Hidden(Button(frame, QStringLiteral("cmdReadAddress"), Tr::tr("读指针")));
    grid->addWidget(c.cmdPoint, 0, 2, 1, 2);
    grid->addWidget(c.cmdWriteREC, 1, 2);
    grid->addWidget(c.cmdClearRecCount, 1, 3);
    grid->addWidget(c.Command1, 2, 2, 1, 2);
    grid->addWidget(c.cmdReadAddress, 2, 2);
    grid->setColumnStretch(2, 1);
    grid->setColumnStretch(3, 1);
    return frame;
}

// Grid of three columns: rows 0 to 2 carry the start pointer, the page box and the four reading
// buttons with the stop button to their right; rows 3 and 4 carry the archive option and the
// archive text.
QGroupBox *BuildDownloadFrame(QWidget *parent, RecordsTab &c)
{
    auto *frame =
        Frame(parent, QStringLiteral("Frame15"), Tr::tr("按记录按条读取（建议数据量较小及记录未中断过的情况下使用）"));
    auto *grid = new QGridLayout(frame);
    // The start pointer is a label, not a box: the program sets it and the user only reads it.
    auto *start = Label(frame, QStringLiteral("lblSearchAdd"), QStringLiteral("0"));
    // Room for the largest pointer, no more: the English caption beside it is longer.
    start->setMinimumWidth(start->fontMetrics().horizontalAdvance(QStringLiteral("65535")) + 4);
    auto *startRow = new QHBoxLayout;
    startRow->addWidget(Label(frame, QStringLiteral("Label13"), Tr::tr("起始指针")));
    startRow->addWidget(start);
    startRow->addStretch(1);
    grid->addLayout(startRow, 0, 0);
    c.lblSearchAdd = start;

    // Made with the frame as its parent, then handed to the GapLabel, which takes it over. It
    // never goes into the grid itself; c keeps the pointer for reading the page number.
    auto *pageBox = Box(frame, QStringLiteral("txtRecCount"), QStringLiteral("1"));
    auto *reading = new GapLabel(Tr::tr("正在读取第"), Tr::tr("正在读取第          页"), frame);
    reading->setObjectName(QStringLiteral("Label2(9)"));
    reading->setGapWidget(pageBox);
    reading->setBuddy(pageBox);
    grid->addWidget(reading, 0, 1);
    c.txtRecCount = pageBox;

    c.cmdReadOneRec = Button(frame, QStringLiteral("cmdReadOneRec"), Tr::tr("单条"));
    c.cmdRedall = Button(frame, QStringLiteral("cmdRedall"), Tr::tr("按条读取所有记录"));
    c.Command2 = Button(frame, QStringLiteral("Command2"), Tr::tr("单页"));
    c.CmdReadByPage = Button(frame, QStringLiteral("CmdReadByPage"), Tr::tr("按页读取所有记录"));
    grid->addWidget(c.cmdReadOneRec, 1, 0);
    grid->addWidget(c.cmdRedall, 1, 1);
    grid->addWidget(c.Command2, 2, 0);
    grid->addWidget(c.CmdReadByPage, 2, 1);
    // One tall button beside all three rows: the width is fixed at 64, the Expanding height fills
    // the span of rows 0 to 2.
    auto *stop = Button(frame, QStringLiteral("cmdStopGet"), Tr::tr("停止"));
    c.cmdStopGet = stop;
    stop->setFixedWidth(64);
    stop->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    grid->addWidget(stop, 0, 2, 3, 1);
    // Page loops read only the blocks past what the record archive holds.
    auto *newOnly = new QCheckBox(Tr::tr("只读新记录"), frame);
    newOnly->setObjectName(QStringLiteral("chkNewOnly"));
    newOnly->setToolTip(Tr::tr("按页读取时只读记录存档中还没有的记录"));
    grid->addWidget(newOnly, 3, 1);
    c.chkNewOnly = newOnly;
    // Starts empty. It wraps and spans the three columns, so a long text makes the frame higher
    // but not wider.
    auto *archived = Label(frame, QStringLiteral("lblArchive"), QString());
    archived->setWordWrap(true);
    grid->addWidget(archived, 4, 0, 1, 3);
    c.lblArchive = archived;
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 2);
    return frame;
}

// Used for the listing and for the raw text. Wrapping at the width of the view shows long lines
// whole without scrolling sideways; it is a matter of display and adds no line breaks to the text.
QPlainTextEdit *TextArea(QWidget *parent, const QString &name)
{
    auto *text = new QPlainTextEdit(parent);
    text->setObjectName(name);
    text->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    return text;
}

// Shown over the raw text while records are read or converted.
QFrame *BuildProgressPanel(QWidget *parent, RecordsTab &c)
{
    auto *panel = Panel(parent, QStringLiteral("PicCounter"));
    c.PicCounter = panel;
    // A child widget normally lets its parent's background through. With the fill and the white
    // Window colour the panel covers what lies under it.
    panel->setAutoFillBackground(true);
    // palette() gives a copy, so the changed colour counts only once it is set back on the panel.
    QPalette p = panel->palette();
    p.setColor(QPalette::Window, Qt::white);
    panel->setPalette(p);
    panel->setFrameShape(QFrame::Box);
    auto *column = new QVBoxLayout(panel);
    auto *row = new QHBoxLayout;
    row->addStretch(1);
    c.Label5_0 = Label(panel, QStringLiteral("Label5(0)"), Tr::tr("已处理"));
    row->addWidget(c.Label5_0);
    auto *count = Label(panel, QStringLiteral("lblCountIC"), QStringLiteral("0"));
    c.lblCountIC = count;
    SetTextColour(count, kRed);
    QFont f = count->font();
    f.setBold(true);
    count->setFont(f);
    row->addWidget(count);
    c.Label4_3 = Label(panel, QStringLiteral("Label4(3)"), QStringLiteral(" "));
    row->addWidget(c.Label4_3);
    row->addStretch(1);
    column->addLayout(row);
    column->addWidget(Label(panel, QStringLiteral("Label21"), Tr::tr("系统正在读取并转换数据，请耐心等待...")));
    // An explicit hide keeps the panel hidden when its parent is shown; it appears only when code
    // shows it through c.PicCounter.
    panel->hide();
    return panel;
}

QTabWidget *BuildDataTabs(QWidget *parent, RecordsTab &c)
{
    auto *tabs = new QTabWidget(parent);
    tabs->setObjectName(QStringLiteral("SSTab2"));
    c.SSTab2 = tabs;

    // Made without a parent: addTab below hands the page to the tab widget, which then owns it.
    // The same goes for the source page.
    auto *display = new QWidget;
    auto *displayLayout = new QVBoxLayout(display);
    // The chart of the listed records beside the listing.
    auto *split = new QSplitter(Qt::Horizontal, display);
    split->setObjectName(QStringLiteral("splitListingChart"));
    c.txtHaveDone = TextArea(split, QStringLiteral("txtHaveDone"));
    c.chartRecords = BuildRecordChart(split);
    // Listing first, chart second: these positions are the indices that the stretch factors and
    // the sizes refer to.
    split->addWidget(c.txtHaveDone);
    split->addWidget(c.chartRecords);
    // Factor 0 keeps the listing at its width when the window grows, and factor 1 gives the gain
    // to the chart.
    split->setStretchFactor(0, 0);
    split->setStretchFactor(1, 1);
    split->setSizes({335, 365}); // a listing line unwrapped at the window's first size
    // Neither side can be dragged down to nothing, so listing and chart both stay reachable.
    split->setChildrenCollapsible(false);
    displayLayout->addWidget(split, 1);
    auto *displayButtons = new QHBoxLayout;
    displayButtons->addStretch(1);
    c.cmdDoWithData = Button(display, QStringLiteral("cmdDoWithData"), Tr::tr("处理并导出EXCEL"));
    c.cmdClearShow = Button(display, QStringLiteral("cmdClearShow"), Tr::tr("清空显示区"));
    displayButtons->addWidget(c.cmdDoWithData);
    displayButtons->addWidget(c.cmdClearShow);
    displayLayout->addLayout(displayButtons);
    tabs->addTab(display, Tr::tr("数据显示"));

    auto *source = new QWidget;
    auto *sourceLayout = new QGridLayout(source);
    // Must be made before the progress panel. The two share a grid cell, and Qt draws the later
    // sibling on top; in the other order the text would cover the panel.
    c.txtReceive = TextArea(source, QStringLiteral("txtReceive"));
    sourceLayout->addWidget(c.txtReceive, 0, 0);
    // Same cell as the text: the progress panel floats over its middle.
    sourceLayout->addWidget(BuildProgressPanel(source, c), 0, 0, Qt::AlignCenter);
    auto *sourceButtons = new QHBoxLayout;
    sourceButtons->addStretch(1);
    c.Command3 = Button(source, QStringLiteral("Command3"), Tr::tr("处理数据"));
    c.Command4 = Button(source, QStringLiteral("Command4"), Tr::tr("清空数据"));
    sourceButtons->addWidget(c.Command3);
    sourceButtons->addWidget(c.Command4);
    sourceLayout->addLayout(sourceButtons, 1, 0);
    tabs->addTab(source, Tr::tr("数据源"));

    // Tab 1 is "数据源", the raw text, so that is what the user sees first. The index depends on the
    // order of the two addTab calls.
    tabs->setCurrentIndex(1);
    return tabs;
}

} // namespace

// Counters and downloads share the top row, where spare width goes to the downloads; the data tabs
// below take the spare height. The helpers fill c, whose pointers stay valid as long as the page
// and its children live.
RecordsTab BuildRecordsTab(QWidget *page)
{
    RecordsTab c;
    auto *pageLayout = new QVBoxLayout(page);
    pageLayout->setContentsMargins(4, 4, 4, 4);
    auto *panel = Panel(page, QStringLiteral("Frame4(3)"));
    pageLayout->addWidget(panel);

    auto *column = new QVBoxLayout(panel);
    column->setContentsMargins(0, 0, 0, 0);
    auto *top = new QHBoxLayout;
    top->addWidget(BuildCountersFrame(panel, c), 0);
    top->addWidget(BuildDownloadFrame(panel, c), 1);
    column->addLayout(top);
    column->addWidget(BuildDataTabs(panel, c), 1);
    return c;
}

} // namespace qd::ui::layout
