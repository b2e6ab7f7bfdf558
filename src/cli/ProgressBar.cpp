/*
 * Redraws a single line of standard error in place: update() goes back to the line's start and
 * paints over it, and finish() or the destructor moves on to the next line. m_drawn records
 * whether a bar stands there, so finish() may be called twice or without any drawing.
 */
#include "ProgressBar.h"

#include "Output.h"

#include <unistd.h>

#include <QCoreApplication>

namespace {
// The texts of this file for the translations (context "qd::cli::ProgressBar").
struct Tr {
    Q_DECLARE_TR_FUNCTIONS(qd::cli::ProgressBar)
};
} // namespace

namespace qd::cli {

ProgressBar::ProgressBar() : m_enabled(IsTerminal(STDERR_FILENO)) {}

ProgressBar::~ProgressBar()
{
    finish();
}

void ProgressBar::update(int done, int total, qint64 msLeft)
{
    if (!m_enabled || total <= 0)
        return;
    constexpr int width = 30;
    // 50 of 200 gives 30 * 50 / 200 = 7 marks; qMin keeps a count above total within the width.
    const int filled = int(qint64(width) * qMin(done, total) / total);
    QString left;
    if (done > 0 && done < total && msLeft >= 0) {
        const qint64 secs = msLeft / 1000;
        // 125000 ms is 125 s, shown as 2:05.
        left = Tr::tr("  %1:%2 left").arg(secs / 60).arg(secs % 60, 2, 10, QLatin1Char('0'));
    }
    WriteStderr(QStringLiteral("\r[%1%2] %3/%4%5\x1b[K")
                    .arg(QString(filled, u'#'), QString(width - filled, u'-'))
                    .arg(done)
                    .arg(total)
                    .arg(left));
    m_drawn = true;
}

void ProgressBar::finish()
{
    if (m_drawn)
        WriteStderr(QStringLiteral("\n"));
    m_drawn = false;
}

} // namespace qd::cli
