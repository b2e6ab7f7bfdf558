// Tab "站点总览": the table of the site's recorders, the buttons of the site's work
// (download all, the live reading of every recorder, the list's entries), the line that
// tells how the work goes, and the alarms of the live reading.
#include "MainWindowLayout.h"
#include "WindowWidgets.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSplitter>
#include <QTableView>
#include <QVBoxLayout>

namespace {
// The texts of this file for the translations (context "qd::ui::MainWindowOverviewTab").
struct Tr {
    // Must equal the context written in the QT_TRANSLATE_NOOP entries of the button table, since
    // those captions are looked up through Tr::tr at run time.
    Q_DECLARE_TR_FUNCTIONS(qd::ui::MainWindowOverviewTab)
};
} // namespace

namespace qd::ui::layout {

using namespace build;

// Builds three strips from top to bottom: the work buttons, the splitter with table and alarms,
// and the status line with the list buttons. The returned pointers do not own anything; the
// controls go with the page.
OverviewTab BuildOverviewTab(QWidget *page)
{
    OverviewTab c;
    c.page = page;
    auto *column = new QVBoxLayout(page);

    auto *work = new QHBoxLayout;
    // One row per button in screen order; the last entry names the OverviewTab field that receives
    // it, so a new button needs its field and one row here.
    const struct {
        const char *name, *caption;
        QPushButton *OverviewTab::*member;
    } buttons[] = {
        {"cmdSiteDownloadAll", QT_TRANSLATE_NOOP("qd::ui::MainWindowOverviewTab", "全部下载"),
         &OverviewTab::cmdSiteDownloadAll},
        {"cmdSiteStop", QT_TRANSLATE_NOOP("qd::ui::MainWindowOverviewTab", "停止下载"), &OverviewTab::cmdSiteStop},
        {"cmdSitePoll", QT_TRANSLATE_NOOP("qd::ui::MainWindowOverviewTab", "实时轮询"), &OverviewTab::cmdSitePoll},
        {"cmdSitePollStop", QT_TRANSLATE_NOOP("qd::ui::MainWindowOverviewTab", "停止轮询"),
         &OverviewTab::cmdSitePollStop},
        {"cmdSiteRefresh", QT_TRANSLATE_NOOP("qd::ui::MainWindowOverviewTab", "刷新"), &OverviewTab::cmdSiteRefresh},
    };
    for (const auto &b : buttons) {
        auto *button = Button(page, QString::fromLatin1(b.name), Tr::tr(b.caption));
        work->addWidget(button);
        c.*b.member = button;
    }
    // The two stop buttons start disabled because no download or polling runs yet. These lines
    // must come after the loop, which is what fills the fields.
    c.cmdSiteStop->setEnabled(false);
    c.cmdSitePollStop->setEnabled(false);
    c.cmdSiteDownloadAll->setToolTip(
        Tr::tr("依次下载站点中每台“全部下载”的记录仪的新记录，存入记录存档；没有应答的记录仪跳过"));
    c.cmdSitePoll->setToolTip(Tr::tr("依次读取站点中每台记录仪的实时数值，各按自己的周期；超限时报警"));
    work->addStretch(1);
    column->addLayout(work);

    auto *splitter = new QSplitter(Qt::Vertical, page);
    splitter->setObjectName(QStringLiteral("splitSite"));
    auto *table = new QTableView(splitter);
    table->setObjectName(QStringLiteral("tblSite"));
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Rows have one fixed height, so a long text is cut short on its line and not wrapped into a
    // second one that would be hidden.
    table->setWordWrap(false);
    table->verticalHeader()->hide();
    // The row height follows the font with 6 pixels of air: a font 16 pixels high gives rows of
    // 22.
    table->verticalHeader()->setDefaultSectionSize(table->fontMetrics().height() + 6);
    table->horizontalHeader()->setStretchLastSection(true);
    table->setToolTip(Tr::tr("双击一台记录仪，打开它的历史记录"));
    c.tblSite = table;
    auto *alarms = new QWidget(splitter);
    auto *alarmColumn = new QVBoxLayout(alarms);
    alarmColumn->setContentsMargins(0, 0, 0, 0);
    // Created before its caption, since Label takes the list as its last argument; the layout then
    // puts the caption above it.
    c.lstSiteAlarms = new QListWidget(alarms);
    c.lstSiteAlarms->setObjectName(QStringLiteral("lstSiteAlarms"));
    alarmColumn->addWidget(Label(alarms, QStringLiteral("lblSiteAlarms"), Tr::tr("报警"), c.lstSiteAlarms));
    alarmColumn->addWidget(c.lstSiteAlarms, 1);
    // The order of these two calls fixes the indices used below: 0 is the table, 1 the alarm
    // panel.
    splitter->addWidget(table);
    splitter->addWidget(alarms);
    // Of extra height the table gets four parts and the alarms one, so 100 more pixels split into
    // about 80 and 20.
    splitter->setStretchFactor(0, 4);
    splitter->setStretchFactor(1, 1);
    column->addWidget(splitter, 1);

    auto *bottom = new QHBoxLayout;
    c.lblSiteStatus = new QLabel(page);
    c.lblSiteStatus->setObjectName(QStringLiteral("lblSiteStatus"));
    // A long status wraps onto further lines and does not force the window wider.
    c.lblSiteStatus->setWordWrap(true);
    // A label guesses by default whether its text is rich text. Plain text keeps a status that
    // contains something like a tag, for example in a name, exactly as written.
    c.lblSiteStatus->setTextFormat(Qt::PlainText);
    SetTextColour(c.lblSiteStatus, kDarkBlue);
    bottom->addWidget(c.lblSiteStatus, 1);
    c.cmdSiteAdd = Button(page, QStringLiteral("cmdSiteAdd"), Tr::tr("添加…"));
    c.cmdSiteFromArchive = Button(page, QStringLiteral("cmdSiteFromArchive"), Tr::tr("从存档添加"));
    c.cmdSiteFromArchive->setToolTip(Tr::tr("把记录存档中的记录仪按它们上次下载的连接和站号加入站点"));
    c.cmdSiteRemove = Button(page, QStringLiteral("cmdSiteRemove"), Tr::tr("删除"));
    bottom->addWidget(c.cmdSiteAdd);
    bottom->addWidget(c.cmdSiteFromArchive);
    bottom->addWidget(c.cmdSiteRemove);
    column->addLayout(bottom);
    return c;
}

} // namespace qd::ui::layout
