#include "sections.h"

#include "core/messages.h"
#include "core/paths.h"
#include "core/program_state.h"
#include "core/tabletext.h"

#include <QDir>
#include <QFileInfo>
#include <QStringView>

#include <charconv>
#include <cmath>
#include <string>

namespace {

constexpr int kNameWidth = 15;
constexpr int kFieldWidth = 10;
constexpr int kMaxRecords = 1000;
constexpr int kHeaderItems = 3;

// Field columns (1-based) of the values the program reads.
constexpr int kColH = 30;
constexpr int kColB = 40;
constexpr int kColTw = 50;
constexpr int kColTf = 60;
constexpr int kColR = 70;
constexpr int kColInertia = 165;

// Walks a table's text item by item. An item ends at a comma or at a line
// end (CR LF, a lone CR or a lone LF); neither belongs to the item. A blank
// line (nothing but blanks between two line ends) is no item at all, and
// is passed over as if the file did not hold it.
class ItemReader {
public:
    explicit ItemReader(const QString& text)
        : data(text)
    {
    }

    // False at the end of the file. `line` is the 1-based line the item starts on.
    bool next(QStringView& item, int& line)
    {
        for (;;) {
            const bool lineStart
                = pos == 0 || data.at(pos - 1) == QLatin1Char('\r') || data.at(pos - 1) == QLatin1Char('\n');
            bool lineEnd = false;
            if (!read(item, line, lineEnd))
                return false;
            if (!(lineStart && lineEnd && blankItem(item)))
                return true;
        }
    }

    // The next item whose name shows something: an empty item, one of
    // blanks only, or one whose 15-character name holds nothing but blanks
    // and control characters, is no record and no entry of a list.
    bool nextRecord(QStringView& item, int& line)
    {
        while (next(item, line))
            if (!showsNothing(item.left(kNameWidth)))
                return true;
        return false;
    }

    bool skipHeader(int& itemsRead)
    {
        QStringView item;
        int line = 0;
        for (itemsRead = 0; itemsRead < kHeaderItems; ++itemsRead)
            if (!next(item, line))
                return false;
        return true;
    }

private:
    static bool blankItem(QStringView item) { return item.trimmed().isEmpty(); }

    // The next item, blank or not; `lineEnd` tells that a line end (or the
    // end of the file) closed it rather than a comma.
    bool read(QStringView& item, int& line, bool& lineEnd)
    {
        const qsizetype size = data.size();
        if (pos >= size)
            return false;
        line = lineNumber;
        const qsizetype start = pos;
        while (pos < size) {
            const QChar c = data.at(pos);
            if (c == QLatin1Char(',') || c == QLatin1Char('\r') || c == QLatin1Char('\n'))
                break;
            ++pos;
        }
        item = data.mid(start, pos - start);
        lineEnd = true;
        if (pos < size) {
            const QChar c = data.at(pos++);
            lineEnd = c != QLatin1Char(',');
            if (lineEnd)
                ++lineNumber;
            if (c == QLatin1Char('\r') && pos < size && data.at(pos) == QLatin1Char('\n'))
                ++pos;
        }
        return true;
    }

    QStringView data;
    qsizetype pos = 0;
    int lineNumber = 1;
};

// A table's faults are told in the language the user chose.
QString say(MessageId id, const QStringList& args)
{
    return message(id, module1().dblLanguageColumn, args);
}

QString shownName(const QString& path)
{
    return shownPath(QFileInfo(path).absoluteFilePath(), module1().dblLanguageColumn);
}

// Decodes a table's bytes, or says why not: a table saved as UTF-16 would
// read as items torn apart by zero bytes, with no END record to be found.
bool decodeTable(const QByteArray& bytes, const QString& fileName, QString& text, QString& error)
{
    const QString utf16 = utf16EncodingName(bytes, module1().dblLanguageColumn);
    if (!utf16.isEmpty()) {
        error = say(MessageId::SectionTableUtf16, {fileName, utf16});
        return false;
    }
    text = decodeTableText(bytes);
    return true;
}

// Reads and decodes the whole file or says why not.
bool readTable(const QString& path, QString& text, QString& error)
{
    const QString shown = shownName(path);
    QByteArray bytes;
    QString why;
    bool missing = false;
    if (!readRegularFile(path, module1().dblLanguageColumn, bytes, why, missing)) {
        error = missing ? say(MessageId::SectionTableMissing, {shown})
                        : say(MessageId::SectionTableUnreadable, {shown, why});
        return false;
    }
    return decodeTable(bytes, shown, text, error);
}

QString endedEarly(const QString& fileName, int header, int records)
{
    if (header < kHeaderItems)
        return say(MessageId::SectionTableEndsInHeader, {fileName});
    return say(MessageId::SectionTableWithoutEnd, {fileName, QString::number(records)});
}

bool startsWithEnd(QStringView item)
{
    return item.startsWith(QLatin1String("END"));
}

// The 15-character name of an item, padded with blanks.
QString nameOf(const QString& item)
{
    QString name = midChars(item, 0, kNameWidth);
    const qsizetype count = charCount(name);
    if (count < kNameWidth)
        name.append(QString(kNameWidth - count, QLatin1Char(' ')));
    return name;
}

// The leading number of a piece of text, as the table writes numbers.
struct Number {
    enum Status { Read, None, OutOfRange };
    Status status = None;
    double value = 0; // 0 unless Read
};

bool isBlank(char16_t c)
{
    return c == u' ' || c == u'\t';
}

bool isMinus(char16_t c)
{
    return c == u'-' || c == u'\u2212';
}

// Blanks are skipped anywhere, a sign may lead, a dot is the decimal
// separator, and an exponent counts only when digits follow it ("1.5E3";
// "2E" reads 2). The digits are converted without the C library's locale,
// which may want a comma.
Number leadingNumber(QStringView field)
{
    std::string digits; // the number as C text, blanks dropped
    qsizetype i = 0;
    const qsizetype n = field.size();
    auto at = [&](qsizetype k) { return k < n ? field.at(k).unicode() : u'\0'; };
    auto skipBlanks = [&](qsizetype& k) {
        while (k < n && isBlank(field.at(k).unicode()))
            ++k;
    };
    auto readDigits = [&](qsizetype& k, std::string& out) {
        bool any = false;
        for (;;) {
            skipBlanks(k);
            const char16_t c = at(k);
            if (c < u'0' || c > u'9')
                return any;
            out.push_back(char(c));
            any = true;
            ++k;
        }
    };

    skipBlanks(i);
    if (isMinus(at(i)) || at(i) == u'+') {
        if (isMinus(at(i)))
            digits.push_back('-');
        ++i;
        skipBlanks(i);
    }
    bool anyDigit = readDigits(i, digits);
    skipBlanks(i);
    if (at(i) == u'.') {
        digits.push_back('.');
        ++i;
        anyDigit = readDigits(i, digits) || anyDigit;
    }
    if (!anyDigit)
        return {};
    skipBlanks(i);
    const char16_t e = at(i);
    if (e == u'E' || e == u'e' || e == u'D' || e == u'd') {
        qsizetype k = i + 1;
        std::string exponent = "e";
        skipBlanks(k);
        if (isMinus(at(k)) || at(k) == u'+') {
            exponent.push_back(isMinus(at(k)) ? '-' : '+');
            ++k;
        }
        if (readDigits(k, exponent))
            digits += exponent;
    }
    // The text holds at least one digit here, and no '+', which from_chars refuses.
    double v = 0;
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), v);
    Q_UNUSED(end);
    if (ec == std::errc::result_out_of_range || (ec == std::errc() && !std::isfinite(v)))
        return {Number::OutOfRange, 0};
    if (ec != std::errc())
        return {};
    return {Number::Read, v};
}

// The 10 columns of a field, counted in characters; empty when the line
// does not reach it.
QString fieldText(const QString& line, int column)
{
    return midChars(line, column - 1, kFieldWidth);
}

struct FieldSpec {
    int column;
    MessageId what;
    double SectionRecord::*member;
};

const FieldSpec kFields[] = {
    {kColH, MessageId::SectionFieldHeight, &SectionRecord::h},
    {kColB, MessageId::SectionFieldFlangeWidth, &SectionRecord::b},
    {kColTw, MessageId::SectionFieldWebThickness, &SectionRecord::tw},
    {kColTf, MessageId::SectionFieldFlangeThickness, &SectionRecord::tf},
    {kColR, MessageId::SectionFieldRootRadius, &SectionRecord::r},
    {kColInertia, MessageId::SectionFieldInertia, &SectionRecord::inertia},
};

// Fills `r` from a record line; returns why the record cannot be a section,
// or nothing. The dimensions are only shown, so a blank one reads 0 as the
// table format says; but nothing negative or out of range is taken, and the
// second moment of area, which the calculation divides by, must be a
// positive number.
QString recordOf(const QString& line, SectionRecord& r)
{
    r.name = nameOf(line);
    for (const FieldSpec& f : kFields) {
        const QString text = fieldText(line, f.column);
        const Number n = leadingNumber(text);
        const QStringList args
            = {say(MessageId::SectionField,
                   {say(f.what, {}), QString::number(f.column), QString::number(f.column + kFieldWidth - 1)}),
                text.trimmed()};
        const bool inertia = f.column == kColInertia;
        if (n.status == Number::OutOfRange)
            return say(MessageId::SectionFieldOutOfRange, args);
        if (inertia && n.status == Number::None)
            return say(
                args.at(1).isEmpty() ? MessageId::SectionFieldBlank : MessageId::SectionFieldNotANumber,
                args);
        if (inertia && n.value <= 0)
            return say(MessageId::SectionFieldNotAboveZero, args);
        if (n.value < 0)
            return say(MessageId::SectionFieldNegative, args);
        r.*f.member = n.value;
    }
    return {};
}

SectionListRead listFromText(const QString& text, const QString& fileName)
{
    SectionListRead out;
    ItemReader reader(text);
    int header = 0;
    if (!reader.skipHeader(header)) {
        out.error = endedEarly(fileName, header, 0);
        return out;
    }
    QStringView item;
    int line = 0;
    out.names.reserve(64);
    for (int k = 0; k < kMaxRecords; ++k) {
        if (!reader.nextRecord(item, line)) {
            out.error = endedEarly(fileName, header, int(out.names.size()));
            out.names.clear();
            return out;
        }
        if (startsWithEnd(item)) {
            if (k == 0)
                out.error = say(MessageId::SectionTableWithoutSections, {fileName, QString::number(line)});
            return out;
        }
        out.names.append(nameOf(item.toString()));
    }
    return out;
}

SectionPickRead findInText(const QString& text, const QString& name, const QString& fileName)
{
    SectionPickRead out;
    if (charCount(name) != kNameWidth)
        return out; // no record can carry this name
    ItemReader reader(text);
    int header = 0;
    if (!reader.skipHeader(header))
        return out;
    QStringView item;
    int line = 0;
    for (int k = 0; k < kMaxRecords; ++k) {
        if (!reader.nextRecord(item, line))
            return out;
        if (!item.startsWith(QStringView(name).left(1)))
            continue; // most records differ at once; spare building their names
        const QString record = item.toString();
        if (nameOf(record) != name)
            continue;
        out.found = true;
        SectionRecord r;
        const QString fault = recordOf(record, r);
        if (!fault.isEmpty()) {
            out.error = say(MessageId::SectionUnusable,
                {name.trimmed(), QString::number(k + 1), QString::number(line), fileName, fault});
            return out;
        }
        out.record = r;
        return out;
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
    return {};
}

QString sectionTablePath(const QString& type)
{
    const QString file = sectionTableFile(type);
    if (file.isEmpty())
        return {};
    return QDir(programFolder()).filePath(file);
}

double sectionField(const QString& line, int column)
{
    if (column < 1)
        return 0;
    return leadingNumber(fieldText(line, column)).value;
}

SectionListRead listSections(QIODevice& device, const QString& fileName)
{
    SectionListRead out;
    QString text;
    if (!decodeTable(device.readAll(), fileName, text, out.error))
        return out;
    return listFromText(text, fileName);
}

SectionListRead listSections(const QString& path)
{
    SectionListRead out;
    QString text;
    if (!readTable(path, text, out.error))
        return out;
    return listFromText(text, shownName(path));
}

SectionPickRead findSection(QIODevice& device, const QString& name, const QString& fileName)
{
    SectionPickRead out;
    QString text;
    if (!decodeTable(device.readAll(), fileName, text, out.error))
        return out;
    return findInText(text, name, fileName);
}

SectionPickRead findSection(const QString& path, const QString& name)
{
    SectionPickRead out;
    QString text;
    if (!readTable(path, text, out.error))
        return out;
    return findInText(text, name, shownName(path));
}
