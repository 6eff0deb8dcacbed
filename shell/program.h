#pragma once
// Starting, stopping and ending the program.

#include <QString>
#include <functional>

// Opens the start window. Returns false, after telling the user why, when the
// program cannot start (no readable translation table).
bool startProgram();

// "Quitter" / "Exit": closes every window at once, runs no window handler,
// and ends the run.
void endProgram();

// After the event loop has ended: deletes every window of the program that
// is still there, open, hidden or closed and awaiting deletion (a method-sheet
// window left open at "Quitter", say), so that none outlives the run.
void finishProgram();

// Fatal stop: a file the program cannot do without is missing or unfit.
// Closes every window and ends the run after showing `message`.
void stopProgram(const QString& message);

// The window registry's word that a window has closed (the program hands it
// to the registry as it starts): the program ends once no window is left
// open, shown or hidden.
void windowClosed();

// Tests replace what ending and stopping do to the process, so the test
// runner survives them. Windows are closed either way.
struct ProgramHooks {
    std::function<void()> onEnd; // default: quit the event loop
    std::function<void(const QString&)> onStop; // default: message box, exit(1)
    std::function<void()> onAllClosed; // default: quit the event loop
};
void setProgramHooks(const ProgramHooks& hooks);
