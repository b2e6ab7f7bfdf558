#pragma once
// The recorder's register and coil addresses and its memory sizes, in one place (the
// stored record's layout is export/StoredRecord.h).
// Addresses are the numbers that go on the wire, counted from 0.
#include "export/StoredRecord.h"

#include <QtGlobal>

namespace qd::sim {

namespace Reg {
constexpr int LiveChannel1 = 0;    // present value of channel 1, hundredths
constexpr int LiveChannel2 = 1;    // present value of channel 2, hundredths
constexpr int LiveVoltage1 = 8;    // raw voltage reading of channel 1
constexpr int LiveVoltage2 = 9;    // raw voltage reading of channel 2
constexpr int RecordStart = 24;    // 24..27: record start time (BCD time block)
constexpr int Clock = 28;          // 28..31: current clock (BCD time block)
constexpr int ClockSetting = 34;   // 34..37: clock setting, applied by coil 8
constexpr int RecordCount = 38;    // number of valid records
constexpr int Pointer = 39;        // bytes stored in the record memory
constexpr int PointerHigh = 40;    // companion of the pointer; always 0
constexpr int Countdown = 41;      // seconds until recording starts
constexpr int CountdownStep = 42;  // recording interval as the start monitor shows it
constexpr int Interval = 45;       // recording interval in seconds
constexpr int ParamsChannel1 = 49; // 49..55
constexpr int ParamsChannel2 = 56; // 56..62
constexpr int TimeBlockSize = 4;
constexpr int ParamBlockSize = 7;
// Registers 0 .. Count - 1 exist; the gaps between the named ones read as 0.
constexpr int Count = 63;
} // namespace Reg

namespace Coil {
constexpr int StoreRecord = 0;   // store one record now
constexpr int CountCleared = 3;  // sent after the record count is cleared
constexpr int ApplyClock = 8;    // take the clock setting as the new clock
constexpr int StartWritten = 10; // sent after the record start time is written
} // namespace Coil

// Modbus exception codes the recorder answers with.
namespace ExceptionCode {
constexpr quint8 IllegalFunction = 1;
constexpr quint8 IllegalAddress = 2;
constexpr quint8 IllegalValue = 3;
constexpr quint8 DeviceFailure = 4;
} // namespace ExceptionCode

constexpr int kMemorySize = 65536;
constexpr quint8 kErased = 0xFF; // unwritten memory
// The most registers one read may ask for, so the byte count fits its one byte.
constexpr int kMaxReadRegisters = 125;
constexpr int kMaxMemoryReadRegisters = 127;

// Coil values of function 5.
constexpr quint16 kCoilOn = 0xFF00;
constexpr quint16 kCoilOff = 0x0000;

} // namespace qd::sim
