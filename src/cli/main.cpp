// qd4715-cli: the recorder work of the window, without a window.
#include "ChartCommand.h"
#include "RunCli.h"
#include "Streams.h"
#include "appinfo/LogLines.h"

#include <QCoreApplication>

int main(int argc, char *argv[])
{
    const auto app = qd::cli::MakeApplication(argc, argv); // one that can draw for chart
    qd::HideLogLinesUnlessAsked();
    qd::cli::ProcessStreams streams;
    return qd::cli::RunCli(app->arguments().mid(1), streams);
}
