#pragma once
// The translation table `Langues`: one line per text, one 60-column field per
// language, the language names in the header line. Lines end at CR LF, a
// lone CR or a lone LF. A table saved as UTF-8 is read as such (columns count
// characters either way); one saved as UTF-16 is refused with a message that
// names its encoding; any other is read as Windows-1252. The program's table is
// read once and read again only when the file has changed.

#include <QString>
#include <QStringList>

class QIODevice;

class Langues {
public:
    QString fileName; // as named in messages
    QStringList lines;

    int lineCount() const { return int(lines.size()); }
    // 1-based line N; empty beyond the end.
    QString line(int n) const;

    // 1-based number of the first line containing "FRANCAIS", or 0.
    int headerLine() const;
    // The 10-column names at columns 1, 61, 121, ... of the header, blanks
    // kept; a field that shows nothing (blanks or control characters only)
    // is no name.
    QStringList languageNames() const;
    // The first column (1-based) at which the header holds `language` exactly, or 0.
    int columnOf(const QString& language) const;

    // The translated text of line N: up to 60 characters from `column` on.
    QString text(int line, double column) const;
    // The translated texts of `count` lines from `first` on, joined as they stand.
    QString joined(int first, int count, double column) const;

    // Empty when the table has at least `lastLine` lines, else a message that
    // names the file and what is missing.
    QString requireLines(int lastLine, const QString& forWhat) const;
};

struct LanguesRead {
    Langues table;
    QString error; // empty on success; names the file and the fault
    bool ok() const { return error.isEmpty(); }
};

// Reads a table from an open device (tests feed buffers this way). A table
// without any line end is refused: it would read as one line of garbage.
LanguesRead readLangues(QIODevice& device, const QString& fileName);
// Reads the file at `path`; the last table read is kept and given again while
// the file's path, size, times and identity stay the same, and while the file
// cannot be read (missing, unreadable, not a regular file, far too large,
// saved as UTF-16 or without line ends) after a table was read from it. A
// table that has become too short for the lines the windows have read from
// this file (readLanguesFor), or has lost the header they needed, counts as
// unreadable too.
LanguesRead readLangues(const QString& path);
// How many times a table file's bytes have been read from the disk so far.
qint64 languesFileReads();
// Reads the program's table, `Langues` in the current folder.
LanguesRead readLangues();

// Reads the program's table and checks it has a header and `lastLine` lines.
// On failure the error says so; the caller stops the program with it. A table
// that serves is marked as having served those lines.
LanguesRead readLanguesFor(int lastLine, const QString& forWhat, bool needHeader = false);
