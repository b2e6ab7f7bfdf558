/*
 * Lets the operator edit lower and upper alarm limits, and optionally switch the same boxes
 * between a common set and one recorder's own set. The caller sets the common limits first, then
 * the recorder if there is one, and runs the dialog. A tick change saves the boxes into the set
 * being left and shows the other. On OK the boxes are read strictly and checked before the result
 * is stored, so an unusable entry keeps the dialog open.
 */
#include "ChartLimitsDialog.h"

#include "Messages.h"
#include "text/TextNumber.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <cmath>

namespace {
// The texts of this file for the translations (context "qd::ui::ChartLimitsDialog").
struct Tr {
    Q_DECLARE_TR_FUNCTIONS(qd::ui::ChartLimitsDialog)
};
} // namespace

namespace qd::ui {

namespace {
QString LimitText(const std::optional<double> &v)
{
    // Ten significant digits show 0.1 as 0.1 rather than its long binary expansion; digits beyond
    // the tenth are rounded away.
    return v ? QString::number(*v, 'g', 10) : QString();
}
} // namespace

ChartLimitsDialog::ChartLimitsDialog(const std::array<QString, 2> &channelTitles, QWidget *parent) : QDialog(parent)
{
    setWindowTitle(Tr::tr("报警限值"));
    auto *grid = new QGridLayout(this);
    grid->addWidget(new QLabel(Tr::tr("超出限值的实时数值显示为红色并记入报警记录；空白表示不设该限值。"), this), 0, 0,
                    1, 5);
    for (int c = 0; c < charts::kChartChannels; ++c) {
        // Row 0 holds the hint, so two channels take rows 1 and 2. The tick box and the buttons
        // sit at fixed rows 3 and 4 and would have to move if channels were added.
        const int row = c + 1;
        grid->addWidget(new QLabel(Tr::tr("通道%1 %2").arg(c + 1).arg(channelTitles[std::size_t(c)].trimmed()), this),
                        row, 0);
        const char *captions[] = {QT_TRANSLATE_NOOP("qd::ui::ChartLimitsDialog", "下限"),
                                  QT_TRANSLATE_NOOP("qd::ui::ChartLimitsDialog", "上限")};
        for (int side = 0; side < 2; ++side) {
            auto *box = new QLineEdit(this);
            box->setObjectName(
                QStringLiteral("chartLimit%1_%2").arg(c + 1).arg(QLatin1String(side == 0 ? "lower" : "upper")));
            box->setAlignment(Qt::AlignCenter);
            box->setFixedWidth(90);
            auto *label = new QLabel(Tr::tr(captions[side]), this);
            label->setBuddy(box);
            // Side 0 gives label column 1 and box column 2, side 1 gives columns 3 and 4; with the
            // channel title in column 0 these are the five columns the other rows span.
            grid->addWidget(label, row, 1 + 2 * side);
            grid->addWidget(box, row, 2 + 2 * side);
            m_boxes[std::size_t(c)][std::size_t(side)] = box;
        }
    }
    m_recorderOnly = new QCheckBox(this);
    m_recorderOnly->setObjectName(QStringLiteral("chkLimitsRecorderOnly"));
    // Stays hidden until setRecorder() names a recorder; forRecorderOnly() counts a hidden tick
    // box as unticked.
    m_recorderOnly->hide();
    grid->addWidget(m_recorderOnly, 3, 0, 1, 5);
    // The signal arrives after the state has changed, so the boxes still hold the set being left:
    // when only is true they hold the common limits, which go to m_all before m_own is shown.
    connect(m_recorderOnly, &QCheckBox::toggled, this, [this](bool only) {
        // The boxes switch between the two sets; what was typed in the other is kept.
        const charts::Limits shown = readBoxes();
        (only ? m_all : m_own) = shown;
        showLimits(only ? m_own : m_all);
    });
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(Tr::tr("确定"));
    buttons->button(QDialogButtonBox::Cancel)->setText(Tr::tr("取消"));
    grid->addWidget(buttons, 4, 0, 1, 5);
    connect(buttons, &QDialogButtonBox::accepted, this, &ChartLimitsDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &ChartLimitsDialog::reject);
}

void ChartLimitsDialog::setLimits(const charts::Limits &limits)
{
    m_all = limits;
    if (!forRecorderOnly())
        showLimits(limits);
}

void ChartLimitsDialog::setRecorder(const QString &name, const std::optional<charts::Limits> &own)
{
    // setLimits() must come first: m_own falls back to m_all, and ticking the box below makes the
    // toggled handler save the boxes into m_all. m_own is set before setChecked() because that
    // handler shows it.
    m_own = own.value_or(m_all);
    m_recorderOnly->setText(Tr::tr("只用于此记录仪：%1").arg(name));
    m_recorderOnly->show();
    m_recorderOnly->setChecked(own.has_value());
    // Needed when setChecked() changes nothing, since then no toggled signal refreshes the boxes.
    showLimits(own ? m_own : m_all);
}

bool ChartLimitsDialog::forRecorderOnly() const
{
    // isVisibleTo() is used because isVisible() is false once the dialog has closed, which is when
    // EditChartLimits() asks.
    return m_recorderOnly->isVisibleTo(this) && m_recorderOnly->isChecked();
}

void ChartLimitsDialog::showLimits(const charts::Limits &limits)
{
    for (int c = 0; c < charts::kChartChannels; ++c) {
        m_boxes[std::size_t(c)][0]->setText(LimitText(limits[std::size_t(c)].lower));
        m_boxes[std::size_t(c)][1]->setText(LimitText(limits[std::size_t(c)].upper));
    }
}

charts::Limits ChartLimitsDialog::readBoxes() const
{
    // This lenient reading serves the tick change: text such as "abc" becomes no limit without a
    // message, whereas typed() refuses it on OK.
    charts::Limits limits{};
    for (int c = 0; c < charts::kChartChannels; ++c)
        for (int side = 0; side < 2; ++side) {
            const auto v = ReadNumber(m_boxes[std::size_t(c)][std::size_t(side)]->text());
            if (v && std::isfinite(*v))
                (side == 0 ? limits[std::size_t(c)].lower : limits[std::size_t(c)].upper) = *v;
        }
    return limits;
}

std::optional<charts::Limits> ChartLimitsDialog::typed()
{
    charts::Limits result{};
    for (int c = 0; c < charts::kChartChannels; ++c) {
        for (int side = 0; side < 2; ++side) {
            QLineEdit *box = m_boxes[std::size_t(c)][std::size_t(side)];
            // Blank means no limit and must be skipped before ReadNumber(), because a missing
            // number counts as an error below.
            if (box->text().trimmed().isEmpty())
                continue;
            const auto v = ReadNumber(box->text());
            if (!v || !std::isfinite(*v)) {
                ShowMessage(this, Tr::tr("系统提示"),
                            Tr::tr("通道%1的%2不是数字").arg(c + 1).arg(side == 0 ? Tr::tr("下限") : Tr::tr("上限")),
                            QMessageBox::Warning);
                box->setFocus();
                return std::nullopt;
            }
            (side == 0 ? result[std::size_t(c)].lower : result[std::size_t(c)].upper) = *v;
        }
    }
    return result;
}

void ChartLimitsDialog::accept()
{
    // Returning without QDialog::accept() keeps the dialog open with the typed text, and m_result
    // changes only after both checks have passed.
    const std::optional<charts::Limits> read = typed();
    if (!read)
        return;
    const charts::Limits result = *read;
    if (const QString problem = charts::LimitsProblem(result); !problem.isEmpty()) {
        ShowMessage(this, Tr::tr("系统提示"), problem, QMessageBox::Warning);
        return;
    }
    m_result = result;
    QDialog::accept();
}

} // namespace qd::ui
