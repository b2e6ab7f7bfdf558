/*
 * Presents the traffic log as a table without copying its entries. m_rows maps each table row to
 * an index in the log, and data looks the entry up at each call. The log's signals keep the map
 * current: entriesAdded appends the rows that pass the filter, and cleared rebuilds the map, as a
 * change of the filter does. The indices are right only while the logged entries keep their
 * positions.
 */
#include "TrafficMonitorModel.h"

#include "text/Hex.h"

#include <QBrush>
#include <QColor>
#include <QCoreApplication>

namespace {
// The texts of this file for the translations (context "qd::ui::TrafficMonitorModel").
struct Tr {
    Q_DECLARE_TR_FUNCTIONS(qd::ui::TrafficMonitorModel)
};
} // namespace

namespace qd::ui {

TrafficMonitorModel::TrafficMonitorModel(diag::TrafficLog *log, QObject *parent)
    : QAbstractTableModel(parent), m_log(log)
{
    connect(log, &diag::TrafficLog::entriesAdded, this, &TrafficMonitorModel::added);
    connect(log, &diag::TrafficLog::cleared, this, &TrafficMonitorModel::rebuild);
    // The log may already hold entries, for which no entriesAdded will come.
    rebuild();
}

void TrafficMonitorModel::setErrorsOnly(bool on)
{
    if (m_errorsOnly == on)
        return;
    m_errorsOnly = on;
    rebuild();
}

void TrafficMonitorModel::rebuild()
{
    beginResetModel();
    m_rows.clear();
    const auto &entries = m_log->entries();
    for (int i = 0; i < entries.size(); ++i)
        if (shown(entries.at(i)))
            m_rows << i;
    endResetModel();
}

void TrafficMonitorModel::added(int first, int count)
{
    QVector<int> fresh;
    const auto &entries = m_log->entries();
    for (int i = first; i < first + count && i < entries.size(); ++i)
        if (shown(entries.at(i)))
            fresh << i;
    // An insertion of no rows must not be announced, since its last row would lie before its
    // first.
    if (fresh.isEmpty())
        return;
    // The last row is inclusive: with 5 rows shown and 2 fresh ones, rows 5 to 6 are announced.
    beginInsertRows({}, int(m_rows.size()), int(m_rows.size() + fresh.size() - 1));
    m_rows += fresh;
    endInsertRows();
}

int TrafficMonitorModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

int TrafficMonitorModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant TrafficMonitorModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows.size())
        return {};
    const diag::TrafficEntry &e = m_log->entries().at(m_rows.at(index.row()));
    // Red follows the meaning's mark, whereas the filter goes by e.failed, so a filtered table can
    // also hold rows that are not red.
    if (role == Qt::ForegroundRole && e.meaning.bad())
        return QBrush(QColor(0xE0, 0, 0));
    if (role == Qt::ToolTipRole)
        return e.replyMs >= 0 ? Tr::tr("%1\n应答时间 %2 ms").arg(e.meaning.text).arg(e.replyMs, 0, 'f', 1)
                              : e.meaning.text;
    if (role != Qt::DisplayRole)
        return {};
    switch (index.column()) {
    case Time:
        return diag::TimeText(e.atMs);
    case Direction:
        switch (e.direction) {
        case diag::Direction::Sent:
            return Tr::tr("发 →");
        case diag::Direction::Received:
            return Tr::tr("收 ←");
        case diag::Direction::Dropped:
            return Tr::tr("弃 ×");
        }
        return {};
    case Hex:
        return e.bytes.isEmpty() ? Tr::tr("（无）") : HexText(e.bytes);
    case Meaning:
        return e.meaning.text;
    default:
        return {};
    }
}

QVariant TrafficMonitorModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    switch (section) {
    case Time:
        return Tr::tr("时间");
    case Direction:
        return Tr::tr("方向");
    case Hex:
        return Tr::tr("帧（十六进制）");
    case Meaning:
        return Tr::tr("含义");
    default:
        return {};
    }
}

} // namespace qd::ui
