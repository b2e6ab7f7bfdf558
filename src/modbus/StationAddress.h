#pragma once
// The station addresses, defined once. A frame carries any byte (the wire's range, 0 a
// broadcast nobody answers); a recorder answers at a Modbus unicast address; the
// default address saved in ModSet.set has its own, narrower range (settings).
#include <optional>

namespace qd::StationAddress {

// What byte 0 of a frame can hold.
constexpr int WireFirst = 0;
constexpr int WireLast = 255;
// Sent to every recorder on the line; none of them answers.
constexpr int Broadcast = 0;
// The addresses a Modbus slave answers at: the simulated recorders and the search.
constexpr int UnicastFirst = 1;
constexpr int UnicastLast = 247;

constexpr bool OnWire(long long address)
{
    return address >= WireFirst && address <= WireLast;
}
constexpr bool Unicast(long long address)
{
    return address >= UnicastFirst && address <= UnicastLast;
}

} // namespace qd::StationAddress
