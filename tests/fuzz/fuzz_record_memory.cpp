// Record memory as the downloads store it (each byte as a space and two hex digits)
// decoded into the listing, against the record layout read straight from the bytes:
// a marker 5B 5D with a byte after it starts a segment, nine bytes or more give a line
// of the six time bytes and the channel values that are complete.
#include "FuzzInput.h"
#include "export/RecordDecoder.h"
#include "modbus/HexText.h"

using namespace qd;

namespace {

// Hundredths as "00.00", "-02.00".
QString Hundredths(int v)
{
    const int a = v < 0 ? -v : v;
    QString text = QStringLiteral("%1.%2").arg(a / 100, 2, 10, QLatin1Char('0')).arg(a % 100, 2, 10, QLatin1Char('0'));
    return v < 0 ? u'-' + text : text;
}

QString ExpectedListing(const QByteArray &memory, long long limit)
{
    QVector<QByteArray> segments;
    bool started = false;
    QByteArray current;
    for (qsizetype i = 0; i < memory.size();) {
        // The marker text needs the space of the byte after it.
        if (quint8(memory[i]) == 0x5B && i + 2 < memory.size() && quint8(memory[i + 1]) == 0x5D) {
            if (started)
                segments.append(current);
            started = true;
            current.clear();
            i += 2;
            continue;
        }
        current.append(memory[i]);
        ++i;
    }
    if (started)
        segments.append(current);

    QString out;
    const QString units = QStringLiteral("年月日时分秒");
    for (int n = 1; n <= segments.size(); ++n) {
        if (limit > 0 && n > limit)
            break;
        const QByteArray &s = segments[n - 1];
        if (s.size() < 9)
            continue;
        out += QStringLiteral("20");
        for (int t = 0; t < 6; ++t)
            out += FormatHex(quint8(s[t])) + units[t];
        out += u' ';
        for (int ch = 0; ch < 2 && 8 + 2 * ch <= s.size(); ++ch) {
            const int hi = quint8(s[6 + 2 * ch]), lo = quint8(s[7 + 2 * ch]);
            out += Hundredths(hi > 0x30 ? hi * 256 + lo - 65536 : hi * 256 + lo) + u' ';
        }
        out += QStringLiteral("@%1\r\n").arg(n);
    }
    return out;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::Input in(data, size);
    const long long limit = in.byte() % 8;
    const QByteArray memory = in.rest();
    const QString raw = ShowHex(memory);
    fuzz::Check(raw.size() == 3 * memory.size(), "three characters per byte");
    const QString listing = ListingOf(raw, limit);
    const QString want = ExpectedListing(memory, limit);
    fuzz::Check(listing == want, "the listing of the record bytes", listing + u'\n' + want);
    return 0;
}
