#pragma once
// download.log in the program folder: one line per download run, also for the runs that
// never reached the recorder (login refused, port busy), so a nightly download can be
// checked in one place.
#include <QDateTime>
#include <QString>

namespace qd::cli {

struct DownloadLogLine {
    QDateTime when = QDateTime::currentDateTime();
    QString port;
    int station = 1;
    qint64 recorder = 0; // the archive's recorder it went to; 0 when none
    QString identified;  // how it was told (memory, fingerprint, place, chosen, new); empty when not
    bool newOnly = false;
    QString outcome; // how the run ended ("completed", "stopped", ...), empty: from the exit status
    int blocks = 0;
    int planned = 0;
    int stored = 0;                           // records new to the archive
    int duplicates = 0;                       // records it held already
    QString archive = QStringLiteral("none"); // "ok", "failed", or "none" when nothing was archived
    int exitCode = 0;
};

// The line without its line end:
// 2026-12-31T02:00:04+01:00 port="COM1" station=1 mode=new outcome=completed blocks=3/3 stored=10 duplicates=0
// archive=ok exit=0 recorder=3 identified=memory (recorder=- identified=- when none)
QString DownloadLogText(const DownloadLogLine &line);

// Appends the line (LF end) to download.log; false with *error when it cannot.
bool AppendDownloadLog(const QString &programDir, const DownloadLogLine &line, QString *error);

} // namespace qd::cli
