#include "RecordFile.h"

#include "CompoundFileReader.h"
#include "WorkbookExport.h"
#include "XlsReader.h"
#include "text/Hex.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSet>
#include <QStringList>
#include <cmath>

namespace {
// The texts of this file for the translations (context "qd::RecordFile").
struct Tr {
    Q_DECLARE_TR_FUNCTIONS(qd::RecordFile)
};
} // namespace

namespace qd {
namespace {

const QString WorkbookTitle = QStringLiteral("QD4715记录数据表");
const QString DateHeading = QStringLiteral("日期");
constexpr int TimeTextLength = 20; // "20" and six fields of two digits, each with its name

// The recorder's sign rule backwards: 0.00 .. 125.43 are 0x0000 .. 0x30FF, -529.92 ..
// -0.01 are 0x3100 .. 0xFFFF.
constexpr int HighestHundredths = 0x30FF;
constexpr int LowestHundredths = 0x3100 - 65536;

std::optional<quint16> RawOfValue(double value)
{
    if (!std::isfinite(value))
        return std::nullopt;
    const double scaled = value * 100;
    const double whole = std::round(scaled);
    if (std::fabs(scaled - whole) > 1e-6 || whole > HighestHundredths || whole < LowestHundredths)
        return std::nullopt;
    const int h = int(whole);
    return quint16(h < 0 ? h + 65536 : h);
}

// The records of a sequence of bytes read from the record memory, found by their marker:
// a record cut short or holding a token that is no byte is unreadable. Places are the
// byte positions, moved on to the next multiple of RecordSize where a join of texts (the
// lines of page.txt from several downloads) left them between two.
class RecordScan {
public:
    void addByte(quint8 b)
    {
        m_bytes.append(char(b));
        m_good.append(true);
    }
    void addBad()
    {
        m_bytes.append('\0');
        m_good.append(false);
    }
    bool empty() const { return m_bytes.isEmpty(); }

    void into(RecordFile &file) const
    {
        const qsizetype n = m_bytes.size();
        int next = 0;
        for (qsizetype p = 0; p + 1 < n;) {
            if (!isByte(p, RecordMarker1) || !isByte(p + 1, RecordMarker2)) {
                ++p;
                continue;
            }
            bool whole = p + RecordSize <= n;
            for (qsizetype i = p; whole && i < p + RecordSize; ++i)
                whole = m_good[i];
            if (!whole) {
                ++file.unreadable;
                p += 2;
                continue;
            }
            int offset = int((p + RecordSize - 1) / RecordSize * RecordSize);
            offset = std::max(offset, next);
            file.records.append({offset, m_bytes.mid(p, RecordSize)});
            next = offset + RecordSize;
            p += RecordSize;
        }
    }

private:
    bool isByte(qsizetype i, quint8 value) const { return m_good[i] && quint8(m_bytes[i]) == value; }

    QByteArray m_bytes;
    QVector<bool> m_good;
};

// The hex tokens of a raw record text: two digits are a byte, anything else marks a
// place that holds no byte (a stray line end "0D0A", a typed letter).
void AddTokens(RecordScan &scan, QStringView text)
{
    for (const QStringView token : text.split(u' ', Qt::SkipEmptyParts)) {
        const QStringView t = token.trimmed();
        if (t.isEmpty())
            continue;
        if (t.size() == 2 && HexDigitValue(t[0]) >= 0 && HexDigitValue(t[1]) >= 0)
            scan.addByte(quint8(HexDigitValue(t[0]) * 16 + HexDigitValue(t[1])));
        else
            scan.addBad();
    }
}

// Keeps the first of records with the same bytes (page.txt holds every download).
void KeepEachOnce(RecordFile &file)
{
    QSet<QByteArray> seen;
    QVector<FileRecord> once;
    once.reserve(file.records.size());
    for (FileRecord &r : file.records) {
        if (seen.contains(r.bytes)) {
            ++file.repeated;
            continue;
        }
        seen.insert(r.bytes);
        once.append(std::move(r));
    }
    file.records = std::move(once);
}

std::optional<double> NumberOf(const QVariant &cell)
{
    if (cell.typeId() == QMetaType::Double)
        return cell.toDouble();
    bool ok = false;
    const double v = cell.toString().trimmed().toDouble(&ok);
    return ok ? std::optional<double>(v) : std::nullopt;
}

std::optional<RecordFile> ReadWorkbook(const QByteArray &bytes, QString *error)
{
    QString why;
    const auto sheets = ReadXls(bytes, &why);
    if (!sheets) {
        *error = why;
        return std::nullopt;
    }
    const auto ours = [](const XlsSheet &s) {
        return s.cell(0, 0).toString().trimmed() == WorkbookTitle && s.cell(1, 0).toString().trimmed() == DateHeading;
    };
    if (!ours(sheets->first())) {
        *error = Tr::tr("不是本程序导出的工作簿（第一行应为“%1”，第二行为“%2”和通道）").arg(WorkbookTitle, DateHeading);
        return std::nullopt;
    }
    RecordFile file;
    file.kind = RecordFile::Kind::Workbook;
    for (int s = 0; s < sheets->size(); ++s) {
        const XlsSheet &sheet = sheets->at(s);
        if (!ours(sheet))
            continue; // a sheet the operator added
        for (int row = 2; row < sheet.rows; ++row) {
            const QVariant time = sheet.cell(row, 0);
            QVector<double> values;
            bool any = !time.isNull();
            bool numbers = true;
            for (int c = 0; c < ChannelCount; ++c) {
                const QVariant cell = sheet.cell(row, 1 + c);
                any = any || !cell.isNull();
                const auto v = NumberOf(cell);
                numbers = numbers && v;
                if (v)
                    values.append(*v);
            }
            if (!any)
                continue; // a segment that gave no line leaves its row empty
            const auto record =
                numbers && time.typeId() == QMetaType::QString ? RecordBytesOf(time.toString(), values) : std::nullopt;
            if (!record) {
                ++file.unreadable;
                continue;
            }
            // Row n + 2 holds segment n: the record at (n - 1) records into the memory.
            const long long number = qint64(s) * WorkbookExport::RecordsPerSheet + (row - 2);
            file.records.append({int(std::min<long long>(number * RecordSize, INT_MAX / 2)), *record});
        }
    }
    return file;
}

// "2012年05月03日14时30分00秒 25.00 60.00 @1" per line.
RecordFile ReadListing(const QStringList &lines)
{
    RecordFile file;
    file.kind = RecordFile::Kind::Listing;
    for (const QString &line : lines) {
        const QStringList words = line.split(u' ', Qt::SkipEmptyParts);
        if (words.isEmpty())
            continue;
        std::optional<QByteArray> record;
        bool numbered = false;
        const int number =
            words.size() >= 2 && words.last().startsWith(u'@') ? words.last().mid(1).toInt(&numbered) : 0;
        if (numbered && number >= 1 && words.size() >= 2 + ChannelCount) {
            QVector<double> values;
            bool ok = true;
            for (int c = 0; c < ChannelCount && ok; ++c)
                values.append(words[1 + c].toDouble(&ok));
            if (ok)
                record = RecordBytesOf(words.first(), values);
        }
        if (!record) {
            ++file.unreadable;
            continue;
        }
        file.records.append({(number - 1) * RecordSize, *record});
    }
    return file;
}

QString NotARecordFile()
{
    return Tr::tr("不是记录文件（原始数据、page.txt、记录列表或本程序的工作簿）");
}

} // namespace

std::optional<QByteArray> RecordBytesOf(const QString &timeText, const QVector<double> &values, int channelCount)
{
    static const char16_t names[6] = {u'年', u'月', u'日', u'时', u'分', u'秒'};
    const QString t = timeText.trimmed();
    if (t.size() != TimeTextLength || !t.startsWith(QLatin1String("20")) || values.size() < channelCount)
        return std::nullopt;
    QByteArray bytes;
    bytes.append(char(RecordMarker1));
    bytes.append(char(RecordMarker2));
    for (int i = 0; i < 6; ++i) {
        const int hi = HexDigitValue(t[2 + 3 * i]);
        const int lo = HexDigitValue(t[3 + 3 * i]);
        if (hi < 0 || lo < 0 || t[4 + 3 * i] != QChar(names[i]))
            return std::nullopt;
        bytes.append(char(hi * 16 + lo));
    }
    for (int c = 0; c < channelCount; ++c) {
        const auto raw = RawOfValue(values[c]);
        if (!raw)
            return std::nullopt;
        bytes.append(char(*raw >> 8));
        bytes.append(char(*raw & 0xFF));
    }
    return bytes;
}

std::optional<RecordFile> ReadRecordFile(const QByteArray &bytes, QString *error)
{
    std::optional<RecordFile> file;
    if (IsCompoundFile(bytes)) {
        file = ReadWorkbook(bytes, error);
    } else {
        const QString text = QString::fromUtf8(bytes);
        const QStringList lines = text.split(u'\n');
        QString first;
        for (const QString &l : lines)
            if (!(first = l.trimmed()).isEmpty())
                break;
        if (first.isEmpty()) {
            *error = Tr::tr("文件是空的");
            return std::nullopt;
        }
        if (first.contains(u'年')) {
            file = ReadListing(lines);
        } else {
            // A raw text, or one block text (in double quotes) per line; the lines join
            // into the bytes read, in order.
            RecordScan scan;
            bool quoted = first.startsWith(u'"');
            for (const QString &line : lines) {
                QStringView l = QStringView(line).trimmed();
                if (l.size() >= 2 && l.startsWith(u'"') && l.endsWith(u'"'))
                    l = l.mid(1, l.size() - 2);
                AddTokens(scan, l);
            }
            file.emplace();
            file->kind = quoted ? RecordFile::Kind::BlockLines : RecordFile::Kind::RawText;
            scan.into(*file);
        }
        if (file && file->records.isEmpty() && file->unreadable == 0) {
            *error = NotARecordFile();
            return std::nullopt;
        }
    }
    if (file)
        KeepEachOnce(*file);
    return file;
}

std::optional<RecordFile> ReadRecordFile(const QString &path, QString *error)
{
    QFile f(path);
    const QString shown = QDir::toNativeSeparators(path);
    if (!f.open(QIODevice::ReadOnly)) {
        *error = Tr::tr("无法读取文件 %1：%2").arg(shown, f.errorString());
        return std::nullopt;
    }
    const QByteArray bytes = f.readAll();
    if (f.error() != QFileDevice::NoError) {
        *error = Tr::tr("无法读取文件 %1：%2").arg(shown, f.errorString());
        return std::nullopt;
    }
    QString why;
    auto file = ReadRecordFile(bytes, &why);
    if (!file)
        *error = Tr::tr("%1：%2").arg(shown, why);
    return file;
}

} // namespace qd
