#include "RawText.h"

#include "text/TextNumber.h"

#include <QFile>
#include <QSaveFile>

namespace qd::cli {

std::optional<QString> ReadRawFile(const QString &path, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("无法读取文件 %1：%2").arg(path, file.errorString());
        return std::nullopt;
    }
    QString text = QString::fromUtf8(file.readAll());
    if (text.endsWith(QLatin1String("\r\n")))
        text.chop(2);
    else if (text.endsWith(u'\n'))
        text.chop(1);
    return text;
}

bool WriteTextFile(const QString &path, const QString &text, QString *error)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        *error = QStringLiteral("无法创建文件 %1：%2").arg(path, file.errorString());
        return false;
    }
    file.write(text.toUtf8());
    if (!file.commit()) {
        *error = QStringLiteral("无法写入文件 %1：%2").arg(path, file.errorString());
        return false;
    }
    return true;
}

std::optional<long long> ReadRecordLimit(const QString &text)
{
    const auto v = ReadNumber(text);
    if (!v || *v < 0 || *v != double((long long)*v))
        return std::nullopt;
    return (long long)*v;
}

QString EmptySourceMessage()
{
    return QStringLiteral("数据源为空，请先读取记录仪数据!");
}

} // namespace qd::cli
