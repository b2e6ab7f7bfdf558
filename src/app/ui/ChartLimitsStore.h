#pragma once
// The alarm limits of the window: read from limits.set in the program's folder when the
// window starts, written back when the operator changes them, and handed to every chart.
#include "charts/Limits.h"

#include <QObject>

namespace qd::ui {

struct WindowContext;

class ChartLimitsStore : public QObject {
    Q_OBJECT
public:
    ChartLimitsStore(const QString &programDir, QObject *parent);

    // The store of the window (created with the chart panels).
    static ChartLimitsStore *of(const WindowContext &ctx);

    const charts::Limits &limits() const { return m_limits; }
    QStringList problems() const { return m_problems; }
    // Writes the file first: nothing changes when it cannot be written.
    bool set(const charts::Limits &limits, QString *error);

signals:
    void changed(const charts::Limits &limits);

private:
    QString m_programDir;
    charts::Limits m_limits{};
    QStringList m_problems;
};

// "报警限值": the limits dialog; stores what the operator accepts.
void EditChartLimits(QWidget *parent, ChartLimitsStore *store, const std::array<QString, 2> &channelTitles);

} // namespace qd::ui
