/*
 * Runs the site tab: it lists the site's recorders with their newest values, edits that list,
 * downloads from all recorders and polls them live. Archive access goes through ask(), which hands
 * the work to the archive's thread and takes the answer back here. Edits pass through
 * changeEntries(), which loads, changes and saves the stored list and then refreshes. refresh()
 * replaces m_entries and the table's rows, and downloads and polls start from that m_entries. Both
 * work over the one SiteLines kept by lines(), so it must outlive them.
 */
#include "OverviewPanel.h"

#include "ChartLimitsStore.h"
#include "HistoryPanel.h"
#include "Messages.h"
#include "SiteEntryDialog.h"
#include "SiteOverviewModel.h"
#include "WindowContext.h"
#include "appinfo/Version.h"
#include "archive/ArchiveWorker.h"
#include "download/ArchiveAccess.h"
#include "modbus/SerialPort.h"
#include "site/DownloadAll.h"
#include "site/OverviewText.h"
#include "site/SiteLines.h"
#include "site/SitePoll.h"
#include "site/SiteStore.h"
#include "site/VisitNotes.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSysInfo>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>

namespace {
// The texts of this file for the translations (context "qd::ui::OverviewPanel").
struct Tr {
    Q_DECLARE_TR_FUNCTIONS(qd::ui::OverviewPanel)
};
} // namespace

namespace qd::ui {

using namespace qd::site;

namespace {

// The newest alarms the list keeps; alarmRaised() drops older ones from the bottom.
constexpr int AlarmListLength = 200;

// The site list and its overview, as the archive's thread reads them.
struct SiteAnswer {
    SiteLoaded site;
    QVector<OverviewRow> rows;
    // Empty when the rows could be built; refresh() tests this before it gives the rows to the
    // poll.
    QString error;
};

// An edited list, written where it is kept.
struct SiteSaved {
    SiteEntries entries;
    // Also true when the change left nothing to save.
    bool ok = false;
    QString error;
};

std::array<archive::ChannelLabel, 2> LabelsOf(const WindowContext &ctx)
{
    return {archive::ChannelLabelFor(ctx.state->sensor1Type, 0), archive::ChannelLabelFor(ctx.state->sensor2Type, 1)};
}

// The limits for every recorder and the recorders' own: each row and each polled
// recorder is judged against its recorder's.
charts::AlarmLimits LimitsOf(const WindowContext &ctx)
{
    const ChartLimitsStore *store = ChartLimitsStore::of(ctx);
    // Without a store in the window, default-constructed limits are used.
    return store ? store->alarmLimits() : charts::AlarmLimits{};
}

} // namespace

// Wires the controls but reads nothing yet: m_entries and the table stay empty until the first
// refresh() is answered.
OverviewPanel::OverviewPanel(WindowContext &ctx, QObject *parent)
    : QObject(parent), m_ctx(ctx), m_table(ctx.ui.overview.tblSite), m_status(ctx.ui.overview.lblSiteStatus),
      m_alarms(ctx.ui.overview.lstSiteAlarms), m_model(new SiteOverviewModel(this))
{
    setObjectName(QStringLiteral("overviewPanel"));
    m_table->setModel(m_model);
    m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    const OverviewTab &ui = ctx.ui.overview;
    connect(ui.cmdSiteRefresh, &QPushButton::clicked, this, &OverviewPanel::refresh);
    connect(ui.cmdSiteDownloadAll, &QPushButton::clicked, this, &OverviewPanel::downloadAll);
    connect(ui.cmdSiteStop, &QPushButton::clicked, this, &OverviewPanel::stopDownload);
    connect(ui.cmdSitePoll, &QPushButton::clicked, this, &OverviewPanel::startPoll);
    connect(ui.cmdSitePollStop, &QPushButton::clicked, this, &OverviewPanel::stopPoll);
    connect(ui.cmdSiteAdd, &QPushButton::clicked, this, &OverviewPanel::askNewEntry);
    connect(ui.cmdSiteFromArchive, &QPushButton::clicked, this, &OverviewPanel::addFromArchive);
    connect(ui.cmdSiteRemove, &QPushButton::clicked, this, &OverviewPanel::removeSelected);
    connect(m_table, &QTableView::doubleClicked, this, [this](const QModelIndex &i) { openHistory(i.row()); });
    if (auto *store = ChartLimitsStore::of(ctx))
        connect(store, &ChartLimitsStore::changed, this, [this] {
            // A running poll holds limits of its own, so it is given the new ones directly; the
            // refresh then judges the table's rows again.
            if (m_poll)
                m_poll->setLimits(LimitsOf(m_ctx));
            refresh();
        });
    // Read again whenever the tab is opened, so downloads made meanwhile show.
    QTabWidget *tabs = ctx.ui.SSTab1;
    connect(tabs, &QTabWidget::currentChanged, this, [this, tabs](int index) {
        // Compared by page rather than by number, so the order of the tabs can change without
        // breaking this.
        if (tabs->widget(index) == m_ctx.ui.overview.page)
            refresh();
    });
}

OverviewPanel::~OverviewPanel()
{
    // The site's work ends before its lines go.
    m_poll.reset();
    m_all.reset();
}

void OverviewPanel::tell(const QString &text)
{
    m_status->setText(text);
}

// Runs work with the open archive, or with nullptr when it is not open, and passes the result to
// done. With a worker, work runs on the archive's thread, so it must carry copies and leave the
// panel's members alone. Without one, both run at once inside this call, so a caller cannot count
// on done coming later. m_asking counts the questions still unanswered.
template <typename Work, typename Done> void OverviewPanel::ask(Work work, Done done)
{
    using R = std::invoke_result_t<Work, archive::Archive *>;
    if (!m_ctx.archive) {
        done(work(nullptr));
        return;
    }
    ++m_asking;
    m_ctx.archive->run([work](archive::Archive &a) mutable { return work(a.isOpen() ? &a : nullptr); }, this,
                       [this, done](R r) mutable {
                           --m_asking;
                           done(std::move(r));
                       });
}

// Gathers labels, limits and visit notes here, then lets the archive's thread load the list and
// build the rows. The answer gets a copy of the same input, so stored and live values are judged
// by the same limits.
void OverviewPanel::refresh()
{
    OverviewInput in;
    in.labels = LabelsOf(m_ctx);
    in.limits = LimitsOf(m_ctx);
    in.notes = ReadVisitNotes(m_ctx.programDir);
    const quint64 asked = ++m_refreshAsked;
    ask(
        [dir = m_ctx.programDir, in](archive::Archive *a) mutable {
            SiteAnswer s;
            s.site = LoadSite(dir, a);
            in.entries = s.site.entries;
            // If no rows can be built they stay empty and the error is filled in, but the entries
            // still reach m_entries.
            if (auto rows = BuildOverview(a, in, &s.error))
                s.rows = std::move(*rows);
            return s;
        },
        [this, asked, in](SiteAnswer s) {
            // Each refresh takes a number, and only the newest may fill the table: if numbers 4
            // and 5 are both under way, the answer to 4 finds m_refreshAsked at 5 and is dropped.
            if (asked != m_refreshAsked)
                return; // a later question is on its way
            m_entries = s.site.entries;
            if (m_poll) {
                // The recorders now at the entries' places: their own limits for the alarms.
                if (s.error.isEmpty())
                    m_poll->setRecorders(s.rows);
                // The rows come fresh from the archive, which would hide the polled values. The
                // poll's latest sample is laid over its row again, and the row is judged anew
                // because its values and their time have changed.
                for (OverviewRow &row : s.rows)
                    if (const auto sample = m_poll->latest(row.entry)) {
                        row.live = true;
                        row.valuesAt = sample->at;
                        row.values = sample->values;
                        JudgeRow(row, in.limits, sample->at);
                    }
            }
            m_model->setRows(std::move(s.rows), in.labels);
            QStringList lines = s.site.problems;
            if (!s.error.isEmpty())
                lines << s.error;
            if (m_entries.isEmpty())
                lines << Tr::tr("站点中还没有记录仪：用“添加…”、“从存档添加”或“查找设备”中的“加入站点”加入。");
            else if (!downloading())
                lines << (s.site.shared
                              ? Tr::tr("站点共 %n 台记录仪（列表来自共享的记录存档）。", nullptr, int(m_entries.size()))
                              : Tr::tr("站点共 %n 台记录仪。", nullptr, int(m_entries.size())));
            // While a download runs the status line belongs to its progress, and each finished
            // visit calls refresh(), which would otherwise overwrite it.
            if (!downloading())
                tell(lines.join(u'\n'));
            showButtons();
            emit refreshed();
        });
}

// Applies change to the list as stored now, not to m_entries, which may be older. change runs
// inside ask(), so it must hold its own copies. It returns false when there is nothing to save;
// that counts as success, and told is still shown. A failed save shows the error and leaves the
// table as it was.
void OverviewPanel::changeEntries(std::function<bool(SiteEntries &)> change, const QString &told)
{
    ask(
        [dir = m_ctx.programDir, change](archive::Archive *a) {
            SiteSaved s;
            s.entries = LoadSite(dir, a).entries;
            if (!change(s.entries)) {
                s.ok = true;
                return s;
            }
            s.ok = SaveSite(dir, a, s.entries, &s.error);
            return s;
        },
        [this, told](SiteSaved s) {
            if (!s.ok) {
                ShowMessage(m_ctx.window, PromptTitle(), s.error, QMessageBox::Warning);
                return;
            }
            refresh();
            if (!told.isEmpty())
                tell(told);
        });
}

void OverviewPanel::addEntry(const SiteEntry &entry)
{
    changeEntries(
        [entry](SiteEntries &entries) {
            AddEntry(entries, entry);
            // Saved whatever AddEntry() returned, unlike in joinSite().
            return true;
        },
        Tr::tr("已把 %1（%2）加入站点。").arg(entry.shownName(), entry.place()));
}

// An entry with the same link and station is left untouched and nothing is saved. The text says
// only that the recorder is in the site, which holds whether it was just added or already there.
void OverviewPanel::joinSite(const SiteEntry &entry)
{
    changeEntries(
        [entry](SiteEntries &entries) {
            return FindEntry(entries, entry.link, entry.station) < 0 && AddEntry(entries, entry);
        },
        Tr::tr("%1 在站点中。").arg(entry.place()));
}

void OverviewPanel::askNewEntry()
{
    SiteEntry start;
    // The dialog starts with the window's own port as the link.
    start.link = m_ctx.ui.settings.Combo1->currentText();
    SiteEntryDialog dialog(start, m_ctx.window);
    if (dialog.exec() != QDialog::Accepted)
        return;
    QString problem;
    if (const auto entry = dialog.entry(&problem))
        addEntry(*entry);
}

void OverviewPanel::removeSelected()
{
    const QModelIndexList selected = m_table->selectionModel()->selectedRows();
    if (selected.isEmpty() || selected.first().row() >= m_model->rows().size()) {
        ShowMessage(m_ctx.window, PromptTitle(), Tr::tr("请先选择要删除的记录仪。"));
        return;
    }
    // Copied before the question, because the open box runs an event loop in which a refresh can
    // replace the model's rows.
    const SiteEntry entry = m_model->rows().at(selected.first().row()).entry;
    if (!AskYesNo(m_ctx.window, PromptTitle(),
                  Tr::tr("从站点中删除 %1（%2）？记录存档中它的记录不受影响。").arg(entry.shownName(), entry.place())))
        return;
    // Looked up by link and station instead of row number, since the list is loaded anew and may
    // be ordered differently by then.
    changeEntries([entry](SiteEntries &entries) { return RemoveEntry(entries, entry.link, entry.station); },
                  Tr::tr("已从站点中删除 %1（%2）。").arg(entry.shownName(), entry.place()));
}

// Works in two questions: the first reads the archive's recorders, the second adds the usable ones
// to the stored list. With no archive open the first gives an empty list, which ends in the
// notice.
void OverviewPanel::addFromArchive()
{
    ask(
        [](archive::Archive *a) {
            QVector<archive::RecorderInfo> recorders;
            if (a)
                recorders = a->recorders();
            return recorders;
        },
        [this](QVector<archive::RecorderInfo> recorders) {
            SiteEntries found;
            for (const archive::RecorderInfo &r : recorders)
                if (const auto link = CheckSiteLink(r.key.port); link && r.key.station >= 1 && r.key.station <= 247)
                    found.append(
                        SiteEntry{link->text, r.key.station, NameProblem(r.name).isEmpty() ? r.name : QString()});
            if (found.isEmpty()) {
                ShowMessage(m_ctx.window, PromptTitle(), Tr::tr("记录存档中没有可以加入站点的记录仪。"));
                return;
            }
            changeEntries(
                [found](SiteEntries &entries) {
                    bool changed = false;
                    for (const SiteEntry &e : found)
                        if (FindEntry(entries, e.link, e.station) < 0)
                            changed = AddEntry(entries, e) || changed;
                    return changed;
                },
                Tr::tr("已把记录存档中的记录仪加入站点。"));
        });
}

// Makes the lines on first use and hands the same ones to downloads and polls. If they were
// adopted for COM1 and the window now names COM2, they are made anew, but only while neither a
// download nor a poll runs, since both hold this pointer.
SiteLines *OverviewPanel::lines()
{
    const QString own = m_ctx.ui.settings.Combo1->currentText();
    // The window's port may have been changed since: new lines, when none is in use.
    if (m_lines && own != m_adoptedLink && !downloading() && !polling())
        m_lines.reset();
    if (!m_lines) {
        LineSettings settings;
        settings.programDir = m_ctx.programDir;
        settings.timing = m_ctx.device->timing();
        // Without a port in the window the settings keep their default speed and format.
        if (const SerialPort *port = m_ctx.device->port()) {
            settings.baud = port->baudRate();
            settings.format = port->lineFormat();
        }
        m_lines = std::make_unique<SiteLines>(settings);
        // The window's own port and line are passed in under its link, and the name is remembered
        // so that a later change can be noticed.
        m_lines->adopt(own, m_ctx.device->port(), m_ctx.line);
        m_adoptedLink = own;
    }
    return m_lines.get();
}

bool OverviewPanel::downloading() const
{
    return m_all && m_all->running();
}

bool OverviewPanel::polling() const
{
    return m_poll && m_poll->running();
}

// Sets each start and stop pair from what is running now, so it has to be called after every start
// or end of a download or poll.
void OverviewPanel::showButtons()
{
    const OverviewTab &ui = m_ctx.ui.overview;
    ui.cmdSiteDownloadAll->setEnabled(!downloading());
    ui.cmdSiteStop->setEnabled(downloading());
    ui.cmdSitePoll->setEnabled(!polling());
    ui.cmdSitePollStop->setEnabled(polling());
}

void OverviewPanel::downloadAll()
{
    if (downloading())
        return;
    if (m_entries.isEmpty()) {
        ShowMessage(m_ctx.window, PromptTitle(), Tr::tr("站点中还没有记录仪。"));
        return;
    }
    // Made once and kept for later downloads. Without an archive it stays null, and the setup
    // carries a text saying that the archive is not open.
    if (!m_access && m_ctx.archive)
        m_access = std::make_unique<download::WorkerArchive>(*m_ctx.archive);
    AllSetup setup;
    setup.entries = m_entries;
    setup.lines = lines();
    setup.archive = m_access.get();
    setup.archiveMissing = Tr::tr("记录存档未打开");
    setup.newOnly = true;
    setup.user = m_ctx.user;
    setup.host = QSysInfo::machineHostName();
    setup.version = QString::fromLatin1(ProgramVersion);
    m_all = std::make_unique<DownloadAll>(setup);
    connect(m_all.get(), &DownloadAll::visitStarting, this, &OverviewPanel::visitStarting);
    connect(m_all.get(), &DownloadAll::progress, this, [this](int blocks, int total, qint64) {
        tell(Tr::tr("%1，第 %2 / %3 块").arg(m_visit).arg(blocks).arg(total));
    });
    // Each recorder's row shows its visit as soon as it is done.
    connect(m_all.get(), &DownloadAll::visitFinished, this, [this] { refresh(); });
    connect(m_all.get(), &DownloadAll::finished, this, &OverviewPanel::finishedAll);
    // Started only after the signals are connected, so one sent during start() is not missed.
    m_all->start();
    showButtons();
}

// Only asks for the stop; the buttons change in finishedAll().
void OverviewPanel::stopDownload()
{
    if (m_all)
        m_all->stop();
}

void OverviewPanel::visitStarting(int index, int count, const SiteEntry &entry)
{
    // index counts from 0, so index 0 of 3 reads as 1 / 3. The text is kept in m_visit because the
    // progress messages put it before their block counts.
    m_visit = Tr::tr("正在下载第 %1 / %2 台：%3（%4）").arg(index + 1).arg(count).arg(entry.shownName(), entry.place());
    tell(m_visit + Tr::tr("…"));
}

void OverviewPanel::finishedAll(const VisitSummary &summary)
{
    QString error;
    // Written before the refresh() below, which reads the visit notes again for the table.
    if (!NoteVisits(m_ctx.programDir, summary, m_ctx.user, &error))
        tell(error);
    QStringList lines;
    for (const Visit &v : summary.visits)
        lines << Tr::tr("%1（%2）：%3，用时 %4 秒")
                     .arg(v.entry.shownName(), v.entry.place(), v.words())
                     .arg(double(v.ms) / 1000.0, 0, 'f', 1);
    const QString total = Tr::tr("共 %1 台，新记录 %2 条，%3 台未完成，用时 %4 秒。")
                              .arg(summary.visits.size())
                              .arg(summary.newRecords())
                              .arg(summary.failed())
                              .arg(double(summary.ms) / 1000.0, 0, 'f', 1);
    // The table first, so the box stands over what it tells.
    QTimer::singleShot(0, this, [this] { m_all.reset(); });
    showButtons();
    refresh();
    tell(total);
    emit downloadedAll(summary);
    ShowMessage(m_ctx.window, Tr::tr("全部下载"), lines.join(u'\n') + u'\n' + total,
                summary.failed() > 0 ? QMessageBox::Warning : QMessageBox::Information);
}

// Polls the entries of the last refresh. Limits and recorders are renewed while the poll runs, but
// the divisors are set only here, so changed titles count from the next start.
void OverviewPanel::startPoll()
{
    if (polling())
        return;
    if (m_entries.isEmpty()) {
        ShowMessage(m_ctx.window, PromptTitle(), Tr::tr("站点中还没有记录仪。"));
        return;
    }
    m_poll = std::make_unique<SitePoll>(lines());
    m_poll->setDivisors({ChannelDivisor(m_ctx.state->titles, 0), ChannelDivisor(m_ctx.state->titles, 1)});
    m_poll->setLimits(LimitsOf(m_ctx));
    m_poll->setRecorders(m_model->rows());
    connect(m_poll.get(), &SitePoll::valuesRead, this, &OverviewPanel::valuesRead);
    connect(m_poll.get(), &SitePoll::alarmRaised, this, &OverviewPanel::alarmRaised);
    connect(m_poll.get(), &SitePoll::readFailed, this, [this](const SiteEntry &entry, const QString &why) {
        // A download's progress keeps the status line, so failed reads are not reported there
        // meanwhile.
        if (!downloading())
            tell(Tr::tr("%1（%2）：%3").arg(entry.shownName(), entry.place(), why));
    });
    m_poll->start(m_entries);
    showButtons();
}

// Ends the poll by destroying it. The table is not refreshed here; from the next refresh its rows
// show the archive's values, as no poll is left to lay samples over them.
void OverviewPanel::stopPoll()
{
    m_poll.reset();
    showButtons();
}

void OverviewPanel::valuesRead(const SiteEntry &entry, const LiveSample &sample)
{
    // Updates the table alone, with the limits read anew for each sample; the archive is not
    // asked.
    m_model->setLive(entry, sample, LimitsOf(m_ctx));
}

void OverviewPanel::alarmRaised(const SiteEntry &entry, const charts::AlarmEvent &event)
{
    // There are two labels, so event.channel must be 0 or 1.
    const archive::ChannelLabel label = LabelsOf(m_ctx)[std::size_t(event.channel)];
    auto *item = new QListWidgetItem(
        Tr::tr("%1（%2）：%3")
            .arg(entry.shownName(), entry.place(), charts::AlarmText(event, label.title, label.unit)));
    item->setForeground(QColor(0xe0, 0x00, 0x00));
    m_alarms->insertItem(0, item);
    // New alarms go in at the top, so the last item is the oldest: the 201st alarm pushes out the
    // first. takeItem() gives up ownership, hence the delete.
    while (m_alarms->count() > AlarmListLength)
        delete m_alarms->takeItem(m_alarms->count() - 1);
}

void OverviewPanel::openHistory(int row)
{
    if (row < 0 || row >= m_model->rows().size())
        return;
    const OverviewRow &r = m_model->rows().at(row);
    // An id of 0 or less marks a recorder the archive does not know, so there is no history to
    // open.
    if (r.recorderId <= 0) {
        ShowMessage(m_ctx.window, PromptTitle(),
                    Tr::tr("%1（%2）还没有下载过，记录存档中没有它的记录。").arg(r.entry.shownName(), r.entry.place()));
        return;
    }
    // The history panel is looked up among the window's children; if there is none, the double
    // click does nothing.
    if (auto *history = m_ctx.window->findChild<HistoryPanel *>())
        history->showRecorder(r.recorderId);
}

} // namespace qd::ui
