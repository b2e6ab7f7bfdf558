#include "StoredSettings.h"

#include "settings/StartupSettings.h"

namespace qd::cli {

StoredSettings ReadStoredSettings(const QString &programDir)
{
    // Read exactly as the window reads them, but a missing file is not created here.
    StoredSettings s;
    const auto comm = LoadCommSettings(programDir, false);
    const auto soft = LoadSoftwareSettings(programDir, false);
    for (const QString &problem : {comm.problem, soft.problem})
        if (!problem.isEmpty())
            s.problems << problem;
    s.portNumber = comm.values.portNumber;
    s.baudRate = comm.values.baudRate;
    s.sensor1Type = soft.values.sensor1Type;
    s.sensor2Type = soft.values.sensor2Type;
    s.station = soft.values.address;
    return s;
}

} // namespace qd::cli
