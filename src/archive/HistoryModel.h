#pragma once
// The history table: the rows of a HistoryQuery fetched a page at a time as the view
// scrolls (canFetchMore/fetchMore), so only what was looked at is in memory. Given an
// ArchiveWorker the pages are read on the archive's thread and shown when they come.
#include "History.h"

#include <QAbstractTableModel>
#include <array>
#include <memory>

namespace qd::archive {

class ArchiveWorker;

class HistoryModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { TimeColumn, Channel1Column, Channel2Column, DownloadColumn, ColumnCount };
    static constexpr int PageSize = 256;
    // True for a channel's value outside its alarm limits (the view colours it).
    static constexpr int OutsideRole = Qt::UserRole + 1;

    explicit HistoryModel(QObject *parent = nullptr);

    // Shows the range (the first page is fetched at once); an empty query clears.
    void setQuery(std::shared_ptr<const HistoryQuery> query, std::array<ChannelLabel, 2> labels);
    // The same through the worker: the first page is asked for at once, each page is read
    // on the worker's thread (the query must be one of its archive, made in its work) and
    // shown when it comes; a page of a query replaced meanwhile is dropped.
    void setQuery(ArchiveWorker *worker, std::shared_ptr<const HistoryQuery> query, std::array<ChannelLabel, 2> labels);
    void clear();
    // The alarm limits the values are held against; none: no value is outside.
    void setLimits(const std::optional<ChannelValueLimits> &limits);
    // Why the last fetch failed; empty when it did not.
    QString lastError() const { return m_error; }
    // A page is being read on the worker's thread.
    bool fetching() const { return m_fetching; }
    const HistoryRow &rowAt(int row) const { return m_rows.at(row); }

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    bool canFetchMore(const QModelIndex &parent) const override;
    void fetchMore(const QModelIndex &parent) override;

signals:
    // A page was read, or could not be (lastError() says why).
    void fetched();

private:
    void take(const std::optional<QVector<HistoryRow>> &rows);

    ArchiveWorker *m_worker = nullptr;
    quint64 m_generation = 0; // one per query: the pages of a replaced one are dropped
    bool m_fetching = false;
    std::shared_ptr<const HistoryQuery> m_query;
    std::array<ChannelLabel, 2> m_labels;
    std::array<HundredthsBounds, 2> m_bounds{};
    QVector<HistoryRow> m_rows;
    bool m_atEnd = true;
    QString m_error;
};

// The text of a value: hundredths with the recorder's sign rule, two decimals.
QString ValueText(quint16 raw);
// The time column: "2012-05-03 14:30:00", or the raw time text when it is no valid date.
QString TimeText(const HistoryRow &row);

} // namespace qd::archive
