#pragma once
// The calibration assistant: the "读" buttons that take a channel's live voltage into its
// voltage minimum (cmdReadV) or maximum (cmdReadV2) box, and "计数参数" (cmdCatalute),
// which computes channel 1's coefficient and offset from its voltage and resistance
// boxes. Nothing is written to the recorder here.
#include <QObject>

class QLineEdit;

namespace qd::ui {

struct WindowContext;

class CalibrationPanel : public QObject {
    Q_OBJECT
public:
    CalibrationPanel(WindowContext &ctx, QObject *parent);

private:
    void readVoltage(int channel, QLineEdit *target);
    void compute();

    WindowContext &m_ctx;
};

} // namespace qd::ui
