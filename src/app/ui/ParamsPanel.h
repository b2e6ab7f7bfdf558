#pragma once
// The two channel parameter panels ("温度校准" for channel 1, "参数读取与写入" for
// channel 2): read, write and reset a channel's seven boxes, and the hidden buttons that
// read or write both channels through Timer1 or copy channel 1's boxes to channel 2.
#include "config/ChannelParams.h"
#include "config/ConfigMap.h"
#include "modbus/WaitClock.h"

#include <QObject>
#include <QString>
#include <array>

class QLineEdit;

namespace qd::ui {

struct WindowContext;

class ParamsPanel : public QObject {
    Q_OBJECT
public:
    ParamsPanel(WindowContext &ctx, QObject *parent);

private:
    void readChannel(int channel);
    void writeChannel(int channel);
    // The bodies of the two units, run while this panel holds the line.
    void readNow(int channel);
    void writeNow(int channel);
    void resetChannel(int channel);
    void copyFirstToSecond();
    void startBatch(const QString &mode);
    void batchTick();
    config::ParamTexts texts(int channel) const;

    WindowContext &m_ctx;
    std::array<std::array<QLineEdit *, config::kParamFields>, config::kChannels> m_boxes{};
    ClockTimer *m_timer = nullptr; // Timer1, 600 ms
    // The batch: "READ" or "WRITE", the channel of the next tick, and which batch it is,
    // so a step of a batch that has been restarted meanwhile does not advance the new one.
    QString m_batchMode;
    int m_batchStep = 0;
    int m_batchRun = 0;
};

} // namespace qd::ui
