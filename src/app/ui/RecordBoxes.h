#pragma once
// The boxes of the record frames and of the two text areas that the counters and the
// downloads read and write, with the few ways they are written.
#include "records/Counters.h"
#include "records/RecordRun.h"

#include <QString>
#include <optional>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QWidget;

namespace qd {
class ClockTimer;
}

namespace qd::ui {

struct WindowContext;

struct RecordBoxes {
    explicit RecordBoxes(const WindowContext &ctx);

    QLineEdit *record;       // txtRecord "条数"
    QLineEdit *pointer;      // txtRecPoint "指针"
    QLineEdit *pages;        // txtRecPages "页数"
    QLineEdit *recCount;     // txtRecCount, the next page or record
    QLabel *searchAdd;       // lblSearchAdd "起始指针"
    QLabel *countIC;         // lblCountIC
    QWidget *panel;          // PicCounter
    QPlainTextEdit *receive; // txtReceive, the raw record text
    QPlainTextEdit *listing; // txtHaveDone
    ClockTimer *timer3;      // Timer3, the record timer

    // A block's data bytes as the raw record text shows them (ShowHex). The page loops
    // append each block unchanged; the single reads trim spaces from both ends of the
    // present text first.
    void appendRaw(const QByteArray &data) const;
    void appendRawTrimmed(const QByteArray &data) const;
    void appendListingLine(const QString &line) const;
    // The listing box as the recorder's program wrote it to data.txt: CR LF line ends.
    QString listingFileText() const;

    // The pointer box as a pointer, when it holds one.
    std::optional<long long> knownPointer() const;
    // 条数 and the next page or record number, as a run reads them.
    records::RunNumbers numbers() const;
    // 页数 as the page loop reads it; nullopt when it holds no number.
    std::optional<double> pageCount() const;
    // "（共 25 条）" when the record count box holds a count, else empty.
    QString recordsKnownText() const;

    // "读记录信息" has read the counters: 条数, 指针 and 页数 take them (a request left
    // out for want of an address leaves the boxes it would have filled).
    void showRecordInfo(const records::RecordInfo &info, int channelCount) const;
};

// "“条数”中不是数字，未发送。"
QString NotANumberText(const QString &boxCaption);

} // namespace qd::ui
