#pragma once
// What the translation table and the section tables share: turning a file's
// bytes into text, counting columns in characters, and reading a whole file
// with a clear reason when it cannot be read.

#include "core/messages.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

// The text of a table file. A file that starts with the UTF-8 mark (which is
// dropped), or that is valid UTF-8 and holds a non-ASCII character, is read
// as UTF-8; any other file as Windows-1252, one byte per character.
QString decodeTableText(const QByteArray& bytes, bool* utf8 = nullptr);

// The name of the UTF-16 encoding a table file is saved in, in the language
// of `languageColumn` ("UTF-16 LE with a byte-order mark (BOM)", ...), or an
// empty text for any other file. A file is UTF-16 when it starts with a
// UTF-16 byte-order mark, or, without one, when a zero byte stands in at
// least half of its byte pairs on one side of the pair and hardly ever on
// the other: the high bytes of Latin text in UTF-16. A Windows-1252 or UTF-8
// table holds no zero byte.
QString utf16EncodingName(const QByteArray& bytes, double languageColumn);

// The lines of a table file, decoded as decodeTableText decodes the whole
// file. A line ends at CR LF, a lone CR or a lone LF, which are not part of
// it; text after the last line end is a last line. Each line is decoded on
// its own, so the file is never held twice as text.
QStringList decodeTableLines(const QByteArray& bytes, bool* utf8 = nullptr);

// Up to `count` characters of `text` from the 0-based character `start` on,
// a character outside the Basic Multilingual Plane counting as one.
QString midChars(const QString& text, qsizetype start, qsizetype count);
// The number of characters of `text`, counted as midChars counts them.
qsizetype charCount(const QString& text);

// What the file system says about a path, enough to tell whether a file has
// changed since it was last read.
struct FileStamp {
    bool exists = false;
    bool regular = false;
    // For a path that is not a regular file, what it is: KindFolder,
    // KindNamedPipe, KindDevice, KindSocket or KindSpecialFile.
    MessageId kind = MessageId::KindSpecialFile;
    quint64 device = 0;
    quint64 inode = 0;
    qint64 size = 0;
    qint64 modifiedNs = 0; // modification time, ns since the epoch
    qint64 changedNs = 0; // status change time, ns since the epoch (0 where unknown)

    bool sameFileAndContentAs(const FileStamp& other) const;
};
FileStamp stampOf(const QString& path);

// The largest table file read: a translation table of many languages or a
// section table of a thousand records stays far below it. A larger file is
// refused rather than read whole.
constexpr qint64 kMaxTableBytes = 8'000'000;

// Reads the whole regular file at `path`. On failure `why` says why, in words
// that follow "cannot be read: " ("it is a folder", "it is a named pipe (FIFO),
// not a regular file", "it is larger than 8 MB...", the system's reason) in
// the language of `languageColumn`, and `missing` tells a file that does not
// exist. The path is opened once, without waiting, and what was opened is
// checked through that handle: a pipe or a device, even one put in the
// file's place a moment before, cannot make the program wait, and a file
// larger than kMaxTableBytes is never read whole. `opened`, when given, gets
// the stamp of the file read.
bool readRegularFile(const QString& path, double languageColumn, QByteArray& bytes, QString& why,
    bool& missing, FileStamp* opened = nullptr);

// True when `text` shows nothing: it is empty or holds only blanks (spaces,
// tabs, no-break spaces and the like) and control or format characters.
bool showsNothing(QStringView text);
