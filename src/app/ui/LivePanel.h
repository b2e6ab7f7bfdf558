#pragma once
// The live reading of the "实时采集" tab: "单次", "循环" with Timer2, "停止", the read
// counter and the two value boxes. The protocol lives in the live core.
#include "live/LiveRequest.h"

#include "modbus/WaitClock.h"

#include <QObject>
#include <array>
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

signals:
    // "循环" started a cycle (the live trend starts a new picture).
    void cycleStarted();
    // After every read that found the port open: the channels' values in their units
    // (nullopt where the reply held no value or the divisor is 0); cyclic for a tick.
    void valuesRead(qint64 msecsSinceEpoch, const std::array<std::optional<double>, 2> &values, bool cyclic);

private:
    void readOnce();
    void startCycle();
    void stopCycle();
    void tick();

    std::optional<live::LiveRequest> requestFromBoxes(QString *message) const;
    void read(const live::LiveRequest &request, bool cyclic = false);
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
