#pragma once
// "历史记录": the recorder list, the date range, the table of archived records (fetched
// as it scrolls), the chart of the range, the range's count and first and last time,
// the records outside the alarm limits, and the exports of the shown range into the data
// folder (through a file dialog that starts there). Channel names and units are those of the sensor types in force when
// the range is shown. The archive is asked on its own thread and each answer shown when it comes
// ("…" and a busy cursor meanwhile); an answer for a query replaced meanwhile is dropped.
#include "ChartLimitsStore.h"
#include "archive/History.h"

#include <QHash>
#include <QObject>
#include <memory>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QTabWidget;
class QTableView;
class QWidget;

namespace qd::archive {
class HistoryModel;
} // namespace qd::archive

namespace qd::ui {

struct WindowContext;
class ChartRecordView;

class HistoryPanel : public QObject {
    Q_OBJECT
public:
    HistoryPanel(WindowContext &ctx, QObject *parent);

    // Reads the recorder list again (keeps the chosen recorder when it is still there).
    void refresh();
    // Opens the tab on a recorder of the archive: its records over their whole span.
    void showRecorder(qint64 recorderId);
    // Shows the chosen recorder's records of the date range: the table at once, the chart
    // when its page is open (it reads every record of the range).
    void query();
    void exportWorkbook();
    void exportCsv();
    // "报告…": the PDF report of the recorder and days shown.
    void report();
    void rename();
    // "导入文件…": the files chosen in a dialog into the archive (importPaths).
    void importFiles();
    // Each file for the recorder holding its records; the files no recorder holds go to
    // the recorder the operator chooses or names. The summary comes in a box.
    void importPaths(const QStringList &paths);

    archive::HistoryModel *model() const { return m_model; }
    // The archive has not answered everything asked yet (a page of the table included).
    bool busy() const;

private:
    // Runs work(archive) on the archive's thread, then done on this one with its result,
    // or with nullopt when the archive is not open (the summary says so).
    template <typename Work, typename Done> void ask(Work work, Done done);
    void showBusy();

    void recorderChosen();
    std::optional<archive::HistoryRange> range() const;
    // The table and the summary of the range (only the records outside the limits when
    // "只显示超限记录" is ticked).
    void showTable();
    void showChartWhenOpen();
    void showChart();
    enum class Export { Workbook, Csv };
    // The file dialog, then the export; a file that cannot be written is told and the
    // dialog comes again with the name typed.
    void exportAs(Export kind, const QString &typed);
    std::array<archive::ChannelLabel, 2> labels() const;
    // The recorder chosen, as the limits know it, with its name.
    std::optional<LimitsRecorder> chosenRecorder() const;
    // The alarm limits of the chosen recorder (its own, else those for every recorder).
    charts::Limits chartLimits() const;
    std::optional<archive::ChannelValueLimits> limits() const;

    WindowContext &m_ctx;
    QWidget *m_page;
    QComboBox *m_recorder;
    QLineEdit *m_name;
    QDateEdit *m_from;
    QDateEdit *m_to;
    QCheckBox *m_outside;
    QTabWidget *m_views;
    QTableView *m_table;
    ChartRecordView *m_chart;
    QLabel *m_summary;
    archive::HistoryModel *m_model;
    QHash<qint64, archive::RecorderInfo> m_listed; // the recorders of the list, by id
    std::optional<archive::HistoryRange> m_range;  // the range asked for, without the limits filter
    std::shared_ptr<const archive::HistoryQuery> m_shown;
    bool m_chartStale = true; // the chart does not show m_range yet
    int m_asking = 0;         // answers still to come
    // The latest of each kind of question: an answer to an earlier one is dropped.
    quint64 m_listAsked = 0;
    quint64 m_tableAsked = 0;
    quint64 m_chartAsked = 0;
    qint64 m_wanted = 0; // showRecorder(): the recorder to choose once the list is in
};

} // namespace qd::ui
