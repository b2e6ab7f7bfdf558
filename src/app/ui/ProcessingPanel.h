#pragma once
// "处理数据", "清空数据", "清空显示区" and "处理并导出EXCEL": the raw record text of
// txtReceive decoded into the listing of txtHaveDone, optionally into a workbook.
#include <QObject>
#include <functional>

class QLabel;
class QPlainTextEdit;
class QWidget;

namespace qd {
class RecordDecoder;
struct ListedRecord;
} // namespace qd

namespace qd::ui {

struct WindowContext;

class ProcessingPanel : public QObject {
    Q_OBJECT
public:
    ProcessingPanel(WindowContext &ctx, QObject *parent);

    // ProcessRecords: the listing of the raw text; also the last step of the one-click read.
    // False when the run stopped early (empty source, record count not a number).
    bool processRecords();
    // "处理并导出EXCEL".
    void exportWorkbook();

    // The message when txtRecord does not hold a number.
    static QString RecordLimitMessage();

signals:
    // Every run of the processing (also the one of the export): its start, each record
    // as it is listed, and its end (also an early one). The records chart follows them.
    void runStarted();
    void recordListed(const qd::ListedRecord &record);
    void runFinished();

private:
    enum class LoopEnd { Done, BadLimit };
    // Steps 1 to 3: empty listing, progress panel, the total. Returns N.
    int beginRun(const RecordDecoder &decoder);
    void endRun();
    void showEmptySource();
    LoopEnd listRecords(const RecordDecoder &decoder, const std::function<void(const ListedRecord &)> &hook);

    WindowContext &m_ctx;
    QPlainTextEdit *m_receive;
    QPlainTextEdit *m_listing;
    QWidget *m_panel;
    QLabel *m_counter;
    QLabel *m_total;
    QLabel *m_caption;
};

} // namespace qd::ui
