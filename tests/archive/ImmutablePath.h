#pragma once
// A path made immutable (chattr +i) for the time of a test: the kernel refuses every
// write to it, root's too, as on a read-only mount; false where chattr cannot.
#include <QProcess>
#include <QString>
#include <QStringList>
#include <utility>

class Immutable {
public:
    explicit Immutable(QString path) : m_path(std::move(path))
    {
        m_on = QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("+i"), m_path}) == 0;
    }
    ~Immutable()
    {
        if (m_on)
            QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("-i"), m_path});
    }
    Immutable(const Immutable &) = delete;
    Immutable &operator=(const Immutable &) = delete;
    bool on() const { return m_on; }

private:
    QString m_path;
    bool m_on = false;
};
