#pragma once
// "报警限值": a lower and an upper limit per channel; an empty box is no limit. Given a
// recorder, "只用于此记录仪" sets limits of its own for it; the boxes show those, or the
// limits for every recorder when it is unticked.
#include "charts/Limits.h"

#include <QDialog>
#include <array>
#include <optional>

class QCheckBox;
class QLineEdit;

namespace qd::ui {

class ChartLimitsDialog : public QDialog {
    Q_OBJECT
public:
    ChartLimitsDialog(const std::array<QString, 2> &channelTitles, QWidget *parent = nullptr);

    // The limits for every recorder.
    void setLimits(const charts::Limits &limits);
    // The recorder the limits may be its own for, and those it has (ticked when it has).
    void setRecorder(const QString &name, const std::optional<charts::Limits> &own);
    // Valid only after the dialog was accepted.
    charts::Limits limits() const { return m_result; }
    bool forRecorderOnly() const;

    void accept() override;

private:
    void showLimits(const charts::Limits &limits);
    // The boxes as limits; nullopt (and told) when a box holds no number.
    std::optional<charts::Limits> typed();
    // What the boxes hold, a box without a number taken as no limit.
    charts::Limits readBoxes() const;

    // [channel][0 lower, 1 upper]
    std::array<std::array<QLineEdit *, 2>, charts::kChartChannels> m_boxes{};
    charts::Limits m_result{};
    QCheckBox *m_recorderOnly = nullptr;
    // What the boxes showed before the tick changed: for every recorder, the recorder's own.
    charts::Limits m_all{};
    charts::Limits m_own{};
};

} // namespace qd::ui
