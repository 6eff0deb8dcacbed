#include "shell/program.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const int code = startProgram() ? app.exec() : 1;
    finishProgram();
    return code;
}
