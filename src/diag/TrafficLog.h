#pragma once
// The traffic monitor's record: every frame sent and received with its millisecond time,
// its direction, its hex and its meaning. It listens to the link only while attached
// (the monitor open), so a closed monitor costs nothing.
#include "FrameMeaning.h"
#include "modbus/Link.h"

#include <QObject>
#include <QVector>

namespace qd::diag {

// Dropped: bytes of an earlier exchange thrown away before a request went out.
enum class Direction { Sent, Received, Dropped };

struct TrafficEntry {
    qint64 atMs = 0; // wall clock, ms since the epoch
    Direction direction = Direction::Sent;
    QByteArray bytes;
    FrameMeaning meaning;
    double replyMs = -1; // received: time since the request went out
    // The exchange it belongs to failed (or bytes were dropped before it), so the request
    // of a failed exchange can be shown with its reply.
    bool failed = false;
};

class TrafficLog : public QObject {
    Q_OBJECT
public:
    // The oldest entries go once the log holds this many.
    static constexpr int kMaxEntries = 20000;

    explicit TrafficLog(QObject *parent = nullptr);

    void attach(Link *link);
    void detach();
    bool attached() const { return bool(m_connection); }

    // Paused: exchanges go by unrecorded.
    void setPaused(bool paused) { m_paused = paused; }
    bool paused() const { return m_paused; }
    void clear();

    void add(const ExchangeTiming &exchange);
    const QVector<TrafficEntry> &entries() const { return m_entries; }

    // Text: one line per entry ("12:03:04.123 -> 02 03 00 26 00 01 ...  站 2 ..."); CSV:
    // time, direction, hex, meaning, marks. errorsOnly keeps the failed exchanges (each
    // with its request) and the bytes dropped before a request.
    QString toText(bool errorsOnly = false) const;
    QString toCsv(bool errorsOnly = false) const;
    bool save(const QString &path, bool csv, bool errorsOnly, QString *error) const;

signals:
    // first: index of the first new entry; removedFront: entries dropped at the front.
    void entriesAdded(int first, int count);
    void cleared();

private:
    QMetaObject::Connection m_connection;
    QVector<TrafficEntry> m_entries;
    QByteArray m_previousFrame; // the request of the exchange before
    bool m_paused = false;
};

// "12:03:04.123"
QString TimeText(qint64 atMs);
// One entry as a line of text.
QString EntryLine(const TrafficEntry &entry);
// The CSV form: its first line, and one entry as a line (each with its line end). A CSV
// file starts with the UTF-8 mark, so a spreadsheet reads the Chinese words as UTF-8.
QString CsvHeader();
QString CsvLine(const TrafficEntry &entry);
inline constexpr char kUtf8Mark[] = "\xEF\xBB\xBF";

} // namespace qd::diag
