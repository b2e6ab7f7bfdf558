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

QTabWidget *BuildMainTabs(QWidget *parent)
{
    auto *tabs = new QTabWidget(parent);
    tabs->setObjectName(QStringLiteral("SSTab1"));
    const struct {
        const char *caption;
        void (*build)(QWidget *);
    } pages[] = {{QT_TRANSLATE_NOOP("qd::ui::MainWindowTabs", "实时采集"), BuildLiveTab},
                 {QT_TRANSLATE_NOOP("qd::ui::MainWindowTabs", "仪器设置"), BuildSettingsTab},
                 {QT_TRANSLATE_NOOP("qd::ui::MainWindowTabs", "记录操作"), BuildRecordsTab},
                 {QT_TRANSLATE_NOOP("qd::ui::MainWindowTabs", "历史记录"), BuildHistoryTab}};
    for (const auto &p : pages) {
        auto *page = new QWidget;
        p.build(page);
        tabs->addTab(page, Tr::tr(p.caption));
    }
    // On the tab control itself, below its visible area: never shown.
    Hidden(Button(tabs, QStringLiteral("cmdReadAllpage"), Tr::tr("一键读取所有记录")));
    tabs->setCurrentIndex(0);
    return tabs;
}

QGroupBox *BuildCommandFrame(QWidget *parent)
{
    auto *frame = Frame(parent, QStringLiteral("Frame1"), Tr::tr("命令状态"));
    auto *grid = new QGridLayout(frame);
    auto *command = Box(frame, QStringLiteral("txtCommand"), QString(), false);
    auto *state = new QPlainTextEdit(frame);
    state->setObjectName(QStringLiteral("txtState"));
    state->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    grid->addWidget(Label(frame, QStringLiteral("Label7(0)"), Tr::tr("发送命令"), command), 0, 0);
    grid->addWidget(command, 0, 1);
    grid->addWidget(Label(frame, QStringLiteral("Label7(1)"), Tr::tr("接收命令"), state), 1, 0, Qt::AlignTop);
    grid->addWidget(state, 1, 1);
    grid->setRowStretch(1, 1);
    return frame;
}

} // namespace qd::ui::layout
