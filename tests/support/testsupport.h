#pragma once
// Shared helpers for the GUI and core tests.

#include "coresupport.h"

#include "shell/controls.h"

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

// Closes every window, lets the closed windows go, resets the record and the
// recorded events. Returns the names of the windows still there afterwards
// (open in the registry or alive as a top-level widget): a window that
// escaped closing. Every cleanup() asserts that none is left:
//     QCOMPARE(closeEverything(), QStringList());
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
// Goes on from there to the first window of a path: "OK" in the
// introduction, a tick of the structure type's box (`typeBox`: "Check1"
// solid web, "Check2" lattice, "Check3" single frame) and "OK". Returns the
// window that opened, or nullptr.
QWidget* openPathFromStart(int languageIndex, const char* typeBox);

// What a user does to a window's controls, found by objectName with the
// program's own lookup, control<T>(window, name) of shell/controls.h: a
// missing control, or one of another kind, ends the test run with its name,
// so a renamed control shows at once.
// Replaces a box's text as a user does: select it all, then type over it
// key by key as typeKeys does (an empty text deletes the selection).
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

// Types `keys` one key at a time, also characters that no key of an ASCII
// keyboard gives (U+2212, U+202F), as a keyboard layout delivers them.
void typeKeys(QWidget* box, const QString& keys);

// What a window shows: whether a control is visible, the text of a box.
bool shown(QWidget* window, const char* name);
QString boxText(QWidget* window, const char* name);
// The boxes of `window` whose text their own validator does not take as it
// stands (what the program writes into a box must be one it takes).
QStringList boxesRefusingTheirText(QWidget* window);

// The built translation table, read once.
const Langues& table();

// A press of a print button is answered later: waits (up to `ms`) until the
// window's status label holds the answer to the last press instead of the
// words that the report is on its way, and returns the label's text.
QString waitForPrintAnswer(QWidget* window, const char* statusLabel, int ms = 15000);

// Runs a user's steps on a window, in order:
//   "box=text"        types the text over a box (empty text empties it)
//   "click:name"      clicks a button, or the mark of a check box or option button
//   "pick:list=text"  picks the list entry whose whole text is `text`
//   "tick:name"       ticks a check box or chooses an option button from code
void runSteps(QWidget* window, const QStringList& steps);

// A printed PDF read back (poppler-utils): its text laid out as printed, the
// pages separated by form feeds, and its page count (-1 when unreadable).
QString pdfText(const QString& file);
int pdfPages(const QString& file);
// Whether `text` holds `words` in order on one line, with any blanks between
// them: pdftotext lays out leading and separating blanks only approximately.
bool hasPrintedLine(const QString& text, const QString& words);
