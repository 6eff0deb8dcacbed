#include "shell/program.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    if (!startProgram())
        return 1;
    return app.exec();
}
