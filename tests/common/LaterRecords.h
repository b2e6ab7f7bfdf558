#pragma once
// Records the simulated recorder stores one recording interval after another, as a
// recorder does: the archive keeps a record once per recorder by its time and values,
// so records stored within one second with the same values would be one record.
#include "sim/Recorder.h"

inline bool StoreLaterRecords(qd::sim::Recorder &recorder, int count)
{
    for (int i = 0; i < count; ++i) {
        recorder.setClock(recorder.clock().addSecs(qMax(1, recorder.interval())));
        if (!recorder.storeRecord())
            return false;
    }
    return true;
}
