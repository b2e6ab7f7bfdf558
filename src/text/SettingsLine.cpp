#include "SettingsLine.h"

#include "TextLog.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringConverter>
#include <QStringDecoder>
#include <cmath>

namespace qd {

namespace {

bool IsText(const QVariant &v)
{
    return v.metaType().id() == QMetaType::QString;
}

QString FormatNumber(const QVariant &v)
{
    switch (v.metaType().id()) {
    case QMetaType::Int:
    case QMetaType::Short:
    case QMetaType::Long:
    case QMetaType::LongLong:
        return QString::number(v.toLongLong());
    case QMetaType::UInt:
    case QMetaType::UShort:
    case QMetaType::ULong:
    case QMetaType::ULongLong:
        return QString::number(v.toULongLong());
    case QMetaType::Bool:
        return v.toBool() ? QStringLiteral("1") : QStringLiteral("0");
    default:
        break;
    }
    const double d = v.toDouble();
    if (std::isfinite(d) && d == std::floor(d) && std::fabs(d) < 1e15)
        return QString::number(static_cast<long long>(d));
    return QString::number(d, 'g', QLocale::FloatingPointShortest);
}

bool IsSpace(QChar c)
{
    return c == u' ' || c == u'\t';
}

bool IsLineEnd(QChar c)
{
    return c == u'\r' || c == u'\n';
}

// Past one line end (CR LF, CR or LF) at i.
qsizetype SkipLineEnd(const QString &s, qsizetype i)
{
    if (i < s.size() && s[i] == u'\r')
        ++i;
    if (i < s.size() && s[i] == u'\n')
        ++i;
    return i;
}

QString FileName(const QString &path)
{
    return QFileInfo(path).fileName();
}

// The decoder for the 8-bit code page older programs wrote (GBK on Chinese Windows).
// GB18030 is a superset of GBK; the system code page is the fallback when this Qt has
// no such codec.
QString DecodeLegacy(const QByteArray &bytes)
{
    for (const char *name : {"GB18030", "GBK"}) {
        QStringDecoder decoder(name);
        if (decoder.isValid())
            return decoder.decode(bytes);
    }
    QStringDecoder system(QStringConverter::System);
    return system.decode(bytes);
}

constexpr QFileDevice::Permissions kOwnerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

// An open file made readable by its owner only when access asks for it; a file another
// user could read is tightened, also one an older program made.
bool Restrict(QFileDevice &file, FileAccess access)
{
    if (access != FileAccess::OwnerOnly)
        return true;
    return (file.permissions() & ~(kOwnerOnly | QFileDevice::ReadUser | QFileDevice::WriteUser)) == 0 ||
           file.setPermissions(kOwnerOnly);
}

bool WriteAll(QFileDevice &file, const QByteArray &bytes)
{
    return file.write(bytes) == bytes.size();
}

} // namespace

QString FormatSettingsLine(const SettingsValues &values)
{
    QStringList parts;
    parts.reserve(values.size());
    for (const QVariant &v : values) {
        if (IsText(v))
            parts << QLatin1Char('"') + v.toString() + QLatin1Char('"');
        else
            parts << FormatNumber(v);
    }
    return parts.join(QLatin1Char(',')) + QStringLiteral("\r\n");
}

QStringList ReadSettingsValues(const QString &content)
{
    QStringList values;
    const qsizetype n = content.size();
    qsizetype i = 0;
    // A comma promises another value, even an empty one at a line end; a line end
    // after a value does not (blank lines are skipped).
    bool valueDue = false;
    while (true) {
        while (i < n && IsSpace(content[i]))
            ++i;
        if (!valueDue) {
            // Skip blank lines between records.
            while (i < n && (IsLineEnd(content[i]) || IsSpace(content[i])))
                ++i;
        }
        if (i >= n) {
            if (valueDue)
                values << QString();
            break;
        }
        QString value;
        if (content[i] == u'"') {
            const qsizetype close = content.indexOf(u'"', i + 1);
            const qsizetype end = close < 0 ? n : close;
            value = content.mid(i + 1, end - i - 1);
            i = close < 0 ? n : close + 1;
            // Anything after the closing quote up to the separator is not part of it.
            while (i < n && content[i] != u',' && !IsLineEnd(content[i]))
                ++i;
        } else {
            const qsizetype start = i;
            while (i < n && content[i] != u',' && !IsLineEnd(content[i]))
                ++i;
            value = content.mid(start, i - start).trimmed();
        }
        values << value;
        if (i < n && content[i] == u',') {
            ++i;
            valueDue = true;
        } else {
            i = SkipLineEnd(content, i);
            valueDue = false;
        }
    }
    return values;
}

bool IsValidUtf8(const QByteArray &bytes)
{
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    const QString text = utf8.decode(bytes);
    Q_UNUSED(text);
    return !utf8.hasError();
}

QString DecodeSettingsBytes(const QByteArray &bytes)
{
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    const QString text = utf8.decode(bytes);
    if (!utf8.hasError())
        return text;
    qCInfo(lcText) << "not UTF-8, read in the legacy code page";
    return DecodeLegacy(bytes);
}

std::optional<QString> ReadSettingsText(const QString &path, QString *error)
{
    QFile file(path);
    if (!file.exists()) {
        if (error)
            *error = QStringLiteral("%1 does not exist").arg(FileName(path));
        return std::nullopt;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = QStringLiteral("%1 cannot be read: %2").arg(FileName(path), file.errorString());
        return std::nullopt;
    }
    return DecodeSettingsBytes(file.readAll());
}

std::optional<QStringList> ReadSettingsFile(const QString &path, QString *error)
{
    const auto text = ReadSettingsText(path, error);
    if (!text)
        return std::nullopt;
    return ReadSettingsValues(*text);
}

bool SettingsValuesWritable(const SettingsValues &values)
{
    for (const QVariant &v : values) {
        if (IsText(v) && v.toString().contains(u'"'))
            return false;
    }
    return true;
}

bool WriteSettingsFile(const QString &path, const QList<SettingsValues> &lines, QString *error, FileAccess access)
{
    QString text;
    for (const SettingsValues &line : lines) {
        if (!SettingsValuesWritable(line)) {
            if (error)
                *error = QStringLiteral("%1 was not written: a text holds a double quote").arg(FileName(path));
            return false;
        }
        text += FormatSettingsLine(line);
    }
    QSaveFile file(path);
    // The rename must not fall back to writing in place.
    file.setDirectWriteFallback(false);
    // The temporary file takes the mode before any byte is in it; the rename keeps it.
    if (!file.open(QIODevice::WriteOnly) || !Restrict(file, access)) {
        if (error)
            *error = QStringLiteral("%1 cannot be written: %2").arg(FileName(path), file.errorString());
        return false;
    }
    if (!WriteAll(file, text.toUtf8())) {
        if (error)
            *error = QStringLiteral("%1 cannot be written: %2").arg(FileName(path), file.errorString());
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) {
        if (error)
            *error = QStringLiteral("%1 cannot be written: %2").arg(FileName(path), file.errorString());
        return false;
    }
    return true;
}

bool AppendSettingsLine(const QString &path, const SettingsValues &values, QString *error, FileAccess access)
{
    if (!SettingsValuesWritable(values)) {
        if (error)
            *error = QStringLiteral("%1 was not written: a text holds a double quote").arg(FileName(path));
        return false;
    }
    const QByteArray line = FormatSettingsLine(values).toUtf8();
    QFile file(path);
    // Only a regular file is read first (for its encoding and last line end): a device
    // in its place is only written to.
    if (file.exists() && QFileInfo(path).isFile()) {
        if (!file.open(QIODevice::ReadOnly)) {
            if (error)
                *error = QStringLiteral("%1 cannot be read: %2").arg(FileName(path), file.errorString());
            return false;
        }
        const QByteArray old = file.readAll();
        file.close();
        QByteArray lead;
        if (!old.isEmpty() && !old.endsWith('\n') && !old.endsWith('\r'))
            lead = "\r\n"; // a hand-edited last line without its line end
        if (!IsValidUtf8(old)) {
            // Keep one encoding: the old lines are rewritten in UTF-8 with the new one.
            QSaveFile save(path);
            save.setDirectWriteFallback(false);
            if (!save.open(QIODevice::WriteOnly) || !Restrict(save, access) ||
                !WriteAll(save, DecodeLegacy(old).toUtf8() + lead + line) || !save.commit()) {
                if (error)
                    *error = QStringLiteral("%1 cannot be written: %2").arg(FileName(path), save.errorString());
                return false;
            }
            return true;
        }
        if (!file.open(QIODevice::WriteOnly | QIODevice::Append) || !Restrict(file, access)) {
            if (error)
                *error = QStringLiteral("%1 cannot be written: %2").arg(FileName(path), file.errorString());
            return false;
        }
        if (!WriteAll(file, lead + line) || !file.flush()) {
            if (error)
                *error = QStringLiteral("%1 cannot be written: %2").arg(FileName(path), file.errorString());
            return false;
        }
        return true;
    }
    // A new file is made with its mode, never readable by others for a moment.
    const bool opened = access == FileAccess::OwnerOnly
                            ? file.open(QIODevice::WriteOnly | QIODevice::Append, kOwnerOnly)
                            : file.open(QIODevice::WriteOnly | QIODevice::Append);
    if (!opened) {
        if (error)
            *error = QStringLiteral("%1 cannot be created: %2").arg(FileName(path), file.errorString());
        return false;
    }
    if (!WriteAll(file, line) || !file.flush()) {
        if (error)
            *error = QStringLiteral("%1 cannot be written: %2").arg(FileName(path), file.errorString());
        return false;
    }
    return true;
}

} // namespace qd
