#pragma once
// The design-guide opener: hands "designguide.pdf" of the current folder to
// the desktop's opener. Used by the solid-web results window and the lattice
// input window.

#include <QString>
#include <QStringList>
#include <functional>

class QObject;

// A program and its arguments, started directly (no shell).
struct DesignGuideCommand {
    QString program;
    QStringList arguments;
};

// Starts a command; true when it started.
using DesignGuideLauncher = std::function<bool(const DesignGuideCommand&)>;

// Tests replace how the command is started; an empty launcher restores the
// real one, which also watches how the opener ends.
void setDesignGuideLauncher(const DesignGuideLauncher& launcher);

// The command that opens the guide on this platform, with its fixed arguments.
DesignGuideCommand designGuideCommand();

// Shows why the guide did not open, in the window's message area.
using DesignGuideFailure = std::function<void(const QString&)>;

// Opens the guide without waiting for the opener. What went wrong is handed
// to `failed`, in the language of `languageColumn` (French for column 1,
// English for any other): at once when there is no guide or the opener cannot
// be started, later when the opener ends with a failure (an exit code other
// than 0, or a crash), which is told with its exit. Nothing is told once
// `window` is gone. The opener runs on its own, in a session of its own, and
// is left running when the program ends; it is handed the guide by a path
// that stays valid after the program has ended, from a folder whose name is
// not UTF-8 too. Each press starts afresh: `failed` is first handed an empty
// text, which takes back what an earlier press told.
void openDesignGuide(double languageColumn, QObject* window, const DesignGuideFailure& failed);
