#pragma once
// The command line of qd4715-sim.
#include "../Faults.h"
#include "modbus/LineFormat.h"
#include "modbus/NetworkAddress.h"

#include <QList>

#include <QStringList>
#include <optional>

namespace qd::sim {

struct SimOptions {
    int station = 1;
    QList<int> stations{1}; // --stations, or the one --station; each its own memory
    bool wrongRateGarbage = false;
    LineFormat format;
    int baud = 9600;
    int records = 400;
    int interval = 300;
    Faults faults;
    // --tcp HOST:PORT: listen there instead of on a pseudo-terminal.
    bool tcp = false;
    QString tcpHost;
    quint16 tcpPort = 0;
    NetworkFraming tcpFraming = NetworkFraming::RtuOverTcp;
    bool help = false;
    bool version = false;
    QString lang; // --lang: "en", "zh_CN" or "system"; empty: the recorder's own texts
    QString helpText;
};

// nullopt with *error set for an option that cannot be used.
std::optional<SimOptions> ParseSimOptions(const QStringList &arguments, QString *error);

} // namespace qd::sim
