#pragma once
// Words for a serial port that did not open, so the operator knows the port is closed
// and why (busy, no such device, no access). The words themselves come from the core
// (PortOpenMessage), which the command line uses too.
#include "modbus/SerialPort.h"

#include <QString>

namespace qd::ui {

struct PortNotice {
    PortOpenError error = PortOpenError::None;
    QString line;   // for the window's status line (with the devices present when the port is missing)
    QString reason; // short, for "Save successfully" when the port failed
    QString text;   // the line with the advice below it
};

// What the port's last failed open means; error None when the port is open.
PortNotice DescribeOpenFailure(const SerialPort &port);

// The box text for an access-denied port: the user must be in the device's group.
QString AccessDeniedText(const SerialPort &port);

// The box of a port in use by another program.
QString BusyText();
QString BusyTitle();

} // namespace qd::ui
