// The settings line reader on any file content (the settings files can be edited by
// hand or damaged): no crash, and what the writer writes reads back as written.
#include "FuzzInput.h"
#include "text/SettingsLine.h"
#include "text/TextNumber.h"

#include <cmath>

using namespace qd;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const QString content = DecodeSettingsBytes(bytes);
    if (IsValidUtf8(bytes))
        fuzz::Check(content == QString::fromUtf8(bytes), "valid UTF-8 is read as UTF-8");
    const QStringList values = ReadSettingsValues(content);

    // Every value a number reader may be given.
    for (const QString &v : values) {
        const auto number = ReadNumber(v);
        const auto whole = ReadWholeNumber(v);
        const auto rounded = ReadRoundedNumber(v);
        fuzz::Check(!whole || (number && double(*whole) == std::floor(*number)), "whole part rounds down", v);
        fuzz::Check(!rounded || (number && std::abs(double(*rounded) - *number) <= 0.5), "rounded is nearest", v);
    }

    // The values written back as texts (those without a double quote can be) read the
    // same; as numbers, the numbers read the same.
    SettingsValues texts, numbers;
    QVector<double> expected;
    for (const QString &v : values) {
        if (!v.contains(u'"'))
            texts << QVariant(v);
        if (const auto n = ReadNumber(v)) {
            numbers << QVariant(*n);
            expected << *n;
        }
    }
    fuzz::Check(SettingsValuesWritable(texts), "texts without quotes are writable");
    const QString textLine = FormatSettingsLine(texts);
    fuzz::Check(textLine.endsWith(QLatin1String("\r\n")), "a line ends in CR LF");
    const QStringList textsBack = ReadSettingsValues(textLine);
    QStringList want;
    for (const QVariant &v : texts)
        want << v.toString();
    fuzz::Check(textsBack == want, "texts read back as written", textLine);

    const QStringList numbersBack = ReadSettingsValues(FormatSettingsLine(numbers));
    fuzz::Check(numbersBack.size() == expected.size(), "one number per value");
    for (int i = 0; i < expected.size(); ++i) {
        const auto n = ReadNumber(numbersBack[i]);
        fuzz::Check(n && *n == expected[i], "numbers read back as written", numbersBack[i]);
    }
    return 0;
}
