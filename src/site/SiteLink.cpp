/*
 * Turns link text into one canonical form or a refusal with a message, and holds recorder names to
 * the same character rules. CheckSiteLink trims the text, turns down empty, overlong and
 * control-bearing input, then tries COM number, network address and device path in that order; the
 * first form that matches decides the result. Text quoted in a message built here passes through
 * SafeShown first, while the words for a bad network address come from ParseNetworkAddress.
 */
#include "SiteLink.h"

#include "modbus/NetworkAddress.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace {
// The texts of this file for the translations (context "qd::site::SiteLink").
struct Tr {
    Q_DECLARE_TR_FUNCTIONS(qd::site::SiteLink)
};
} // namespace

namespace qd::site {

QString SafeShown(const QString &text)
{
    QString shown;
    for (const QChar c : text.left(60))
        shown += c.category() == QChar::Other_Control || c.category() == QChar::Other_Format ? u'?' : c;
    // The ellipsis comes on top of the 60 characters, so a cut text is 61 long.
    if (text.size() > 60)
        shown += QStringLiteral("…");
    return shown;
}

namespace {

std::optional<CheckedLink> Refuse(QString *problem, const QString &why)
{
    if (problem)
        *problem = why;
    return std::nullopt;
}

bool HasControl(const QString &text)
{
    for (const QChar c : text)
        if (c.category() == QChar::Other_Control || c.category() == QChar::Other_Format)
            return true;
    return false;
}

} // namespace

QString NameProblem(const QString &name)
{
    if (name.size() > NameLast || HasControl(name) || name.contains(u'"'))
        return Tr::tr("名称“%1”无法使用：过长，或含有控制字符或双引号").arg(SafeShown(name));
    return {};
}

std::optional<CheckedLink> CheckSiteLink(const QString &given, QString *problem)
{
    const QString text = given.trimmed();
    const QString shown = SafeShown(text);
    if (text.isEmpty())
        return Refuse(problem, Tr::tr("连接为空：需要 COM 号、/dev 下的串口设备或 tcp:// 地址"));
    if (text.size() > LinkTextLast || HasControl(text))
        return Refuse(problem, Tr::tr("连接“%1”无法使用：过长或含有控制字符").arg(shown));

    static const QRegularExpression com(QStringLiteral("^[Cc][Oo][Mm]([0-9]{1,3})$"));
    if (const auto m = com.match(text); m.hasMatch()) {
        // At most three digits reach toInt, so it cannot overflow. "com007" gives 7 and is kept as
        // "COM7"; "COM256" fails the range, and "COM1000" does not match the pattern at all.
        const int n = m.captured(1).toInt();
        if (n < 1 || n > 255)
            return Refuse(problem, Tr::tr("连接“%1”无法使用：COM 号须在 1 到 255 之间").arg(shown));
        return CheckedLink{LinkKind::ComNumber, QStringLiteral("COM%1").arg(n), n};
    }
    if (LooksLikeNetworkAddress(text)) {
        QString why;
        const auto address = ParseNetworkAddress(text, &why);
        if (!address)
            return Refuse(problem, why);
        return CheckedLink{LinkKind::Network, address->text(), 0};
    }
    // A device: an absolute path under /dev, of plain name characters, never leaving it.
    static const QRegularExpression device(QStringLiteral("^/dev/[A-Za-z0-9._/-]+$"));
    // The pattern lets dots and slashes through, so "/dev/../etc" and "/dev/x/.." match it and are
    // turned down here. "//" is refused because it would give one device a second spelling.
    if (device.match(text).hasMatch() && !text.contains(QLatin1String("/../")) &&
        !text.endsWith(QLatin1String("/..")) && !text.contains(QLatin1String("//")))
        return CheckedLink{LinkKind::Device, text, 0};
    return Refuse(
        problem, Tr::tr("连接“%1”无法使用：只接受 COM 号、/dev 下的串口设备、tcp://主机:端口 或 modbus-tcp://主机:端口")
                     .arg(shown));
}

} // namespace qd::site
