#pragma once
// The recorder's record memory and its counters: addresses, block shapes and waits.
#include "export/StoredRecord.h"

#include <QtGlobal>

namespace qd::records {

// Holding registers and coils of the counters.
namespace Address {
constexpr int RecordCount = 38;   // number of valid records
constexpr int RecordPointer = 39; // byte offset of the next record (register 40 goes with it)
constexpr int PointerRegisters = 2;
constexpr int ManualRecordCoil = 0;
constexpr int CountClearedCoil = 3;
} // namespace Address

// Waits of the counter reads (ms).
namespace Waits {
constexpr int ReadCount = 200;
constexpr int ReadPointer = 400;
constexpr int ReadPointerHidden = 300;
} // namespace Waits

constexpr int RecordsPerPage = 10;
// "读记录信息" counts pages of ten records (120 bytes); the hidden "读指针" and the page
// loops use blocks of 200 bytes.
constexpr int PageBytes(int channelCount)
{
    return RecordsPerPage * RecordSizeFor(channelCount);
}
constexpr int SinglePageRegisters(int channelCount)
{
    return 10 * channelCount + 40;
}
constexpr int LoopBlockBytes = 200;
constexpr int LoopBlockRegisters = 100;

// Start addresses go on the wire as 16 bits.
constexpr int MaxBlockStart = 65535;
// A block that fails is read again up to two more times.
constexpr int BlockAttempts = 3;

} // namespace qd::records
