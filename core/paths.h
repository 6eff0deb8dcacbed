#pragma once
// Where the program finds its files: `Langues` and "designguide.pdf" in the
// current folder; section tables and pictures in the program's own folder.

#include <QString>

QString languesPath();
QString designGuidePath();

// The program's folder (the executable's); tests point it at the build's app
// folder. resolveProgramFolder() asks the application for it once, on the GUI
// thread at start, before any thread reads a picture; every later call, on any
// thread, returns the folder resolved or set then.
QString programFolder();
void resolveProgramFolder();
void setProgramFolder(const QString& folder);

// A picture file below the program folder, e.g. picturePath("Form10/Image3.png").
QString picturePath(const QString& relative);
