#pragma once
// The line every program prints for --version.
#include <QString>

namespace qd {

// "qd4715-cli 1.0.0 (Qt 6.4.2)": the program's name, its version and the Qt it runs on.
QString VersionText(const QString &program);

} // namespace qd
