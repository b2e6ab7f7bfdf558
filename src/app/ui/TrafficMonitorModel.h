#pragma once
// The traffic monitor's table over the traffic log: time, direction, hex, meaning; a
// frame with a mark shows red. "只看错误" keeps the marked frames only.
#include "diag/TrafficLog.h"

#include <QAbstractTableModel>
#include <QVector>

namespace qd::ui {

class TrafficMonitorModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { Time, Direction, Hex, Meaning, ColumnCount };

    explicit TrafficMonitorModel(diag::TrafficLog *log, QObject *parent = nullptr);

    void setErrorsOnly(bool on);
    bool errorsOnly() const { return m_errorsOnly; }

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    void rebuild();
    void added(int first, int count);
    // Errors only: the failed exchanges, each with its request, as qd4715-cli monitor --errors.
    bool shown(const diag::TrafficEntry &e) const { return !m_errorsOnly || e.failed; }

    diag::TrafficLog *m_log;
    bool m_errorsOnly = false;
    QVector<int> m_rows; // entry index of each row
};

} // namespace qd::ui
