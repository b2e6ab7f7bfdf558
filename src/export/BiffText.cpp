#include "BiffText.h"

#include "BiffBytes.h"
#include "BiffRecordIds.h"

#include <algorithm>

namespace qd::biff {

// Characters of a text: one byte each when every character fits in Latin-1 (the
// "compressed" form), else UTF-16LE.
bool FitsCompressed(const QString &s)
{
    return std::all_of(s.begin(), s.end(), [](QChar c) { return c.unicode() < 0x100; });
}
void AppendChars(QByteArray &b, QStringView s, bool compressed)
{
    for (QChar c : s) {
        if (compressed)
            Le8(b, quint8(c.unicode()));
        else
            Le16(b, c.unicode());
    }
}
void ShortString(QByteArray &b, const QString &s)
{
    const QString t = s.left(255);
    const bool compressed = FitsCompressed(t);
    Le8(b, quint8(t.size()));
    Le8(b, compressed ? 0 : 1);
    AppendChars(b, t, compressed);
}
void LongString(QByteArray &b, const QString &s)
{
    const bool compressed = FitsCompressed(s);
    Le16(b, quint16(s.size()));
    Le8(b, compressed ? 0 : 1);
    AppendChars(b, s, compressed);
}

// The shared-string table: SST and as many CONTINUE records as its strings need, plus
// EXTSST with the stream position of every dsst-th string.
void SharedStrings(QByteArray &out, const QStringList &strings, int labelTotal)
{
    const int unique = int(strings.size());
    const int perBucket = std::max(8, (unique + 127) / 128);
    QByteArray ext;
    Le16(ext, quint16(perBucket));

    qsizetype recordStart = out.size();
    quint16 recordId = RtSst;
    QByteArray body;
    Le32(body, quint32(labelTotal));
    Le32(body, quint32(unique));
    const auto flush = [&](void) {
        Record(out, recordId, body);
        recordStart = out.size();
        recordId = RtContinue;
        body.clear();
    };

    for (int i = 0; i < unique; ++i) {
        const QString &s = strings[i];
        const bool compressed = FitsCompressed(s);
        const qsizetype charSize = compressed ? 1 : 2;
        // The length and flag bytes stay together with the first character.
        if (body.size() + 3 + (s.isEmpty() ? 0 : charSize) > MaxRecordBody)
            flush();
        if (i % perBucket == 0) {
            Le32(ext, quint32(recordStart + 4 + body.size()));
            Le16(ext, quint16(4 + body.size()));
            Le16(ext, 0);
        }
        Le16(body, quint16(s.size()));
        Le8(body, compressed ? 0 : 1);
        qsizetype done = 0;
        while (done < s.size()) {
            const qsizetype room = (MaxRecordBody - body.size()) / charSize;
            if (room == 0) {
                // A string carried on into a CONTINUE record repeats its flag byte there.
                flush();
                Le8(body, compressed ? 0 : 1);
                continue;
            }
            const qsizetype take = std::min(room, s.size() - done);
            AppendChars(body, QStringView(s).mid(done, take), compressed);
            done += take;
        }
    }
    flush();
    Record(out, RtExtSst, ext);
}

} // namespace qd::biff
