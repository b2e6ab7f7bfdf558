// The program's record decoder held against a second, plain reading of the record
// processing (common/PlainListing.h) on many generated raw texts: token soup with
// markers, partial records, filler, odd spacing, lower-case hex and glued CR bytes.
// Any difference is a fault in one of the two.
#include "common/PlainListing.h"
#include "export/RecordDecoder.h"

#include <QRandomGenerator>
#include <QtTest>

using namespace qd;

namespace {

// The text with control characters made visible, for failure messages.
QString Shown(const QString &text)
{
    QString out;
    for (QChar c : text) {
        if (c == u'\r')
            out += QLatin1String("\\r");
        else if (c == u'\n')
            out += QLatin1String("\\n");
        else if (c == u'\t')
            out += QLatin1String("\\t");
        else
            out += c;
    }
    return out;
}

// The program's listing and, through the per-record hook, each line's pieces.
struct ProgramListing {
    int total = 0;
    QString text;
    QVector<plain::Line> lines;
};

ProgramListing Program(const QString &raw, long long limit, int channels)
{
    ProgramListing out;
    out.total = RecordDecoder(raw, channels).total();
    out.text = ListingOf(
        raw, limit,
        [&](const ListedRecord &r) {
            plain::Line line;
            line.number = r.number;
            line.timestamp = r.timestamp;
            for (double v : r.values)
                line.values.append(FormatListingValue(v));
            out.lines.append(line);
        },
        channels);
    return out;
}

// Empty when both readings agree, else what differs.
QString Difference(const QString &raw, long long limit, int channels)
{
    const plain::Listing want = plain::Process(raw, limit, channels);
    const ProgramListing got = Program(raw, limit, channels);
    QString diff;
    if (got.total != want.total)
        diff += QStringLiteral("segments %1, plain %2\n").arg(got.total).arg(want.total);
    if (got.text != want.text)
        diff += QStringLiteral("listing:\n%1plain:\n%2").arg(Shown(got.text), Shown(want.text));
    if (got.lines.size() != want.lines.size()) {
        diff += QStringLiteral("hook lines %1, plain %2\n").arg(got.lines.size()).arg(want.lines.size());
    } else {
        for (int i = 0; i < got.lines.size(); ++i) {
            const plain::Line &a = got.lines[i], &b = want.lines[i];
            if (a.number != b.number || a.timestamp != b.timestamp || a.values != b.values)
                diff += QStringLiteral("hook line %1: %2 %3 [%4], plain %5 %6 [%7]\n")
                            .arg(i)
                            .arg(a.number)
                            .arg(a.timestamp, a.values.join(u','))
                            .arg(b.number)
                            .arg(b.timestamp, b.values.join(u','));
        }
    }
    return diff;
}

// Random raw texts of the kinds an operator's box can end up holding.
class SoupMaker {
public:
    explicit SoupMaker(quint32 seed) : m_rand(seed) {}

    QString text()
    {
        QString out;
        const int pieces = pick(0, 14);
        for (int p = 0; p < pieces; ++p) {
            switch (pick(0, 9)) {
            case 0:
            case 1:
            case 2:
                out += record(10); // a whole record as the download writes it
                break;
            case 3:
                out += record(pick(0, 14)); // short or long
                break;
            case 4:
                out += QStringLiteral(" 5B 5D"); // a marker without its space, or cut
                break;
            default:
                for (int t = pick(1, 8); t > 0; --t)
                    out += separator() + token();
            }
        }
        if (pick(0, 9) == 0)
            out += QStringLiteral("\r\n");
        return out;
    }

    int pick(int lo, int hi) { return int(m_rand.bounded(lo, hi + 1)); }

private:
    QString record(int tokens)
    {
        QString out = separator() + QStringLiteral("5B") + separator() + QStringLiteral("5D");
        for (int t = 0; t < tokens; ++t)
            out += separator() + (pick(0, 3) == 0 ? token() : byte());
        return out;
    }

    QString byte()
    {
        const QString b = QStringLiteral("%1").arg(pick(0, 255), 2, 16, QLatin1Char('0')).toUpper();
        return pick(0, 7) == 0 ? b.toLower() : b;
    }

    QString separator()
    {
        switch (pick(0, 19)) {
        case 0:
            return QStringLiteral("  ");
        case 1:
            return QStringLiteral("   ");
        case 2:
            return QStringLiteral("    ");
        case 3:
            return {}; // glued to the previous token
        default:
            return QStringLiteral(" ");
        }
    }

    QString token()
    {
        static const char *const odd[] = {
            "5B",  "5D",     "5b",     "5d",   "0D",   "0A",         "0D0A", "0d0a", "0D41", "0D0D", "0D0D0D",
            "10D", "1FF0D",  "D0D",    "00D0", "0DD",  "G1",         "XY",   "-5",   "+7",   "-0",   "007",
            "1.5", "5",      "12",     "123",  "FFFF", "30FF",       "3100", "ffff", "\r\n", "\t",   "A\r",
            "中",  "\u3000", "\u00a0", "５",   "٣",    "\U0001F600", "0x1A", "&H1A",
        };
        if (pick(0, 2) == 0)
            return byte();
        if (pick(0, 5) == 0) {
            QString hex;
            for (int d = pick(1, 8); d > 0; --d)
                hex += QChar(u"0123456789ABCDEFabcdef"[pick(0, 21)]);
            return hex;
        }
        return QString::fromUtf8(odd[pick(0, int(std::size(odd)) - 1)]);
    }

    QRandomGenerator m_rand;
};

} // namespace

class TestDecoderCrosscheck : public QObject {
    Q_OBJECT
private slots:
    void keptTexts_data();
    void keptTexts();
    void randomTexts();
};

// Texts on which the two readings once differed or that sit on the edge of a rule.
void TestDecoderCrosscheck::keptTexts_data()
{
    QTest::addColumn<QString>("raw");
    QTest::addColumn<int>("limit");

    QTest::newRow("two records") << QStringLiteral(
                                        " 5B 5D 12 05 03 14 30 00 09 C4 17 70 5B 5D 12 05 03 14 40 00 FF 38 00 05")
                                 << 0;
    QTest::newRow("three spaces leave an empty token") << QStringLiteral(" 5B 5D 12 05 03 14 30 00   09 C4 17 70") << 0;
    QTest::newRow("glued 0D pairs and lower-case hex")
        << QStringLiteral(" 5B 5D 12 05 03 14 30 00 0D0D0D c4 10D 70") << 0;
    QTest::newRow("signed time tokens") << QStringLiteral(" 5B 5D -5 +7 -0 007 1.5 5 09 C4 17 70") << 0;
    // Found by fuzz_record_listing: the plain reading overflowed on the hex run.
    QTest::newRow("long hex run glued to other characters")
        << QStringLiteral(" 5B 5D 12 05 03 14 30 00 ccccccccccccccccc\u009d03 C4 17 70") << 0;
    QTest::newRow("record limit below the segments")
        << QStringLiteral(" 5B 5D 1 2 3 4 5 6 7 8 9 5B 5D 1 2 3 4 5 6 7 8 9") << 1;
}

void TestDecoderCrosscheck::keptTexts()
{
    QFETCH(QString, raw);
    QFETCH(int, limit);
    for (int channels : {2, 1, 3}) {
        const QString diff = Difference(raw, limit, channels);
        QVERIFY2(diff.isEmpty(),
                 qPrintable(QStringLiteral("channels %1, text \"%2\"\n%3").arg(channels).arg(Shown(raw), diff)));
    }
}

void TestDecoderCrosscheck::randomTexts()
{
    // QD4715_CROSSCHECK_ROUNDS and _SEED run a longer or another search by hand.
    const int rounds = qEnvironmentVariableIsSet("QD4715_CROSSCHECK_ROUNDS")
                           ? qEnvironmentVariableIntValue("QD4715_CROSSCHECK_ROUNDS")
                           : 6000;
    SoupMaker soup(qEnvironmentVariableIsSet("QD4715_CROSSCHECK_SEED")
                       ? quint32(qEnvironmentVariableIntValue("QD4715_CROSSCHECK_SEED"))
                       : 4715u);
    int listed = 0;
    for (int round = 0; round < rounds; ++round) {
        const QString raw = soup.text();
        if (plain::HasHugeHexToken(raw))
            continue; // glued tokens past what both readings are held to
        const int channels = soup.pick(0, 9) == 0 ? soup.pick(0, 4) : 2;
        const long long limit = soup.pick(0, 3) == 0 ? soup.pick(-1, 6) : 0;
        const QString diff = Difference(raw, limit, channels);
        QVERIFY2(diff.isEmpty(), qPrintable(QStringLiteral("round %1, channels %2, limit %3, text \"%4\"\n%5")
                                                .arg(round)
                                                .arg(channels)
                                                .arg(limit)
                                                .arg(Shown(raw), diff)));
        listed += int(plain::Process(raw, limit, channels).lines.size());
    }
    // The generator must reach the listing, not only texts that list nothing.
    QVERIFY2(listed > rounds, qPrintable(QString::number(listed)));
}

QTEST_APPLESS_MAIN(TestDecoderCrosscheck)
#include "tst_decoder_crosscheck.moc"
