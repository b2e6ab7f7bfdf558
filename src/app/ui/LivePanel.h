#pragma once
// The live reading of the "实时采集" tab: "单次", "循环" with Timer2, "停止", the read
// counter and the two value boxes. The protocol lives in the live core.
#include "live/LiveRequest.h"

#include "modbus/WaitClock.h"

#include <QObject>
#include <optional>

class QLabel;
class QLineEdit;

namespace qd::ui {

struct WindowContext;

class LivePanel : public QObject {
    Q_OBJECT
public:
    LivePanel(WindowContext &ctx, QObject *parent);

    // The cyclic read is on from "循环" to "停止" (also with interval 0, which never ticks).
    bool cycling() const { return m_cycling; }

private:
    void readOnce();
    void startCycle();
    void stopCycle();
    void tick();

    std::optional<live::LiveRequest> requestFromBoxes(QString *message) const;
    void read(const live::LiveRequest &request);
    void tell(const QString &text);

    WindowContext &m_ctx;
    QLineEdit *m_station;
    QLineEdit *m_start;
    QLineEdit *m_function;
    QLineEdit *m_count;
    QLineEdit *m_interval;
    QLineEdit *m_values[2];
    QLabel *m_counter;
    ClockTimer *m_timer2;
    bool m_cycling = false;
};

} // namespace qd::ui
