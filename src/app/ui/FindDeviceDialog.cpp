/*
 * Searches serial ports for recorders and lists those that answer. startScan() turns the boxes
 * into a ScanPlan with planFromBoxes() and hands it to m_scan, whose signals come back to
 * addFinding(), showProgress() and finished(). Table row i stands for m_scan.findings().at(i), and
 * selected() relies on this, so rows are only appended as findings arrive and are cleared before a
 * new scan starts. The chosen finding goes out through the m_take callback or into the site list
 * of the OverviewPanel.
 */
#include "FindDeviceDialog.h"

#include "OverviewPanel.h"
#include "WindowContext.h"
#include "modbus/SerialPort.h"
#include "modbus/StationAddress.h"
#include "ports/PortMap.h"
#include "ports/PortOpenMessage.h"
#include "text/TextNumber.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {
// The texts of this file for the translations (context "qd::ui::FindDeviceDialog").
struct Tr {
    Q_DECLARE_TR_FUNCTIONS(qd::ui::FindDeviceDialog)
};
} // namespace

namespace qd::ui {

namespace {

// Follows the order of the header labels and of the cells built in addFinding(). ColumnCount must
// stay last: it is both the table's width and the bound of the loop that fills a row.
enum Column { ColPort, ColBaud, ColFormat, ColStation, ColRecords, ColReply, ColumnCount };

QString BaudList(const QList<qint32> &bauds)
{
    QStringList words;
    for (qint32 b : bauds)
        words << QString::number(b);
    return words.join(Tr::tr("、"));
}

} // namespace

// Builds the widgets from top to bottom in one column and connects them at the end, when all of
// them exist. take receives the finding the operator chooses; with an empty one takeSelected()
// does nothing.
FindDeviceDialog::FindDeviceDialog(WindowContext &ctx, Take take, QWidget *parent)
    : QDialog(parent), m_ctx(ctx), m_take(std::move(take)), m_scan(ctx.device, this)
{
    setObjectName(QStringLiteral("frmFindDevice"));
    setWindowTitle(Tr::tr("查找设备"));
    auto *column = new QVBoxLayout(this);

    auto *grid = new QGridLayout;
    m_ports = new QComboBox(this);
    m_ports->setObjectName(QStringLiteral("cboFindPorts"));
    // The order matters: planFromBoxes() takes index 1 to mean all known ports.
    m_ports->addItems({Tr::tr("当前串口"), Tr::tr("所有已知串口")});
    auto *portLabel = new QLabel(Tr::tr("串口"), this);
    portLabel->setBuddy(m_ports);
    grid->addWidget(portLabel, 0, 0);
    grid->addWidget(m_ports, 0, 1, 1, 3);

    m_first = new QLineEdit(QStringLiteral("1"), this);
    m_first->setObjectName(QStringLiteral("txtFindFirst"));
    m_last = new QLineEdit(QString::number(StationAddress::UnicastLast), this);
    m_last->setObjectName(QStringLiteral("txtFindLast"));
    for (QLineEdit *box : {m_first, m_last}) {
        box->setFixedWidth(56);
        box->setAlignment(Qt::AlignCenter);
    }
    auto *firstLabel = new QLabel(Tr::tr("站号从"), this);
    firstLabel->setBuddy(m_first);
    auto *lastLabel = new QLabel(Tr::tr("到"), this);
    lastLabel->setBuddy(m_last);
    grid->addWidget(firstLabel, 1, 0);
    grid->addWidget(m_first, 1, 1);
    grid->addWidget(lastLabel, 1, 2);
    grid->addWidget(m_last, 1, 3);
    m_timeout = new QLineEdit(this);
    m_timeout->setObjectName(QStringLiteral("txtFindTimeout"));
    m_timeout->setFixedWidth(56);
    m_timeout->setAlignment(Qt::AlignCenter);
    m_timeout->setPlaceholderText(Tr::tr("自动"));
    m_timeout->setToolTip(Tr::tr("每个站号等待应答的最长时间；留空时按波特率自动确定"));
    auto *timeoutLabel = new QLabel(Tr::tr("每次等待 (ms)"), this);
    timeoutLabel->setBuddy(m_timeout);
    grid->addWidget(timeoutLabel, 2, 0);
    grid->addWidget(m_timeout, 2, 1);
    grid->setColumnStretch(4, 1);
    column->addLayout(grid);

    m_formats = new QCheckBox(Tr::tr("也试其他校验位和停止位（8E1、8O1、8N2）"), this);
    m_formats->setObjectName(QStringLiteral("chkFindFormats"));
    column->addWidget(m_formats);
    m_bauds = new QLabel(this);
    m_bauds->setObjectName(QStringLiteral("lblFindBauds"));
    m_bauds->setWordWrap(true);
    column->addWidget(m_bauds);
    showBaudOrder();

    auto *buttons = new QHBoxLayout;
    m_start = new QPushButton(Tr::tr("开始查找"), this);
    m_start->setObjectName(QStringLiteral("cmdFindStart"));
    m_stop = new QPushButton(Tr::tr("停止"), this);
    m_stop->setObjectName(QStringLiteral("cmdFindStop"));
    m_stop->setEnabled(false);
    buttons->addWidget(m_start);
    buttons->addWidget(m_stop);
    buttons->addStretch(1);
    column->addLayout(buttons);

    m_progress = new QProgressBar(this);
    m_progress->setObjectName(QStringLiteral("barFind"));
    // A range of 0 to 1 shows an empty bar; 0 to 0 would show Qt's busy animation before any
    // search has begun.
    m_progress->setRange(0, 1);
    m_progress->setValue(0);
    column->addWidget(m_progress);
    m_status = new QLabel(this);
    m_status->setObjectName(QStringLiteral("lblFindStatus"));
    m_status->setWordWrap(true);
    column->addWidget(m_status);
    m_problems = new QLabel(this);
    m_problems->setObjectName(QStringLiteral("lblFindPortProblems"));
    m_problems->setWordWrap(true);
    m_problems->setStyleSheet(QStringLiteral("color: #e00000"));
    m_problems->hide();
    column->addWidget(m_problems);
    m_notes = new QLabel(this);
    m_notes->setObjectName(QStringLiteral("lblFindNotes"));
    m_notes->setWordWrap(true);
    m_notes->setStyleSheet(QStringLiteral("color: #a05000"));
    m_notes->hide();
    column->addWidget(m_notes);

    m_table = new QTableWidget(0, ColumnCount, this);
    m_table->setObjectName(QStringLiteral("tblFound"));
    m_table->setHorizontalHeaderLabels(
        {Tr::tr("串口"), Tr::tr("波特率"), Tr::tr("格式"), Tr::tr("站号"), Tr::tr("记录条数"), Tr::tr("应答 (ms)")});
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->verticalHeader()->hide();
    m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_table->horizontalHeader()->setSectionResizeMode(ColPort, QHeaderView::Stretch);
    column->addWidget(m_table, 1);

    auto *bottom = new QHBoxLayout;
    m_use = new QPushButton(Tr::tr("用于设置"), this);
    m_use->setObjectName(QStringLiteral("cmdFindUse"));
    m_use->setToolTip(Tr::tr("把选中记录仪的串口、波特率和站号填入设置（按“保存”写入 comm.set）"));
    m_use->setEnabled(false);
    m_addToSite = new QPushButton(Tr::tr("加入站点"), this);
    m_addToSite->setObjectName(QStringLiteral("cmdFindAddToSite"));
    m_addToSite->setToolTip(Tr::tr("把选中的记录仪（串口和站号）加入“站点总览”的记录仪列表"));
    m_addToSite->setEnabled(false);
    auto *close = new QPushButton(Tr::tr("关闭"), this);
    close->setObjectName(QStringLiteral("cmdFindClose"));
    bottom->addWidget(m_use);
    bottom->addWidget(m_addToSite);
    bottom->addStretch(1);
    bottom->addWidget(close);
    column->addLayout(bottom);

    connect(m_start, &QPushButton::clicked, this, &FindDeviceDialog::startScan);
    connect(m_stop, &QPushButton::clicked, &m_scan, &diag::DeviceScan::stop);
    connect(m_use, &QPushButton::clicked, this, &FindDeviceDialog::takeSelected);
    connect(m_table, &QTableWidget::cellDoubleClicked, this, &FindDeviceDialog::takeSelected);
    connect(m_addToSite, &QPushButton::clicked, this, &FindDeviceDialog::addSelectedToSite);
    // Both buttons act on the selected row, so they follow the selection, including the one
    // addFinding() makes for the first recorder.
    connect(m_table, &QTableWidget::itemSelectionChanged, this, [this] {
        m_use->setEnabled(!m_table->selectedItems().isEmpty());
        m_addToSite->setEnabled(!m_table->selectedItems().isEmpty());
    });
    connect(close, &QPushButton::clicked, this, &FindDeviceDialog::reject);
    connect(&m_scan, &diag::DeviceScan::found, this, &FindDeviceDialog::addFinding);
    connect(&m_scan, &diag::DeviceScan::progress, this, &FindDeviceDialog::showProgress);
    connect(&m_scan, &diag::DeviceScan::finished, this, &FindDeviceDialog::finished);
    // The reason is read from the link's port when the signal arrives, so the signal's number is
    // not needed. Each failure adds a line, and the lines stay until startScan() clears them.
    connect(&m_scan, &diag::DeviceScan::portFailed, this, [this](int) {
        if (SerialPort *port = m_ctx.link->port()) {
            m_portProblems << DescribePortOpen(*port).line();
            m_problems->setText(m_portProblems.join(QLatin1Char('\n')));
            m_problems->show();
        }
    });
    resize(560, 420);
}

// Shows the rates in the order a search would use now. planFromBoxes() makes the same
// ScanBaudOrder() call with the same fallback of 9600 when there is no port, so the two must
// change together or the label will announce another order than the one tried.
void FindDeviceDialog::showBaudOrder()
{
    const SerialPort *port = m_ctx.link->port();
    m_bauds->setText(Tr::tr("波特率依次为：%1").arg(BaudList(diag::ScanBaudOrder(port ? port->baudRate() : 9600))));
}

// During a scan the label is left as it is, so reopening the dialog does not replace the order
// shown for the search under way.
void FindDeviceDialog::showEvent(QShowEvent *event)
{
    // The port's rate may have changed since the dialog was last open.
    if (!m_scan.running())
        showBaudOrder();
    QDialog::showEvent(event);
}

// Checks the boxes and makes the plan from them. On nullopt *problem holds the text for the
// operator; on success it is not touched. The checks run in the order stations, waiting time,
// ports, and the first one that fails decides the text.
std::optional<diag::ScanPlan> FindDeviceDialog::planFromBoxes(QString *problem) const
{
    const auto first = ReadWholeNumber(m_first->text());
    const auto last = ReadWholeNumber(m_last->text());
    // Both ends must be unicast addresses, and they may be equal: 5 to 5 searches one station,
    // while 10 to 5 is refused.
    if (!first || !last || !StationAddress::Unicast(*first) || !StationAddress::Unicast(*last) || *first > *last) {
        *problem = Tr::tr("站号范围须在 1 到 247 之间，且起始不大于结束");
        return std::nullopt;
    }
    diag::ScanPlan plan;
    // An empty box, or one with only spaces, leaves tryTimeoutMs as ScanPlan sets it; anything
    // else must be a whole number within the two limits, both included.
    if (!m_timeout->text().trimmed().isEmpty()) {
        const auto ms = ReadWholeNumber(m_timeout->text());
        if (!ms || *ms < diag::kMinTryTimeoutMs || *ms > diag::kMaxTryTimeoutMs) {
            *problem = Tr::tr("每次等待须为 %1 到 %2 之间的毫秒数，或留空（按波特率自动确定）")
                           .arg(diag::kMinTryTimeoutMs)
                           .arg(diag::kMaxTryTimeoutMs);
            return std::nullopt;
        }
        plan.tryTimeoutMs = int(*ms);
    }
    const SerialPort *port = m_ctx.link->port();
    plan.bauds = diag::ScanBaudOrder(port ? port->baudRate() : 9600);
    plan.formats = diag::ScanFormats(m_formats->isChecked());
    plan.firstStation = int(*first);
    plan.lastStation = int(*last);
    // For all known ports the plan carries their numbers. For the current port plan.ports stays
    // empty, and the link's port has to be open already.
    if (m_ports->currentIndex() == 1) {
        plan.ports = KnownPortNumbers(m_ctx.programDir);
        if (plan.ports.isEmpty()) {
            // No port was tried here, so a NotFound result is filled in by hand to get the advice
            // text that goes with it.
            PortOpenFacts none;
            none.error = PortOpenError::NotFound;
            *problem = DescribePortOpen(none).advice;
            return std::nullopt;
        }
    } else if (!port || !port->isOpen()) {
        *problem = port ? DescribePortOpen(*port).text() : Tr::tr("没有串口");
        return std::nullopt;
    }
    return plan;
}

// The boxes are checked before anything is cleared, so a refused plan leaves the earlier results
// in place and usable. With a good plan the old rows, problems and notes go first. The start and
// stop buttons change over only when start() succeeds, and finished() changes them back.
void FindDeviceDialog::startScan()
{
    QString problem;
    const auto plan = planFromBoxes(&problem);
    if (!plan) {
        m_status->setText(problem);
        return;
    }
    m_table->setRowCount(0);
    m_use->setEnabled(false);
    m_addToSite->setEnabled(false);
    m_portProblems.clear();
    m_problems->clear();
    m_problems->hide();
    m_notes->clear();
    m_notes->hide();
    if (!m_scan.start(*plan)) {
        m_status->setText(Tr::tr("查找未能开始"));
        return;
    }
    m_start->setEnabled(false);
    m_stop->setEnabled(true);
}

void FindDeviceDialog::showProgress(int done, int total, qint64 msLeft)
{
    // At least 1, since a total of 0 would turn the bar into the busy animation.
    m_progress->setRange(0, qMax(1, total));
    m_progress->setValue(done);
    // Once the scan no longer runs only the bar is updated, so the closing text is not
    // overwritten. The seconds are rounded up: 2001 ms reads as 3.
    if (m_scan.running())
        m_status->setText(Tr::tr("已试 %1 / %2，约剩 %3 秒，找到 %4 台")
                              .arg(done)
                              .arg(total)
                              .arg((msLeft + 999) / 1000)
                              .arg(m_scan.findings().size()));
}

// Appends one row. Its index must match the finding's index in m_scan.findings(), so inserting
// elsewhere or sorting the table would make selected() return another recorder.
void FindDeviceDialog::addFinding(const diag::ScanFinding &f)
{
    const int row = m_table->rowCount();
    m_table->insertRow(row);
    const QString com = QStringLiteral("COM%1").arg(f.comNumber);
    // One cell for each Column, in that order. The device name is added in brackets only when it
    // says more than the COM number: an empty name or "COM3" for port 3 gives just "COM3".
    const QStringList cells{f.device.isEmpty() || f.device == com ? com : Tr::tr("%1（%2）").arg(com, f.device),
                            QString::number(f.baud),
                            LineFormatText(f.format),
                            QString::number(f.station),
                            QString::number(f.recordCount),
                            f.late ? Tr::tr("%1（迟）").arg(f.replyMs, 0, 'f', 1) : QString::number(f.replyMs, 'f', 1)};
    for (int c = 0; c < ColumnCount; ++c) {
        auto *item = new QTableWidgetItem(cells.at(c));
        if (c != ColPort)
            item->setTextAlignment(Qt::AlignCenter);
        if (c == ColReply && f.late)
            item->setToolTip(Tr::tr("只在更长的等待下才应答"));
        m_table->setItem(row, c, item);
    }
    // Selecting the first recorder also enables the two buttons through itemSelectionChanged;
    // later finds leave the operator's selection alone.
    if (row == 0)
        m_table->selectRow(0);
}

namespace {

// "9600", or "9600 8E1" for another format than the usual.
QString RateText(qint32 baud, const LineFormat &format)
{
    return format == LineFormat{} ? QString::number(baud)
                                  : QStringLiteral("%1 %2").arg(baud).arg(LineFormatText(format));
}

QString PortText(int comNumber, const QString &device)
{
    const QString com = QStringLiteral("COM%1").arg(comNumber);
    return device.isEmpty() || device == com ? com : Tr::tr("%1（%2）").arg(com, device);
}

} // namespace

// One line for each note of the scan, in the scan's order. Late and Widened have their own texts;
// any other kind falls to the last branch and is reported as unframed bytes, so a new kind needs a
// branch before it.
QStringList FindDeviceDialog::noteLines() const
{
    QStringList lines;
    for (const diag::ScanNote &n : m_scan.notes()) {
        if (n.kind == diag::ScanNote::Kind::Late)
            lines << Tr::tr("%1 时，站 %2 在 %3 ms 后才应答：请把“每次等待”设为 %4 ms")
                         .arg(RateText(n.baud, n.format))
                         .arg(n.station)
                         .arg(int(n.lateMs))
                         .arg(n.suggestedTimeoutMs);
        else if (n.kind == diag::ScanNote::Kind::Widened)
            lines << Tr::tr("%1 时，从站 %2 起每次等待 %3 ms：有记录仪应答迟了或刚好赶上")
                         .arg(RateText(n.baud, n.format))
                         .arg(n.fromStation)
                         .arg(n.timeoutMs);
        else
            lines << Tr::tr("在 %1 收到不成帧的字节（%2 次）：波特率或格式不对？")
                         .arg(RateText(n.baud, n.format))
                         .arg(n.tries);
    }
    return lines;
}

// Joins neighbouring entries of the same port into one line. With COM3 at 9600, COM3 at 19200 and
// then COM4 at 9600, the first two gather in rates, the change to COM4 flushes them as one line,
// and the last flush writes COM4. A port that comes back after another one gets a second line.
QStringList FindDeviceDialog::coveredLines() const
{
    QStringList lines;
    QString port;
    QStringList rates;
    // Writes the line of the port gathered so far. It does nothing while rates is empty, as at the
    // first entry, when port is still empty too.
    const auto flush = [&] {
        if (!rates.isEmpty())
            lines << Tr::tr("已查找 %1：%2").arg(port, rates.join(Tr::tr("，")));
        rates.clear();
    };
    for (const diag::ScanCovered &c : m_scan.covered()) {
        const QString thisPort = PortText(c.comNumber, c.device);
        if (thisPort != port) {
            flush();
            port = thisPort;
        }
        const QString stations = c.firstStation == c.lastStation
                                     ? Tr::tr("站 %1").arg(c.firstStation)
                                     : Tr::tr("站 %1–%2").arg(c.firstStation).arg(c.lastStation);
        rates << QStringLiteral("%1 %2 %3").arg(c.baud).arg(LineFormatText(c.format), stations);
    }
    // The loop flushes only when the port changes, so the last port is still waiting here.
    flush();
    if (lines.isEmpty())
        lines << Tr::tr("没有打开任何串口，未查找。");
    return lines;
}

// Runs when the scan ends by itself or is stopped. The count of findings comes before the stop in
// choosing the text: a scan stopped after 2 finds reports 2 recorders with the stop in brackets,
// and only a stop without finds gets its own sentence. Port problems shown during the scan stay
// visible.
void FindDeviceDialog::finished(bool stopped)
{
    m_start->setEnabled(true);
    m_stop->setEnabled(false);
    const QStringList notes = noteLines();
    m_notes->setText(notes.join(QLatin1Char('\n')));
    m_notes->setVisible(!notes.isEmpty());
    const int n = int(m_scan.findings().size());
    QString status;
    if (n > 0)
        status = Tr::tr("找到 %1 台记录仪%2。选中一行，按“用于设置”。")
                     .arg(n)
                     .arg(stopped ? Tr::tr("（查找被停止）") : QString());
    else if (stopped)
        status = Tr::tr("查找被停止，尚未找到记录仪。");
    else
        status = Tr::tr("没有找到记录仪：请检查接线（RS-485 的 A/B 是否接反）、供电和转换器；"
                        "也可以勾选“也试其他校验位和停止位”。");
    // What was tried, so the next search can go on from there or try elsewhere.
    if (n == 0 || stopped)
        status += QLatin1Char('\n') + coveredLines().join(QLatin1Char('\n'));
    m_status->setText(status);
}

// The finding behind the selected row, or nullopt without a selection. Whole rows are selected one
// at a time, so the first item is enough to tell the row; the range check keeps a row without a
// finding from being read.
std::optional<diag::ScanFinding> FindDeviceDialog::selected() const
{
    const QList<QTableWidgetItem *> items = m_table->selectedItems();
    if (items.isEmpty())
        return std::nullopt;
    const int row = items.first()->row();
    if (row < 0 || row >= m_scan.findings().size())
        return std::nullopt;
    return m_scan.findings().at(row);
}

// Passes on only the port and the station; the baud rate and format found are not part of the
// entry made here. Without a selection or an OverviewPanel in the window it returns without a
// message.
void FindDeviceDialog::addSelectedToSite()
{
    const auto f = selected();
    auto *site = m_ctx.window->findChild<OverviewPanel *>();
    if (!f || !site)
        return;
    site::SiteEntry entry;
    entry.link = QStringLiteral("COM%1").arg(f->comNumber);
    entry.station = f->station;
    site->joinSite(entry);
    m_status->setText(Tr::tr("COM%1 站号 %2 在站点中（站点总览）。").arg(f->comNumber).arg(f->station));
}

// Serves both the button and a double click on a row. The callback runs before the status text, so
// the text appears only after the finding has been handed over.
void FindDeviceDialog::takeSelected()
{
    const auto found = selected();
    if (!found || !m_take)
        return;
    const diag::ScanFinding f = *found;
    m_take(f);
    m_status->setText(
        Tr::tr("已采用 COM%1、%2 波特、站号 %3；按“保存”写入 comm.set。").arg(f.comNumber).arg(f.baud).arg(f.station));
}

// The close button ends here, as do Esc and the window's own close button in a QDialog. DiagPanel
// keeps the dialog and shows it again, so the rows found so far are still there next time.
void FindDeviceDialog::reject()
{
    // Closing stops a search under way; the port goes back as it was.
    m_scan.stop();
    QDialog::reject();
}

} // namespace qd::ui
