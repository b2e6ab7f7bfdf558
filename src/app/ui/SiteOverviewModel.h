#pragma once
// The rows of the site's overview for the table of "站点总览": each cell's text as the
// core words it, coloured by the attention it needs (red: act, yellow: watch), the cause
// of a failed visit as the tooltip of its cell.
#include "site/SiteOverview.h"

#include <QAbstractTableModel>

namespace qd::ui {

class SiteOverviewModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit SiteOverviewModel(QObject *parent = nullptr);

    void setRows(QVector<site::OverviewRow> rows, const std::array<archive::ChannelLabel, 2> &labels);
    const QVector<site::OverviewRow> &rows() const { return m_rows; }
    // Live values of a recorder: its row shows them and is judged again (against its
    // recorder's limits).
    void setLive(const site::SiteEntry &entry, const site::LiveSample &sample, const charts::AlarmLimits &limits);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    QVector<site::OverviewRow> m_rows;
    std::array<archive::ChannelLabel, 2> m_labels;
};

} // namespace qd::ui
