#include "core/paths.h"
#include "shell/program.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    // Once, here: the start window reads its pictures on other threads.
    resolveProgramFolder();
    const int code = startProgram() ? app.exec() : 1;
    finishProgram();
    return code;
}
