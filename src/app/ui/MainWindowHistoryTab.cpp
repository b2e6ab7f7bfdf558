// Tab "历史记录": the records of the archive, per recorder and date range, with their
// count and first and last time, as a table and as a chart, and the export of what is
// shown.
#include "ChartRecordView.h"
#include "MainWindowLayout.h"
#include "WindowWidgets.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace {
// The texts of this file for the translations (context "qd::ui::MainWindowHistoryTab").
struct Tr {
    Q_DECLARE_TR_FUNCTIONS(qd::ui::MainWindowHistoryTab)
};
} // namespace

namespace qd::ui::layout {

using namespace build;

namespace {

QDateEdit *DateBox(QWidget *parent, const QString &name)
{
    auto *box = new QDateEdit(parent);
    box->setObjectName(name);
    box->setCalendarPopup(true);
    box->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    box->setDate(QDate::currentDate());
    return box;
}

} // namespace

HistoryTab BuildHistoryTab(QWidget *page)
{
    HistoryTab c;
    c.page = page;
    auto *column = new QVBoxLayout(page);

    auto *top = new QGridLayout;
    c.cboHistoryRecorder = new QComboBox(page);
    c.cboHistoryRecorder->setObjectName(QStringLiteral("cboHistoryRecorder"));
    // A width of its own, not its entries': a rename or a longer name must not shift the
    // row. A long name is cut short in the box and whole in the list.
    c.cboHistoryRecorder->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    c.cboHistoryRecorder->setMinimumContentsLength(22);
    c.txtHistoryName = Box(page, QStringLiteral("txtHistoryName"), QString(), false);
    top->addWidget(Label(page, QStringLiteral("lblHistoryRecorder"), Tr::tr("记录仪"), c.cboHistoryRecorder), 0, 0);
    top->addWidget(c.cboHistoryRecorder, 0, 1);
    top->addWidget(Label(page, QStringLiteral("lblHistoryName"), Tr::tr("名称"), c.txtHistoryName), 0, 2);
    top->addWidget(c.txtHistoryName, 0, 3);
    c.cmdHistoryRename = Button(page, QStringLiteral("cmdHistoryRename"), Tr::tr("改名"));
    c.cmdHistoryRefresh = Button(page, QStringLiteral("cmdHistoryRefresh"), Tr::tr("刷新"));
    top->addWidget(c.cmdHistoryRename, 0, 4);
    top->addWidget(c.cmdHistoryRefresh, 0, 5);

    c.dtHistoryFrom = DateBox(page, QStringLiteral("dtHistoryFrom"));
    c.dtHistoryTo = DateBox(page, QStringLiteral("dtHistoryTo"));
    top->addWidget(Label(page, QStringLiteral("lblHistoryFrom"), Tr::tr("从"), c.dtHistoryFrom), 1, 0);
    top->addWidget(c.dtHistoryFrom, 1, 1);
    top->addWidget(Label(page, QStringLiteral("lblHistoryTo"), Tr::tr("到"), c.dtHistoryTo), 1, 2);
    top->addWidget(c.dtHistoryTo, 1, 3);
    c.cmdHistoryQuery = Button(page, QStringLiteral("cmdHistoryQuery"), Tr::tr("查询"));
    top->addWidget(c.cmdHistoryQuery, 1, 4);
    c.chkHistoryOutside = new QCheckBox(Tr::tr("只显示超限记录"), page);
    c.chkHistoryOutside->setObjectName(QStringLiteral("chkHistoryOutside"));
    c.chkHistoryOutside->setToolTip(Tr::tr("只列出一个通道的数值低于下限或高于上限的记录（报警限值）"));
    top->addWidget(c.chkHistoryOutside, 1, 5);
    top->setColumnStretch(6, 1);
    column->addLayout(top);

    // The table and the chart of the same range, each on its own page.
    c.tabHistoryView = new QTabWidget(page);
    c.tabHistoryView->setObjectName(QStringLiteral("tabHistoryView"));
    auto *table = new QTableView(c.tabHistoryView);
    table->setObjectName(QStringLiteral("tblHistory"));
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setAlternatingRowColors(true);
    table->verticalHeader()->setDefaultSectionSize(table->fontMetrics().height() + 6);
    table->horizontalHeader()->setStretchLastSection(true);
    c.tabHistoryView->addTab(table, Tr::tr("表格"));
    c.tblHistory = table;
    c.chartHistory = new ChartRecordView(c.tabHistoryView);
    c.chartHistory->setObjectName(QStringLiteral("chartHistory"));
    c.tabHistoryView->addTab(c.chartHistory, Tr::tr("图表"));
    column->addWidget(c.tabHistoryView, 1);

    auto *bottom = new QHBoxLayout;
    c.lblHistorySummary = new QLabel(page);
    c.lblHistorySummary->setObjectName(QStringLiteral("lblHistorySummary"));
    c.lblHistorySummary->setWordWrap(true);
    SetTextColour(c.lblHistorySummary, kDarkBlue);
    bottom->addWidget(c.lblHistorySummary, 1);
    c.cmdHistoryReport = Button(page, QStringLiteral("cmdHistoryReport"), Tr::tr("报告…"));
    c.cmdHistoryXls = Button(page, QStringLiteral("cmdHistoryXls"), Tr::tr("导出EXCEL"));
    c.cmdHistoryCsv = Button(page, QStringLiteral("cmdHistoryCsv"), Tr::tr("导出CSV"));
    bottom->addWidget(c.cmdHistoryReport);
    bottom->addWidget(c.cmdHistoryXls);
    bottom->addWidget(c.cmdHistoryCsv);
    c.cmdHistoryImport = Button(page, QStringLiteral("cmdHistoryImport"), Tr::tr("导入文件…"));
    c.cmdHistoryImport->setToolTip(Tr::tr("把原始数据、page.txt、记录列表或导出的工作簿中的记录存入存档"));
    bottom->addWidget(c.cmdHistoryImport);
    column->addLayout(bottom);
    return c;
}

} // namespace qd::ui::layout
