#include "Streams.h"

#include <cstdio>
#include <unistd.h>

namespace qd::cli {

namespace {
Streams *g_inForce = nullptr;

void writeTo(FILE *stream, QByteArrayView bytes)
{
    std::fwrite(bytes.data(), 1, size_t(bytes.size()), stream);
    std::fflush(stream);
}
} // namespace

void ProcessStreams::writeOut(QByteArrayView bytes)
{
    writeTo(stdout, bytes);
}

void ProcessStreams::writeErr(QByteArrayView bytes)
{
    writeTo(stderr, bytes);
}

int ProcessStreams::readIn()
{
    const int c = std::getchar();
    return c == EOF ? -1 : c;
}

bool ProcessStreams::isTerminal(int fd) const
{
    return ::isatty(fd) == 1;
}

Streams &CurrentStreams()
{
    static ProcessStreams process;
    return g_inForce ? *g_inForce : process;
}

StreamsInForce::StreamsInForce(Streams &streams) : m_previous(g_inForce)
{
    g_inForce = &streams;
}

StreamsInForce::~StreamsInForce()
{
    g_inForce = m_previous;
}

} // namespace qd::cli
