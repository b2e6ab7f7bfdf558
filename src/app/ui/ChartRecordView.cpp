/*
 * Combines a ChartPlotView, a row of buttons and an optional statistics label into one widget.
 * Records, channels, range and statistics all stay in the one canvas; this widget passes records
 * in and reads figures out. When the canvas signals a shown range, the statistics text is built
 * again from its stats. Pictures come from the same canvas, copied at the size on screen or saved
 * at the size chosen in a dialog, and the operator's actions are passed on as signals.
 */
#include "ChartRecordView.h"

#include "ChartPlotView.h"
#include "ChartSaveDialog.h"
#include "chartview/ChartPicture.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <climits>

namespace {
// The texts of this file for the translations (context "qd::ui::ChartRecordView").
struct Tr {
    Q_DECLARE_TR_FUNCTIONS(qd::ui::ChartRecordView)
};
} // namespace

namespace qd::ui {

namespace {
QPushButton *SmallButton(QWidget *parent, const char *name, const QString &text)
{
    auto *b = new QPushButton(text, parent);
    b->setObjectName(QString::fromLatin1(name));
    // Inside a QDialog push buttons are auto-default unless told otherwise, and Enter in another
    // field could then press one of these.
    b->setAutoDefault(false);
    return b;
}
} // namespace

// The canvas is created without a parent and QChartView takes ownership of it. m_canvas must stay
// declared before m_plot, since members are initialised in that order and the plot view needs the
// finished canvas.
ChartRecordView::ChartRecordView(const Options &options, QWidget *parent)
    : QWidget(parent), m_canvas(new chartview::ChartCanvas), m_plot(new ChartPlotView(m_canvas, this))
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(3);
    column->addWidget(m_plot, 1);

    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(4);
    auto *all = SmallButton(this, "chartShowAll", Tr::tr("全部显示"));
    auto *save = SmallButton(this, "chartSave", Tr::tr("保存图片…"));
    auto *copy = SmallButton(this, "chartCopy", Tr::tr("复制图片"));
    buttons->addWidget(all);
    buttons->addWidget(save);
    buttons->addWidget(copy);
    if (options.limitsButton) {
        auto *limits = SmallButton(this, "chartLimits", Tr::tr("报警限值…"));
        buttons->addWidget(limits);
        connect(limits, &QPushButton::clicked, this, &ChartRecordView::limitsPressed);
    }
    buttons->addStretch(1);
    column->addLayout(buttons);

    // Without this option m_statistics stays null and no range signal is connected;
    // updateStatistics checks for that.
    if (options.statistics) {
        m_statistics = new QLabel(this);
        m_statistics->setObjectName(QStringLiteral("chartStatistics"));
        m_statistics->setWordWrap(true);
        QFont f = m_statistics->font();
        // A font sized in pixels reports a point size of -1; the lower bound turns the resulting
        // -2 into 7.
        f.setPointSize(std::max(7, f.pointSize() - 1));
        m_statistics->setFont(f);
        m_statistics->setTextInteractionFlags(Qt::TextSelectableByMouse);
        column->addWidget(m_statistics);
        connect(m_canvas, &chartview::ChartCanvas::rangeShown, this, &ChartRecordView::updateStatistics);
        // Fills the label at once, as the signal only comes with the next range.
        updateStatistics();
    }

    // The signal follows the canvas change, so a slot that asks for the range already gets the new
    // one.
    connect(all, &QPushButton::clicked, this, [this] {
        m_canvas->showAll();
        emit showAllPressed();
    });
    connect(save, &QPushButton::clicked, this, &ChartRecordView::savePicture);
    connect(copy, &QPushButton::clicked, this, [this] { chartview::CopyChartPicture(*m_canvas, m_plot->size()); });
    connect(m_plot, &ChartPlotView::looked, this, &ChartRecordView::looked);
}

void ChartRecordView::setRecords(std::shared_ptr<const charts::RecordSeries> records,
                                 const chartview::ChartChannels &channels)
{
    // Channels go in before the records, so the canvas has their names and units when the data
    // arrives.
    m_canvas->setChannels(channels);
    m_canvas->setRecords(std::move(records));
}

// Converts the decoded records into a new shared series and hands it to the other overload. The
// range is applied last, once the records it refers to are in the canvas.
void ChartRecordView::setRecords(const QVector<ListedRecord> &records, double sensor1Type, double sensor2Type,
                                 std::optional<std::pair<qint64, qint64>> range)
{
    setRecords(std::make_shared<charts::RecordSeries>(charts::SeriesOfRecords(records)),
               chartview::ChartChannelsOfTypes(sensor1Type, sensor2Type));
    if (range)
        m_canvas->showRange(range->first, range->second);
}

QString ChartRecordView::statisticsText() const
{
    QStringList lines;
    for (int c = 0; c < charts::kChartChannels; ++c) {
        const charts::ChannelStats &s = m_canvas->stats()[std::size_t(c)];
        const chartview::ChartChannel &ch = m_canvas->channels()[std::size_t(c)];
        // With no values counted there is no lowest, highest or mean to print.
        if (s.count == 0) {
            lines << Tr::tr("%1：无数据").arg(m_canvas->channelName(c));
            continue;
        }
        // The blank belongs to the unit, so a channel without one gets "3.20" and not "3.20" with
        // a trailing space.
        const QString unit = ch.unit.trimmed().isEmpty() ? QString() : QStringLiteral(" ") + ch.unit.trimmed();
        // The plural form takes an int while the count is 64 bits wide; a larger count is capped
        // at INT_MAX instead of wrapping.
        lines << Tr::tr("%1：最小 %2 最大 %3 平均 %4%5")
                         .arg(m_canvas->channelName(c), QString::number(s.min, 'f', 2), QString::number(s.max, 'f', 2),
                              QString::number(s.mean, 'f', 2), unit) +
                     Tr::tr("（%n条）", nullptr, int(std::min<qint64>(s.count, INT_MAX)));
    }
    return lines.join(u'\n');
}

void ChartRecordView::updateStatistics()
{
    if (m_statistics)
        m_statistics->setText(statisticsText());
}

// The start folder is the one last saved to, then the preset folder if it exists or can be made,
// then the home folder.
void ChartRecordView::savePicture()
{
    ChartSaveDialog dialog(this);
    QString folder = m_lastFolder;
    if (folder.isEmpty() && !m_pictureFolder.isEmpty() && QDir().mkpath(m_pictureFolder))
        folder = m_pictureFolder;
    if (folder.isEmpty())
        folder = QDir::homePath();
    dialog.setPath(QDir(folder).filePath(Tr::tr("曲线.png")));
    dialog.setPictureSize(m_lastSize);
    // The saver runs from the dialog's accept() while exec() is still on the stack, so Accepted
    // below means that the picture was written.
    dialog.setSaver([this](const QString &path, QSize size, QString *error) {
        return chartview::SaveChartPicture(*m_canvas, path, size, error);
    });
    if (dialog.exec() != QDialog::Accepted)
        return;
    // Folder and size are remembered only after a successful save; cancelling leaves the earlier
    // ones for the next time.
    m_lastFolder = QFileInfo(dialog.path()).absolutePath();
    m_lastSize = dialog.pictureSize();
}

} // namespace qd::ui
