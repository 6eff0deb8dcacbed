#pragma once
// Test helpers that need no widgets: a private current folder with a
// translation table, table bytes, a pinned locale.

#include "core/program_state.h"
#include "core/translations.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

// A fresh temporary folder made the current folder for the test's life, with
// a copy of the built translation table in it (unless `withLangues` is false).
// The program folder points at the build's app folder (section tables, pictures).
class TestFolder {
public:
    explicit TestFolder(bool withLangues = true);
    ~TestFolder();
    QString path() const { return dir.path(); }
    // Writes `bytes` as the folder's Langues.
    void writeLangues(const QByteArray& bytes) const;
    QString filePath(const QString& name) const { return dir.filePath(name); }

private:
    QTemporaryDir dir;
    QString previous;
};

// A new test folder holding the built translation table, and that table as
// the program reads it into `table`; `error` says why it could not be read.
std::unique_ptr<TestFolder> folderWithBuiltTable(Langues* table, QString* error);

// The bytes of the built Langues table.
QByteArray builtLangues();

// A Langues table made of `lines` (already laid out), Windows-1252, CR LF.
QByteArray makeLangues(const QStringList& lines);

// A folder whose name is not UTF-8 ("caf" and the Windows-1252 byte of é),
// made inside `parent`, with its files removed with it. Qt names files by
// text, so the folder is made, filled and removed through its bytes.
class NonUtf8Folder {
public:
    explicit NonUtf8Folder(const QString& parent);
    ~NonUtf8Folder();
    QByteArray bytes() const { return path; }
    // The name as messages write it.
    static QString shownName() { return QStringLiteral("caf\\xE9"); }
    // Writes a file of the folder; false on failure.
    bool write(const char* name, const QByteArray& content) const;
    // Makes the folder the current one (until destroyed); false on failure.
    bool enter();

private:
    QByteArray path;
    QByteArray previous; // the current folder before enter(), if entered
};

// Pins the C locale so number input and display are predictable.
void pinTestLocale();

// Makes the C library of this process write and read numbers with a decimal
// comma (LC_NUMERIC), as it does for a French user, and QLocale French. The
// locale is built into a private folder on first use, so the test does not
// depend on the locales the machine has. False (with a warning) when it
// cannot be built. useCLocale() puts both back.
bool useDecimalCommaLocale();
void useCLocale();

// Runs a program to its end (at most 30 s) and returns what it wrote on its
// standard output.
QString runProgram(const QString& program, const QStringList& args);

// Typical records that tests and benchmarks start from. Each sets its own
// fields of `m` and leaves the others as they are.
// A solid-web frame: L 25 m, H 10 m, f 1.25 m (p 10 %), q 6000 N/m, and from
// the section table Ic 57680 cm4 (HE 400 B) and Ib 48200 cm4 (IPE 500).
void setTypicalSolidWebFrame(Module1& m);
// A lattice-girder compartment in the middle, the fire wall perpendicular to
// the frames: two spans of 20000 and 25000 mm, p 10000 N/m, K1 1000000 N/m,
// K2 2000000 N/m.
void setTypicalLatticeCompartment(Module1& m);
// The three pieces of the scope note that the introduction leaves in the
// record, with the blanks a table text keeps: "note one  ", "note two ",
// "note three".
void setScopeNotes(Module1& m);
