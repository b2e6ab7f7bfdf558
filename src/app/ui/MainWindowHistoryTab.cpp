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

void BuildHistoryTab(QWidget *page)
{
    auto *column = new QVBoxLayout(page);

    auto *top = new QGridLayout;
    auto *recorder = new QComboBox(page);
    recorder->setObjectName(QStringLiteral("cboHistoryRecorder"));
    recorder->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    auto *name = Box(page, QStringLiteral("txtHistoryName"), QString(), false);
    top->addWidget(Label(page, QStringLiteral("lblHistoryRecorder"), Tr::tr("记录仪"), recorder), 0, 0);
    top->addWidget(recorder, 0, 1);
    top->addWidget(Label(page, QStringLiteral("lblHistoryName"), Tr::tr("名称"), name), 0, 2);
    top->addWidget(name, 0, 3);
    top->addWidget(Button(page, QStringLiteral("cmdHistoryRename"), Tr::tr("改名")), 0, 4);
    top->addWidget(Button(page, QStringLiteral("cmdHistoryRefresh"), Tr::tr("刷新")), 0, 5);

    auto *from = DateBox(page, QStringLiteral("dtHistoryFrom"));
    auto *to = DateBox(page, QStringLiteral("dtHistoryTo"));
    top->addWidget(Label(page, QStringLiteral("lblHistoryFrom"), Tr::tr("从"), from), 1, 0);
    top->addWidget(from, 1, 1);
    top->addWidget(Label(page, QStringLiteral("lblHistoryTo"), Tr::tr("到"), to), 1, 2);
    top->addWidget(to, 1, 3);
    top->addWidget(Button(page, QStringLiteral("cmdHistoryQuery"), Tr::tr("查询")), 1, 4);
    auto *outside = new QCheckBox(Tr::tr("只显示超限记录"), page);
    outside->setObjectName(QStringLiteral("chkHistoryOutside"));
    outside->setToolTip(Tr::tr("只列出一个通道的数值低于下限或高于上限的记录（报警限值）"));
    top->addWidget(outside, 1, 5);
    top->setColumnStretch(6, 1);
    column->addLayout(top);

    // The table and the chart of the same range, each on its own page.
    auto *views = new QTabWidget(page);
    views->setObjectName(QStringLiteral("tabHistoryView"));
    auto *table = new QTableView(views);
    table->setObjectName(QStringLiteral("tblHistory"));
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setAlternatingRowColors(true);
    table->verticalHeader()->setDefaultSectionSize(table->fontMetrics().height() + 6);
    table->horizontalHeader()->setStretchLastSection(true);
    views->addTab(table, Tr::tr("表格"));
    auto *chart = new ChartRecordView(views);
    chart->setObjectName(QStringLiteral("chartHistory"));
    views->addTab(chart, Tr::tr("图表"));
    column->addWidget(views, 1);

    auto *bottom = new QHBoxLayout;
    auto *summary = new QLabel(page);
    summary->setObjectName(QStringLiteral("lblHistorySummary"));
    summary->setWordWrap(true);
    SetTextColour(summary, kDarkBlue);
    bottom->addWidget(summary, 1);
    bottom->addWidget(Button(page, QStringLiteral("cmdHistoryReport"), Tr::tr("报告…")));
    bottom->addWidget(Button(page, QStringLiteral("cmdHistoryXls"), Tr::tr("导出EXCEL")));
    bottom->addWidget(Button(page, QStringLiteral("cmdHistoryCsv"), Tr::tr("导出CSV")));
    column->addLayout(bottom);
}

} // namespace qd::ui::layout
