#pragma once
// While a download, a processing run or an export is going, the buttons that would start
// another one or clear the two text areas are disabled. Downloads and processing share
// one count, so the one-click read (download, then processing) keeps them disabled
// throughout; "停止" is never among them.
#include <QObject>
#include <QPointer>
#include <QPushButton>
#include <array>

class QPushButton;

namespace qd::ui {

struct WindowContext;

class RecordsWork : public QObject {
    Q_OBJECT
public:
    // The window's one instance (made on first use).
    static RecordsWork *of(const WindowContext &ctx);

    void begin();
    void end();
    bool active() const { return m_active > 0; }

signals:
    void activeChanged(bool active);

private:
    explicit RecordsWork(const WindowContext &ctx);
    void apply();

    std::array<QPointer<QPushButton>, 9> m_buttons; // a window closing mid-download deletes them first
    int m_active = 0;
};

// Holds the buttons disabled for as long as it lives.
class RecordsWorkScope {
public:
    explicit RecordsWorkScope(RecordsWork *work) : m_work(work) { m_work->begin(); }
    ~RecordsWorkScope() { m_work->end(); }
    RecordsWorkScope(const RecordsWorkScope &) = delete;
    RecordsWorkScope &operator=(const RecordsWorkScope &) = delete;

private:
    RecordsWork *m_work;
};

} // namespace qd::ui
