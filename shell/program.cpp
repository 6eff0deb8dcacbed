#include "program.h"

#include "forms.h"
#include "window.h"

#include <QApplication>
#include <QMessageBox>

#include <cstdio>

namespace {
ProgramHooks& hooks()
{
    static ProgramHooks h;
    return h;
}

void closeAllWindows()
{
    for (QWidget* w : openWindows())
        if (auto* window = qobject_cast<Window*>(w))
            window->closeQuietly();
}

} // namespace

void setProgramHooks(const ProgramHooks& h)
{
    hooks() = h;
}

bool startProgram()
{
    return openWindow<FrmLanguage>() != nullptr;
}

void endProgram()
{
    closeAllWindows();
    if (hooks().onEnd)
        hooks().onEnd();
    else
        QCoreApplication::exit(0);
}

void stopProgram(const QString& message)
{
    closeAllWindows();
    std::fprintf(stderr, "QVR: %s\n", qPrintable(message));
    if (hooks().onStop) {
        hooks().onStop(message);
        return;
    }
    QMessageBox::critical(nullptr, QStringLiteral("QVR"), message);
    QCoreApplication::exit(1);
}
