#pragma once
// The two settings files the window starts from: comm.set (port number, baud rate) and
// ModSet.set (the two channels' sensor types, the default device address). A missing
// file is created with the window's design-time values (unless createMissing is off, as
// for the command-line twin, which writes neither file); a damaged one is left as it is
// and the start goes on with those values, with a problem text for the operator.
#include <QString>

namespace qd {

inline constexpr const char *kCommFile = "comm.set";
inline constexpr const char *kSoftwareFile = "ModSet.set";

struct CommSettings {
    int portNumber = 4;
    qint32 baudRate = 9600;
};

// The default device address of ModSet.set: the software settings warn when it is 0 or
// above SavedAddressLast (and save it all the same).
constexpr int SavedAddressFirst = 1;
constexpr int SavedAddressLast = 250;

struct SoftwareSettings {
    double sensor1Type = 3;
    int sensor2Type = 2;
    int address = 1; // the default device address
};

template <typename Values> struct Loaded {
    Values values;
    QString problem; // empty when the file was read (or created) as it should be
};

Loaded<CommSettings> LoadCommSettings(const QString &programDir, bool createMissing = true);
Loaded<SoftwareSettings> LoadSoftwareSettings(const QString &programDir, bool createMissing = true);

// Writes the files for output (atomically).
bool SaveCommSettings(const QString &programDir, const CommSettings &s, QString *error);
bool SaveSoftwareSettings(const QString &programDir, long long sensor1, long long sensor2, long long address,
                          QString *error);

} // namespace qd
