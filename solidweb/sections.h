#pragma once
// The section tables hegeom.dat, ipegeom.dat and american.dat: listing the
// section names of a table and looking up the record of a picked name.
//
// A table is read as items that end at a comma or a line end: three header
// items, then one record per line (no comma in it) with the 15-column name
// in columns 1-15, 10-column number fields h, b, tw, tf, r from column 30
// and the second moment of area in columns 165-174; a record whose name
// begins with "END" ends the list. Only the first 1000 records count. A blank
// line is passed over wherever it stands, and among the records an item
// whose name (its first 15 characters) holds only blanks and control
// characters, an empty one between two commas included, is no record: none
// is ever an entry of a section list, nor found by a pick.
// A table saved as UTF-8 is read as such, one saved as UTF-16 is refused
// with a message that names its encoding, any other is read as Windows-1252;
// columns count characters either way.

#include <QString>
#include <QStringList>

class QIODevice;

// The section types offered by the type lists, in list order.
inline const QStringList kSectionTypes
    = {QStringLiteral("HE"), QStringLiteral("IPE"), QStringLiteral("AMERICAN"), QStringLiteral("USER")};

// The table file of a section type ("hegeom.dat" for "HE", ...); empty for
// "USER" and anything else.
QString sectionTableFile(const QString& type);
// That file in the program's folder; empty when the type has no table.
QString sectionTablePath(const QString& type);

// One record as the program uses it; lengths in mm, inertia in cm4.
struct SectionRecord {
    QString name; // 15 characters, trailing blanks kept
    double h = 0;
    double b = 0;
    double tw = 0;
    double tf = 0;
    double r = 0;
    double inertia = 0;
};

struct SectionListRead {
    QStringList names; // 15-character names in file order
    QString error; // empty on success; names the file and the fault
    bool ok() const { return error.isEmpty(); }
};

struct SectionPickRead {
    bool found = false;
    SectionRecord record; // only when found and ok()
    // Empty on success (found or not); else names the file and the fault: the
    // file cannot be read or is saved as UTF-16, or the record found cannot be
    // a section.
    QString error;
    bool ok() const { return error.isEmpty(); }
};

// The names a section list shows. Fails when the file cannot be read (it is
// not a regular file, or is far larger than any table), is saved as UTF-16,
// ends before its end record with fewer than 1000 records listed, or holds no
// section at all (its first record is the end record).
SectionListRead listSections(QIODevice& device, const QString& fileName);
SectionListRead listSections(const QString& path);

// The first of the first 1000 records whose 15-character name equals `name`
// exactly (case and blanks count). Not finding it is no error. A record found
// that cannot be a section is an error that says which record of which file
// and why: a second moment of area that is blank, not a number, zero,
// negative or out of range, or a dimension that is negative or out of range.
SectionPickRead findSection(QIODevice& device, const QString& name, const QString& fileName);
SectionPickRead findSection(const QString& path, const QString& name);

// The leading number of the 10-column field starting at `column` (1-based):
// blanks are skipped, a dot is the decimal separator whatever the locale,
// reading stops at the first character that cannot continue the number; no
// number, a number out of range, or a line that does not reach the field,
// reads 0.
double sectionField(const QString& line, int column);
