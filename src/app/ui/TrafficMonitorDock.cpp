/*
 * Builds the monitor's tools, table and footer and connects them to the traffic log, its table
 * model and the link statistics. Frames reach the table through the log, which is attached to the
 * link in showEvent and detached in hideEvent, and then through the model. The footer takes a
 * separate path: a change in the statistics starts a short timer, and its timeout calls
 * updateFooter. Pausing and clearing act on the log, whereas the errors-only box acts on the model
 * and on what is saved.
 */
#include "TrafficMonitorDock.h"

#include "Messages.h"
#include "TrafficMonitorModel.h"
#include "diag/LinkStats.h"
#include "diag/TrafficLog.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>
#include <QVBoxLayout>

namespace {
// The texts of this file for the translations (context "qd::ui::TrafficMonitorDock").
struct Tr {
    Q_DECLARE_TR_FUNCTIONS(qd::ui::TrafficMonitorDock)
};
} // namespace

namespace qd::ui {

// m_log must stay declared before m_model in the class: members are initialised in the order of
// declaration, and the model is built from the log. The link is only stored here, and stats may be
// null.
TrafficMonitorDock::TrafficMonitorDock(Link *link, diag::LinkStats *stats, QWidget *parent)
    : QDockWidget(Tr::tr("通信监视"), parent), m_link(link), m_stats(stats), m_log(new diag::TrafficLog(this)),
      m_model(new TrafficMonitorModel(m_log, this))
{
    setObjectName(QStringLiteral("dockTrafficMonitor"));
    auto *body = new QWidget(this);
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(4, 2, 4, 2);

    auto *tools = new QHBoxLayout;
    m_pause = new QPushButton(Tr::tr("暂停"), body);
    m_pause->setObjectName(QStringLiteral("cmdMonitorPause"));
    m_pause->setCheckable(true);
    auto *clear = new QPushButton(Tr::tr("清除"), body);
    clear->setObjectName(QStringLiteral("cmdMonitorClear"));
    m_errorsOnly = new QCheckBox(Tr::tr("只看错误"), body);
    m_errorsOnly->setObjectName(QStringLiteral("chkMonitorErrors"));
    auto *save = new QPushButton(Tr::tr("保存…"), body);
    save->setObjectName(QStringLiteral("cmdMonitorSave"));
    save->setToolTip(Tr::tr("保存为文本（.txt）或 CSV（.csv）"));
    // As narrow as their captions allow: beside the tabs on a 1024-pixel screen the
    // monitor has about 300 pixels.
    for (QPushButton *b : {m_pause, clear, save})
        b->setMinimumWidth(b->fontMetrics().horizontalAdvance(b->text()) + 20);
    tools->addWidget(m_pause);
    tools->addWidget(clear);
    tools->addWidget(m_errorsOnly);
    tools->addStretch(1);
    tools->addWidget(save);
    column->addLayout(tools);

    m_view = new QTableView(body);
    m_view->setObjectName(QStringLiteral("tblTraffic"));
    m_view->setModel(m_model);
    m_view->verticalHeader()->hide();
    m_view->verticalHeader()->setDefaultSectionSize(m_view->fontMetrics().height() + 4);
    m_view->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_view->setWordWrap(false);
    m_view->horizontalHeader()->setStretchLastSection(true);
    QFont mono = m_view->font();
    // The hint lets Qt pick another fixed-width font where no family of that name exists.
    mono.setStyleHint(QFont::Monospace);
    mono.setFamily(QStringLiteral("monospace"));
    m_view->setFont(mono);
    const QFontMetrics metrics(mono);
    // Widths are measured in the font just set, from sample texts as wide as the content should
    // be, plus 14 pixels of margin. The hex sample has nine bytes, 26 characters with the spaces;
    // a longer frame is cut short in its cell, since word wrap is off, until the column is
    // widened.
    m_view->setColumnWidth(TrafficMonitorModel::Time, metrics.horizontalAdvance(QStringLiteral("00:00:00.000")) + 14);
    m_view->setColumnWidth(TrafficMonitorModel::Direction, metrics.horizontalAdvance(Tr::tr("收 ←")) + 14);
    m_view->setColumnWidth(TrafficMonitorModel::Hex,
                           metrics.horizontalAdvance(QStringLiteral("00 00 00 00 00 00 00 00 00")) + 14);
    column->addWidget(m_view, 1);

    m_footer = new QLabel(body);
    m_footer->setObjectName(QStringLiteral("lblMonitorStats"));
    m_footer->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_footer->setWordWrap(true); // a long line of statistics would widen the window
    m_breakdown = new QLabel(body);
    m_breakdown->setObjectName(QStringLiteral("lblMonitorBreakdown"));
    m_breakdown->setWordWrap(true);
    m_breakdown->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_conclusion = new QLabel(body);
    m_conclusion->setObjectName(QStringLiteral("lblMonitorDiagnosis"));
    m_conclusion->setWordWrap(true);
    m_conclusion->setStyleSheet(QStringLiteral("color: #e00000"));
    m_hint = new QLabel(body);
    m_hint->setObjectName(QStringLiteral("lblMonitorHint"));
    m_hint->setWordWrap(true);
    m_hint->setStyleSheet(QStringLiteral("color: #006400"));
    column->addWidget(m_footer);
    column->addWidget(m_breakdown);
    column->addWidget(m_conclusion);
    column->addWidget(m_hint);
    setWidget(body);

    connect(m_pause, &QPushButton::toggled, this, [this](bool paused) {
        m_log->setPaused(paused);
        // The caption names what the next click will do, not the present state.
        m_pause->setText(paused ? Tr::tr("继续") : Tr::tr("暂停"));
    });
    // Only the log is told; its cleared signal makes the model rebuild its rows.
    connect(clear, &QPushButton::clicked, m_log, &diag::TrafficLog::clear);
    connect(m_errorsOnly, &QCheckBox::toggled, m_model, &TrafficMonitorModel::setErrorsOnly);
    connect(save, &QPushButton::clicked, this, &TrafficMonitorDock::save);
    // New rows keep the view at the bottom unless the operator scrolled up to read.
    connect(m_model, &QAbstractItemModel::rowsInserted, this, [this] {
        QScrollBar *bar = m_view->verticalScrollBar();
        if (bar->value() >= bar->maximum() - 2 * m_view->verticalHeader()->defaultSectionSize())
            m_view->scrollToBottom();
    });
    // The footer follows the statistics a few times a second, not at every frame.
    m_footerTimer.setSingleShot(true);
    // The timer is single-shot and is not restarted while it runs, so a steady stream of changes
    // cannot put the update off. Changes at 0, 100 and 200 ms lead to one update at about 250 ms,
    // which shows them all.
    m_footerTimer.setInterval(250);
    connect(&m_footerTimer, &QTimer::timeout, this, &TrafficMonitorDock::updateFooter);
    if (m_stats)
        connect(m_stats, &diag::LinkStats::changed, this, [this] {
            // Changes while the dock is hidden start nothing; showEvent brings the footer up to
            // date instead.
            if (isVisible() && !m_footerTimer.isActive())
                m_footerTimer.start();
        });
    updateFooter();
}

void TrafficMonitorDock::showEvent(QShowEvent *event)
{
    m_log->attach(m_link);
    updateFooter();
    QDockWidget::showEvent(event);
}

void TrafficMonitorDock::hideEvent(QHideEvent *event)
{
    // Only the log lets go of the link here. The statistics are left alone, so the footer can
    // cover exchanges that the table lacks.
    m_log->detach();
    QDockWidget::hideEvent(event);
}

void TrafficMonitorDock::updateFooter()
{
    // Without statistics, or while hidden, the labels keep the text they had.
    if (!m_stats || !isVisible())
        return;
    m_footer->setText(m_stats->summary());
    const QStringList parts = m_stats->breakdown();
    m_breakdown->setText(parts.join(Tr::tr("；")));
    // Labels with nothing to say are hidden, so they take no height from the table.
    m_breakdown->setVisible(!parts.isEmpty());
    QStringList conclusions;
    // The diagnosis and the slow warning are independent: with both the label has two lines,
    // diagnosis first, and with neither it is hidden.
    if (const auto why = m_stats->diagnosis())
        conclusions << Tr::tr("诊断：%1").arg(*why);
    if (const auto slow = m_stats->slowWarning())
        conclusions << Tr::tr("注意：%1").arg(*slow);
    m_conclusion->setText(conclusions.join(QLatin1Char('\n')));
    m_conclusion->setVisible(!conclusions.isEmpty());
    const auto hint = m_stats->fastModeHint();
    m_hint->setText(hint ? hint->text : QString());
    m_hint->setVisible(hint.has_value());
}

bool TrafficMonitorDock::saveTo(const QString &path, QString *error)
{
    // The name alone selects the format, in any letter case: "log.CSV" is written as CSV, while
    // "log.txt" or a name without an ending is written as text.
    const bool csv = path.endsWith(QLatin1String(".csv"), Qt::CaseInsensitive);
    // The errors-only box is passed on, so the file is filtered along with the table.
    return m_log->save(path, csv, m_errorsOnly->isChecked(), error);
}

void TrafficMonitorDock::save()
{
    const QString path =
        QFileDialog::getSaveFileName(this, Tr::tr("保存通信记录"), QString(), Tr::tr("文本 (*.txt);;CSV (*.csv)"));
    // An empty path means the operator cancelled the dialog, which is no error.
    if (path.isEmpty())
        return;
    QString error;
    if (!saveTo(path, &error))
        ShowMessage(this, Tr::tr("系统出错提示"), Tr::tr("通信记录未能保存到 %1：%2").arg(path, error),
                    QMessageBox::Warning);
}

} // namespace qd::ui
