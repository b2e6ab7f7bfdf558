/*
 * Corrects the text map of a finished PDF, where a glyph that a radical and an ideograph share may
 * be mapped to the radical, so that copying and searching find the ideograph. The font itself says
 * which pairs share a glyph; the bfrange and bfchar sections are then walked line by line and
 * their destinations replaced. Sections are found as plain text, so a map in a compressed stream
 * is left as it is. Each replacement keeps its length, which the PDF's byte offsets rely on.
 */
#include "PdfTextMap.h"

#include <QFont>
#include <QFontDatabase>
#include <QHash>
#include <QRawFont>
#include <QVector>

namespace qd::reports {

namespace {

constexpr char16_t FirstRadical = 0x2E80, LastRadical = 0x2FDF;
constexpr char16_t FirstIdeograph = 0x4E00, LastIdeograph = 0x9FFF;

// Radical -> the ideograph the CJK font draws with the same glyph.
QHash<char16_t, char16_t> RadicalIdeographs()
{
    QHash<char16_t, char16_t> out;
    // The default font for Simplified Chinese. Without a valid one the map stays empty and the PDF
    // is left unchanged.
    const QRawFont font = QRawFont::fromFont(QFont(), QFontDatabase::SimplifiedChinese);
    if (!font.isValid())
        return out;
    QVector<char16_t> ideographs;
    for (char32_t c = FirstIdeograph; c <= LastIdeograph; ++c)
        ideographs.append(char16_t(c));
    // Each of these characters is one UTF-16 unit, so glyph i belongs to ideograph i.
    const QVector<quint32> glyphs =
        font.glyphIndexesForString(QString(reinterpret_cast<const QChar *>(ideographs.constData()), ideographs.size()));
    QHash<quint32, char16_t> byGlyph;
    // Glyph 0 stands for a character the font lacks; taking it in would tie unrelated characters
    // together. When ideographs share a glyph, the one with the lowest code is kept.
    for (qsizetype i = 0; i < glyphs.size() && i < ideographs.size(); ++i)
        if (glyphs[i] != 0 && !byGlyph.contains(glyphs[i]))
            byGlyph.insert(glyphs[i], ideographs[i]);
    // Where the font draws U+2F00 and U+4E00 with one glyph, for example, 2F00 is mapped to 4E00.
    // Radicals with a glyph of their own get no entry.
    for (char32_t r = FirstRadical; r <= LastRadical; ++r) {
        const QVector<quint32> g = font.glyphIndexesForString(QString(QChar(char16_t(r))));
        if (!g.isEmpty() && g[0] != 0)
            if (const auto it = byGlyph.constFind(g[0]); it != byGlyph.constEnd())
                out.insert(char16_t(r), *it);
    }
    return out;
}

int HexValue(const QByteArray &text, qsizetype at)
{
    bool ok = false;
    const int v = text.mid(at, 4).toInt(&ok, 16);
    // The -1 lies below FirstRadical, so Restore passes over a text that is not a number.
    return ok ? v : -1;
}

// Replaces the destination <XXXX> at 'at' (the '<') when it names a radical.
void Restore(QByteArray &pdf, qsizetype at, const QHash<char16_t, char16_t> &map)
{
    // The closing '>' must stand exactly five bytes on, so a destination of more or fewer than
    // four digits is not touched.
    if (at < 0 || at + 5 >= pdf.size() || pdf[at] != '<' || pdf[at + 5] != '>')
        return;
    const int v = HexValue(pdf, at + 1);
    if (v < FirstRadical || v > LastRadical)
        return;
    // Four digits replace four: a change of length would shift the PDF's offsets and the positions
    // RestoreLine still holds.
    if (const auto it = map.constFind(char16_t(v)); it != map.constEnd())
        pdf.replace(at + 1, 4, QByteArray::number(int(*it), 16).toUpper().rightJustified(4, '0'));
}

// One line of a bfrange or bfchar section: the destinations after the source codes.
void RestoreLine(QByteArray &pdf, qsizetype begin, qsizetype end, bool range, const QHash<char16_t, char16_t> &map)
{
    const QByteArray line = pdf.mid(begin, end - begin);
    QVector<qsizetype> codes; // where each <....> of the line starts
    for (qsizetype i = line.indexOf('<'); i >= 0; i = line.indexOf('<', i + 1))
        codes.append(i);
    // A bfrange line starts with two source codes, a bfchar line with one; what follows are
    // destinations. In "<0003> <0003> <2F00>" only the third is looked at.
    const int sources = range ? 2 : 1;
    if (codes.size() <= sources)
        return;
    // With brackets the line lists a destination for each code, so each can be replaced by itself.
    const bool array = line.contains('[');
    // "<a> <b> <dst>" counts up from dst over a..b: only a single code can change alone.
    if (range && !array && line.mid(codes[0], 6) != line.mid(codes[1], 6))
        return;
    for (qsizetype k = sources; k < codes.size(); ++k)
        Restore(pdf, begin + codes[k], map);
}

} // namespace

void RestoreIdeographs(QByteArray &pdf)
{
    // Built at the first call and kept for the whole run, as it asks the font about some 21000
    // characters; a later change of the default font is not noticed.
    static const QHash<char16_t, char16_t> map = RadicalIdeographs();
    if (map.isEmpty())
        return;
    for (const char *section : {"bfrange", "bfchar"}) {
        const QByteArray open = QByteArray("begin") + section, close = QByteArray("end") + section;
        const bool range = QByteArray(section) == "bfrange";
        for (qsizetype at = pdf.indexOf(open); at >= 0; at = pdf.indexOf(open, at + 1)) {
            const qsizetype stop = pdf.indexOf(close, at);
            if (stop < 0)
                break;
            // Without a line break the search gives -1, so line becomes 0 and the loop below does
            // not start.
            qsizetype line = pdf.indexOf('\n', at) + 1;
            while (line > 0 && line < stop) {
                qsizetype next = pdf.indexOf('\n', line);
                // The last line is cut at the end mark, so nothing beyond the section is changed.
                if (next < 0 || next > stop)
                    next = stop;
                RestoreLine(pdf, line, next, range, map);
                line = next + 1;
            }
        }
    }
}

} // namespace qd::reports
