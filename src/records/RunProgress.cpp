/*
 * Extrapolates linearly from the pace so far: 3 of 12 steps in 6000 ms leave 6000 * 9 / 3 = 18000
 * ms.
 */
#include "RunProgress.h"

namespace qd::records {

qint64 TimeLeftMs(qint64 elapsedMs, int done, int total)
{
    if (total <= 0 || done <= 0)
        return -1;
    if (done >= total)
        return 0;
    return elapsedMs * (total - done) / done;
}

} // namespace qd::records
