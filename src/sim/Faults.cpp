/*
 * Turns a comma-separated fault list into a Faults value, describes such a value in the same
 * syntax, and applies it to replies. ParseFaults refuses the whole list at the first bad word.
 * ApplyFaults handles the delay, lost replies, hang-ups and damaged bytes; it does not look at
 * silent or exception.
 */
#include "Faults.h"

#include <QStringList>

namespace qd::sim {

bool ReadWholeInRange(const QString &text, int min, int max, int *out)
{
    bool ok = false;
    const int n = text.toInt(&ok);
    // On failure *out keeps its old value. An empty text fails too, so "slow:" is refused like
    // "slow".
    if (!ok || n < min || n > max)
        return false;
    *out = n;
    return true;
}

std::optional<Faults> ParseFaults(const QString &text, QString *error)
{
    Faults f;
    const QStringList words = text.split(QLatin1Char(','), Qt::SkipEmptyParts);
    if (words.isEmpty()) {
        if (error)
            *error = QStringLiteral(
                "no fault named (use none, silent, exception, badcrc, short, slow:MS, drop:K, disconnect:K)");
        return std::nullopt;
    }
    // Later words add to the earlier ones, and a repeated fault with a value takes the last one.
    for (const QString &raw : words) {
        const QString word = raw.trimmed().toLower();
        const QString name = word.section(QLatin1Char(':'), 0, 0);
        const bool hasValue = word.contains(QLatin1Char(':'));
        const QString value = word.section(QLatin1Char(':'), 1);
        bool ok = true;
        if (name == QLatin1String("none") && !hasValue) {
            // Clears what stood before it, but words after it still count: "silent,none,badcrc"
            // leaves only badcrc.
            f = Faults{};
        } else if (name == QLatin1String("silent") && !hasValue) {
            f.silent = true;
        } else if (name == QLatin1String("exception")) {
            f.exception = true;
            // Read through an int, as ReadWholeInRange needs one; the range 1..255 makes the cast
            // back lossless. Without a code the present one stays.
            int code = f.exceptionCode;
            ok = !hasValue || ReadWholeInRange(value, 1, 255, &code);
            f.exceptionCode = quint8(code);
        } else if (name == QLatin1String("badcrc") && !hasValue) {
            f.badCrc = true;
        } else if (name == QLatin1String("short")) {
            f.shortReply = true;
            ok = !hasValue || ReadWholeInRange(value, 0, 1000, &f.shortKeep);
        } else if (name == QLatin1String("slow")) {
            ok = hasValue && ReadWholeInRange(value, 1, 600000, &f.slowMs);
        } else if (name == QLatin1String("drop")) {
            ok = hasValue && ReadWholeInRange(value, 1, 1000000, &f.dropEvery);
        } else if (name == QLatin1String("disconnect")) {
            ok = hasValue && ReadWholeInRange(value, 1, 1000000, &f.disconnectEvery);
        } else {
            ok = false;
        }
        if (!ok) {
            if (error)
                *error = QStringLiteral("unknown fault \"%1\" (use none, silent, exception[:CODE], badcrc, "
                                        "short[:BYTES], slow:MS, drop:K, disconnect:K)")
                             .arg(raw.trimmed());
            return std::nullopt;
        }
    }
    return f;
}

QString DescribeFaults(const Faults &f)
{
    QStringList words;
    if (f.silent)
        words << QStringLiteral("silent");
    if (f.exception)
        words << QStringLiteral("exception:%1").arg(f.exceptionCode);
    if (f.badCrc)
        words << QStringLiteral("badcrc");
    // A negative shortKeep means that no byte count was named; ApplyFaults then keeps half of the
    // reply.
    if (f.shortReply)
        words << (f.shortKeep < 0 ? QStringLiteral("short") : QStringLiteral("short:%1").arg(f.shortKeep));
    if (f.slowMs > 0)
        words << QStringLiteral("slow:%1").arg(f.slowMs);
    if (f.dropEvery > 0)
        words << QStringLiteral("drop:%1").arg(f.dropEvery);
    if (f.disconnectEvery > 0)
        words << QStringLiteral("disconnect:%1").arg(f.disconnectEvery);
    return words.isEmpty() ? QStringLiteral("none") : words.join(QLatin1Char(','));
}

ShapedReply ApplyFaults(const Faults &f, const QByteArray &reply, int replyNumber)
{
    // The delay is set before any early return, so dropped replies and hang-ups carry it as well.
    ShapedReply out{reply, f.slowMs};
    if (reply.isEmpty())
        return out;
    // Hits each K-th reply: drop:3 takes numbers 3, 6 and 9. Number 0 would match too, so callers
    // should count from 1. Drop is tested before disconnect; with drop:2,disconnect:3, reply 6 is
    // dropped without a hang-up.
    if (f.dropEvery > 0 && replyNumber % f.dropEvery == 0) {
        out.bytes.clear();
        return out;
    }
    if (f.disconnectEvery > 0 && replyNumber % f.disconnectEvery == 0) {
        out.bytes.clear();
        out.hangUp = true;
        return out;
    }
    // Flipping all bits of the last byte makes it differ from the right one whatever its value.
    if (f.badCrc && out.bytes.size() >= 2)
        out.bytes[out.bytes.size() - 1] = char(quint8(out.bytes.back()) ^ 0xFF);
    if (f.shortReply) {
        // At least one byte is always cut off: of 8 bytes, short keeps 4 and short:1000 keeps 7.
        // This runs after the CRC change, so the cut takes the flipped byte away again.
        const int keep = f.shortKeep < 0 ? int(reply.size()) / 2 : f.shortKeep;
        out.bytes.truncate(qBound(0, keep, int(reply.size()) - 1));
    }
    return out;
}

} // namespace qd::sim
