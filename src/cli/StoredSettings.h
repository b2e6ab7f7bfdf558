#pragma once
// The two settings files the window loads, read the way it reads them: comm.set (port
// number, baud rate) and ModSet.set (sensor types, default device address). A missing
// file gives the window's design-time values; the twin writes neither file.
#include <QString>
#include <QStringList>

namespace qd::cli {

struct StoredSettings {
    int portNumber = 4;
    int baudRate = 9600;
    double sensor1Type = 3;
    double sensor2Type = 2;
    long long station = 1;
    QStringList problems; // damaged files, in words for the operator
};

StoredSettings ReadStoredSettings(const QString &programDir);

} // namespace qd::cli
