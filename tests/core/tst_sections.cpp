// The section-table reader: items, the header, the 1000-record cap, the END
// test, names and number fields; and the three shipped tables against the
// published data they are made from.

#include "core/paths.h"
#include "core/program_state.h"
#include "core/tabletext.h"
#include "solidweb/sections.h"
#include "tests/support/coresupport.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

#include <sys/stat.h>

#include <clocale>
#include <cstdlib>

namespace {

// A record line: the name from column 1, the given fields right-aligned in
// their 10 columns; `I` empty leaves the line ending after column 79.
QByteArray rec(const QByteArray& name, double h = 1, double inertia = 1)
{
    // Pads the name to 29 bytes so the height field takes columns 30 to 39; e.g. rec("A", 203)
    // gives "A", 28 blanks, then "     203.0".
    QByteArray line = name.leftJustified(29, ' ');
    line += QByteArray::number(h, 'f', 1).rightJustified(10, ' ');
    // Blanks up to 164 bytes so the inertia field takes columns 165 to 174, a 174-byte record.
    line += QByteArray(164 - line.size(), ' ');
    line += QByteArray::number(inertia, 'f', 1).rightJustified(10, ' ');
    return line;
}

// A record line whose second moment of area field holds `inertia` as written.
QByteArray recI(const QByteArray& name, const QByteArray& inertia, const QByteArray& h = "100.0")
{
    QByteArray line = name.leftJustified(29, ' ') + h.rightJustified(10, ' ');
    line += QByteArray(164 - line.size(), ' ');
    return line + inertia.rightJustified(10, ' ');
}

// Appends eol after every line, the last one included, so a table built here always ends with a
// line end.
QByteArray table(const QList<QByteArray>& lines, const QByteArray& eol = "\r\n")
{
    QByteArray out;
    for (const QByteArray& l : lines)
        out += l + eol;
    return out;
}

// One header line, then count records named S0, S1 and so on, each with height and inertia equal
// to its index; no END is written, so each cap row decides whether one follows.
QByteArray records(int count)
{
    QByteArray out = "T,U,V\r\n";
    for (int i = 0; i < count; ++i)
        out += rec("S" + QByteArray::number(i), i, i) + "\r\n";
    return out;
}

// Reads the bytes from memory under the name "mem.dat", the name the error messages are checked
// for.
SectionListRead listOf(const QByteArray& bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return listSections(buffer, QStringLiteral("mem.dat"));
}

// The same in-memory reading for a search by name.
SectionPickRead pickOf(const QByteArray& bytes, const QString& name)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return findSection(buffer, name, QStringLiteral("mem.dat"));
}

// Names are listed 15 characters wide, padded with blanks; leftJustified does not cut, so callers
// pass at most 15 characters.
QString pad(const QString& s)
{
    return s.leftJustified(15, QLatin1Char(' '));
}

QString fixture(const QString& name)
{
    return QStringLiteral(TEST_DATA_DIR "/sections/") + name;
}

} // namespace

// Covers listing, the record cap, number fields, picking by name, unusable records, UTF-8 tables,
// file faults, French messages, the shipped tables and a decimal-comma C locale.
class TestSections : public QObject {
    Q_OBJECT
private slots:
    void listing_data();
    void listing();
    void cap_data();
    void cap();
    void fields_data();
    void fields();
    void picking_data();
    void picking();
    void unusableRecords_data();
    void unusableRecords();
    void utf8Tables_data();
    void utf8Tables();
    void fileFaults_data();
    void fileFaults();
    void faultsInFrench();
    void shippedTables_data();
    void shippedTables();
    void decimalCommaLocale();
};

void TestSections::listing_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("names");

    // These rows show the header as three items, either on one line split by commas or on three
    // lines; a blank line is none of them.
    QTest::newRow("header on one line, two 8-character names")
        << table({"Title,series,units", rec("HEA 100A"), rec("HEB 200B"), "END"})
        << QStringList{QStringLiteral("HEA 100A       "), QStringLiteral("HEB 200B       ")};
    QTest::newRow("header as three lines")
        << table({"one", "two", "three", rec("A"), "END"}) << QStringList{pad("A")};
    QTest::newRow("name longer than 15 is cut")
        << table({"a,b,c", rec("ABCDEFGHIJKLMNOPQRS"), "END"}) << QStringList{pad("ABCDEFGHIJKLMNO")};
    QTest::newRow("duplicates both listed")
        << table({"a,b,c", rec("DUP", 1), rec("DUP", 2), "END"}) << QStringList{pad("DUP"), pad("DUP")};
    // A record starting with the upper-case letters END ends the list even with more letters after
    // it, so B is never listed; lower case or a leading blank does not end it.
    QTest::newRow("END followed by letters ends the list")
        << table({"a,b,c", rec("A"), rec("ENDURO"), rec("B"), "END"}) << QStringList{pad("A")};
    QTest::newRow("lower-case end does not")
        << table({"a,b,c", rec("end"), rec("End"), "END"}) << QStringList{pad("end"), pad("End")};
    QTest::newRow("blank before END does not") << table({"a,b,c", " END", "END"}) << QStringList{pad(" END")};
    // A record line holding a comma is split, each item becoming one entry.
    QTest::newRow("a comma splits a record line into items")
        << table({"a,b,c", "ABC,DEF", "END"}) << QStringList{pad("ABC"), pad("DEF")};
    // Blank lines and empty items are no sections: nothing in the list to pick.
    QTest::newRow("blank lines are no entries")
        << table({"a,b,c", "", rec("A"), "   ", "\t", rec("B"), "", "END"})
        << QStringList{pad("A"), pad("B")};
    QTest::newRow("empty items are no entries")
        << table({"a,b,c", "ABC,,DEF, ", ",", "END"}) << QStringList{pad("ABC"), pad("DEF")};
    // A record whose name shows nothing cannot be told from an empty entry.
    QTest::newRow("a record with a blank name is no entry")
        << table({"a,b,c", rec(""), rec("A"), rec("\t \xA0"), "END"}) << QStringList{pad("A")};
    QTest::newRow("a record named by control characters only is no entry")
        << table({"a,b,c", rec("\x01\x1B\x7F"), rec("A"), "END"}) << QStringList{pad("A")};
    QTest::newRow("a blank line among three header lines is none of them")
        << table({"one", "", "two", "three", rec("A"), "END"}) << QStringList{pad("A")};
    QTest::newRow("LF line ends") << table({"a,b,c", rec("A"), "END"}, "\n") << QStringList{pad("A")};
    QTest::newRow("lone CR line ends") << table({"a,b,c", rec("A"), "END"}, "\r") << QStringList{pad("A")};
    QTest::newRow("END without a line end") << QByteArray("a,b,c\r\nA\r\nEND") << QStringList{pad("A")};
    // The Windows-1252 and UTF-8 spellings of the same name must list the same string.
    QTest::newRow("Windows-1252 name") << table({"a,b,c", QByteArray("PROFIL\xC9 1"), "END"})
                                       << QStringList{pad(QStringLiteral("PROFILÉ 1"))};
    QTest::newRow("UTF-8 name") << table({"a,b,c", QByteArray("PROFIL\xC3\x89 1"), "END"})
                                << QStringList{pad(QStringLiteral("PROFILÉ 1"))};
    // The UTF-8 byte order mark before the header must not become part of the header.
    QTest::newRow("UTF-8 mark before the header") << table({"\xEF\xBB\xBF"
                                                            "a,b,c",
        rec("A"), "END"}) << QStringList{pad("A")};
}

void TestSections::listing()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, names);
    const SectionListRead read = listOf(bytes);
    QVERIFY2(read.ok(), qPrintable(read.error));
    QCOMPARE(read.names, names);
}

// 1000 records without END are listed, 1001 also list 1000, and 999 without END are refused; so
// reaching the 1000th record ends the list as END does.
void TestSections::cap_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("listed"); // -1: refused with a message
    QTest::newRow("1000 records, no END") << records(1000) << 1000;
    QTest::newRow("1001 records, no END") << records(1001) << 1000;
    QTest::newRow("999 records, no END") << records(999) << -1;
    QTest::newRow("999 records and END") << records(999) + "END\r\n" << 999;
    QTest::newRow("two records, no END") << table({"a,b,c", rec("A"), rec("B")}) << -1;
    QTest::newRow("header only") << QByteArray("a,b,c\r\n") << -1;
    // END before any section is refused, even after blank lines; a later check shows such a table
    // "holds no section".
    QTest::newRow("END as the first record") << table({"a,b,c", "END", rec("A")}) << -1;
    QTest::newRow("END after blank lines only") << table({"a,b,c", "", "  ", "END", rec("A")}) << -1;
    QTest::newRow("999 records, blank lines and END") << records(999) + "\r\n \r\nEND\r\n" << 999;
    QTest::newRow("ends inside the header") << QByteArray("a,b\r\n") << -1;
    QTest::newRow("empty file") << QByteArray() << -1;
}

// A refused table must name the file and list nothing; otherwise the last name is S followed by
// listed - 1, e.g. 1001 records end at S999, so the first 1000 are kept.
void TestSections::cap()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, listed);
    const SectionListRead read = listOf(bytes);
    if (listed < 0) {
        QVERIFY(!read.ok());
        QVERIFY2(read.error.contains(QLatin1String("mem.dat")), qPrintable(read.error));
        QVERIFY(read.names.isEmpty());
        return;
    }
    QVERIFY2(read.ok(), qPrintable(read.error));
    QCOMPARE(read.names.size(), listed);
    QCOMPARE(read.names.last(), pad(QStringLiteral("S%1").arg(listed - 1)));
}

// Worked values: "   1 2.5  " skips the inner blank and reads 12.5; "  2,5     " stops at the
// comma and reads 2; "       1.0999" keeps only its first 10 columns, "       1.0", and reads 1.
void TestSections::fields_data()
{
    QTest::addColumn<QString>("field"); // the 10 columns from column 30
    QTest::addColumn<double>("value");
    QTest::newRow("number between blanks") << QStringLiteral("   203.0  ") << 203.0;
    QTest::newRow("right-aligned decimals") << QStringLiteral("       7.5") << 7.5;
    QTest::newRow("blanks") << QStringLiteral("          ") << 0.0;
    QTest::newRow("letters") << QStringLiteral("   abc    ") << 0.0;
    QTest::newRow("number then letters") << QStringLiteral("  12x     ") << 12.0;
    QTest::newRow("blanks inside are skipped") << QStringLiteral("   1 2.5  ") << 12.5;
    QTest::newRow("sign") << QStringLiteral("  -4.5    ") << -4.5;
    QTest::newRow("leading dot") << QStringLiteral("  .25     ") << 0.25;
    QTest::newRow("second dot stops") << QStringLiteral("1.2.3     ") << 1.2;
    QTest::newRow("exponent") << QStringLiteral("  1.5E3   ") << 1500.0;
    QTest::newRow("E without digits") << QStringLiteral("  2E      ") << 2.0;
    QTest::newRow("comma is no separator here") << QStringLiteral("  2,5     ") << 2.0;
    QTest::newRow("U+2212 is a minus") << QStringLiteral("  \u22124.5    ") << -4.5;
    QTest::newRow("out of range reads 0") << QStringLiteral("   1E400  ") << 0.0;
    QTest::newRow("line ends inside the field") << QStringLiteral("   42") << 42.0;
    QTest::newRow("line ends before the field") << QString() << 0.0;
    QTest::newRow("field is 10 columns wide") << QStringLiteral("       1.0999") << 1.0;
}

void TestSections::fields()
{
    QFETCH(QString, field);
    QFETCH(double, value);
    // Padding NAME to 29 characters puts the field at column 30, the column passed to
    // sectionField.
    const QString line = QStringLiteral("NAME").leftJustified(29, QLatin1Char(' ')) + field;
    QCOMPARE(sectionField(line, 30), value);
}

void TestSections::picking_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("found");
    // The six numbers of a record in the order h, b, tw, tf, r, I, the order picking compares.
    QTest::addColumn<QList<double>>("values"); // h, b, tw, tf, r, I

    QTest::newRow("second of two") << "two_records.dat" << QStringLiteral("TEST 200       ") << true
                                   << QList<double>{203, 7.5, 9.25, 15, 18, 5696.5};
    // A name longer than 15 is found by its first 15 characters, and of two equal names the first
    // record wins.
    QTest::newRow("long name by its first 15")
        << "edge.dat" << pad("ABCDEFGHIJKLMNO") << true << QList<double>{1, 2, 3, 4, 5, 111};
    QTest::newRow("duplicate: first wins")
        << "edge.dat" << pad("DUP") << true << QList<double>{10, 0, 0, 0, 0, 10};
    // Matching is exact: a different case or a name without its padding blanks finds nothing.
    QTest::newRow("case counts") << "two_records.dat" << QStringLiteral("test 200       ") << false
                                 << QList<double>{};
    QTest::newRow("trailing blanks count")
        << "two_records.dat" << QStringLiteral("TEST 200") << false << QList<double>{};
}

void TestSections::picking()
{
    QFETCH(QString, file);
    QFETCH(QString, name);
    QFETCH(bool, found);
    QFETCH(QList<double>, values);
    // Reads the fixture file by path, unlike the in-memory pickOf.
    const SectionPickRead pick = findSection(fixture(file), name);
    // A name that is not found is no error: ok() holds and only found is false.
    QVERIFY2(pick.ok(), qPrintable(pick.error));
    QCOMPARE(pick.found, found);
    if (!found)
        return;
    const SectionRecord& r = pick.record;
    QCOMPARE(r.name, name);
    QCOMPARE((QList<double>{r.h, r.b, r.tw, r.tf, r.r, r.inertia}), values);
}

// A record that cannot be a section is found but gives nothing: the error
// names the section, its record and line, the file and the field at fault.
void TestSections::unusableRecords_data()
{
    QTest::addColumn<QByteArray>("record");
    QTest::addColumn<QString>("fault");
    // The messages quote the field, its columns and the text found there.
    QTest::newRow("negative inertia") << recI("BAD",
        "-349.2") << "second moment of area I (columns 165-174) reads \"-349.2\", which is not above zero";
    QTest::newRow("zero inertia") << recI("BAD", "0.0") << "not above zero";
    QTest::newRow("inertia not a number") << recI("BAD", "n/a") << "reads \"n/a\", which is not a number";
    QTest::newRow("inertia out of range") << recI("BAD", "1e400") << "reads \"1e400\", a number out of range";
    QTest::newRow("blank inertia") << recI("BAD", "") << "second moment of area I (columns 165-174) is blank";
    // A record that stops after the height has no inertia field at all and is reported as blank.
    QTest::newRow("record ends before the inertia")
        << QByteArray("BAD                          100.0") << "is blank";
    QTest::newRow("negative height") << recI("BAD", "10.0", "-96.0")
                                     << "height h (columns 30-39) reads \"-96.0\", which is negative";
    QTest::newRow("height out of range")
        << recI("BAD", "10.0", "9e999") << "height h (columns 30-39) reads \"9e999\", a number out of range";
    // An empty fault marks the row where the record must be usable.
    QTest::newRow("a usable record for contrast") << recI("BAD", "12.5") << "";
}

void TestSections::unusableRecords()
{
    QFETCH(QByteArray, record);
    QFETCH(QString, fault);
    const QByteArray bytes = table({"a,b,c", rec("GOOD", 5, 10), record, "END"});
    const SectionPickRead pick = pickOf(bytes, pad("BAD"));
    QVERIFY(pick.found);
    if (fault.isEmpty()) {
        QVERIFY2(pick.ok(), qPrintable(pick.error));
        QCOMPARE(pick.record.inertia, 12.5);
        return;
    }
    // The record is found but refused, and the error must hold the field fault, the record and
    // line, and the file name.
    QVERIFY(!pick.ok());
    for (const QString& part :
        {fault, QStringLiteral("\"BAD\" (record 2, line 3"), QStringLiteral("mem.dat")})
        QVERIFY2(pick.error.contains(part), qPrintable(pick.error));
    // A refused record leaves its values at zero.
    QCOMPARE(pick.record.inertia, 0.0); // nothing taken
    // The table still lists it, and its other records stay usable.
    QCOMPARE(listOf(bytes).names, (QStringList{pad("GOOD"), pad("BAD")}));
    QCOMPARE(pickOf(bytes, pad("GOOD")).record.inertia, 10.0);
}

// A table saved as UTF-8 counts its columns in characters: a non-ASCII name
// shifts no field.
void TestSections::utf8Tables_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("name");
    // The name is 11 characters but 14 bytes in UTF-8 (É takes 2 bytes, № takes 3), so padding to
    // 29 + 3 bytes makes 29 characters and keeps the height at column 30 and the inertia at 165
    // when columns are counted in characters.
    const QByteArray line = QByteArray("PROFIL\xC3\x89 \xE2\x84\x96 1").leftJustified(29 + 3, ' ')
        + QByteArray("203.0").rightJustified(10, ' ') + QByteArray(164 - 39, ' ')
        + QByteArray("1234.0").rightJustified(10, ' ');
    const QString name = pad(QStringLiteral("PROFILÉ № 1"));
    QTest::newRow("without mark") << table({"a,b,c", line, "END"}) << name;
    QTest::newRow("with mark") << QByteArray("\xEF\xBB\xBF") + table({"a,b,c", line, "END"}) << name;
    // Windows-1252 stores one byte per character, so plain 29-byte padding puts the fields in the
    // same columns.
    QTest::newRow("Windows-1252 as before") << table({"a,b,c",
        QByteArray("PROFIL\xC9").leftJustified(29, ' ') + QByteArray("203.0").rightJustified(10, ' ')
            + QByteArray(164 - 39, ' ') + QByteArray("1234.0").rightJustified(10, ' '),
        "END"}) << pad(QStringLiteral("PROFILÉ"));
}

void TestSections::utf8Tables()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, name);
    // Listing and picking must both give the same name and the same height and inertia.
    QCOMPARE(listOf(bytes).names, QStringList{name});
    const SectionPickRead pick = pickOf(bytes, name);
    QVERIFY2(pick.ok(), qPrintable(pick.error));
    QVERIFY(pick.found);
    QCOMPARE(pick.record.h, 203.0);
    QCOMPARE(pick.record.inertia, 1234.0);
}

void TestSections::fileFaults_data()
{
    // An empty make leaves nothing at that name, so the file is missing.
    QTest::addColumn<QString>("name"); // file in a temporary folder
    QTest::addColumn<QString>("make"); // what to put at that name
    QTest::addColumn<QString>("reason"); // empty: no fault, the table is read
    // The program's folder has a name that is not UTF-8.
    QTest::addColumn<bool>("oddFolder");
    QTest::newRow("missing") << "hegeom.dat"
                             << ""
                             << "cannot be found" << false;
    QTest::newRow("a folder, not a file") << "ipegeom.dat"
                                          << "folder"
                                          << "it is a folder" << false;
    QTest::newRow("a pipe, not a file") << "american.dat"
                                        << "fifo"
                                        << "a named pipe (FIFO), not a regular file" << false;
    QTest::newRow("far larger than any table") << "hegeom.dat"
                                               << "huge"
                                               << "cannot be read: it is larger than 8 MB" << false;
    // The copy rows are also the non-UTF-8 folder rows; the copy step needs that folder to exist.
    QTest::newRow("found in a program folder whose name is not UTF-8") << "hegeom.dat"
                                                                       << "copy"
                                                                       << "" << true;
    // The expected fault shows the odd folder name as the reader displays it.
    QTest::newRow("missing from a program folder whose name is not UTF-8")
        << "hegeom.dat"
        << "" << NonUtf8Folder::shownName() + "/hegeom.dat (a folder name that is not UTF-8" << true;
}

void TestSections::fileFaults()
{
    QFETCH(QString, name);
    QFETCH(QString, make);
    QFETCH(QString, reason);
    QFETCH(bool, oddFolder);
    QTemporaryDir dir;
    QString path = dir.filePath(name);
    std::optional<NonUtf8Folder> odd;
    // Points the program folder at a folder whose name is not UTF-8 only long enough to get the HE
    // table path there, then restores APP_DIR at once so later code sees the usual folder.
    if (oddFolder) {
        odd.emplace(dir.path());
        const QString folder = reachableFolder(odd->bytes());
        QVERIFY(!folder.isEmpty());
        setProgramFolder(folder);
        path = sectionTablePath(QStringLiteral("HE"));
        setProgramFolder(QStringLiteral(APP_DIR));
        QCOMPARE(QFileInfo(path).fileName(), name);
    }
    if (make == QLatin1String("copy")) {
        QFile shipped(QStringLiteral(APP_DIR "/") + name);
        QVERIFY(shipped.open(QIODevice::ReadOnly));
        // Copies the shipped table into the odd folder, where the listing must then find HE 300 A.
        QVERIFY(odd->write(qPrintable(name), shipped.readAll()));
    }
    if (make == QLatin1String("folder"))
        QVERIFY(QDir(dir.path()).mkdir(name));
    // mkfifo must succeed; a pipe at the table path is one of the refused kinds.
    if (make == QLatin1String("fifo"))
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    if (make == QLatin1String("huge")) {
        QFile huge(path);
        QVERIFY(huge.open(QIODevice::WriteOnly) && huge.resize(kMaxTableBytes + 1)); // sparse: takes no room
    }
    const SectionListRead list = listSections(path); // a pipe must not make it wait
    if (reason.isEmpty()) {
        QVERIFY2(list.ok(), qPrintable(list.error));
        QVERIFY(list.names.contains(pad(QStringLiteral("HE 300 A"))));
        const SectionPickRead pick = findSection(path, pad(QStringLiteral("HE 300 A")));
        QVERIFY2(pick.ok() && pick.found, qPrintable(pick.error));
        return;
    }
    // On each fault both listing and picking fail, and every message names the file.
    QVERIFY(!list.ok());
    QVERIFY2(list.error.contains(name), qPrintable(list.error));
    QVERIFY2(list.error.contains(reason), qPrintable(list.error));
    const SectionPickRead pick = findSection(path, pad("A"));
    QVERIFY(!pick.ok());
    QVERIFY(!pick.found);
    QVERIFY2(pick.error.contains(name), qPrintable(pick.error));

    // A table cut short names the file too.
    const SectionListRead cut = listSections(fixture(QStringLiteral("truncated.dat")));
    QVERIFY(!cut.ok());
    QVERIFY2(cut.error.contains(QLatin1String("truncated.dat")), qPrintable(cut.error));

    // So does a table that holds no section.
    const SectionListRead none = listOf(table({"a,b,c", "END"}));
    QVERIFY2(none.error.contains(QLatin1String("mem.dat"))
            && none.error.contains(QLatin1String("holds no section")),
        qPrintable(none.error));
}

// With French chosen, the faults and the reasons spliced into them are
// French throughout.
void TestSections::faultsInFrench()
{
    // Saves the language column and selects column 1 (French); it is restored before any check, so
    // a failing check cannot leave the global setting changed.
    const double column = module1().dblLanguageColumn;
    module1().dblLanguageColumn = 1;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("hegeom.dat"));
    // A pipe at the table path gives the pipe fault, now worded in French.
    QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    const QString pipe = listSections(path).error;
    const SectionPickRead bad
        = pickOf(table({"a,b,c", rec("GOOD", 5, 10), recI("BAD", "10.0", "-96.0"), "END"}), pad("BAD"));
    module1().dblLanguageColumn = column;
    QVERIFY2(pipe.contains(QStringLiteral("ne peut pas être lue : c'est un tube nommé (FIFO), pas un "
                                          "fichier ordinaire.")),
        qPrintable(pipe));
    QVERIFY2(bad.error.contains(QStringLiteral("« BAD » (enregistrement 2, ligne 3 de la table de profilés "
                                               "« mem.dat ») ne peut pas servir : sa hauteur h (colonnes "
                                               "30 à 39) contient « -96.0 », qui est négatif.")),
        qPrintable(bad.error));
}

// Every row of the published data, listed in order and read back exactly.
void TestSections::shippedTables_data()
{
    // Each row names a table type, the CSV of published data it is made from and one section that
    // must be listed.
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("csv");
    QTest::addColumn<QString>("sample");
    QTest::newRow("HE") << "HE"
                        << "he.csv" << QStringLiteral("HE 400 B");
    QTest::newRow("IPE") << "IPE"
                         << "ipe.csv" << QStringLiteral("IPE 500");
    QTest::newRow("AMERICAN") << "AMERICAN"
                              << "american.csv" << QStringLiteral("W14x90");
}

void TestSections::shippedTables()
{
    QFETCH(QString, type);
    QFETCH(QString, csv);
    QFETCH(QString, sample);
    // The shipped tables are read from the program folder, so it is set to APP_DIR first.
    setProgramFolder(QStringLiteral(APP_DIR));
    const QString path = sectionTablePath(type);
    QCOMPARE(QFileInfo(path).fileName(), sectionTableFile(type));

    QFile source(QStringLiteral(TEST_DATA_DIR "/../../assets/sections/") + csv);
    QVERIFY(source.open(QIODevice::ReadOnly));
    // Splits the CSV into rows, skipping empty ones such as after a final newline, and drops the
    // header row.
    QStringList rows = QString::fromUtf8(source.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    rows.removeFirst();

    const SectionListRead list = listSections(path);
    QVERIFY2(list.ok(), qPrintable(list.error));
    QCOMPARE(list.names.size(), rows.size());
    QVERIFY(list.names.contains(pad(sample)));
    // Row i must be listed at position i with the name from its first cell, and its six numbers
    // must equal cells 1 to 6 exactly.
    for (int i = 0; i < rows.size(); ++i) {
        const QStringList cells = rows.at(i).trimmed().split(QLatin1Char(','));
        QCOMPARE(list.names.at(i), pad(cells.at(0)));
        const SectionPickRead pick = findSection(path, list.names.at(i));
        QVERIFY(pick.found);
        const SectionRecord& r = pick.record;
        const QList<double> got{r.h, r.b, r.tw, r.tf, r.r, r.inertia};
        for (int k = 0; k < 6; ++k)
            QCOMPARE(got.at(k), cells.at(k + 1).toDouble());
    }

    // Windows line ends throughout, and the END record last.
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // Each "\n" must be preceded by "\r", so the counts of the two match only when every line end
    // is CRLF.
    QCOMPARE(bytes.count('\n'), bytes.count("\r\n"));
    QVERIFY(bytes.endsWith("\r\nEND\r\n"));
}

// The tables write numbers with a dot; a user whose C library reads a
// decimal comma gets the same values.
void TestSections::decimalCommaLocale()
{
    // The tables are read from the program folder, so it is set before the locale is changed.
    setProgramFolder(QStringLiteral(APP_DIR));
    QVERIFY(useDecimalCommaLocale());
    // Under a decimal-comma locale strtod stops at the dot and gives 349, which shows the locale
    // is active for the reads that follow.
    QCOMPARE(std::strtod("349.2", nullptr), 349.0); // the comma locale is in force
    const SectionPickRead he
        = findSection(sectionTablePath(QStringLiteral("HE")), pad(QStringLiteral("HE 100 A")));
    const SectionPickRead ipe
        = findSection(sectionTablePath(QStringLiteral("IPE")), pad(QStringLiteral("IPE 120")));
    const double fieldValue
        = sectionField(QStringLiteral("NAME").leftJustified(29, QLatin1Char(' ')) + "   7.5", 30);
    // Restores the C locale before any check, so a failing check cannot leave the comma locale
    // set.
    useCLocale();
    QVERIFY(he.found && ipe.found);
    // The table reader must still give 349.2, unlike strtod under the same locale.
    QCOMPARE(he.record.inertia, 349.2);
    QCOMPARE(ipe.record.inertia, 317.8);
    QCOMPARE(ipe.record.tw, 4.4);
    QCOMPARE(fieldValue, 7.5);
}

QTEST_GUILESS_MAIN(TestSections)
#include "tst_sections.moc"
