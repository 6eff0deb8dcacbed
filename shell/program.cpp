#include "program.h"

#include "forms.h"
#include "window.h"

#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include <cstdio>

namespace {
bool stopping = false; // a fatal stop is showing its message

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
    // The run ends when our registry holds no window, not when the last
    // visible one closes: a window that closes itself and then opens the next
    // one must not end the program in between.
    QGuiApplication::setQuitOnLastWindowClosed(false);
    return openWindow<FrmLanguage>() != nullptr;
}

void windowClosed()
{
    if (stopping)
        return;
    QTimer::singleShot(0, [] {
        if (!openWindows().isEmpty() || stopping)
            return;
        if (hooks().onAllClosed)
            hooks().onAllClosed();
        else if (!hooks().onEnd)
            QCoreApplication::exit(0);
    });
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
    stopping = true;
    closeAllWindows();
    std::fprintf(stderr, "QVR: %s\n", qPrintable(message));
    if (hooks().onStop) {
        hooks().onStop(message);
        stopping = false;
        return;
    }
    QMessageBox::critical(nullptr, QStringLiteral("QVR"), message);
    QCoreApplication::exit(1);
}
