// Translation-table reader: lines, fields, header, language list and column search.

#include "core/tabletext.h"
#include "core/translations.h"
#include "tests/support/coresupport.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QtTest>

#include <optional>

#include <sys/stat.h>

namespace {
LanguesRead readOf(const QByteArray& bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return readLangues(buffer, QStringLiteral("fixture"));
}

Langues tableOf(const QByteArray& bytes)
{
    return readOf(bytes).table;
}

QString field(const QString& text)
{
    return text.leftJustified(60, QLatin1Char(' '));
}

// "FRANCAIS" at column 1 and a 7-letter name at column 61, blanks after each: 70 characters.
const QString kHeader70 = field(QStringLiteral("FRANCAIS")) + QStringLiteral("DEUTSCH   ");
} // namespace

class LanguesTest : public QObject {
    Q_OBJECT
private slots:
    void lineEnds_data();
    void lineEnds();
    void noLineEnd();
    void encodings_data();
    void encodings();
    void translatedText_data();
    void translatedText();
    void joinedKeepsBlanks();
    void languageList_data();
    void languageList();
    void columnSearch_data();
    void columnSearch();
    void headerOnLaterLine();
    void windows1252();
    void failures_data();
    void failures();
    void readOnceUntilChanged();
};

void LanguesTest::lineEnds_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("lines");
    const QStringList abc{"a", "b", "c"};
    QTest::newRow("CR LF") << QByteArray("a\r\nb\r\nc\r\n") << abc;
    QTest::newRow("LF, as saved on Linux") << QByteArray("a\nb\nc\n") << abc;
    QTest::newRow("lone CR") << QByteArray("a\rb\rc\r") << abc;
    QTest::newRow("mixed, last line unended") << QByteArray("a\r\nb\nc") << abc;
    QTest::newRow("empty lines count") << QByteArray("a\n\r\n\rb\n") << QStringList{"a", "", "", "b"};
}

void LanguesTest::lineEnds()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, lines);
    const LanguesRead r = readOf(bytes);
    QVERIFY2(r.ok(), qPrintable(r.error));
    QCOMPARE(r.table.lines, lines);
}

// A table without a single line end is one line of everything: it says so
// instead of listing its text as hundreds of languages.
void LanguesTest::noLineEnd()
{
    const LanguesRead r = readOf(field(QStringLiteral("FRANCAIS")).toLatin1() + "ENGLISH   Longueur");
    QVERIFY(!r.ok());
    QVERIFY2(r.error.contains(QLatin1String("fixture")) && r.error.contains(QLatin1String("no line ends")),
        qPrintable(r.error));
}

// A table saved as UTF-8 (with or without its mark) reads as the same text
// as its Windows-1252 copy: fields counted in characters, no mark in the names.
void LanguesTest::encodings_data()
{
    QTest::addColumn<QByteArray>("bytes");
    const QString header = field(QStringLiteral("FRANCAIS")) + QStringLiteral("ENGLISH   ");
    const QString text
        = field(QStringLiteral("Épaisseur de l'âme (tw) – œ €")) + QStringLiteral("Web thickness (tw)");
    const QByteArray utf8 = (header + "\r\n" + text + "\r\n").toUtf8();
    QTest::newRow("Windows-1252") << makeLangues({header, text});
    QTest::newRow("UTF-8") << utf8;
    QTest::newRow("UTF-8 with mark") << QByteArray("\xEF\xBB\xBF") + utf8;
}

void LanguesTest::encodings()
{
    QFETCH(QByteArray, bytes);
    const LanguesRead r = readOf(bytes);
    QVERIFY2(r.ok(), qPrintable(r.error));
    QCOMPARE(r.table.languageNames(), (QStringList{"FRANCAIS  ", "ENGLISH   "}));
    QCOMPARE(r.table.columnOf(QStringLiteral("ENGLISH   ")), 61);
    QCOMPARE(r.table.text(2, 1), field(QStringLiteral("Épaisseur de l'âme (tw) – œ €")));
    QCOMPARE(r.table.text(2, 61), QStringLiteral("Web thickness (tw)"));
}

void LanguesTest::translatedText_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<double>("column");
    QTest::addColumn<QString>("text");
    const QString full = field(QStringLiteral("Longueur (L)")) + field(QStringLiteral("Length (L)"));
    QTest::newRow("French field, padded") << full << 1.0 << field(QStringLiteral("Longueur (L)"));
    QTest::newRow("English field, padded") << full << 61.0 << field(QStringLiteral("Length (L)"));
    QTest::newRow("line ends inside the field")
        << field(QStringLiteral("Longueur")) + QStringLiteral("Len") << 61.0 << QStringLiteral("Len");
    QTest::newRow("line ends before the column") << QStringLiteral("Longueur") << 61.0 << QString();
    QTest::newRow("column between fields") << full << 9.0 << full.mid(8, 60);
}

void LanguesTest::translatedText()
{
    QFETCH(QString, line);
    QFETCH(double, column);
    QFETCH(QString, text);
    const Langues t = tableOf(QByteArray("FRANCAIS\r\n") + line.toLatin1() + "\r\n");
    QCOMPARE(t.text(2, column), text);
}

void LanguesTest::joinedKeepsBlanks()
{
    const Langues t = tableOf(makeLangues({QStringLiteral("FRANCAIS"),
        field(QStringLiteral("Charge totale de calcul ")), QStringLiteral("sur toiture")}));
    QCOMPARE(
        t.joined(2, 2, 1), field(QStringLiteral("Charge totale de calcul ")) + QStringLiteral("sur toiture"));
}

void LanguesTest::languageList_data()
{
    QTest::addColumn<QString>("header");
    QTest::addColumn<QStringList>("names");
    QTest::newRow("70-character header")
        << kHeader70 << QStringList{QStringLiteral("FRANCAIS  "), QStringLiteral("DEUTSCH   ")};
    // A header padded past its last language names no blank language.
    QTest::newRow("blanks past column 121 give no item")
        << kHeader70 + QString(60, QLatin1Char(' '))
        << QStringList{QStringLiteral("FRANCAIS  "), QStringLiteral("DEUTSCH   ")};
    QTest::newRow("a field of tabs and control characters is no name")
        << field(QStringLiteral("FRANCAIS")) + field(QStringLiteral("\t\u0001 \u00a0"))
            + QStringLiteral("DEUTSCH")
        << QStringList{QStringLiteral("FRANCAIS  "), QStringLiteral("DEUTSCH")};
    QTest::newRow("last field cut short") << field(QStringLiteral("FRANCAIS")) + QStringLiteral("ENG")
                                          << QStringList{QStringLiteral("FRANCAIS  "), QStringLiteral("ENG")};
    QTest::newRow("header ends exactly at a field start")
        << field(QStringLiteral("FRANCAIS")) + field(QStringLiteral("ENGLISH"))
        << QStringList{QStringLiteral("FRANCAIS  "), QStringLiteral("ENGLISH   ")};
}

void LanguesTest::languageList()
{
    QFETCH(QString, header);
    QFETCH(QStringList, names);
    QCOMPARE(tableOf(makeLangues({header})).languageNames(), names);
}

void LanguesTest::columnSearch_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("column");
    QTest::newRow("French") << "FRANCAIS  " << 1;
    QTest::newRow("second language") << "DEUTSCH   " << 61;
    // The first run of ten blanks starts right after "FRANCAIS".
    QTest::newRow("blank item") << QString(10, QLatin1Char(' ')) << 9;
    QTest::newRow("case matters") << "francais  " << 0;
    QTest::newRow("trimmed name is not the listed name") << "DEUTSCH" << 0;
    QTest::newRow("unknown") << "ITALIANO  " << 0;
}

void LanguesTest::columnSearch()
{
    QFETCH(QString, language);
    QFETCH(int, column);
    QCOMPARE(tableOf(makeLangues({kHeader70})).columnOf(language), column);
}

void LanguesTest::headerOnLaterLine()
{
    const Langues t = tableOf(makeLangues(
        {QStringLiteral("notes"), QStringLiteral("more notes"), kHeader70, QStringLiteral("text")}));
    QCOMPARE(t.headerLine(), 3);
    QCOMPARE(t.languageNames().size(), 2);
    QCOMPARE(t.columnOf(QStringLiteral("DEUTSCH   ")), 61);
    // Texts are still counted from the top of the file.
    QCOMPARE(t.text(4, 1), QStringLiteral("text"));
}

void LanguesTest::windows1252()
{
    const Langues t = tableOf(QByteArray("FRANCAIS\r\nPoutre \xE0 \xE2me pleine \x80 \x9C\r\n"));
    QCOMPARE(t.text(2, 1), QStringLiteral("Poutre à âme pleine € œ"));
    // Bytes that are not valid UTF-8 keep the table Windows-1252, even where
    // some of them would pass for UTF-8 ("\xC3\xA9" is "Ã©" here).
    QCOMPARE(tableOf(QByteArray("FRANCAIS\r\n\xC3\xA9 \xE9\r\n")).text(2, 1), QStringLiteral("Ã© é"));
    // A character outside the Basic Multilingual Plane is one column.
    const QString delta
        = QStringLiteral("𝛿 = 5") + QString(55, QLatin1Char(' ')); // 60 characters, 61 code units
    const Langues wide = tableOf(
        (field(QStringLiteral("FRANCAIS")) + "\r\n" + delta + QStringLiteral("delta")).toUtf8() + "\r\n");
    QCOMPARE(wide.text(2, 61), QStringLiteral("delta"));
    QCOMPARE(wide.text(2, 1), delta);
}

void LanguesTest::failures_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("present");
    QTest::addColumn<int>("needLines");
    QTest::addColumn<QString>("expected");
    // A good table was read from the same file first: while the file cannot
    // be read, or has become too short or lost its header, that table serves
    // ("expected" empty).
    QTest::addColumn<bool>("readBefore");
    // Started from a folder whose name is not UTF-8.
    QTest::addColumn<bool>("oddFolder");
    QTest::newRow("missing") << QByteArray() << false << 1 << "cannot be found" << false << false;
    QTest::newRow("a named pipe") << QByteArray("fifo") << false << 1
                                  << "named pipe (FIFO), not a regular file" << false << false;
    QTest::newRow("a folder") << QByteArray("folder") << false << 1 << "it is a folder" << false << false;
    QTest::newRow("no line end") << QByteArray("FRANCAIS  ENGLISH") << true << 1 << "no line ends" << false
                                 << false;
    QTest::newRow("no header") << QByteArray("ENGLISH\r\nx\r\n") << true << 1 << "FRANCAIS" << false << false;
    QTest::newRow("too short") << makeLangues(QStringList(180, QStringLiteral("FRANCAIS"))) << true << 181
                               << "has 180 lines" << false << false;
    QTest::newRow("removed after a good read") << QByteArray() << false << 2 << "" << true << false;
    QTest::newRow("a folder in its place after a good read")
        << QByteArray("folder") << false << 2 << "" << true << false;
    QTest::newRow("no line end after a good read")
        << QByteArray("FRANCAIS  ENGLISH") << true << 2 << "" << true << false;
    // Emptied or cut short during the run, as unreadable: the texts read serve.
    QTest::newRow("too short after a good read")
        << makeLangues({field(QStringLiteral("FRANCAIS"))}) << true << 2 << "" << true << false;
    QTest::newRow("emptied after a good read") << QByteArray() << true << 2 << "" << true << false;
    QTest::newRow("header lost after a good read")
        << makeLangues({QStringLiteral("ENGLISH"), QStringLiteral("x")}) << true << 2 << "" << true << false;
    QTest::newRow("a named pipe in its place after a good read")
        << QByteArray("fifo") << false << 2 << "" << true << false;
    QTest::newRow("far larger than any table")
        << QByteArray("huge") << false << 1 << "cannot be read: it is larger than 8 MB" << false << false;
    QTest::newRow("far larger after a good read") << QByteArray("huge") << false << 2 << "" << true << false;
    QTest::newRow("found in a folder whose name is not UTF-8")
        << makeLangues({field(QStringLiteral("FRANCAIS")), QStringLiteral("texte lu")}) << true << 2 << ""
        << false << true;
    QTest::newRow("missing from a folder whose name is not UTF-8")
        << QByteArray() << false << 1
        << NonUtf8Folder::shownName() + "/Langues (a folder name that is not UTF-8" << false << true;
}

void LanguesTest::failures()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, present);
    QFETCH(int, needLines);
    QFETCH(QString, expected);
    QFETCH(bool, readBefore);
    QFETCH(bool, oddFolder);
    TestFolder folder(false);
    std::optional<NonUtf8Folder> odd;
    if (oddFolder) {
        odd.emplace(folder.path());
        QVERIFY(odd->enter());
    }
    const QStringList good{field(QStringLiteral("FRANCAIS")), QStringLiteral("texte lu")};
    if (readBefore) {
        folder.writeLangues(makeLangues(good));
        QCOMPARE(readLanguesFor(needLines, QStringLiteral("the test"), true).table.line(2), good.at(1));
        QVERIFY(QFile::remove(QStringLiteral("Langues")));
    }
    if (present && oddFolder)
        QVERIFY(odd->write("Langues", bytes));
    else if (present)
        folder.writeLangues(bytes);
    else if (bytes == "fifo")
        QCOMPARE(::mkfifo("Langues", 0600), 0);
    else if (bytes == "folder")
        QVERIFY(QDir::current().mkdir(QStringLiteral("Langues")));
    else if (bytes == "huge") {
        QFile huge(QStringLiteral("Langues"));
        QVERIFY(huge.open(QIODevice::WriteOnly) && huge.resize(kMaxTableBytes + 1)); // sparse: takes no room
    }
    const LanguesRead r = readLanguesFor(needLines, QStringLiteral("the test"), true);
    if (expected.isEmpty()) {
        QVERIFY2(r.ok(), qPrintable(r.error));
        QCOMPARE(r.table.line(2), good.at(1));
        return;
    }
    QVERIFY(!r.ok());
    QVERIFY2(r.error.contains(expected), qPrintable(r.error));
    QVERIFY2(r.error.contains(QStringLiteral("Langues")), qPrintable(r.error));
}

// The program's table is read from the disk once and again only when it
// changed: the same size and the same second do not hide a rewrite, and
// another folder is another table.
void LanguesTest::readOnceUntilChanged()
{
    const QStringList first{field(QStringLiteral("FRANCAIS")), QStringLiteral("un")};
    const QStringList second{field(QStringLiteral("FRANCAIS")), QStringLiteral("deux")};
    const QStringList third{field(QStringLiteral("FRANCAIS")), QStringLiteral("troi")}; // same size as "deux"
    TestFolder folder(false);
    folder.writeLangues(makeLangues(first));
    // A file left alone for longer than file times can lag: once read, it
    // is not read again while it stays as it is.
    QTest::qSleep(2100);
    QCOMPARE(readLangues().table.line(2), QStringLiteral("un"));
    const qint64 reads = languesFileReads();
    QCOMPARE(readLangues().table.line(2), QStringLiteral("un"));
    QCOMPARE(languesFileReads(), reads);

    // Rewritten twice at once with the same size: each version is seen.
    folder.writeLangues(makeLangues(second));
    QCOMPARE(readLangues().table.line(2), QStringLiteral("deux"));
    folder.writeLangues(makeLangues(third));
    QCOMPARE(readLangues().table.line(2), QStringLiteral("troi"));
    // Even when the rewrite puts back an old modification time.
    folder.writeLangues(makeLangues(second));
    {
        QFile f(QStringLiteral("Langues"));
        QVERIFY(f.open(QIODevice::ReadWrite));
        QVERIFY(
            f.setFileTime(QDateTime::currentDateTime().addSecs(-3600), QFileDevice::FileModificationTime));
    }
    QCOMPARE(readLangues().table.line(2), QStringLiteral("deux"));

    // Another folder with a table of the same bytes is another file.
    TestFolder other(false);
    other.writeLangues(makeLangues(second));
    const LanguesRead there = readLangues();
    QCOMPARE(there.table.line(2), QStringLiteral("deux"));
    QVERIFY2(there.table.fileName.startsWith(QDir::toNativeSeparators(other.path())),
        qPrintable(there.table.fileName));
}

QTEST_GUILESS_MAIN(LanguesTest)
#include "tst_langues.moc"
