/*
 * Shows how far a download has got as a bar and a time-left label inside the PicCounter panel.
 * install() makes the object as a child of that panel and of() finds it again from the window, so
 * install() has to come first. A run is begin(), then step() calls, then finish(); a total of 0 or
 * less makes the steps do nothing.
 */
#include "DownloadProgress.h"

#include "WindowContext.h"

#include <QBoxLayout>
#include <QCoreApplication>
#include <QLabel>
#include <QLayout>
#include <QProgressBar>
#include <QWidget>

namespace {
// The texts of this file for the translations (context "qd::ui::DownloadProgress").
struct Tr {
    Q_DECLARE_TR_FUNCTIONS(qd::ui::DownloadProgress)
};
} // namespace

namespace qd::ui {

void DownloadProgress::install(const WindowContext &ctx)
{
    new DownloadProgress(ctx.ui.records.PicCounter);
}

DownloadProgress *DownloadProgress::of(const QWidget *window)
{
    auto *found = window->findChild<DownloadProgress *>();
    Q_ASSERT(found);
    return found;
}

DownloadProgress::DownloadProgress(QWidget *panel) : QObject(panel)
{
    m_bar = new QProgressBar(panel);
    m_bar->setObjectName(QStringLiteral("PicCounterProgress"));
    m_bar->setTextVisible(true);
    m_left = new QLabel(panel);
    m_left->setObjectName(QStringLiteral("PicCounterTimeLeft"));
    if (auto *box = qobject_cast<QBoxLayout *>(panel->layout())) {
        box->addWidget(m_bar);
        box->addWidget(m_left);
    } else if (panel->layout()) {
        panel->layout()->addWidget(m_bar);
        panel->layout()->addWidget(m_left);
    } else {
        // A panel laid out by hand: the bar goes below what it already holds.
        int bottom = 0;
        // Only direct children count, because their geometry is in the panel's own coordinates,
        // the ones used to place the bar.
        for (QWidget *child : panel->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
            if (child != m_bar && child != m_left)
                bottom = std::max(bottom, child->geometry().bottom());
        const int width = std::max(200, panel->width() - 16);
        m_bar->setGeometry(8, bottom + 6, width, 18);
        m_left->setGeometry(8, bottom + 28, width, 18);
    }
    m_bar->hide();
    m_left->hide();
}

QString DownloadProgress::TimeLeftText(qint64 ms)
{
    // Rounded up, so 1 ms still reads as 1 second: 64200 ms becomes 65 seconds, shown as 1 minute
    // 05.
    const qint64 secs = (ms + 999) / 1000;
    if (secs >= 60)
        return Tr::tr("剩余时间约 %1 分 %2 秒").arg(secs / 60).arg(secs % 60, 2, 10, QLatin1Char('0'));
    return Tr::tr("剩余时间约 %1 秒").arg(secs);
}

void DownloadProgress::begin(int total)
{
    m_clock.start();
    m_bar->show();
    m_left->show();
    m_left->clear();
    setTotal(total);
    m_bar->setValue(0);
}

void DownloadProgress::setTotal(int total)
{
    m_total = total;
    if (total > 0)
        m_bar->setRange(0, total);
    else
        m_bar->setRange(0, 0); // activity only
}

void DownloadProgress::step(int done)
{
    if (m_total <= 0)
        return;
    // QProgressBar ignores a value above its maximum, so an overshoot is cut to the total.
    m_bar->setValue(std::min(done, m_total));
    if (done > 0 && done < m_total) {
        // Takes the average pace so far for the rest: 20 of 100 after 5000 ms gives 5000 * 80 / 20
        // = 20000 ms.
        const qint64 left = m_clock.elapsed() * (m_total - done) / done;
        m_left->setText(TimeLeftText(left));
    } else if (done >= m_total) {
        m_left->setText(TimeLeftText(0));
    }
}

void DownloadProgress::step(int done, qint64 msLeft)
{
    if (m_total <= 0)
        return;
    m_bar->setValue(std::min(done, m_total));
    // A negative msLeft leaves the label's last text standing.
    if (msLeft >= 0)
        m_left->setText(TimeLeftText(msLeft));
}

void DownloadProgress::finish()
{
    m_bar->hide();
    m_left->hide();
}

} // namespace qd::ui
