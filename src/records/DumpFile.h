#pragma once
// page.txt and data.txt: files the downloads append to, one value per line in the
// settings line form. A file that cannot be written is reported once per download;
// the download goes on (the text areas hold the data).
#include <QString>

namespace qd::records {

class DumpFile {
public:
    explicit DumpFile(QString path = {}) : m_path(std::move(path)) {}

    // Appends the text as one quoted value. False when the file could not be written.
    bool append(const QString &text);

    // The message for the first failure of this download, then empty.
    QString takeProblem();
    // Why the first failed append failed ("No space left on device"); empty while none did.
    QString firstError() const { return m_firstError; }
    QString path() const { return m_path; }

private:
    QString m_path;
    bool m_failed = false;
    QString m_problem;
    QString m_firstError;
};

// The operator's words for a dump file that cannot be written.
QString DumpFileProblem(const QString &path, const QString &why);

} // namespace qd::records
