/*
 * Reads and writes the network form of a port. Parsing goes from the outside in: the scheme picks
 * the framing, then one pattern splits host and port, then the port's range is checked, and each
 * failure has its own message.
 */
#include "NetworkAddress.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace {
// The texts of this file for the translations (context "qd::modbus::NetworkAddress").
struct Tr {
    Q_DECLARE_TR_FUNCTIONS(qd::modbus::NetworkAddress)
};

QString Scheme(qd::NetworkFraming framing)
{
    return framing == qd::NetworkFraming::ModbusTcp ? QStringLiteral("modbus-tcp") : QStringLiteral("tcp");
}
} // namespace

namespace qd {

QString NetworkAddress::text() const
{
    return QStringLiteral("%1://%2").arg(Scheme(framing), endpoint());
}

QString NetworkAddress::endpoint() const
{
    // Only an IPv6 host contains a colon; the brackets keep its colons apart from the port's, so
    // ::1 with port 502 becomes [::1]:502.
    const QString shown = host.contains(QLatin1Char(':')) ? QStringLiteral("[%1]").arg(host) : host;
    return QStringLiteral("%1:%2").arg(shown).arg(port);
}

bool LooksLikeNetworkAddress(const QString &text)
{
    static const QRegularExpression scheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]*://"));
    return scheme.match(text.trimmed()).hasMatch();
}

std::optional<NetworkAddress> ParseNetworkAddress(const QString &text, QString *error)
{
    const auto fail = [&](const QString &why) -> std::optional<NetworkAddress> {
        if (error)
            *error = why;
        return std::nullopt;
    };
    const QString t = text.trimmed();
    const qsizetype at = t.indexOf(QStringLiteral("://"));
    if (at < 0)
        return fail(Tr::tr("“%1”不是网络地址（应为 tcp://主机:端口 或 modbus-tcp://主机:端口）").arg(t));
    NetworkAddress a;
    const QString scheme = t.left(at).toLower();
    if (scheme == QLatin1String("tcp"))
        a.framing = NetworkFraming::RtuOverTcp;
    else if (scheme == QLatin1String("modbus-tcp"))
        a.framing = NetworkFraming::ModbusTcp;
    else
        return fail(Tr::tr("网络地址“%1”：不认识“%2://”，只能用 tcp:// 或 modbus-tcp://").arg(t, t.left(at)));

    // HOST:PORT, HOST a name or IPv4 address, or [IPv6]:PORT; nothing after the port.
    static const QRegularExpression hostPort(
        QStringLiteral("^(?:\\[([0-9A-Fa-f:.]+)\\]|([A-Za-z0-9](?:[A-Za-z0-9.-]*[A-Za-z0-9])?)):([0-9]{1,5})$"));
    const QString rest = t.mid(at + 3);
    const auto m = hostPort.match(rest);
    if (!m.hasMatch()) {
        if (!rest.contains(QLatin1Char(':')))
            return fail(Tr::tr("网络地址“%1”缺少端口号（例如 %2:4001）").arg(t, t));
        return fail(Tr::tr("网络地址“%1”应为 %2://主机:端口").arg(t, scheme));
    }
    // The pattern allows at most five digits, so the number fits an int; 99999 gets this far and
    // is refused below.
    const int port = m.captured(3).toInt();
    if (port < 1 || port > 65535)
        return fail(Tr::tr("网络地址“%1”：端口号必须在 1 到 65535 之间").arg(t));
    // Just one of the two host groups is filled. Group 1 is the IPv6 address, captured without its
    // brackets.
    a.host = m.captured(1).isEmpty() ? m.captured(2) : m.captured(1);
    a.port = quint16(port);
    return a;
}

} // namespace qd
