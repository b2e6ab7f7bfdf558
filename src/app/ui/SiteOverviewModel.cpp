/*
 * Supplies the site table with its rows and answers the view's questions about them. setRows
 * replaces the rows and channel labels in one reset, while setLive patches single rows between
 * resets. data builds text, colour and tooltip from the stored row on demand, so a change to a row
 * shows only once a reset or dataChanged has told the view.
 */
#include "SiteOverviewModel.h"

#include "site/OverviewText.h"

#include <QBrush>
#include <QColor>

namespace qd::ui {

using namespace qd::site;

SiteOverviewModel::SiteOverviewModel(QObject *parent) : QAbstractTableModel(parent) {}

void SiteOverviewModel::setRows(QVector<OverviewRow> rows, const std::array<archive::ChannelLabel, 2> &labels)
{
    beginResetModel();
    m_rows = std::move(rows);
    m_labels = labels;
    endResetModel();
}

void SiteOverviewModel::setLive(const SiteEntry &entry, const LiveSample &sample, const charts::AlarmLimits &limits)
{
    // The loop goes on after a match, so each row with the same place gets the sample.
    for (qsizetype r = 0; r < m_rows.size(); ++r) {
        OverviewRow &row = m_rows[r];
        if (!row.entry.samePlace(entry))
            continue;
        row.live = true;
        row.valuesAt = sample.at;
        row.values = sample.values;
        // Judging comes after the new values and time are stored, because JudgeRow works on the
        // row itself. No roles are named in the signal below, so the view also fetches the colour
        // and tooltip again.
        JudgeRow(row, limits, sample.at);
        emit dataChanged(index(int(r), 0), index(int(r), OverviewColumns - 1));
    }
}

int SiteOverviewModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

int SiteOverviewModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : OverviewColumns;
}

QVariant SiteOverviewModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows.size())
        return {};
    const OverviewRow &row = m_rows.at(index.row());
    const auto column = OverviewColumn(index.column());
    switch (role) {
    case Qt::DisplayRole:
        return OverviewCell(row, column, m_labels);
    case Qt::BackgroundRole:
        switch (row.attention[column]) {
        case Attention::Act:
            return QBrush(QColor(0xf8, 0xcc, 0xcc));
        case Attention::Watch:
            return QBrush(QColor(0xff, 0xf0, 0xb0));
        case Attention::None:
            break;
        }
        return {};
    case Qt::ToolTipRole:
        if (column == ColVisit && row.visit && !row.visit->detail.isEmpty())
            return row.visit->detail;
        // The name cell sums up the whole row: its tooltip words the worst attention of the row.
        if (column == ColName && row.worst() != Attention::None)
            return AttentionWord(row.worst());
        return {};
    default:
        return {};
    }
}

QVariant SiteOverviewModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    return OverviewHeading(OverviewColumn(section));
}

} // namespace qd::ui
