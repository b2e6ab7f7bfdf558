#pragma once
// "历史记录": the recorder list, the date range, the table of archived records (fetched
// as it scrolls), the range's count and first and last time, and the exports of the
// shown range into the data folder. Channel names and units are those of the sensor
// types in force when the range is shown.
#include "archive/History.h"

#include <QObject>
#include <memory>

class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QTableView;

namespace qd::archive {
class HistoryModel;
}

namespace qd::ui {

struct WindowContext;

class HistoryPanel : public QObject {
    Q_OBJECT
public:
    HistoryPanel(WindowContext &ctx, QObject *parent);

    // Reads the recorder list again (keeps the chosen recorder when it is still there).
    void refresh();
    // Shows the chosen recorder's records of the date range.
    void query();
    void exportWorkbook();
    void exportCsv();
    void rename();

    archive::HistoryModel *model() const { return m_model; }

private:
    void recorderChosen();
    std::optional<archive::HistoryRange> range() const;
    bool archiveReady();

    WindowContext &m_ctx;
    QComboBox *m_recorder;
    QLineEdit *m_name;
    QDateEdit *m_from;
    QDateEdit *m_to;
    QTableView *m_table;
    QLabel *m_summary;
    archive::HistoryModel *m_model;
    std::shared_ptr<const archive::HistoryQuery> m_shown;
};

} // namespace qd::ui
