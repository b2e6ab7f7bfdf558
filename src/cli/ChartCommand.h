#pragma once
// What the chart command needs before anything else runs: an application that can draw.
#include <QCoreApplication>
#include <memory>

namespace qd::cli {

// A QApplication on the offscreen platform (unless QT_QPA_PLATFORM names another) when
// the command line asks for a chart, so pictures are drawn without a display; the plain
// QCoreApplication for every other command.
std::unique_ptr<QCoreApplication> MakeApplication(int &argc, char **argv);

} // namespace qd::cli
