#pragma once
// The record frames of the "记录操作" tab: the counters (读记录信息, 清指针, 清条数,
// 手动记录, the hidden 读指针), the downloads (单条, 按条读取所有记录 with Timer3, 单页,
// 按页读取所有记录, the hidden 一键读取所有记录) and 停止. The boxes are the state; the
// protocol lives in the records core.
#include "records/BlockDownload.h"
#include "records/Counters.h"
#include "records/DumpFile.h"

#include <QObject>
#include <QPointer>
#include <QSet>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QTimer;
class QWidget;

namespace qd::ui {

struct WindowContext;
class RecordsWorkScope;

class RecordsPanel : public QObject {
    Q_OBJECT
public:
    RecordsPanel(WindowContext &ctx, QObject *parent);
    ~RecordsPanel() override;

    // Texts of the messages a test may look for.
    static QString NotANumberMessage(const QString &boxCaption);

private:
    enum class InfoRead { Ok, NoStation, PortClosed, NoReply };
    int channelCount() const;

    // Counters.
    void readRecordInfo(std::function<void(InfoRead)> then = {});
    void readPointer();
    void clearPointer();
    void clearCount();
    void manualRecord();

    // Downloads.
    void readSinglePage();
    void readOneRecord(bool tick);
    void startRecordRun();
    void endRecordRun();
    void startPageLoop(bool oneClick);
    void startOneClick();
    void stopReading();

    records::StationSource stationNow() const;
    void tellNoStation();
    // Checks the station box, then queues send with the address read when it runs.
    void submitWithStation(std::function<void(int station)> send);
    std::optional<long long> knownPointer() const;
    records::DownloadSetup setupFor(bool tick) const;
    QString recordsKnownText() const;
    void appendRaw(const QString &text);
    void appendRawTrimmed(const QString &text);
    void hideProgress();
    void tell(const QString &text, bool warning = true);
    void reportFileProblem(const QString &message);
    void appendDataFile();

    WindowContext &m_ctx;
    QLineEdit *m_record;
    QLineEdit *m_pointer;
    QLineEdit *m_pages;
    QLineEdit *m_recCount;
    QLabel *m_searchAdd;
    QLabel *m_countIC;
    QWidget *m_panel;
    QPlainTextEdit *m_receive;
    QPlainTextEdit *m_listing;
    QTimer *m_timer3;

    QPointer<records::BlockDownload> m_loop;   // the running page loop
    QPointer<records::BlockDownload> m_single; // the latest single page or record read
    bool m_oneClick = false;
    bool m_oneClickStopped = false;
    std::unique_ptr<RecordsWorkScope> m_loopBusy;
    std::unique_ptr<RecordsWorkScope> m_recordRunBusy;
    bool m_recordRun = false;
    int m_recordRunDone = 0;
    QSet<QString> m_reported; // file problems told in this download
    records::DumpFile m_dataFile;
};

} // namespace qd::ui
