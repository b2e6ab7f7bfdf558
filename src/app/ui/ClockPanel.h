#pragma once
// The "设备时钟" frame: read the recorder's clock into txtTime(0..6), fill the boxes from
// the computer's clock, set the recorder's clock from them, and the two hidden buttons
// for the record start time. After a clock read, lblClockDrift says how far the
// recorder's clock is from the computer's.
#include "config/ClockDevice.h"

#include <QObject>
#include <array>

class QLabel;
class QLineEdit;

namespace qd::ui {

struct WindowContext;

class ClockPanel : public QObject {
    Q_OBJECT
public:
    ClockPanel(WindowContext &ctx, QObject *parent);

private:
    void readBlock(const config::TimeBlockAddresses &block, bool showDrift);
    void writeBlock(const config::TimeBlockAddresses &block);
    void fillFromComputer();
    config::TimeTexts texts() const;
    void fill(const config::TimeFill &fill);

    WindowContext &m_ctx;
    std::array<QLineEdit *, config::kTimeFields> m_boxes{};
    QLabel *m_drift = nullptr;
};

} // namespace qd::ui
