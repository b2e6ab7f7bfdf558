#pragma once
// "报警限值": a lower and an upper limit per channel; an empty box is no limit.
#include "charts/Limits.h"

#include <QDialog>
#include <array>

class QLineEdit;

namespace qd::ui {

class ChartLimitsDialog : public QDialog {
    Q_OBJECT
public:
    ChartLimitsDialog(const std::array<QString, 2> &channelTitles, QWidget *parent = nullptr);

    void setLimits(const charts::Limits &limits);
    // Valid only after the dialog was accepted.
    charts::Limits limits() const { return m_result; }

    void accept() override;

private:
    // [channel][0 lower, 1 upper]
    std::array<std::array<QLineEdit *, 2>, charts::kChartChannels> m_boxes{};
    charts::Limits m_result{};
};

} // namespace qd::ui
