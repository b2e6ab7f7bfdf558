/*
 * Cuts a run of register values against each block of a fixed table, in table order. A block the
 * run covers whole becomes one date and time, one it covers in part is spelled field by field, and
 * one it misses adds nothing. No state is kept between calls.
 */
#include "TimeRegisters.h"

#include <QCoreApplication>
#include <QStringList>

namespace {
// The texts of this file for the translations (context "qd::diag::TimeRegisters").
struct Tr {
    Q_DECLARE_TR_FUNCTIONS(qd::diag::TimeRegisters)
};
} // namespace

namespace qd::diag {

namespace {

constexpr int kBlockSize = 4;

struct TimeBlock {
    int first;
    const char *name;
};

// The blocks by their first register.
constexpr TimeBlock kBlocks[] = {{24, QT_TRANSLATE_NOOP("qd::diag::TimeRegisters", "记录开始时间")},
                                 {28, QT_TRANSLATE_NOOP("qd::diag::TimeRegisters", "时钟")},
                                 {34, QT_TRANSLATE_NOOP("qd::diag::TimeRegisters", "时钟设置")}};

// Two BCD digits as they are: 0x25 is "25", 0x2A "2A".
QString Digits(int byte)
{
    // The mask lets callers pass a whole register for its low byte: 0x2514 gives "14", and shifted
    // right by 8 it gives "25".
    return QStringLiteral("%1").arg(byte & 0xFF, 2, 16, QLatin1Char('0')).toUpper();
}

// One register of a block by its fields.
QString Fields(int offset, quint16 value)
{
    const QString hi = Digits(value >> 8), lo = Digits(value);
    switch (offset) {
    case 0:
        return Tr::tr("分 %1 秒 %2").arg(hi, lo);
    case 1:
        return Tr::tr("日 %1 时 %2").arg(hi, lo);
    case 2:
        return Tr::tr("星期 %1 月 %2").arg(hi, lo);
    default:
        return Tr::tr("年 %1%2").arg(hi, lo);
    }
}

} // namespace

QString TimeRegisterText(int address, const QList<quint16> &values)
{
    QStringList parts;
    for (const TimeBlock &block : kBlocks) {
        const int from = qMax(address, block.first);
        // Address 26 with four values covers 26..29, so block 24 yields 26..28 and block 28 yields
        // 28..30, both in part; block 34 gets from 34, to 30 and is skipped.
        const int to = qMin(address + int(values.size()), block.first + kBlockSize); // exclusive
        if (from >= to)
            continue;
        const QString name = Tr::tr(block.name);
        if (from == block.first && to == block.first + kBlockSize) {
            const auto reg = [&](int k) { return values.at(block.first + k - address); };
            // Registers run from the smallest unit up, so the date is read from reg(3) back to
            // reg(0). The first arg call fills %1 to %8; the weekday, high byte of reg(2), takes
            // the %9 left over.
            parts << Tr::tr("%1 %2%3-%4-%5 %6:%7:%8 星期 %9")
                         .arg(name, Digits(reg(3) >> 8), Digits(reg(3)), Digits(reg(2)), Digits(reg(1) >> 8),
                              Digits(reg(1)), Digits(reg(0) >> 8), Digits(reg(0)))
                         .arg(Digits(reg(2) >> 8));
            continue;
        }
        QStringList fields;
        for (int a = from; a < to; ++a)
            fields << Fields(a - block.first, values.at(a - address));
        parts << QStringLiteral("%1 %2").arg(name, fields.join(QLatin1Char(' ')));
    }
    return parts.join(Tr::tr("，"));
}

} // namespace qd::diag
