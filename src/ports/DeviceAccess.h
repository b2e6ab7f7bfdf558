#pragma once
// Who may use a device, as its file says: owner, group and mode, and whether joining the
// group would let this user in. For the words of a port the user may not open.
#include <QString>

namespace qd {

struct DeviceAccess {
    bool known = false; // the device's file could be read (its folder may be closed to the user)
    QString owner;
    QString group;
    QString mode;             // as ls shows it: "crw-rw----"
    bool groupMayUse = false; // the group may read and write it, and is not root's own
    // The group database lists this user in the group, but this process did not start in
    // it: the user joined after logging in.
    bool joinedSinceLogin = false;
};

DeviceAccess DeviceAccessOf(const QString &device);

// "crw-rw----" of a st_mode.
QString ModeText(unsigned mode);

} // namespace qd
