#include "program.h"

#include "forms.h"
#include "window.h"

#include "report/printjob.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>

#include <cstdio>

namespace {
bool stopping = false; // a fatal stop is showing its message
bool finishing = false; // the windows left are being deleted after the run

ProgramHooks& hooks()
{
    static ProgramHooks h;
    return h;
}

// The registry tells the program when a window has closed, and stops it
// when a window cannot open.
void hookRegistry()
{
    setRegistryHooks({&windowClosed, &stopProgram});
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
    hookRegistry();
}

bool startProgram()
{
    // The run ends when our registry holds no window, not when the last
    // visible one closes: a window that closes itself and then opens the next
    // one must not end the program in between.
    QGuiApplication::setQuitOnLastWindowClosed(false);
    hookRegistry();
    return openWindow<FrmLanguage>() != nullptr;
}

void windowClosed()
{
    if (stopping || finishing)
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

void finishProgram()
{
    // Printouts not yet completed get their last 2 s; the report of one
    // still not completed is kept as a PDF.
    finishPrintouts();
    // Windows closed at the end were handed to deleteLater; let those go
    // first, then delete whatever is left outright.
    finishing = true;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QList<QPointer<QWidget>> windows;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<Window*>(w))
            windows.append(w);
    for (const QPointer<QWidget>& w : windows)
        delete w.data(); // null when deleting another window took it along
    finishing = false;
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
