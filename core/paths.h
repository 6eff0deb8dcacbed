#pragma once
// Where the program finds its files: `Langues` and "designguide.pdf" in the
// current folder; section tables and pictures in the program's own folder.
//
// Folder names are the system's bytes. One that is not UTF-8 cannot be
// written as text that names it again (the bytes that are not UTF-8 are lost
// on the way), so such a folder is reached through the link the system keeps
// to it, /proc/<pid>/cwd for the current folder and /proc/<pid>/fd/<n> for a
// handle held open on the program's folder; messages name it through
// shownPath(), which says that its name is not UTF-8.

#include <QByteArray>
#include <QString>

QString languesPath();
QString designGuidePath();

// The current folder as a path the program can open files in. Empty when
// the system cannot name it (a folder deeper than its path limit, or one
// removed); `error` then gets the system's reason (ENAMETOOLONG for the
// path limit). The one place that decides it.
QString startFolder(int* error = nullptr);

// The program's folder (the executable's); tests point it at the build's app
// folder. resolveProgramFolder() asks the system for it once, on the GUI
// thread at start, before any thread reads a picture; every later call, on any
// thread, returns the folder resolved or set then.
QString programFolder();
void resolveProgramFolder();
void setProgramFolder(const QString& folder);

// A folder given by its bytes, as a path the program can open files in: its
// name when that is UTF-8, else a link to it held open for the whole run.
// Empty when the folder cannot be opened.
QString reachableFolder(const QByteArray& localPath);

// A path through a link of reachableFolder() or startFolder() written with
// the folder's own name, its bytes that are not UTF-8 as \xHH (`notUtf8` then
// set): one text for one file, whichever link reaches it. Other paths as given.
QString namedPath(const QString& path, bool* notUtf8 = nullptr);
// The bytes by which the system names the file at `path`, a link of
// reachableFolder() or startFolder() replaced by the folder's own bytes: a
// path that other programs can still open after this one has ended, when its
// links under /proc are gone.
QByteArray lastingLocalPath(const QString& path);
// A path for a message: a path through a link of reachableFolder() or
// startFolder() names the folder by its bytes, those that are not UTF-8
// written as \xHH, and says that the name is not UTF-8. Native separators.
QString shownPath(const QString& path, double languageColumn);

// A picture file below the program folder, e.g. picturePath("Form10/Image3.png").
QString picturePath(const QString& relative);
