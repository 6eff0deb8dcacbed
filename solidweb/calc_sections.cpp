/*
 * Reads steel section tables, stored as comma-separated CP1252 bytes, from a device or from a file
 * in the program folder. ItemReader splits the bytes into items. The first three items are a
 * header, and each later item is one record, with at most 1000 records looked at. listSections
 * collects the 15-character names until an item starting with END. findSection returns the first
 * record whose name matches and reads its numbers from fixed columns. File faults come back as
 * messages in the user's chosen language.
 */
#include "calc_sections.h"

#include "core/cp1252.h"
#include "core/messages.h"
#include "core/paths.h"
#include "core/program_state.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cmath>
#include <cstdlib>

namespace {

constexpr int kNameWidth = 15;
constexpr int kFieldWidth = 10;
// Only the first 1000 records are looked at: listFromBytes then returns the names read so far with
// no error even without END, and findInBytes gives up without a match.
constexpr int kMaxRecords = 1000;
// Items before the first record, skipped both by the list and by the search.
constexpr int kHeaderItems = 3;

// Field columns (1-based) of the values the program reads.
constexpr int kColH = 30;
constexpr int kColB = 40;
constexpr int kColTw = 50;
constexpr int kColTf = 60;
constexpr int kColR = 70;
// Each field is read from kFieldWidth characters starting at its 1-based column, so a record
// shorter than column 165 gives an inertia of 0.
constexpr int kColInertia = 165;

// Walks a table's bytes item by item. An item ends at a comma or at a line
// end (CR LF, a lone CR or a lone LF); neither belongs to the item.
class ItemReader {
public:
    explicit ItemReader(const QByteArray& bytes)
        : data(bytes.constData())
        , size(bytes.size())
    {
    }

    // False at the end of the file.
    bool next(QByteArray& item)
    {
        if (pos >= size)
            return false;
        const qsizetype start = pos;
        while (pos < size) {
            const char c = data[pos];
            if (c == ',' || c == '\r' || c == '\n')
                break;
            ++pos;
        }
        // The item points into the array given to the constructor without its own copy, so it
        // stays valid only while that array lives.
        item = QByteArray::fromRawData(data + start, pos - start);
        if (pos < size) {
            const char c = data[pos++];
            // A CR LF pair ends one item, not two; without this an empty item would follow every
            // Windows line end and shift the header and record counts.
            if (c == '\r' && pos < size && data[pos] == '\n')
                ++pos;
        }
        return true;
    }

private:
    const char* data;
    qsizetype size;
    qsizetype pos = 0;
};

// A table's faults are told in the language the user chose.
QString say(MessageId id, const QStringList& args)
{
    return message(id, module1().dblLanguageColumn, args);
}

QString shownName(const QString& path)
{
    return QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
}

// Reads the whole file or says why not.
bool readFile(const QString& path, QByteArray& bytes, QString& error)
{
    const QString shown = shownName(path);
    const QFileInfo info(path);
    if (!info.exists()) {
        error = say(MessageId::SectionTableMissing, {shown});
        return false;
    }
    QFile file(path);
    if (!info.isFile() || !file.open(QIODevice::ReadOnly)) {
        // A path that exists but is not a file gets the NotAFile wording in place of the QFile
        // error string.
        error = say(MessageId::SectionTableUnreadable,
                    {shown, info.isFile() ? file.errorString() : say(MessageId::NotAFile, {})});
        return false;
    }
    bytes = file.readAll();
    return true; // QFile closes on scope exit
}

QString endedEarly(const QString& fileName, int header, int records)
{
    // A header count below 3 means the file ran out inside the header; otherwise it ran out before
    // an END item, after `records` names.
    if (header < kHeaderItems)
        return say(MessageId::SectionTableEndsInHeader, {fileName});
    return say(MessageId::SectionTableWithoutEnd, {fileName, QString::number(records)});
}

bool startsWithEnd(const QByteArray& item)
{
    // Only the start is compared, so a record whose name begins with END also ends the list.
    return item.startsWith("END");
}

// The 15-byte key of an item, padded with blanks, for comparing names
// without decoding every record.
QByteArray nameKey(const QByteArray& item)
{
    // Example: the item "HE200A" (6 bytes, the comma already cut off) becomes "HE200A" plus 9
    // blanks, while a longer item keeps only its first 15 bytes.
    QByteArray key = item.left(kNameWidth);
    if (key.size() < kNameWidth)
        key.append(kNameWidth - key.size(), ' ');
    return key;
}

// Reads the leading number of a piece of text (blanks skipped, optional sign and exponent).
double leadingNumber(const QString& field)
{
    // Blanks and tabs are skipped inside the number too, so " 1 234.5" reads 1234.5; text with no
    // digit reads 0.
    QByteArray digits; // the number as C text, blanks dropped
    int i = 0;
    const int n = int(field.size());
    auto skipBlanks = [&] {
        while (i < n && (field.at(i) == QLatin1Char(' ') || field.at(i) == QLatin1Char('\t')))
            ++i;
    };
    auto at = [&](int k) { return k < n ? field.at(k).unicode() : u'\0'; };

    skipBlanks();
    if (at(i) == u'+' || at(i) == u'-') {
        digits.append(char(at(i)));
        ++i;
        skipBlanks();
    }
    bool anyDigit = false;
    while (true) {
        skipBlanks();
        const char16_t c = at(i);
        if (c < u'0' || c > u'9')
            break;
        digits.append(char(c));
        anyDigit = true;
        ++i;
    }
    skipBlanks();
    if (at(i) == u'.') {
        digits.append('.');
        ++i;
        while (true) {
            skipBlanks();
            const char16_t c = at(i);
            if (c < u'0' || c > u'9')
                break;
            digits.append(char(c));
            anyDigit = true;
            ++i;
        }
    }
    if (!anyDigit)
        return 0;
    // An exponent counts only when digits follow it ("1.5E3"; "2E" reads 2).
    skipBlanks();
    const char16_t e = at(i);
    // D is accepted as an exponent mark and written as e so strtod takes it: "1.5D2" reads 150.
    if (e == u'E' || e == u'e' || e == u'D' || e == u'd') {
        int k = i + 1;
        QByteArray exponent = "e";
        auto skipFrom = [&](int& j) {
            while (j < n && (field.at(j) == QLatin1Char(' ') || field.at(j) == QLatin1Char('\t')))
                ++j;
        };
        skipFrom(k);
        if (at(k) == u'+' || at(k) == u'-') {
            exponent.append(char(at(k)));
            ++k;
        }
        bool expDigit = false;
        while (true) {
            skipFrom(k);
            const char16_t c = at(k);
            if (c < u'0' || c > u'9')
                break;
            exponent.append(char(c));
            expDigit = true;
            ++k;
        }
        if (expDigit)
            digits.append(exponent);
    }
    const double v = std::strtod(digits.constData(), nullptr);
    // An exponent too large gives infinity from strtod, and that is read as 0, like text without
    // digits.
    return std::isfinite(v) ? v : 0.0;
}

SectionRecord recordOf(const QString& line)
{
    SectionRecord r;
    r.name = sectionName(line);
    r.h = sectionField(line, kColH);
    r.b = sectionField(line, kColB);
    r.tw = sectionField(line, kColTw);
    r.tf = sectionField(line, kColTf);
    r.r = sectionField(line, kColR);
    r.inertia = sectionField(line, kColInertia);
    return r;
}

SectionListRead listFromBytes(const QByteArray& bytes, const QString& fileName)
{
    SectionListRead out;
    ItemReader reader(bytes);
    QByteArray item;
    int header = 0;
    for (; header < kHeaderItems; ++header)
        if (!reader.next(item)) {
            out.error = endedEarly(fileName, header, 0);
            return out;
        }
    out.names.reserve(64);
    for (int k = 0; k < kMaxRecords; ++k) {
        if (!reader.next(item)) {
            out.error = endedEarly(fileName, header, int(out.names.size()));
            // Names are dropped when END is missing, so a caller never gets a partial list
            // together with an error.
            out.names.clear();
            return out;
        }
        if (startsWithEnd(item))
            return out;
        // Each name is the padded 15-byte key decoded from CP1252, the same width that findSection
        // requires of a name.
        out.names.append(fromCp1252(nameKey(item)));
    }
    return out;
}

SectionPickRead findInBytes(const QByteArray& bytes, const QString& name)
{
    SectionPickRead out;
    bool mapped = true;
    const QByteArray key = nameKey(toCp1252(name, &mapped));
    // A name with a character outside CP1252, or not exactly 15 characters long, cannot equal any
    // key, so the scan is skipped and nothing is found.
    if (!mapped || name.size() != kNameWidth)
        return out; // no record can carry this name
    ItemReader reader(bytes);
    QByteArray item;
    // A table too short for its header gives no match and no error message here, unlike
    // listSections.
    for (int i = 0; i < kHeaderItems; ++i)
        if (!reader.next(item))
            return out;
    for (int k = 0; k < kMaxRecords; ++k) {
        if (!reader.next(item))
            return out;
        // A long item matches when its first 15 bytes equal the key; a shorter one is padded
        // first, so "IPE80" in the file matches "IPE80" padded with blanks. The first match wins.
        if (item.size() >= kNameWidth ? item.startsWith(key) : nameKey(item) == key) {
            out.found = true;
            // The fields come from this one item, up to its comma or line end, so the columns
            // count from the item's start.
            out.record = recordOf(fromCp1252(item));
            return out;
        }
    }
    return out;
}

} // namespace

QString sectionTableFile(const QString& type)
{
    if (type == QLatin1String("HE"))
        return QStringLiteral("hegeom.dat");
    if (type == QLatin1String("IPE"))
        return QStringLiteral("ipegeom.dat");
    if (type == QLatin1String("AMERICAN"))
        return QStringLiteral("american.dat");
    // Any other type, the empty one included, has no table, and sectionTablePath then also returns
    // an empty string.
    return {};
}

QString sectionTablePath(const QString& type)
{
    const QString file = sectionTableFile(type);
    if (file.isEmpty())
        return {};
    // Tables are looked for next to the program, not in the working folder.
    return QDir(programFolder()).filePath(file);
}

QString sectionName(const QString& line)
{
    // Cuts or pads to exactly 15 characters, the width of the keys the reader compares.
    return line.left(kNameWidth).leftJustified(kNameWidth, QLatin1Char(' '));
}

double sectionField(const QString& line, int column)
{
    // A column of 0, a negative one or one past the end gives 0, the same as a field without
    // digits.
    if (column < 1 || column > line.size())
        return 0;
    return leadingNumber(line.mid(column - 1, kFieldWidth));
}

SectionListRead listSections(QIODevice& device, const QString& fileName)
{
    // The device is read from its current position to its end; a device that gives no bytes reads
    // as a table that ends inside its header.
    return listFromBytes(device.readAll(), fileName);
}

SectionListRead listSections(const QString& path)
{
    SectionListRead out;
    QByteArray bytes;
    if (!readFile(path, bytes, out.error))
        return out;
    // Messages name the absolute native path, so the user sees where the program looked.
    return listFromBytes(bytes, shownName(path));
}

SectionPickRead findSection(QIODevice& device, const QString& name)
{
    return findInBytes(device.readAll(), name);
}

SectionPickRead findSection(const QString& path, const QString& name)
{
    SectionPickRead out;
    QByteArray bytes;
    if (!readFile(path, bytes, out.error))
        return out;
    return findInBytes(bytes, name);
}
