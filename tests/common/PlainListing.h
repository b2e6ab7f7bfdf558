#pragma once
// A second, deliberately plain reading of the raw record text into the listing: one
// step after the other as the record processing is described, character by character,
// with no shortcuts (no marker index, no views, no partial tokenising). The tests hold
// the program's RecordDecoder against it; it is slow on purpose and not for the program.
#include <QString>
#include <QStringList>
#include <QVector>
#include <cmath>
#include <optional>

namespace plain {

// Hex digits longer than this are beyond what the comparison covers (the program and
// this reading may disagree on when a number is too large to read).
constexpr int MaxSignificantHexDigits = 14;

inline bool IsHexDigit(QChar c)
{
    return (c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'F') || (c >= u'a' && c <= u'f');
}

// The token read as a hexadecimal number; nothing when it is empty or holds anything
// but hex digits (either case).
inline std::optional<long long> HexValue(const QString &token)
{
    if (token.isEmpty())
        return std::nullopt;
    for (QChar c : token)
        if (!IsHexDigit(c))
            return std::nullopt;
    long long v = 0;
    for (QChar c : token) {
        const int d = c <= u'9' ? c.unicode() - u'0' : (c.toUpper().unicode() - u'A' + 10);
        if (v >= (1LL << 59))
            return std::nullopt; // past the digits the comparison covers (HasHugeHexToken)
        v = v * 16 + d;
    }
    return v;
}

// True when some token of the text is all hex digits and has more significant digits
// than the comparison covers.
inline bool HasHugeHexToken(const QString &text)
{
    int significant = 0;
    bool inToken = false, allHex = true, leading = true;
    auto finish = [&] {
        const bool huge = inToken && allHex && significant > MaxSignificantHexDigits;
        inToken = false, allHex = true, leading = true, significant = 0;
        return huge;
    };
    for (QChar c : text) {
        if (c == u' ') {
            if (finish())
                return true;
            continue;
        }
        inToken = true;
        if (!IsHexDigit(c))
            allHex = false;
        else if (!(leading && c == u'0'))
            leading = false, ++significant;
    }
    return finish();
}

// "#00": a token that is a whole decimal number (an optional sign, then digits) gets
// at least two digits; any other token stays as it is.
inline QString TimeField(const QString &token)
{
    int at = 0;
    bool negative = false;
    if (at < token.size() && (token[at] == u'-' || token[at] == u'+')) {
        negative = token[at] == u'-';
        ++at;
    }
    if (at == token.size())
        return token;
    for (int i = at; i < token.size(); ++i)
        if (token[i] < u'0' || token[i] > u'9')
            return token;
    while (at < token.size() - 1 && token[at] == u'0')
        ++at;
    QString digits = token.mid(at);
    if (digits.size() < 2)
        digits.prepend(u'0');
    if (negative && digits != QLatin1String("00"))
        digits.prepend(u'-');
    return digits;
}

// "00.00" of a stored 32-bit value: the exact value of the float, rounded to hundredths
// with halves away from zero; at least two integer digits; a minus sign unless it
// rounds to zero. (A float times 100 is exact in a double.)
inline QString ValueText(float stored)
{
    const double scaled = std::fabs(double(stored) * 100.0);
    __int128 cents = (__int128)std::floor(scaled);
    if (scaled - std::floor(scaled) >= 0.5)
        ++cents;
    QString whole;
    __int128 w = cents / 100;
    do {
        whole.prepend(QChar(u'0' + int(w % 10)));
        w /= 10;
    } while (w > 0);
    if (whole.size() < 2)
        whole.prepend(u'0');
    const int frac = int(cents % 100);
    QString text = whole + u'.' + QChar(u'0' + frac / 10) + QChar(u'0' + frac % 10);
    if (stored < 0 && cents != 0)
        text.prepend(u'-');
    return text;
}

struct Line {
    int number = 0;
    QString timestamp;
    QStringList values; // as printed
};

struct Listing {
    int total = 0; // N: -1 for an empty text
    QVector<Line> lines;
    QString text;
};

// The record processing of raw with the record count C (C <= 0: no limit).
inline Listing Process(const QString &raw, long long C, int channelCount = 2)
{
    Listing out;
    // Step 2: cut at every "5B 5D " (exact, left to right, no overlap).
    const QString marker = QStringLiteral("5B 5D ");
    QStringList pieces;
    if (raw.isEmpty()) {
        out.total = -1;
        return out;
    }
    QString current;
    int i = 0;
    while (i < raw.size()) {
        if (raw.mid(i, marker.size()) == marker) {
            pieces.append(current);
            current.clear();
            i += marker.size();
        } else {
            current.append(raw[i]);
            ++i;
        }
    }
    pieces.append(current);
    out.total = int(pieces.size()) - 1;

    for (int n = 1; n <= out.total; ++n) {
        if (C > 0 && n > C)
            break;
        // Step 6.3: trim spaces at both ends, one pass of "  " -> " ", cut at spaces.
        QString seg = pieces[n];
        while (!seg.isEmpty() && seg.front() == u' ')
            seg.remove(0, 1);
        while (!seg.isEmpty() && seg.back() == u' ')
            seg.chop(1);
        QString cleaned;
        for (int j = 0; j < seg.size();) {
            if (seg[j] == u' ' && j + 1 < seg.size() && seg[j + 1] == u' ') {
                cleaned.append(u' ');
                j += 2;
            } else {
                cleaned.append(seg[j]);
                ++j;
            }
        }
        QStringList tokens;
        if (!cleaned.isEmpty()) {
            QString token;
            for (QChar c : cleaned) {
                if (c == u' ') {
                    tokens.append(token);
                    token.clear();
                } else {
                    token.append(c);
                }
            }
            tokens.append(token);
        }
        // Step 6.4.
        if (cleaned.contains(QLatin1String("0D0A")) || tokens.size() < 9)
            continue;
        // Step 6.5.
        Line line;
        line.number = n;
        const QString units = QStringLiteral("年月日时分秒");
        line.timestamp = QStringLiteral("20");
        for (int t = 0; t < 6; ++t)
            line.timestamp += TimeField(tokens[t]) + units[t];
        QString text = line.timestamp + u' ';
        // Step 6.6: the row of this segment starts zero-filled.
        QVector<float> row(channelCount + 1, 0.0f);
        for (int ch = 0; ch < channelCount; ++ch) {
            const int k = 6 + 2 * ch;
            if (tokens.size() < k + 2)
                break;
            const auto first = HexValue(tokens[k]);
            if (!first)
                break; // not hex: the line ends here
            if (*first > 255) {
                QString stripped;
                for (int j = 0; j < tokens[k].size();) {
                    if (tokens[k].mid(j, 2) == QLatin1String("0D")) {
                        j += 2;
                    } else {
                        stripped.append(tokens[k][j]);
                        ++j;
                    }
                }
                tokens[k] = stripped;
            }
            if (!tokens[k].isEmpty()) {
                const auto hi = HexValue(tokens[k]);
                const auto lo = HexValue(tokens[k + 1]);
                if (!hi || !lo)
                    break;
                double v = 256.0 * double(*hi) + double(*lo);
                if (*hi > 48)
                    v -= 65536.0;
                row[ch] = float(v / 100.0);
            }
            const QString shown = ValueText(row[ch]);
            line.values.append(shown);
            text += shown + u' ';
        }
        text += u'@' + QString::number(n) + QStringLiteral("\r\n");
        out.text += text;
        out.lines.append(line);
    }
    return out;
}

} // namespace plain
