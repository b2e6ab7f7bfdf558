/*
 * Serves the rows of a query to a table view a page at a time. Each page is requested in fetchMore
 * and ends in take, either directly or by way of the worker, whose callback brings it back to the
 * model. m_atEnd and m_fetching hold back further requests, and m_generation tells pages of the
 * present query from those of a replaced one.
 */
#include "HistoryModel.h"

#include "ArchiveWorker.h"

#include <QCoreApplication>
#include <cmath>

namespace {
// The texts of this file for the translations (context "qd::archive::HistoryModel").
struct Tr {
    Q_DECLARE_TR_FUNCTIONS(qd::archive::HistoryModel)
};
} // namespace

namespace qd::archive {

QString ValueText(quint16 raw)
{
    return QString::number(RecordValue(raw), 'f', 2);
}

QString TimeText(const HistoryRow &row)
{
    if (!row.recordedAt)
        return RecorderTimeText(row);
    return IsoTime(*row.recordedAt).replace(u'T', u' ');
}

HistoryModel::HistoryModel(QObject *parent) : QAbstractTableModel(parent) {}

void HistoryModel::setQuery(std::shared_ptr<const HistoryQuery> query, std::array<ChannelLabel, 2> labels)
{
    setQuery(nullptr, std::move(query), std::move(labels));
}

void HistoryModel::setQuery(ArchiveWorker *worker, std::shared_ptr<const HistoryQuery> query,
                            std::array<ChannelLabel, 2> labels)
{
    beginResetModel();
    m_worker = worker;
    // Disowns a page still being read for the former query. Its callback will return early without
    // touching m_fetching, so the flag has to be cleared here or the new query could not fetch.
    ++m_generation;
    m_fetching = false;
    m_query = std::move(query);
    m_labels = std::move(labels);
    m_rows.clear();
    // Without a query there is nothing to fetch, so the model counts as complete.
    m_atEnd = !m_query;
    m_error.clear();
    endResetModel();
    emit headerDataChanged(Qt::Horizontal, 0, ColumnCount - 1);
    // Asks for the first page without waiting for a view to scroll; if a view already did so
    // through the worker during the reset, m_fetching prevents a second request.
    if (canFetchMore({}))
        fetchMore({});
}

void HistoryModel::setLimits(const std::optional<ChannelValueLimits> &limits)
{
    // The limits become whole hundredths once here, so data() only compares integers for each
    // cell.
    for (int c = 0; c < 2; ++c)
        m_bounds[std::size_t(c)] = limits ? BoundsOf((*limits)[std::size_t(c)]) : HundredthsBounds{};
    // With no rows the last index would have row -1, so nothing is signalled; rows fetched later
    // use the new bounds anyway.
    if (!m_rows.isEmpty())
        emit dataChanged(index(0, Channel1Column), index(int(m_rows.size()) - 1, Channel2Column), {OutsideRole});
}

void HistoryModel::clear()
{
    // Passing the labels back in keeps the headings while the rows go; the limits stay as well.
    setQuery(nullptr, nullptr, m_labels);
}

int HistoryModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

int HistoryModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant HistoryModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_rows.size())
        return {};
    const HistoryRow &row = m_rows[index.row()];
    if (role == Qt::TextAlignmentRole)
        return index.column() == Channel1Column || index.column() == Channel2Column
                   ? QVariant(int(Qt::AlignRight | Qt::AlignVCenter))
                   : QVariant();
    if (role == Qt::ToolTipRole && index.column() == TimeColumn && !row.recordedAt)
        return Tr::tr("记录的时间不是有效的日期");
    if (role == OutsideRole) {
        if (index.column() != Channel1Column && index.column() != Channel2Column)
            return false;
        const HundredthsBounds &b = m_bounds[std::size_t(index.column() - Channel1Column)];
        // Rounding matters because 0.29 * 100 is 28.999999999999996 in floating point: cut to 28
        // it would fall below a lowest of 29, though the value lies on the limit.
        const qint64 v = std::llround(RecordValue(index.column() == Channel1Column ? row.raw1 : row.raw2) * 100);
        return (b.lowest && v < *b.lowest) || (b.highest && v > *b.highest);
    }
    if (role != Qt::DisplayRole)
        return {};
    switch (index.column()) {
    case TimeColumn:
        return TimeText(row);
    case Channel1Column:
        return ValueText(row.raw1);
    case Channel2Column:
        return ValueText(row.raw2);
    case DownloadColumn:
        return QStringLiteral("#%1  %2").arg(row.downloadId).arg(QString(row.downloadAt).replace(u'T', u' '));
    default:
        return {};
    }
}

QVariant HistoryModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Vertical)
        return section + 1;
    switch (section) {
    case TimeColumn:
        return Tr::tr("时间");
    case Channel1Column:
        return m_labels[0].heading();
    case Channel2Column:
        return m_labels[1].heading();
    case DownloadColumn:
        return Tr::tr("来自下载");
    default:
        return {};
    }
}

bool HistoryModel::canFetchMore(const QModelIndex &parent) const
{
    return !parent.isValid() && !m_atEnd && !m_fetching;
}

void HistoryModel::fetchMore(const QModelIndex &parent)
{
    if (parent.isValid() || m_atEnd || m_fetching || !m_query)
        return;
    std::optional<HistoryCursor> after;
    // The last row held is the cursor, so pages must be appended in query order and without gaps.
    if (!m_rows.isEmpty())
        after = HistoryQuery::cursorOf(m_rows.last());
    if (!m_worker) {
        take(m_query->page(after, PageSize, &m_error));
        return;
    }
    struct Page {
        std::optional<QVector<HistoryRow>> rows;
        QString error;
    };
    m_fetching = true;
    // The work holds its own share of the query, which keeps it alive if setQuery replaces it
    // meanwhile, and touches no member of the model, since it runs on the worker's thread.
    m_worker->run(
        [query = m_query, after](Archive &) {
            Page p;
            p.rows = query->page(after, PageSize, &p.error);
            return p;
        },
        this,
        [this, generation = m_generation](Page p) {
            // Must come before m_fetching is cleared: a late page of an old query would otherwise
            // release the flag while the new query's page is still being read.
            if (generation != m_generation)
                return;
            m_fetching = false;
            m_error = p.error;
            take(p.rows);
        });
}

void HistoryModel::take(const std::optional<QVector<HistoryRow>> &rows)
{
    if (!rows) {
        // A failure also ends the fetching, otherwise the view would repeat the failing read as it
        // scrolls; setQuery starts afresh.
        m_atEnd = true;
    } else {
        // A short page is the last one. A range of exactly 512 rows therefore takes a third, empty
        // page to find its end. This is set before the insertion is announced, because a view may
        // ask canFetchMore in response.
        m_atEnd = rows->size() < PageSize;
        if (!rows->isEmpty()) {
            // The last row number is inclusive: 100 rows added to 256 are announced as 256 to 355.
            // An empty page would give a last before the first, hence the check above.
            beginInsertRows({}, int(m_rows.size()), int(m_rows.size() + rows->size() - 1));
            m_rows += *rows;
            endInsertRows();
        }
    }
    emit fetched();
}

} // namespace qd::archive
