#pragma once
// What a site entry's link may be. A site list can come from a database other computers
// write too, so a link is data to check, never something to run: only a COM number
// ("COM3"), a serial device under /dev ("/dev/ttyUSB0") or a network address
// ("tcp://HOST:PORT", "modbus-tcp://HOST:PORT") is accepted, each written one way.
#include <QString>
#include <optional>

namespace qd::site {

enum class LinkKind { ComNumber, Device, Network };

struct CheckedLink {
    LinkKind kind = LinkKind::ComNumber;
    QString text;      // the one spelling: "COM3", "/dev/ttyUSB0", "tcp://10.0.0.5:4001"
    int comNumber = 0; // LinkKind::ComNumber
};

inline constexpr int LinkTextLast = 200; // characters

// nullopt and *problem (the operator's words, naming the text safely) for anything else.
std::optional<CheckedLink> CheckSiteLink(const QString &text, QString *problem = nullptr);

inline constexpr int NameLast = 100; // characters

// Why a recorder's name cannot be kept (too long, a control character, a double quote,
// which the settings line cannot hold); empty when it can.
QString NameProblem(const QString &name);

// A text as it may be shown in a message: control characters as "?", at most 60
// characters.
QString SafeShown(const QString &text);

} // namespace qd::site
