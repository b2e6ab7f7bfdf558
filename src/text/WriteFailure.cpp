#include "WriteFailure.h"

#include <QCoreApplication>
#include <cerrno>
#include <cstring>

namespace {
// The texts of this file for the translations (context "qd::WriteFailure").
struct Tr {
    Q_DECLARE_TR_FUNCTIONS(qd::WriteFailure)
};
} // namespace

namespace qd {

bool IsDiskFull(const QString &systemError)
{
    // Qt words its file errors with the system's own text for errno.
    for (int code : {ENOSPC, EDQUOT})
        if (systemError.contains(QString::fromLocal8Bit(strerror(code))))
            return true;
    return false;
}

QString WriteFailureWords(const QString &systemError)
{
    return IsDiskFull(systemError) ? Tr::tr("磁盘已满（%1）").arg(systemError) : systemError;
}

} // namespace qd
