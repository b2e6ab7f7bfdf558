// The account tools as a program of their own, so tests drive them through standard
// input like an operator's shell does: account_tool_runner --data-dir DIR ARGS...
#include "accounts/AccountTool.h"
#include "settings/ProgramFolder.h"

#include <QCoreApplication>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    const auto code = qd::MaybeRunAccountTool(args, qd::ProgramFolder(args));
    return code.value_or(99); // 99: the args asked for no tool
}
