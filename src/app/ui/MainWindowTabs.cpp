// SSTab1 with its tabs, and the "命令状态" frame below it.
#include "MainWindowLayout.h"
#include "WindowWidgets.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>

namespace {
// The texts of this file for the translations (context "qd::ui::MainWindowTabs").
struct Tr {
    Q_DECLARE_TR_FUNCTIONS(qd::ui::MainWindowTabs)
};
} // namespace

namespace qd::ui::layout {

using namespace build;

namespace {
// A page built by its tab's builder, added with its caption; the controls it made.
template <typename Tab> Tab AddPage(QTabWidget *tabs, Tab (*build)(QWidget *), const QString &caption)
{
    auto *page = new QWidget;
    Tab controls = build(page);
    tabs->addTab(page, caption);
    return controls;
}
} // namespace

MainTabs BuildMainTabs(QWidget *parent)
{
    MainTabs c;
    auto *tabs = new QTabWidget(parent);
    tabs->setObjectName(QStringLiteral("SSTab1"));
    c.SSTab1 = tabs;
    c.live = AddPage(tabs, BuildLiveTab, Tr::tr("实时采集"));
    c.settings = AddPage(tabs, BuildSettingsTab, Tr::tr("仪器设置"));
    c.records = AddPage(tabs, BuildRecordsTab, Tr::tr("记录操作"));
    c.history = AddPage(tabs, BuildHistoryTab, Tr::tr("历史记录"));
    c.overview = AddPage(tabs, BuildOverviewTab, Tr::tr("站点总览"));
    // On the tab control itself, below its visible area: never shown.
    c.cmdReadAllpage = Hidden(Button(tabs, QStringLiteral("cmdReadAllpage"), Tr::tr("一键读取所有记录")));
    tabs->setCurrentIndex(0);
    return c;
}

CommandFrame BuildCommandFrame(QWidget *parent)
{
    CommandFrame c;
    auto *frame = Frame(parent, QStringLiteral("Frame1"), Tr::tr("命令状态"));
    c.Frame1 = frame;
    auto *grid = new QGridLayout(frame);
    c.txtCommand = Box(frame, QStringLiteral("txtCommand"), QString(), false);
    c.txtState = new QPlainTextEdit(frame);
    c.txtState->setObjectName(QStringLiteral("txtState"));
    c.txtState->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    grid->addWidget(Label(frame, QStringLiteral("Label7(0)"), Tr::tr("发送命令"), c.txtCommand), 0, 0);
    grid->addWidget(c.txtCommand, 0, 1);
    grid->addWidget(Label(frame, QStringLiteral("Label7(1)"), Tr::tr("接收命令"), c.txtState), 1, 0, Qt::AlignTop);
    grid->addWidget(c.txtState, 1, 1);
    grid->setRowStretch(1, 1);
    return c;
}

} // namespace qd::ui::layout
