#pragma once
// Fuzz targets: every target defines LLVMFuzzerTestOneInput. Built with libFuzzer
// (QD_FUZZ) it is driven by the fuzzer; otherwise FuzzDriver.cpp runs it over the seed
// corpus as an ordinary test. A broken expectation aborts, which both forms report.
#include <QByteArray>
#include <QString>
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size);

namespace fuzz {

// Stops the run with the reason; the fuzzer keeps the input as a crash.
[[noreturn]] inline void Fail(const char *what, const QString &detail = {})
{
    std::fprintf(stderr, "fuzz check failed: %s\n%s\n", what, detail.toUtf8().constData());
    std::abort();
}

inline void Check(bool ok, const char *what, const QString &detail = {})
{
    if (!ok)
        Fail(what, detail);
}

// Takes bytes and small numbers off the front of the input; past its end everything
// reads as 0 or empty.
class Input {
public:
    Input(const uint8_t *data, size_t size) : m_data(data), m_size(size) {}

    bool empty() const { return m_pos >= m_size; }
    size_t left() const { return m_size - m_pos; }

    quint8 byte() { return m_pos < m_size ? m_data[m_pos++] : 0; }
    quint16 u16()
    {
        const quint16 lo = byte();
        return quint16(lo | byte() << 8);
    }
    quint32 u32()
    {
        const quint32 lo = u16();
        return lo | quint32(u16()) << 16;
    }
    quint64 u64()
    {
        const quint64 lo = u32();
        return lo | quint64(u32()) << 32;
    }
    // 0 .. n - 1 (n > 0).
    int below(int n) { return int(u16() % quint32(n)); }

    // Up to maxBytes bytes, the first byte giving the length.
    QByteArray bytes(int maxBytes)
    {
        const int n = std::min<int>(below(maxBytes + 1), int(left()));
        QByteArray out(reinterpret_cast<const char *>(m_data + m_pos), n);
        m_pos += size_t(n);
        return out;
    }
    // Text made from up to maxBytes bytes of UTF-8.
    QString text(int maxBytes) { return QString::fromUtf8(bytes(maxBytes)); }
    // The rest of the input.
    QByteArray rest()
    {
        QByteArray out(reinterpret_cast<const char *>(m_data + m_pos), qsizetype(left()));
        m_pos = m_size;
        return out;
    }

private:
    const uint8_t *m_data;
    size_t m_size;
    size_t m_pos = 0;
};

} // namespace fuzz
