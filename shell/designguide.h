#pragma once
// The design-guide opener: hands "designguide.pdf" of the current folder to
// the desktop's opener. Used by the solid-web results window and the lattice
// input window.

#include <QString>
#include <QStringList>
#include <functional>

// A program and its arguments, started directly (no shell).
struct DesignGuideCommand {
    QString program;
    QStringList arguments;
};

// Starts a command detached; true when it started.
using DesignGuideLauncher = std::function<bool(const DesignGuideCommand&)>;

// Tests replace how the command is started; an empty launcher restores the real one.
void setDesignGuideLauncher(const DesignGuideLauncher& launcher);

// The command that opens the guide on this platform, with its fixed arguments.
DesignGuideCommand designGuideCommand();

// Opens the guide. Returns an empty text when the opener started, otherwise
// what went wrong, for the window's message area: French for language
// column 1, English for any other.
QString openDesignGuide(double languageColumn);
