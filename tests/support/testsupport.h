#pragma once
// Shared helpers for the GUI and core tests.

#include "coresupport.h"

#include <QString>
#include <QWidget>
#include <memory>

class QAbstractButton;
class QComboBox;
class QLineEdit;

// What the program did instead of ending or stopping the process.
struct ProgramEvents {
    int ended = 0;
    QStringList stops; // messages of fatal stops
    int allClosed = 0; // times the last open window closed
};
// Installs hooks so "Exit", "Quitter" and fatal stops are recorded, not acted on.
ProgramEvents& installTestHooks();

// Closes every window, resets the record and the recorded events; returns
// the names of windows that were still open (for a check in cleanup()).
QStringList closeEverything();

// The visible top-level window with this objectName, waiting up to `ms`.
QWidget* waitForWindow(const QString& name, int ms = 3000);
// The open (shown or hidden) window with this objectName, or nullptr; no wait.
QWidget* openWindowByName(const QString& name);
// Names of the windows that are visible now, sorted.
QStringList visibleWindows();

// Opens the chain as a user would: start window, pick the language item
// `languageIndex` of the list (0 French, 1 English). Returns the introduction window.
QWidget* startAndPickLanguage(int languageIndex);

// What a user does to a window's controls, found by objectName. A missing
// control ends the test run with its name, so a renamed control shows at once.
QWidget* controlNamed(QWidget* window, const char* name);
template <class T>
T* control(QWidget* window, const char* name)
{
    return qobject_cast<T*>(controlNamed(window, name));
}
// Replaces a box's text as a user does: select it all, then type over it
// (an empty text deletes the selection).
void typeInto(QLineEdit* box, const QString& text);
void typeInto(QWidget* window, const char* name, const QString& text);
// A pick from a drop-down list: the entry becomes current, then the list
// reports the pick.
void chooseEntry(QComboBox* list, int index);
// The first entry that starts with `start`; fails the test when there is none.
void chooseEntry(QWidget* window, const char* name, const QString& start);
// A click on the mark of a check box or option button.
void clickMark(QAbstractButton* box);
void clickMark(QWidget* window, const char* name);
// A mouse click in the middle of a button.
void clickButton(QWidget* window, const char* name);

// Runs a user's steps in `window`, in order:
//   "click:Name"       clicks a button, or the mark of a check box or option button;
//   "pick:List=Entry"  picks the list entry whose text starts with Entry;
//   "Name=text"        types over the box's text (an empty text empties it).
void runSteps(QWidget* window, const QStringList& steps);

// Walks from the start window to the input window of a path as a user does:
// picks language item `languageIndex` (0 French, 1 English), "OK" in the
// introduction, ticks `typeBox` in the structure-type window ("Check1"
// solid-web, "Check2" lattice, "Check3" single frame) and "OK". Returns the
// window that opened (`window`), or nullptr.
QWidget* openPath(int languageIndex, const char* typeBox, const char* window);

// A printed PDF read back (poppler-utils): its text laid out as printed, the
// pages separated by form feeds, and its page count (-1 when unreadable).
QString pdfText(const QString& file);
int pdfPages(const QString& file);
// Whether `text` holds `words` in order on one line, with any blanks between
// them: pdftotext lays out leading and separating blanks only approximately.
bool hasPrintedLine(const QString& text, const QString& words);
